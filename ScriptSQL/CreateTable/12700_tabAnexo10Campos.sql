CREATE TABLE IF NOT EXISTS [tabAnexo10Campos] (
  [Campo] INTEGER,
  [TipoCampo] INTEGER,
  [descricao] TEXT COLLATE NOCASE
  )
