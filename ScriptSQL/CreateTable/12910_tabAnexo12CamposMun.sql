CREATE TABLE IF NOT EXISTS [tabAnexo12CamposMun] (
  [campo] INTEGER,
  [grupo] INTEGER,
  [descricao] TEXT COLLATE NOCASE,
  [tipocampo] INTEGER
  )
