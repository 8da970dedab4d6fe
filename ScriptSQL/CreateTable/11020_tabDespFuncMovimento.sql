CREATE TABLE IF NOT EXISTS [tabDespFuncMovimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Codigo_FontedeRecursos] TEXT COLLATE NOCASE,
  [Codigo_ClassInstitucional] TEXT COLLATE NOCASE,
  [Codigo_Programa] TEXT COLLATE NOCASE,
  [Codigo_Atividade] TEXT COLLATE NOCASE,
  [Codigo_tabDespFuncFuncao] TEXT COLLATE NOCASE,
  [Codigo_tabDespFuncSubFuncao] TEXT COLLATE NOCASE,
  [Codigo_TipoOrcamento] TEXT COLLATE NOCASE,
  [ValorDotInicial] INTEGER,
  [ValorDotAtualizada] INTEGER,
  [ValorEmpBimestre] INTEGER,
  [ValorEmpExercicio] INTEGER,
  [ValorLiqBimestre] INTEGER,
  [ValorLiqExercicio] INTEGER,
  [ValorPagoExercicio] INTEGER,
  [ValorRPNP] INTEGER
  )
