CREATE TABLE IF NOT EXISTS ClassificacaoFuncionalSubfuncao (idClassificacaoFuncionalSubfuncao INTEGER PRIMARY KEY AUTOINCREMENT,
  Codigo TEXT COLLATE NOCASE,
  Descricao TEXT COLLATE NOCASE)
