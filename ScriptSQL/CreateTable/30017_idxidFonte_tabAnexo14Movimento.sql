CREATE INDEX IF NOT EXISTS idFonte_tabAnexo14Movimento ON tabAnexo14Movimento (Fonte_idFonte)
