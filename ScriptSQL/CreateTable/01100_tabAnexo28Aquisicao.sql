CREATE TABLE IF NOT EXISTS tabAnexo28Aquisicao (idAquisicao INTEGER PRIMARY KEY,
  BimReferencia TEXT COLLATE NOCASE,
  processoOrigem TEXT COLLATE NOCASE,
  cnpj TEXT COLLATE NOCASE,
  nomeContratado TEXT COLLATE NOCASE,
  dataAquisicao TEXT,
  valorAquisicao INTEGER)
