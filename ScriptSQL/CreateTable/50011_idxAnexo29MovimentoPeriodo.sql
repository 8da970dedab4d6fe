CREATE INDEX IF NOT EXISTS [idxAnexo29MovimentoPeriodo] ON [tabAnexo29Movimento] ([BimReferencia], [campo])
