CREATE INDEX IF NOT EXISTS [idxAnexo11Movimento_chave] ON [tabAnexo11Movimento] ([BimReferencia], [Campo])
