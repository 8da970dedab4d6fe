CREATE INDEX IF NOT EXISTS idxtabAnexo21Aditivos_idMovimento ON tabAnexo21Aditivos (idMovimento)
