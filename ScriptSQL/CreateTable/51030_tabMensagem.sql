CREATE TABLE [tabMensagem] (
  [Codigo] INTEGER PRIMARY KEY,
  [Descricao] TEXT COLLATE NOCASE
  )
