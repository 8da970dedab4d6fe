CREATE INDEX IF NOT EXISTS [idxAnexo34MovimentoPeriodo] ON [tabAnexo34Movimento] ([BimReferencia], [campo])
