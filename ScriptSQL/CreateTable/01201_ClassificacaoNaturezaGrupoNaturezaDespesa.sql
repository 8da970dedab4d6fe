CREATE TABLE IF NOT EXISTS ClassificacaoNaturezaGrupoNaturezaDespesa (idClassificacaoNaturezaGrupoNaturezaDespesa INTEGER PRIMARY KEY AUTOINCREMENT,
  Codigo TEXT COLLATE NOCASE,
  Descricao TEXT COLLATE NOCASE,
  ClassNatCatEco_idClassificacaoNaturezaDespesaCategoriaEconomica INTEGER)
