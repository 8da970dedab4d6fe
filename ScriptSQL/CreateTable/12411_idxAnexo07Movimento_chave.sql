CREATE INDEX IF NOT EXISTS [idxAnexo07Movimento_chave] ON [tabAnexo07Movimento] ([BimReferencia], [Codigo_Poder], [Seq])
