CREATE TABLE [tabAnexo32Campos] (
  [Campo] INTEGER,
  [Descricao] TEXT COLLATE NOCASE,
  [Grupo] INTEGER,
  PRIMARY KEY ([Campo])
  )
