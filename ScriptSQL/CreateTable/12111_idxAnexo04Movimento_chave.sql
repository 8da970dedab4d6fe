CREATE INDEX IF NOT EXISTS [idxAnexo04Movimento_chave] ON [tabAnexo04Movimento] ([BimReferencia], [campo])
