CREATE INDEX IF NOT EXISTS [idxDespesaMovimento_bim] ON [tabDespesaMovimento] ([BimReferencia], [Codigo_FontedeRecursos])
