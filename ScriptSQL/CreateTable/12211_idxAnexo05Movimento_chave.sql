CREATE INDEX IF NOT EXISTS [idxAnexo05Movimento_chave] ON [tabAnexo05Movimento] ([BimReferencia], [Campo])
