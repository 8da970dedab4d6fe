CREATE INDEX IF NOT EXISTS idxtabAnexo18Movimento_Bim_Campo ON tabAnexo18Movimento (BimReferencia, Campo, TipoOperacao)
