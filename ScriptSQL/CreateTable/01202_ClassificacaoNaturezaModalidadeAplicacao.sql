CREATE TABLE IF NOT EXISTS ClassificacaoNaturezaModalidadeAplicacao (idClassificacaoNaturezaModalidadeAplicacao INTEGER PRIMARY KEY AUTOINCREMENT,
  Codigo TEXT COLLATE NOCASE,
  Descricao TEXT COLLATE NOCASE)
