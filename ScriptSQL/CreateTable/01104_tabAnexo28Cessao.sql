CREATE TABLE IF NOT EXISTS tabAnexo28Cessao (idCessao INTEGER PRIMARY KEY,
  BimReferencia TEXT COLLATE NOCASE,
  processoOrigem TEXT COLLATE NOCASE,
  CNPJCedente TEXT COLLATE NOCASE,
  orgaoCedente TEXT COLLATE NOCASE,
  inicioCessao TEXT,
  terminoCessao TEXT)
