CREATE TABLE IF NOT EXISTS [tabAnexo12Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Campo] INTEGER,
  [Inicial] INTEGER,
  [previsao] INTEGER,
  [ateoBimestre] INTEGER,
  [porcentagem] REAL,
  [LiquidadasAteoBimestre] INTEGER,
  [PercentualLiquidadoAteoBimestre] REAL,
  [RPNP] INTEGER
  )
