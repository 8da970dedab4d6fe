CREATE TABLE IF NOT EXISTS [tabAnexo12EvolucaoMovimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Campo] INTEGER,
  [Inicial] INTEGER,
  [previsao] INTEGER,
  [ateoBimestre] INTEGER,
  [porcentagem] REAL
  )
