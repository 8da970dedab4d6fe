CREATE TABLE IF NOT EXISTS [tabAnexo12ControleRPNIDisponibilidadeCaixa] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Campo] INTEGER,
  [Descricao] TEXT COLLATE NOCASE,
  [SaldoInicial] INTEGER,
  [DespesaCusteada] INTEGER,
  [SaldoFinal] INTEGER
  )
