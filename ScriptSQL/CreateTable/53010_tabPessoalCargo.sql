CREATE TABLE IF NOT EXISTS [tabPessoalCargo] (
  [Codigo] TEXT COLLATE NOCASE,
  [Descricao] TEXT COLLATE NOCASE,
  [Codigo_tabPessoalTipoCargo] INTEGER
  )
