CREATE TABLE IF NOT EXISTS tabAnexo14_AnulacaoLiquidacao (idAnexo14AnulacaoLiquidacao INTEGER PRIMARY KEY AUTOINCREMENT,
  bimestre_referencia TEXT COLLATE NOCASE,
  Anexo14Liquidacao_idAnexo14Liquidacao INTEGER,
  nota_anulacao TEXT COLLATE NOCASE,
  valor_anulado INTEGER,
  motivo_anulacao TEXT COLLATE NOCASE,
  data_anulacao TEXT,
  numero_doc_liquidacao TEXT COLLATE NOCASE,
  datahora_insert_registro TEXT)
