INSERT INTO [tabAnexo32Campos] ([Campo], [Descricao], [Grupo]) SELECT 1, 'Patrimônio/Capital', 1 WHERE NOT EXISTS (SELECT 1 FROM [tabAnexo32Campos] WHERE [Campo] = 1);
INSERT INTO [tabAnexo32Campos] ([Campo], [Descricao], [Grupo]) SELECT 2, 'Reservas', 1 WHERE NOT EXISTS (SELECT 1 FROM [tabAnexo32Campos] WHERE [Campo] = 2);
INSERT INTO [tabAnexo32Campos] ([Campo], [Descricao], [Grupo]) SELECT 3, 'Resultado Acumulado', 1 WHERE NOT EXISTS (SELECT 1 FROM [tabAnexo32Campos] WHERE [Campo] = 3);
INSERT INTO [tabAnexo32Campos] ([Campo], [Descricao], [Grupo]) SELECT 4, 'Patromônio', 1 WHERE NOT EXISTS (SELECT 1 FROM [tabAnexo32Campos] WHERE [Campo] = 4);
INSERT INTO [tabAnexo32Campos] ([Campo], [Descricao], [Grupo]) SELECT 5, 'Reservas', 1 WHERE NOT EXISTS (SELECT 1 FROM [tabAnexo32Campos] WHERE [Campo] = 5);
INSERT INTO [tabAnexo32Campos] ([Campo], [Descricao], [Grupo]) SELECT 6, 'Lucro ou Prejuizo Acumulado', 1 WHERE NOT EXISTS (SELECT 1 FROM [tabAnexo32Campos] WHERE [Campo] = 6);
