CREATE TABLE [tabAnexo30Campos] (
  [Campo] INTEGER,
  [Descricao] TEXT COLLATE NOCASE,
  [Grupo] INTEGER,
  PRIMARY KEY ([Campo])
  )
