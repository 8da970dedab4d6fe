CREATE INDEX IF NOT EXISTS idCredor_tabAnexo14Movimento ON tabAnexo14Movimento (Pessoa_idPessoa_Credor)
