CREATE TABLE IF NOT EXISTS [tabReceitaCodigoNovo] (
  [codigo] TEXT COLLATE NOCASE PRIMARY KEY,
  [descricao] TEXT COLLATE NOCASE,
  [competencia] TEXT COLLATE NOCASE,
  [IndRecebeMovimento] INTEGER,
  [grupo_stn] TEXT COLLATE NOCASE
  )
