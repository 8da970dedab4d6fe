CREATE TABLE IF NOT EXISTS [tabAnexo05Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Campo] INTEGER,
  [Em31DezAnoAnterior] INTEGER,
  [BimAnterior] INTEGER,
  [BimAtual] INTEGER
  )
