CREATE TABLE [tabAnexo32Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Campo] INTEGER,
  [v2005] INTEGER,
  [Porc_a] INTEGER,
  [v2004] INTEGER,
  [Porc_b] INTEGER,
  [v2003] INTEGER,
  [Porc_c] INTEGER
  )
