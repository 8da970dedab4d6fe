CREATE TABLE IF NOT EXISTS tabAnexo28Locacao (idLocacao INTEGER PRIMARY KEY,
  BimReferencia TEXT COLLATE NOCASE,
  processoOrigem TEXT COLLATE NOCASE,
  cnpj TEXT COLLATE NOCASE,
  nomeLocatario TEXT COLLATE NOCASE,
  dataContrato TEXT,
  inicioLocacao TEXT,
  terminoLocacao TEXT,
  valorLocacao INTEGER)
