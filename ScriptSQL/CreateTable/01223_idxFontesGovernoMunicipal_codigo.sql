CREATE INDEX IF NOT EXISTS idxFontesGovernoMunicipal_codigo ON FontesGovernoMunicipal (codigo)
