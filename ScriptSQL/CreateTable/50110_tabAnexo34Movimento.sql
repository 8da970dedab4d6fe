CREATE TABLE [tabAnexo34Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [campo] INTEGER,
  [V2005] INTEGER,
  [V2004] INTEGER,
  [V2003] INTEGER
  )
