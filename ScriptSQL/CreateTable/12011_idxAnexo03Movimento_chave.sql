CREATE INDEX IF NOT EXISTS [idxAnexo03Movimento_chave] ON [tabAnexo03Movimento] ([BimReferencia], [Campo], [AnoMes])
