CREATE INDEX IF NOT EXISTS [idxAnexo04DespesaMovimento_chave] ON [tabAnexo04DespesaMovimento] ([BimReferencia], [idCampo])
