INSERT OR IGNORE INTO [tabAnexo07Poderes] ([Codigo], [descricao]) VALUES (1, 'Executivo');
INSERT OR IGNORE INTO [tabAnexo07Poderes] ([Codigo], [descricao]) VALUES (2, 'Legislativo');
INSERT OR IGNORE INTO [tabAnexo07Poderes] ([Codigo], [descricao]) VALUES (3, 'Judiciário');
INSERT OR IGNORE INTO [tabAnexo07Poderes] ([Codigo], [descricao]) VALUES (4, 'Ministério Público');
INSERT OR IGNORE INTO [tabAnexo07Poderes] ([Codigo], [descricao]) VALUES (5, 'RP Intra-Orçamentárias');
