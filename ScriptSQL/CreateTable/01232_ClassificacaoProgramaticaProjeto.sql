CREATE TABLE IF NOT EXISTS ClassificacaoProgramaticaProjeto (idClassificacaoProgramaticaProjeto INTEGER PRIMARY KEY AUTOINCREMENT,
  ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma INTEGER,
  bimestre_referencia TEXT COLLATE NOCASE,
  codigo TEXT COLLATE NOCASE,
  descricao TEXT COLLATE NOCASE)
