CREATE TABLE IF NOT EXISTS tabAnexo15_MovimentoConsorcioPublico (idAnexo15_MovimentoConsorcioPublico INTEGER PRIMARY KEY AUTOINCREMENT,
  Pessoa_idPessoa INTEGER,
  valorTransferidoContratoRateio INTEGER,
  valorExecutado INTEGER,
  BimReferencia TEXT COLLATE NOCASE)
