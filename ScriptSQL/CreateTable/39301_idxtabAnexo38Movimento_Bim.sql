CREATE INDEX IF NOT EXISTS idxtabAnexo38Movimento_Bim ON tabAnexo38Movimento (BimReferencia)
