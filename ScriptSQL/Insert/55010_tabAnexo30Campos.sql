INSERT INTO [tabAnexo30Campos] ([Campo], [Descricao], [Grupo]) SELECT 1, 'Receita Total', 1 WHERE NOT EXISTS (SELECT 1 FROM [tabAnexo30Campos] WHERE [Campo] = 1);
INSERT INTO [tabAnexo30Campos] ([Campo], [Descricao], [Grupo]) SELECT 2, 'Receitas Primárias (I)', 1 WHERE NOT EXISTS (SELECT 1 FROM [tabAnexo30Campos] WHERE [Campo] = 2);
INSERT INTO [tabAnexo30Campos] ([Campo], [Descricao], [Grupo]) SELECT 3, 'Despesa Total', 1 WHERE NOT EXISTS (SELECT 1 FROM [tabAnexo30Campos] WHERE [Campo] = 3);
INSERT INTO [tabAnexo30Campos] ([Campo], [Descricao], [Grupo]) SELECT 4, 'Despesas Primárias (II)', 1 WHERE NOT EXISTS (SELECT 1 FROM [tabAnexo30Campos] WHERE [Campo] = 4);
INSERT INTO [tabAnexo30Campos] ([Campo], [Descricao], [Grupo]) SELECT 5, 'Resultado Primário (III) = (I - II)', 0 WHERE NOT EXISTS (SELECT 1 FROM [tabAnexo30Campos] WHERE [Campo] = 5);
INSERT INTO [tabAnexo30Campos] ([Campo], [Descricao], [Grupo]) SELECT 6, 'Resultado Nominal', 1 WHERE NOT EXISTS (SELECT 1 FROM [tabAnexo30Campos] WHERE [Campo] = 6);
INSERT INTO [tabAnexo30Campos] ([Campo], [Descricao], [Grupo]) SELECT 7, 'Dívida Pública Consolidada', 1 WHERE NOT EXISTS (SELECT 1 FROM [tabAnexo30Campos] WHERE [Campo] = 7);
INSERT INTO [tabAnexo30Campos] ([Campo], [Descricao], [Grupo]) SELECT 8, 'Dívida Consolidada Líquida', 1 WHERE NOT EXISTS (SELECT 1 FROM [tabAnexo30Campos] WHERE [Campo] = 8);
