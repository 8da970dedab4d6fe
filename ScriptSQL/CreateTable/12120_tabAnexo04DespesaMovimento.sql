CREATE TABLE IF NOT EXISTS [tabAnexo04DespesaMovimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [idCampo] INTEGER,
  [DotacaoInicial] INTEGER,
  [DotacaoAtualizada] INTEGER,
  [DespesasEmpenhadasAteoBimestreDoExercicio] INTEGER,
  [DespesasEmpenhadasAteoBimestreDoExercicioAnteior] INTEGER,
  [DespesasLiquidadasAteoBimestreDoExercicio] INTEGER,
  [DespesasLiquidadasAteoBimestreDoExercicioAnterior] INTEGER,
  [InscritasEmRestosAPagarNaoProcessadosEmExercicio] INTEGER,
  [InscritasEmRestosAPagarNaoProcessadosEmExercicioAnterior] INTEGER
  )
