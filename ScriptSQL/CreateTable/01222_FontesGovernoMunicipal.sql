CREATE TABLE IF NOT EXISTS FontesGovernoMunicipal (idFontesGovernoMunicipal INTEGER PRIMARY KEY AUTOINCREMENT,
  codigo TEXT COLLATE NOCASE,
  descricao TEXT COLLATE NOCASE,
  NumeroDocumentoIdentificacao TEXT COLLATE NOCASE,
  FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos TEXT COLLATE NOCASE,
  FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos TEXT COLLATE NOCASE,
  FontesGovMun_DetalhamentoDestinacoesRecurso TEXT COLLATE NOCASE)
