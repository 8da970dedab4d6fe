CREATE TABLE IF NOT EXISTS ClassificacaoInstitucionalOrgao (idClassificacaoInstitucionalOrgao INTEGER PRIMARY KEY,
  codigo TEXT COLLATE NOCASE,
  descricao TEXT COLLATE NOCASE,
  cnpj TEXT COLLATE NOCASE)
