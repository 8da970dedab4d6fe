CREATE INDEX IF NOT EXISTS [idxAnexo10Movimento_chave] ON [tabAnexo10Movimento] ([BimReferencia], [Campo])
