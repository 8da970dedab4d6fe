CREATE INDEX IF NOT EXISTS [idxAnexo31MovimentoPeriodo] ON [tabAnexo31Movimento] ([BimReferencia], [campo])
