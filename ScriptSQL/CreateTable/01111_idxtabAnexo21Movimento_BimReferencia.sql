CREATE INDEX IF NOT EXISTS idxtabAnexo21Movimento_BimReferencia ON tabAnexo21Movimento (BimReferencia)
