CREATE TABLE IF NOT EXISTS tabAnexo22Movimento (BimReferencia TEXT COLLATE NOCASE,
  SaldoExercicioAnteNoBim INTEGER,
  SaldoExercicioAnteAteBim INTEGER)
