CREATE TABLE tabControleMovimento (
 BimReferencia TEXT COLLATE NOCASE NOT NULL PRIMARY KEY,
 DataAbertura TEXT,
 DataFechamento TEXT,
 DataReabertura TEXT,
 Situacao TEXT COLLATE NOCASE,
 MotivoReabertura TEXT COLLATE NOCASE)
