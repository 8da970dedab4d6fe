CREATE INDEX IF NOT EXISTS nota_empenho_tabAnexo14Movimento ON tabAnexo14Movimento (nota_empenho)
