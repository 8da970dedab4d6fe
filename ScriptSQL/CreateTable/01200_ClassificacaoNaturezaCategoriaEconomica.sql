CREATE TABLE IF NOT EXISTS ClassificacaoNaturezaCategoriaEconomica (idClassificacaoNaturezaCategoriaEconomica INTEGER PRIMARY KEY AUTOINCREMENT,
  Codigo TEXT COLLATE NOCASE,
  Descricao TEXT COLLATE NOCASE)
