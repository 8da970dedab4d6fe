CREATE INDEX IF NOT EXISTS idxtabAnexo26ContaBancaria_Conta ON tabAnexo26ContaBancaria (bimestre_referencia, Banco_idBanco, numero_agencia, conta_corrente)
