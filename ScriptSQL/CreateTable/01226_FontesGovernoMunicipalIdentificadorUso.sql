CREATE TABLE IF NOT EXISTS FontesGovernoMunicipalIdentificadorUso (idFonteIdentificadorUso INTEGER PRIMARY KEY AUTOINCREMENT,
  codigo TEXT COLLATE NOCASE,
  descricao TEXT COLLATE NOCASE)
