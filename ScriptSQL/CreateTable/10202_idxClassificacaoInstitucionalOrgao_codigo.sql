CREATE INDEX IF NOT EXISTS [idxClassificacaoInstitucionalOrgao_codigo] ON [ClassificacaoInstitucionalOrgao] ([codigo])
