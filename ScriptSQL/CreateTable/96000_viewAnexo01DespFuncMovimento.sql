SELECT f.[Codigo_FontedeRecursos] AS [Codigo_FontedeRecursos],
  f.[Codigo_ClassInstitucional] AS [Codigo_ClassInstitucional],
  (SELECT o.[idClassificacaoInstitucionalOrgao] FROM [ClassificacaoInstitucionalOrgao] o
  WHERE o.[codigo] = substr(trim(f.[Codigo_ClassInstitucional]), 1, 2)) AS [idOrgao_ClassInstitucional],
  f.[Codigo_Programa] AS [Codigo_Programa],
  (SELECT p.[descricao] FROM [ClassificacaoProgramaticaPrograma] p
  WHERE p.[codigo] = f.[Codigo_Programa] AND p.[bimestre_referencia] = f.[BimReferencia]) AS [ProgramaDesc],
  f.[Codigo_Atividade] AS [Codigo_Atividade],
  (SELECT pj.[descricao] FROM [ClassificacaoProgramaticaProjeto] pj
  INNER JOIN [ClassificacaoProgramaticaPrograma] pg
  ON pj.[ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma] = pg.[idClassificacaoProgramaticaPrograma]
  WHERE pj.[codigo] = f.[Codigo_Atividade] AND pg.[codigo] = f.[Codigo_Programa]
  AND pj.[bimestre_referencia] = f.[BimReferencia]) AS [ProjetoDesc],
  ifnull(f.[Codigo_tabDespFuncFuncao], '') || ifnull(f.[Codigo_tabDespFuncSubFuncao], '') AS [ClassFuncional],
  f.[Codigo_TipoOrcamento] AS [Codigo_TipoOrcamento],
  f.[ValorDotInicial] AS [ValorDotInicial],
  f.[ValorDotAtualizada] AS [ValorDotAtualizada],
  f.[ValorEmpBimestre] AS [valorempbimestre],
  f.[ValorEmpExercicio] AS [valorempexercicio],
  f.[ValorLiqBimestre] AS [valorliqbimestre],
  f.[ValorLiqExercicio] AS [valorliqexercicio],
  f.[ValorPagoExercicio] AS [valorPagoexercicio],
  f.[ValorRPNP] AS [Valorrpnp],
  f.[BimReferencia] AS [BimReferencia]
  FROM [tabDespFuncMovimento] f
