CREATE INDEX IF NOT EXISTS idxtabAnexo13Contratos_Bim ON tabAnexo13Contratos (BimReferencia)
