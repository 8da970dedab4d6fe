CREATE TABLE [tabAnexo30Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [campo] INTEGER,
  [Meta_previstas] INTEGER,
  [Porc_a] INTEGER,
  [Meta_Realizada] INTEGER,
  [Porc_b] INTEGER,
  [Varaicao] INTEGER,
  [Porc_c] INTEGER
  )
