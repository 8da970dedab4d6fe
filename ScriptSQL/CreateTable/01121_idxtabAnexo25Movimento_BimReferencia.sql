CREATE INDEX IF NOT EXISTS idxtabAnexo25Movimento_BimReferencia ON tabAnexo25Movimento (BimReferencia)
