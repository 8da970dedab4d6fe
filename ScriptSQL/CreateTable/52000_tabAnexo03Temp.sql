CREATE TABLE [tabAnexo03Temp] (
  [Campo] TEXT COLLATE NOCASE,
  [Descricao] TEXT COLLATE NOCASE,
  [m1] INTEGER,
  [m2] INTEGER,
  [m3] INTEGER,
  [m4] INTEGER,
  [m5] INTEGER,
  [m6] INTEGER,
  [m7] INTEGER,
  [m8] INTEGER,
  [m9] INTEGER,
  [m10] INTEGER,
  [m11] INTEGER,
  [m12] INTEGER,
  [pa] INTEGER,
  [Total] INTEGER
  )
