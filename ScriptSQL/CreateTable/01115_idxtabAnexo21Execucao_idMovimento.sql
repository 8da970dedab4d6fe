CREATE INDEX IF NOT EXISTS idxtabAnexo21Execucao_idMovimento ON tabAnexo21Execucao (idMovimento)
