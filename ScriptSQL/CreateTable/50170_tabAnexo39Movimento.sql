CREATE TABLE [tabAnexo39Movimento] (
  [idDespesa] INTEGER,
  [BimReferencia] TEXT COLLATE NOCASE,
  [despesa] TEXT COLLATE NOCASE,
  [ano0] INTEGER,
  [ano1] INTEGER,
  [ano2] INTEGER,
  [ano3] INTEGER,
  [ano4] INTEGER,
  [ano5] INTEGER,
  [ano6] INTEGER,
  [ano7] INTEGER,
  [ano8] INTEGER,
  [ano9] INTEGER,
  [ano10] INTEGER
  )
