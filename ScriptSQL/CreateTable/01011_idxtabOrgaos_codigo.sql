CREATE INDEX IF NOT EXISTS idxtabOrgaos_codigo ON tabOrgaos (codigo)
