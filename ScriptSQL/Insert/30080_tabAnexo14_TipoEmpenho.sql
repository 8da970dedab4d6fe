INSERT OR IGNORE INTO tabAnexo14_TipoEmpenho (idTipoEmpenho, codigo, descricao) VALUES (1, '1', 'Ordinário')
INSERT OR IGNORE INTO tabAnexo14_TipoEmpenho (idTipoEmpenho, codigo, descricao) VALUES (2, '2', 'Global')
INSERT OR IGNORE INTO tabAnexo14_TipoEmpenho (idTipoEmpenho, codigo, descricao) VALUES (3, '3', 'Estimativo')
INSERT OR IGNORE INTO tabAnexo14_TipoEmpenho (idTipoEmpenho, codigo, descricao) VALUES (4, '4', 'Reforço')
