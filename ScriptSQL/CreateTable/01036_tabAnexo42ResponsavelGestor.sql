CREATE TABLE IF NOT EXISTS tabAnexo42ResponsavelGestor (IdResponsavelGestor INTEGER,
  dataInicio TEXT)
