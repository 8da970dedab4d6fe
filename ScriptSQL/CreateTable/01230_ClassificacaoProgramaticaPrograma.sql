CREATE TABLE IF NOT EXISTS ClassificacaoProgramaticaPrograma (idClassificacaoProgramaticaPrograma INTEGER PRIMARY KEY AUTOINCREMENT,
  bimestre_referencia TEXT COLLATE NOCASE,
  codigo TEXT COLLATE NOCASE,
  descricao TEXT COLLATE NOCASE)
