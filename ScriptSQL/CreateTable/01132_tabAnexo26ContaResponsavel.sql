CREATE TABLE IF NOT EXISTS tabAnexo26ContaResponsavel (idAnexo26ContaResponsavel INTEGER PRIMARY KEY AUTOINCREMENT,
  idAnexo26ContaBancaria INTEGER,
  Pessoa_idPessoa INTEGER,
  bimestre_referencia TEXT COLLATE NOCASE)
