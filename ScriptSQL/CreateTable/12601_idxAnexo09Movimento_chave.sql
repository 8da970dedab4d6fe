CREATE INDEX IF NOT EXISTS [idxAnexo09Movimento_chave] ON [tabAnexo09Movimento] ([BimReferencia], [Seq])
