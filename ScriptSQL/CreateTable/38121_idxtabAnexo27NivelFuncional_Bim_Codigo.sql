CREATE INDEX IF NOT EXISTS idxtabAnexo27NivelFuncional_Bim_Codigo ON tabAnexo27NivelFuncional (BimReferencia, Codigo)
