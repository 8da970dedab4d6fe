CREATE INDEX IF NOT EXISTS [idxAnexo39AtivoPeriodo] ON [tabAnexo39MovimentoAtivo] ([BimReferencia], [Campo])
