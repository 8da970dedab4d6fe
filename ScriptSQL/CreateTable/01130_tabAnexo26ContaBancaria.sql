CREATE TABLE IF NOT EXISTS tabAnexo26ContaBancaria (idAnexo26ContaBancaria INTEGER PRIMARY KEY,
  bimestre_referencia TEXT COLLATE NOCASE,
  Banco_idBanco INTEGER,
  numero_agencia TEXT COLLATE NOCASE,
  conta_corrente TEXT COLLATE NOCASE,
  descricao_conta TEXT COLLATE NOCASE)
