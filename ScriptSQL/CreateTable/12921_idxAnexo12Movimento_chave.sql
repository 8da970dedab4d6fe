CREATE INDEX IF NOT EXISTS [idxAnexo12Movimento_chave] ON [tabAnexo12Movimento] ([BimReferencia], [Campo])
