CREATE INDEX IF NOT EXISTS idxFontes_BimReferencia ON Fontes (BimReferencia)
