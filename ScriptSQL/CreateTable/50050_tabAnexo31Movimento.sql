CREATE TABLE [tabAnexo31Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [campo] INTEGER,
  [v2004] INTEGER,
  [v2005] INTEGER,
  [Porc_a] INTEGER,
  [v2006] INTEGER,
  [Porc_b] INTEGER,
  [v2007] INTEGER,
  [Porc_c] INTEGER,
  [v2008] INTEGER,
  [Porc_d] INTEGER,
  [v2009] INTEGER,
  [Porc_e] INTEGER
  )
