CREATE INDEX IF NOT EXISTS [idxAnexo30MovimentoPeriodo] ON [tabAnexo30Movimento] ([BimReferencia], [campo])
