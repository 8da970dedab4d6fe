CREATE TABLE IF NOT EXISTS Fontes (idFontes INTEGER PRIMARY KEY AUTOINCREMENT,
  BimReferencia TEXT COLLATE NOCASE,
  FontesGovernoMunicipal_idFontesGovernoMunicipal INTEGER,
  FontesGovernoEstadual_idFontesGovernoEstadual INTEGER)
