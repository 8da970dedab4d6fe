CREATE TABLE IF NOT EXISTS ClassificacaoNaturezaDesdobramentoDespesa (idClassificacaoNaturezaDesdobramentoDespesa INTEGER PRIMARY KEY AUTOINCREMENT,
  Codigo TEXT COLLATE NOCASE,
  Descricao TEXT COLLATE NOCASE,
  ClassNatEleDespesa_idClassificacaoNaturezaElementoDespesa INTEGER,
  ClassNatModAplicacao_idClassificacaoNaturezaModAplicacao INTEGER)
