CREATE TABLE IF NOT EXISTS tabAnexo14Anulacoes (idAnexo14Anulacao INTEGER PRIMARY KEY AUTOINCREMENT,
  bimestre_referencia TEXT COLLATE NOCASE,
  Anexo14Movimento_idAnexo14Empenho INTEGER,
  nota_anulacao TEXT COLLATE NOCASE,
  valor_anulado INTEGER,
  numero_empenho TEXT COLLATE NOCASE,
  motivo_anulacao TEXT COLLATE NOCASE,
  data_anulacao TEXT,
  datahora_insert_registro TEXT)
