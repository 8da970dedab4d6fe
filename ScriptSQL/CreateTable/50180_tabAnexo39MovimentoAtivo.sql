CREATE TABLE [tabAnexo39MovimentoAtivo] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Campo] INTEGER,
  [SaldoAnoAnterior] INTEGER,
  [NoBimestre] INTEGER,
  [ateoBimestre] INTEGER,
  [SaldoTotal] INTEGER
  )
