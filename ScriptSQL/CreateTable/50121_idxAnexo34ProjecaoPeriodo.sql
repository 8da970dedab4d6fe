CREATE INDEX IF NOT EXISTS [idxAnexo34ProjecaoPeriodo] ON [TabAnexo34MovimentoProjecao] ([BimReferencia], [seq])
