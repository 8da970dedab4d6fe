CREATE INDEX IF NOT EXISTS idxtabAnexo28Aquisicao_BimReferencia ON tabAnexo28Aquisicao (BimReferencia)
