CREATE TABLE IF NOT EXISTS [tabPessoalFuncionarios] (
  [CPF] TEXT COLLATE NOCASE,
  [Nome] TEXT COLLATE NOCASE,
  [ID] TEXT COLLATE NOCASE,
  [TituloEleitor] TEXT COLLATE NOCASE,
  [DataNascimento] TEXT COLLATE NOCASE,
  [Sexo] TEXT COLLATE NOCASE,
  [Codigo_tabPessoalGrauInstrucao] INTEGER
  )
