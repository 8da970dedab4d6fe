CREATE TABLE [tabAnexo36Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [campo] INTEGER,
  [valorPrevisto] INTEGER
  )
