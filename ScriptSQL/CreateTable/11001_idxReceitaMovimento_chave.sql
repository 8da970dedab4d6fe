CREATE INDEX IF NOT EXISTS [idxReceitaMovimento_chave] ON [tabReceitaMovimento] ([BimReferencia], [Codigo_tabReceitaCodigo], [FonteRecursos])
