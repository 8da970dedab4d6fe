CREATE INDEX IF NOT EXISTS idxtabAnexo42ResponsavelAPI_idPessoa ON tabAnexo42ResponsavelAPI (idPessoa)
