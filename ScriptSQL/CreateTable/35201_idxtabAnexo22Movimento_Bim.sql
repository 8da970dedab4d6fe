CREATE INDEX IF NOT EXISTS idxtabAnexo22Movimento_Bim ON tabAnexo22Movimento (BimReferencia)
