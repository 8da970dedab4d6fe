CREATE TABLE [tabAnexo34Campos] (
  [campo] INTEGER,
  [grupo] INTEGER,
  [descricao] TEXT COLLATE NOCASE,
  PRIMARY KEY ([campo])
  )
