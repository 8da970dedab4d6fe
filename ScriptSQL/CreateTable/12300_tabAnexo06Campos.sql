CREATE TABLE IF NOT EXISTS [tabAnexo06Campos] (
  [Campo] INTEGER,
  [Descricao] TEXT COLLATE NOCASE,
  [grupo] INTEGER,
  [tipomovimento] INTEGER
  )
