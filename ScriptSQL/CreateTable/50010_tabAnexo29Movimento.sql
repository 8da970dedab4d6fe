CREATE TABLE [tabAnexo29Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [campo] INTEGER,
  [Valor_corrente_2006] INTEGER,
  [Valor_constante_2006] INTEGER,
  [Porc_a] INTEGER,
  [Valor_corrente_2007] INTEGER,
  [Valor_constante_2007] INTEGER,
  [Porc_b] INTEGER,
  [Valor_corrente_2008] INTEGER,
  [Valor_constante_2008] INTEGER,
  [Porc_c] INTEGER
  )
