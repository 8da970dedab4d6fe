CREATE TABLE [tabAnexo36Campos] (
  [Campo] INTEGER,
  [Descricao] TEXT COLLATE NOCASE,
  [Grupo] INTEGER,
  PRIMARY KEY ([Campo])
  )
