CREATE TABLE [tabReceitaTemp] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [Grupo] TEXT COLLATE NOCASE,
  [Descricao] TEXT COLLATE NOCASE,
  [PrevisaoInicial] INTEGER,
  [PrevisaoAtualizada] INTEGER,
  [RecRel_NoBimestre] INTEGER,
  [RecRel_AteoBim] INTEGER
  )
