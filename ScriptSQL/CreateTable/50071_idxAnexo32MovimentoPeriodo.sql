CREATE INDEX IF NOT EXISTS [idxAnexo32MovimentoPeriodo] ON [tabAnexo32Movimento] ([BimReferencia], [Campo])
