CREATE TABLE IF NOT EXISTS tabAnexo14_TipoProcedimentoLicitatorio (idTipoProcedimentoLicitatorio INTEGER PRIMARY KEY,
  descricao TEXT COLLATE NOCASE,
  entregaLicitacaoDispensaInexigibilidade INTEGER)
