UPDATE [tabIndice] SET [Descricao] = 'Anexo 20 - Demonstrativo Simplificado do RREO' WHERE [Anexo] = '20'
UPDATE [tabIndice] SET [Descricao] = 'Anexo 22 - Demonstrativo Simplificado do Relatório de Gestão Fiscal' WHERE [Anexo] = '22'
