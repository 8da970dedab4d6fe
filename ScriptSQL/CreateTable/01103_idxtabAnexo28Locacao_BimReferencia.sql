CREATE INDEX IF NOT EXISTS idxtabAnexo28Locacao_BimReferencia ON tabAnexo28Locacao (BimReferencia)
