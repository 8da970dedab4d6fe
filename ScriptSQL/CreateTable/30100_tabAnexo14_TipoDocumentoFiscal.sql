CREATE TABLE IF NOT EXISTS tabAnexo14_TipoDocumentoFiscal (idTipoDocumentoFiscal INTEGER PRIMARY KEY,
  codigo TEXT COLLATE NOCASE,
  descricao TEXT COLLATE NOCASE)
