CREATE INDEX IF NOT EXISTS idxtabAnexo22Temp_Bim ON tabAnexo22Temp (BimReferencia)
