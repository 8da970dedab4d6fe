CREATE INDEX IF NOT EXISTS [idxClassificacaoCodigoDespesa_codigo] ON [ClassificacaoCodigoDespesa] ([codigo])
