CREATE TABLE IF NOT EXISTS [tabAnexo12ControlePercentualMinimo] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Campo] INTEGER,
  [Descricao] TEXT COLLATE NOCASE,
  [SaldoInicial] INTEGER,
  [DespesaCusteada] INTEGER,
  [SaldoFinal] INTEGER
  )
