CREATE INDEX IF NOT EXISTS idxtabAnexo19Movimento_Bim_Tipo ON tabAnexo19Movimento (BimReferencia, Tipo)
