CREATE INDEX IF NOT EXISTS idxtabAnexo15Campos_tipo_ordenador ON tabAnexo15Campos (Anexo15_tipoCampos_idAnexo15, ordenador)
