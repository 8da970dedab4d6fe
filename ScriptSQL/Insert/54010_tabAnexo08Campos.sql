INSERT OR IGNORE INTO [tabAnexo08Campos] ([campo], [descricao]) VALUES (1, 'RECEITAS DE OPERAÇÕES DE CRÉDITO (I)');
INSERT OR IGNORE INTO [tabAnexo08Campos] ([campo], [descricao]) VALUES (2, 'DESPESA DE CAPITAL');
INSERT OR IGNORE INTO [tabAnexo08Campos] ([campo], [descricao]) VALUES (3, '(-)Incentivos Fiscais a Contribuinte');
INSERT OR IGNORE INTO [tabAnexo08Campos] ([campo], [descricao]) VALUES (4, '(-)Incentivos Fiscais a Contribuinte por Instituições Financeiras');
INSERT OR IGNORE INTO [tabAnexo08Campos] ([campo], [descricao]) VALUES (5, 'DESPESAS DE CAPITAL LÍQUIDA(II)');
INSERT OR IGNORE INTO [tabAnexo08Campos] ([campo], [descricao]) VALUES (6, 'RESULTADO PARA APURAÇÃO DA REGRA DE OURO (III) = (I - II)');
