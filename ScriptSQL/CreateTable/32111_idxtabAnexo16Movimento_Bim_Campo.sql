CREATE INDEX IF NOT EXISTS idxtabAnexo16Movimento_Bim_Campo ON tabAnexo16Movimento (BimReferencia, Campo)
