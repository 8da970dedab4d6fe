CREATE INDEX IF NOT EXISTS [idxPessoalFuncionariosCPF] ON [tabPessoalFuncionarios] ([CPF])
