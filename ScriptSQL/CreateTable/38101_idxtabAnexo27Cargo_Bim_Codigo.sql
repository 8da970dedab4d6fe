CREATE INDEX IF NOT EXISTS idxtabAnexo27Cargo_Bim_Codigo ON tabAnexo27Cargo (BimReferencia, Codigo)
