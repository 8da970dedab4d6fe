CREATE INDEX IF NOT EXISTS idxPessoa_Nome ON Pessoa (Nome)
