CREATE TABLE IF NOT EXISTS [tabAnexo06Movimento] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Campo] INTEGER,
  [ReceitaDotacaoAtualizada] TEXT COLLATE NOCASE,
  [ReceitaAteBimExercicio] TEXT COLLATE NOCASE,
  [ReceitaAteBimExercicioAnt] TEXT COLLATE NOCASE,
  [DEAteBimExercicio] TEXT COLLATE NOCASE,
  [DEAteBimExercicioAnt] TEXT COLLATE NOCASE,
  [DLAteBimExercicio] TEXT COLLATE NOCASE,
  [DLAteBimExercicioAnt] TEXT COLLATE NOCASE,
  [IRPExercicio] TEXT COLLATE NOCASE,
  [IRPExercicioAnt] TEXT COLLATE NOCASE,
  [AteBimAnoAnterior] TEXT COLLATE NOCASE
  )
