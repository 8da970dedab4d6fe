CREATE TABLE IF NOT EXISTS ClassificacaoInstitucionalUnidadeOrcamentaria (idClassificacaoInstitucionalUnidadeOrcamentaria INTEGER PRIMARY KEY,
  ClassificacaoInstitucionalOrgao_idClassInstOrgao INTEGER,
  codigo TEXT COLLATE NOCASE,
  nome TEXT COLLATE NOCASE,
  cnpj TEXT COLLATE NOCASE)
