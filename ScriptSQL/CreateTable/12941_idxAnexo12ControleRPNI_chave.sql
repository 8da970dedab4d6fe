CREATE INDEX IF NOT EXISTS [idxAnexo12ControleRPNI_chave] ON [tabAnexo12ControleRPNIDisponibilidadeCaixa] ([BimReferencia], [Campo])
