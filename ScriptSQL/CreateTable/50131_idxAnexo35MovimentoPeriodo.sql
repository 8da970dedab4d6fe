CREATE INDEX IF NOT EXISTS [idxAnexo35MovimentoPeriodo] ON [tabAnexo35Movimento] ([BimReferencia], [ID])
