CREATE INDEX IF NOT EXISTS [idxPessoalMovimentoChave] ON [tabPessoalMovimento] ([BimReferencia], [CPF], [Matricula], [Vinculo])
