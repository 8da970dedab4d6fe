CREATE TABLE IF NOT EXISTS FontesGovernoMunicipalEspecificacaoFonte (idFontesEspecificacaoFonte INTEGER PRIMARY KEY AUTOINCREMENT,
  codigo TEXT COLLATE NOCASE,
  Denominacao TEXT COLLATE NOCASE,
  descricao TEXT COLLATE NOCASE)
