CREATE TABLE IF NOT EXISTS [tabAnexo04Campos] (
  [campo] INTEGER,
  [Grupo] INTEGER,
  [Descricao] TEXT COLLATE NOCASE,
  [tipocampo] INTEGER
  )
