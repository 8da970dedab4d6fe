SELECT f.Codigo_FontedeRecursos AS Codigo_FontedeRecursos,
  (SELECT fe.descricao FROM FontesGovernoEstadual fe WHERE fe.codigo = f.Codigo_FontedeRecursos LIMIT 1)
  AS fonteDescricao,
  f.Codigo_ClassInstitucional AS Codigo_ClassInstitucional,
  (SELECT u.nome FROM ClassificacaoInstitucionalUnidadeOrcamentaria u
  INNER JOIN ClassificacaoInstitucionalOrgao o
  ON u.ClassificacaoInstitucionalOrgao_idClassInstOrgao = o.idClassificacaoInstitucionalOrgao
  WHERE o.codigo = substr(trim(f.Codigo_ClassInstitucional), 1, 2)
  AND u.codigo = substr(trim(f.Codigo_ClassInstitucional), 3, 9) LIMIT 1) AS nome,
  f.Codigo_Programa AS Codigo_Programa,
  (SELECT p.descricao FROM ClassificacaoProgramaticaPrograma p
  WHERE p.codigo = f.Codigo_Programa AND p.bimestre_referencia = f.BimReferencia LIMIT 1) AS ProgramaDesc,
  f.Codigo_Atividade AS Codigo_Atividade,
  (SELECT j.descricao FROM ClassificacaoProgramaticaProjeto j
  INNER JOIN ClassificacaoProgramaticaPrograma p
  ON j.ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma = p.idClassificacaoProgramaticaPrograma
  WHERE j.codigo = f.Codigo_Atividade AND p.codigo = f.Codigo_Programa
  AND j.bimestre_referencia = f.BimReferencia LIMIT 1) AS ProjetoDesc,
  COALESCE(f.Codigo_tabDespFuncFuncao, '') || COALESCE(f.Codigo_tabDespFuncSubFuncao, '') AS ClassFuncional,
  (SELECT s.descricao FROM ClassificacaoFuncionalSubfuncao s
  WHERE s.codigo = f.Codigo_tabDespFuncSubFuncao LIMIT 1) AS descricao,
  f.Codigo_TipoOrcamento AS Codigo_TipoOrcamento,
  f.ValorDotInicial AS ValorDotInicial,
  f.ValorDotAtualizada AS ValorDotAtualizada,
  f.ValorEmpBimestre AS valorempbimestre,
  f.ValorEmpExercicio AS valorempexercicio,
  f.ValorLiqBimestre AS valorliqbimestre,
  f.ValorLiqExercicio AS valorliqexercicio,
  f.ValorPagoExercicio AS valorPagoexercicio,
  f.ValorRPNP AS Valorrpnp,
  f.BimReferencia AS BimReferencia
  FROM tabDespFuncMovimento f
