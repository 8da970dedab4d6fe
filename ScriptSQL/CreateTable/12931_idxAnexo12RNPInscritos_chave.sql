CREATE INDEX IF NOT EXISTS [idxAnexo12RNPInscritos_chave] ON [tabAnexo12RNPInscritosDisponibilidadeCaixa] ([BimReferencia], [Campo])
