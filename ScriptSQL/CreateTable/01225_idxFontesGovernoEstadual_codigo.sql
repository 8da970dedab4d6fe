CREATE INDEX IF NOT EXISTS idxFontesGovernoEstadual_codigo ON FontesGovernoEstadual (codigo)
