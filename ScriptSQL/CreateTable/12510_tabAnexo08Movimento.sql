CREATE TABLE IF NOT EXISTS [tabAnexo08Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Campo] INTEGER,
  [Dotacao] INTEGER,
  [DespesasEmpenhadas] INTEGER,
  [DespesasLiquidadas] INTEGER,
  [RPNP] INTEGER,
  [Saldo] INTEGER
  )
