CREATE INDEX IF NOT EXISTS numero_empenho_tabAnexo14Anulacoes ON tabAnexo14Anulacoes (numero_empenho)
