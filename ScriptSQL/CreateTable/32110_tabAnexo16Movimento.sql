CREATE TABLE IF NOT EXISTS tabAnexo16Movimento (BimReferencia TEXT COLLATE NOCASE,
  Campo INTEGER,
  SaldoExercAnt INTEGER,
  SaldoAte1Quad INTEGER,
  SaldoAte2Quad INTEGER,
  SaldoAte3Quad INTEGER)
