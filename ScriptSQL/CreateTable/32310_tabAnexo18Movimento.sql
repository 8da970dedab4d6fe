CREATE TABLE IF NOT EXISTS tabAnexo18Movimento (BimReferencia TEXT COLLATE NOCASE,
  Campo INTEGER,
  TipoOperacao TEXT COLLATE NOCASE,
  NoQuadrimestre INTEGER,
  AteQuadrimestre INTEGER)
