CREATE INDEX IF NOT EXISTS idxtabAnexo28Veiculo_BimReferencia ON tabAnexo28Veiculo (BimReferencia)
