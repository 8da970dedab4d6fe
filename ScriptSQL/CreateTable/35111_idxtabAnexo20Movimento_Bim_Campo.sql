CREATE INDEX IF NOT EXISTS idxtabAnexo20Movimento_Bim_Campo ON tabAnexo20Movimento (BimReferencia, Campo)
