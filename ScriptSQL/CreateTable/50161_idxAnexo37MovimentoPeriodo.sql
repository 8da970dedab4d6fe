CREATE INDEX IF NOT EXISTS [idxAnexo37MovimentoPeriodo] ON [tabAnexo37Movimento] ([BimReferencia], [id])
