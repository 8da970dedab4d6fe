CREATE INDEX IF NOT EXISTS idAnexo14Empenho_tabAnexo14Movimento ON tabAnexo14Movimento (idAnexo14Empenho)
