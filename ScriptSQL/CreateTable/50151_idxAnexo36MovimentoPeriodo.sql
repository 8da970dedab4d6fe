CREATE INDEX IF NOT EXISTS [idxAnexo36MovimentoPeriodo] ON [tabAnexo36Movimento] ([BimReferencia], [campo])
