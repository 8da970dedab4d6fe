CREATE TABLE IF NOT EXISTS [tabReceitaMovimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Codigo_tabReceitaCodigo] TEXT COLLATE NOCASE,
  [FonteRecursos] TEXT COLLATE NOCASE,
  [ValorPrevistoInicial] INTEGER,
  [ValorPrevistoAtualizado] INTEGER,
  [ValorRealizadoBimestre] INTEGER,
  [ValorRealizadoExercicio] INTEGER
  )
