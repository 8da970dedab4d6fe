SELECT d.[BimReferencia] AS [BimReferencia],
  d.[Codigo_tabDespesaCategoriaEconomica] AS [Codigo_tabDespesaCategoriaEconomica],
  d.[Codigo_tabDespesaGrupoDespesa] AS [Codigo_tabDespesaGrupoDespesa],
  d.[Codigo_tabDespesaModalidadeAplicacao] AS [Codigo_tabDespesaModalidadeAplicacao],
  d.[Codigo_tabDespesaElementoDespesa] AS [Codigo_tabDespesaElementoDespesa],
  d.[Codigo_tabDespesaDesdobramentoDespesa] AS [Codigo_tabDespesaDesdobramentoDespesa],
  d.[Codigo_FontedeRecursos] AS [Codigo_FontedeRecursos],
  d.[Codigo_ClassInstitucional] AS [Codigo_ClassInstitucional],
  d.[Codigo_Funcao] AS [Codigo_Funcao],
  d.[Codigo_SubFuncao] AS [Codigo_SubFuncao],
  d.[Codigo_Programa] AS [Codigo_Programa],
  (SELECT p.[descricao] FROM [ClassificacaoProgramaticaPrograma] p
  WHERE p.[codigo] = d.[Codigo_Programa] AND p.[bimestre_referencia] = d.[BimReferencia]) AS [DescricaoPrograma],
  d.[Codigo_Atividade] AS [Codigo_Atividade],
  (SELECT pj.[descricao] FROM [ClassificacaoProgramaticaProjeto] pj
  INNER JOIN [ClassificacaoProgramaticaPrograma] pg
  ON pj.[ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma] = pg.[idClassificacaoProgramaticaPrograma]
  WHERE pj.[codigo] = d.[Codigo_Atividade] AND pg.[codigo] = d.[Codigo_Programa]
  AND pj.[bimestre_referencia] = d.[BimReferencia]) AS [DescricaoProjeto],
  d.[ValorDotInicial] AS [ValorDotInicial],
  d.[ValorCredAdcionais] AS [ValorCredAdcionais],
  d.[ValorDotAtualizada] AS [ValorDotAtualizada],
  d.[ValorEmpBimestre] AS [ValorEmpBimestre],
  d.[ValorEmpExercicio] AS [ValorEmpExercicio],
  d.[ValorLiqBimestre] AS [ValorLiqBimestre],
  d.[ValorLiqExercicio] AS [ValorLiqExercicio],
  d.[ValorRPNP] AS [ValorRPNP],
  d.[ValorPagoExercicio] AS [ValorPagoExercicio],
  (SELECT m.[idClassificacaoNaturezaModalidadeAplicacao] FROM [ClassificacaoNaturezaModalidadeAplicacao] m
  WHERE m.[codigo] = d.[Codigo_tabDespesaModalidadeAplicacao]) AS [idClassificacaoNaturezaModalidadeAplicacao],
  (SELECT e.[idClassificacaoNaturezaElementoDespesa] FROM [ClassificacaoNaturezaElementoDespesa] e
  WHERE e.[codigo] = d.[Codigo_tabDespesaElementoDespesa]) AS [idClassificacaoNaturezaElementoDespesa]
  FROM [tabDespesaMovimento] d
