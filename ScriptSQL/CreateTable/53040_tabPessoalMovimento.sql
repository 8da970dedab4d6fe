CREATE TABLE IF NOT EXISTS [tabPessoalMovimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Matricula] TEXT COLLATE NOCASE,
  [CPF] TEXT COLLATE NOCASE,
  [Vinculo] INTEGER,
  [DataAdmissao] TEXT COLLATE NOCASE,
  [DataAfastamento] TEXT COLLATE NOCASE,
  [Codigo_tabPessoalCargo] TEXT COLLATE NOCASE,
  [Codigo_tabPessoalNivelFuncional] TEXT COLLATE NOCASE,
  [Codigo_tabPessoalLotacao] TEXT COLLATE NOCASE,
  [Codigo_tabPessoalFormaIngresso] INTEGER,
  [Codigo_tabPessoalFormaAfastamento] INTEGER,
  [SituacaoFuncional] TEXT COLLATE NOCASE,
  [VencimentoBase] INTEGER,
  [RemuneracaoTotal] INTEGER,
  [DescontoTotal] INTEGER
  )
