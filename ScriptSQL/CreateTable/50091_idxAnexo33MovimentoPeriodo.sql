CREATE INDEX IF NOT EXISTS [idxAnexo33MovimentoPeriodo] ON [tabAnexo33Movimento] ([BimReferencia], [campo])
