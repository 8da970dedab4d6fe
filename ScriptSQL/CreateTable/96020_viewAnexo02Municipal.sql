SELECT v.[Codigo_FontedeRecursos] AS [Codigo_FontedeRecursos],
  CASE WHEN iu.[descricao] IS NULL OR gd.[descricao] IS NULL OR ef.[descricao] IS NULL
  THEN fm.[descricao] ELSE iu.[descricao] || ' - ' || gd.[descricao] || ' - ' || ef.[descricao] END AS [fonteDescricao],
  v.[Codigo_ClassInstitucional] AS [Codigo_ClassInstitucional],
  uo.[nome] AS [nome],
  v.[Codigo_Programa] AS [Codigo_Programa],
  v.[ProgramaDesc] AS [ProgramaDesc],
  v.[Codigo_Atividade] AS [Codigo_Atividade],
  v.[ProjetoDesc] AS [ProjetoDesc],
  v.[ClassFuncional] AS [ClassFuncional],
  sf.[descricao] AS [descricao],
  v.[Codigo_TipoOrcamento] AS [Codigo_TipoOrcamento],
  v.[ValorDotInicial] AS [ValorDotInicial],
  v.[ValorDotAtualizada] AS [ValorDotAtualizada],
  v.[valorempbimestre] AS [valorempbimestre],
  v.[valorempexercicio] AS [valorempexercicio],
  v.[valorliqbimestre] AS [valorliqbimestre],
  v.[valorliqexercicio] AS [valorliqexercicio],
  v.[valorPagoexercicio] AS [valorPagoexercicio],
  v.[Valorrpnp] AS [Valorrpnp],
  v.[BimReferencia] AS [BimReferencia]
  FROM [viewAnexo01DespFuncMovimento] v
  INNER JOIN [FontesGovernoMunicipal] fm ON v.[Codigo_FontedeRecursos] = fm.[codigo]
  LEFT JOIN [FontesGovernoMunicipalIdentificadorUso] iu ON fm.[NumeroDocumentoIdentificacao] = iu.[codigo]
  LEFT JOIN [FontesGovernoMunicipalGrupoDestinacaoRecurso] gd
  ON fm.[FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos] = gd.[codigo]
  LEFT JOIN [FontesGovernoMunicipalEspecificacaoFonte] ef
  ON fm.[FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos] = ef.[codigo]
  INNER JOIN [ClassificacaoFuncionalSubFuncao] sf ON substr(v.[ClassFuncional], -3, 3) = sf.[codigo]
  INNER JOIN [ClassificacaoInstitucionalUnidadeOrcamentaria] uo
  ON trim(substr(v.[Codigo_ClassInstitucional], 3)) = uo.[codigo]
  AND uo.[ClassificacaoInstitucionalOrgao_idClassInstOrgao] = v.[idOrgao_ClassInstitucional]
