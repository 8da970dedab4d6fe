CREATE TABLE IF NOT EXISTS [tabAnexo04Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [campo] INTEGER,
  [inicial] INTEGER,
  [Atualizada] INTEGER,
  [NoBimestre] INTEGER,
  [ateoBimestre] INTEGER,
  [ateoBimestreAnterior] INTEGER
  )
