CREATE TABLE IF NOT EXISTS [tabAnexo12Campos] (
  [campo] INTEGER,
  [grupo] INTEGER,
  [descricao] TEXT COLLATE NOCASE,
  [tipocampo] INTEGER
  )
