CREATE TABLE IF NOT EXISTS tabAnexo14AnulacaoPagamento (idAnulacaoPagamento INTEGER PRIMARY KEY AUTOINCREMENT,
  bimestre_referencia TEXT COLLATE NOCASE,
  Anexo14Pagamento_idAnexo14Pagamento INTEGER,
  nota_anulacao TEXT COLLATE NOCASE,
  valor_anulado INTEGER,
  motivo_anulacao TEXT COLLATE NOCASE,
  data_anulacao TEXT,
  datahora_insert_registro TEXT)
