CREATE INDEX IF NOT EXISTS idxtabAnexo27Pessoal_Bim_CPF ON tabAnexo27Pessoal (BimReferencia, CPF)
