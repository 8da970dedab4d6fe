CREATE INDEX IF NOT EXISTS [idxAnexo08Movimento_chave] ON [tabAnexo08Movimento] ([BimReferencia], [Campo])
