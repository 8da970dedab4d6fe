CREATE TABLE IF NOT EXISTS tabAnexo42MovimentoAPI (Id INTEGER PRIMARY KEY AUTOINCREMENT,
  idTabClassificacaoInstitucionalUO INTEGER,
  classificacaoInstitucional TEXT COLLATE NOCASE,
  dataAtualizacao TEXT)
