CREATE TABLE [tabAnexo31Campos] (
  [Campo] INTEGER,
  [Descricao] TEXT COLLATE NOCASE,
  [Grupo] INTEGER,
  PRIMARY KEY ([Campo])
  )
