CREATE INDEX IF NOT EXISTS idxtabAnexo17Movimento_Bim_Campo ON tabAnexo17Movimento (BimReferencia, Campo)
