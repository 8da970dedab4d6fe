CREATE INDEX IF NOT EXISTS idxPessoa_numeroDocumento ON Pessoa (numeroDocumentoIdentificador)
