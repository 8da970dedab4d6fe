CREATE INDEX IF NOT EXISTS [idxAnexo12ControlePercentual_chave] ON [tabAnexo12ControlePercentualMinimo] ([BimReferencia], [Campo])
