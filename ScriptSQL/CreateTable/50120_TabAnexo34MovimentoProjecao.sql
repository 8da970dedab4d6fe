CREATE TABLE [TabAnexo34MovimentoProjecao] (
  [BimReferencia] TEXT COLLATE NOCASE,
  [seq] INTEGER,
  [exercicio] INTEGER,
  [RepasseContPatronal] INTEGER,
  [RecValor] INTEGER,
  [DespValor] INTEGER,
  [ResultadoValor] INTEGER,
  [RepasseDeficit] INTEGER
  )
