CREATE INDEX IF NOT EXISTS idxtabAnexo27Lotacao_Bim_Codigo ON tabAnexo27Lotacao (BimReferencia, Codigo)
