CREATE TABLE IF NOT EXISTS [tabAnexo11Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Campo] INTEGER,
  [Inicial] INTEGER,
  [Atualizada] INTEGER,
  [NoBimestre] INTEGER,
  [ateoBimestre] INTEGER,
  [Percentual] REAL,
  [RPNP] INTEGER,
  [DespesasLiquidadasAteoBimestre] INTEGER,
  [DespesasLiquidadasPercentual] REAL,
  [Cancelado] INTEGER,
  [DespesasEmpenhadas] INTEGER
  )
