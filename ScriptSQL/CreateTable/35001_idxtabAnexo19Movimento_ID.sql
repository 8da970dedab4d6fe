CREATE INDEX IF NOT EXISTS idxtabAnexo19Movimento_ID ON tabAnexo19Movimento (ID)
