CREATE TABLE IF NOT EXISTS [tabAnexo07Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Codigo_Poder] INTEGER,
  [Seq] INTEGER,
  [Orgao] TEXT COLLATE NOCASE,
  [RPPInscritosExercAnt] INTEGER,
  [RPPInscritosExercRef] INTEGER,
  [RPPCancelados] INTEGER,
  [RPPPagos] INTEGER,
  [RPPAPagar] INTEGER,
  [RPNPInscritosExercAnt] INTEGER,
  [RPNPInscritos] INTEGER,
  [RPNPLiquidados] INTEGER,
  [RPNPCancelados] INTEGER,
  [RPNPPagos] INTEGER,
  [RPNPAPagar] INTEGER,
  [SaldoTotalRestosPagar] INTEGER
  )
