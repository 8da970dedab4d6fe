CREATE TABLE [tabAnexo08Campos] (
  [campo] INTEGER,
  [descricao] TEXT COLLATE NOCASE,
  PRIMARY KEY ([campo])
  )
