CREATE TABLE [tabAnexo05Campos] (
  [campo] INTEGER,
  [Descricao] TEXT COLLATE NOCASE,
  PRIMARY KEY ([campo])
  )
