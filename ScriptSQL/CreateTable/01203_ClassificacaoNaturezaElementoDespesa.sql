CREATE TABLE IF NOT EXISTS ClassificacaoNaturezaElementoDespesa (idClassificacaoNaturezaElementoDespesa INTEGER PRIMARY KEY AUTOINCREMENT,
  Codigo TEXT COLLATE NOCASE,
  Descricao TEXT COLLATE NOCASE)
