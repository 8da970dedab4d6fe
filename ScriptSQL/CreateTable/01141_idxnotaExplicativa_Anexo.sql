CREATE INDEX IF NOT EXISTS idxnotaExplicativa_Anexo ON notaExplicativa (anexo, BimReferencia)
