CREATE INDEX IF NOT EXISTS [idxAnexo39MovimentoPeriodo] ON [tabAnexo39Movimento] ([BimReferencia], [idDespesa])
