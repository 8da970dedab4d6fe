CREATE INDEX IF NOT EXISTS idContrato_tabAnexo13Aditivos ON tabAnexo13Aditivos (idContrato)
