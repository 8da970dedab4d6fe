CREATE INDEX IF NOT EXISTS idxtabAnexo28Veiculo_Origem ON tabAnexo28Veiculo (situacao, idOrigem)
