CREATE INDEX IF NOT EXISTS idxtabAnexo28Cessao_BimReferencia ON tabAnexo28Cessao (BimReferencia)
