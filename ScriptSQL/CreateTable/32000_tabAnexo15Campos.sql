CREATE TABLE IF NOT EXISTS tabAnexo15Campos (idAnexo15_Campos INTEGER PRIMARY KEY,
  ordenador INTEGER,
  descricao TEXT COLLATE NOCASE,
  totalizador INTEGER,
  Anexo15_tipoCampos_idAnexo15 INTEGER)
