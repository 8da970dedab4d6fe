CREATE INDEX IF NOT EXISTS [idxDespFuncMovimento_bim] ON [tabDespFuncMovimento] ([BimReferencia])
