CREATE TABLE IF NOT EXISTS [tabAnexo09Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Seq] INTEGER,
  [Exercicio] INTEGER,
  [RecValor] INTEGER,
  [DespValor] INTEGER,
  [ResultadoValor] INTEGER,
  [SaldoFinanceiroExercicio] INTEGER
  )
