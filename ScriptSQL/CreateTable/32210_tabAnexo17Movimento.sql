CREATE TABLE IF NOT EXISTS tabAnexo17Movimento (BimReferencia TEXT COLLATE NOCASE,
  Campo INTEGER,
  SaldoAnterior INTEGER,
  AteQuadri1 INTEGER,
  AteQuadri2 INTEGER,
  AteQuadri3 INTEGER)
