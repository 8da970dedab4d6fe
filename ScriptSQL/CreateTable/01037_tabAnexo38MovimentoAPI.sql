CREATE TABLE IF NOT EXISTS tabAnexo38MovimentoAPI (id INTEGER PRIMARY KEY,
  recibo INTEGER,
  processoDespesa TEXT COLLATE NOCASE,
  procedimentoLicitatorio TEXT COLLATE NOCASE,
  dataAtualizacao TEXT)
