CREATE INDEX IF NOT EXISTS [idxAnexo06Movimento_chave] ON [tabAnexo06Movimento] ([BimReferencia], [Campo])
