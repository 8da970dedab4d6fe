CREATE TABLE IF NOT EXISTS [tabPessoalNivelFuncional] (
  [Codigo] TEXT COLLATE NOCASE,
  [Descricao] TEXT COLLATE NOCASE
  )
