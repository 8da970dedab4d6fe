CREATE INDEX IF NOT EXISTS idxtabAnexo27Pessoal_CPF ON tabAnexo27Pessoal (CPF)
