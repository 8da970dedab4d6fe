CREATE TABLE [tabAnexo33Campos] (
  [Campo] INTEGER,
  [Descricao] TEXT COLLATE NOCASE,
  [Grupo] INTEGER,
  PRIMARY KEY ([Campo])
  )
