CREATE TABLE [tabAnexo37Movimento] (
  [id] INTEGER,
  [BimReferencia] TEXT COLLATE NOCASE,
  [riscos] TEXT COLLATE NOCASE,
  [valor1] INTEGER,
  [Providencias] TEXT COLLATE NOCASE,
  [valor2] INTEGER
  )
