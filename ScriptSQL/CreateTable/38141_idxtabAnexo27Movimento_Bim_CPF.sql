CREATE INDEX IF NOT EXISTS idxtabAnexo27Movimento_Bim_CPF ON tabAnexo27Movimento (BimReferencia, cpf)
