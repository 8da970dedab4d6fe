CREATE TABLE IF NOT EXISTS FontesGovernoMunicipalGrupoDestinacaoRecurso (idFonteGrupoDestinacaoRecurso INTEGER PRIMARY KEY AUTOINCREMENT,
  codigo TEXT COLLATE NOCASE,
  Codificacao TEXT COLLATE NOCASE,
  descricao TEXT COLLATE NOCASE)
