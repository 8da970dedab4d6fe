CREATE TABLE IF NOT EXISTS tabAnexo15Movimento (idAnexo15_Movimento INTEGER PRIMARY KEY AUTOINCREMENT,
  BimReferencia TEXT COLLATE NOCASE,
  Anexo15_Campos_idAnexo15_campos INTEGER,
  liquidadas INTEGER,
  inscritasRestosaPagarNP INTEGER,
  valoresTransferidoContratoRateio INTEGER,
  Anexo15_MovimentoConsorcioPubico_Pessoa_idPessoa INTEGER,
  Anexo15_MovimentoConsorcioPublico_MovimentoConsorcioPublico INTEGER)
