INSERT OR IGNORE INTO [ClassificacaoNaturezaCategoriaEconomica] ([idClassificacaoNaturezaCategoriaEconomica], [Codigo], [Descricao]) VALUES (1, '3', 'Despesas Correntes');
INSERT OR IGNORE INTO [ClassificacaoNaturezaCategoriaEconomica] ([idClassificacaoNaturezaCategoriaEconomica], [Codigo], [Descricao]) VALUES (2, '4', 'Despesas de Capital');
INSERT OR IGNORE INTO [ClassificacaoNaturezaCategoriaEconomica] ([idClassificacaoNaturezaCategoriaEconomica], [Codigo], [Descricao]) VALUES (3, '9', 'Reserva de Contingência');
