CREATE INDEX IF NOT EXISTS idxtabAnexo24Movimento_Bim ON tabAnexo24Movimento (BimReferencia)
