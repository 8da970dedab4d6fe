CREATE TABLE [tabAnexo33Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [campo] INTEGER,
  [v2005] INTEGER,
  [v2004] INTEGER,
  [v2003] INTEGER
  )
