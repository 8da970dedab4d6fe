-- A body database as an earlier version left it, made from a new one: one
-- statement a line; lines starting with two dashes are comments.
-- Columns that this version added.
ALTER TABLE Pessoa DROP COLUMN PessoaOrdenador
ALTER TABLE tabAnexo13Contratos DROP COLUMN Pessoa_idPessoa
ALTER TABLE tabChave DROP COLUMN Orgao_Sas
ALTER TABLE tabOrgaos DROP COLUMN NaoExigeContador
-- Tables and the index that this version added.
DROP INDEX idContrato_tabAnexo13Aditivos
DROP TABLE tabAnexo26ContaResponsavel
DROP TABLE UGs_Permitidas
-- The account's responsible person kept on the account itself.
ALTER TABLE tabAnexo26ContaBancaria ADD COLUMN Pessoa_idPessoa INTEGER
CREATE INDEX Pessoa_idPessoa_tabAnexo26ContaBancaria ON tabAnexo26ContaBancaria (Pessoa_idPessoa)
-- Text columns of the older widths, compared with case.
DROP TABLE ClassificacaoInstitucionalUnidadeOrcamentaria
CREATE TABLE ClassificacaoInstitucionalUnidadeOrcamentaria (idClassificacaoInstitucionalUnidadeOrcamentaria INTEGER PRIMARY KEY, ClassificacaoInstitucionalOrgao_idClassInstOrgao INTEGER, codigo varchar(8), nome varchar(50), cnpj TEXT COLLATE NOCASE)
CREATE INDEX idxClassificacaoInstitucionalUnidade_Orgao ON ClassificacaoInstitucionalUnidadeOrcamentaria (ClassificacaoInstitucionalOrgao_idClassInstOrgao, codigo)
DROP TABLE ClassificacaoProgramaticaPrograma
CREATE TABLE ClassificacaoProgramaticaPrograma (idClassificacaoProgramaticaPrograma INTEGER PRIMARY KEY AUTOINCREMENT, bimestre_referencia TEXT COLLATE NOCASE, codigo varchar(4), descricao TEXT COLLATE NOCASE)
CREATE INDEX idxClassificacaoProgramaticaPrograma_Periodo ON ClassificacaoProgramaticaPrograma (bimestre_referencia, codigo)
DROP TABLE ClassificacaoProgramaticaProjeto
CREATE TABLE ClassificacaoProgramaticaProjeto (idClassificacaoProgramaticaProjeto INTEGER PRIMARY KEY AUTOINCREMENT, ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma INTEGER, bimestre_referencia TEXT COLLATE NOCASE, codigo varchar(4), descricao TEXT COLLATE NOCASE)
CREATE INDEX idxClassificacaoProgramaticaProjeto_Programa ON ClassificacaoProgramaticaProjeto (ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma)
DROP TABLE notaExplicativa
CREATE TABLE notaExplicativa (anexo TEXT COLLATE NOCASE, BimReferencia TEXT COLLATE NOCASE, nota varchar(255))
CREATE INDEX idxnotaExplicativa_Anexo ON notaExplicativa (anexo, BimReferencia)
-- The retention table of an earlier version: other ids for the same codes, and
-- a code that this version no longer has.
DROP TABLE tabAnexo14_Retencoes
CREATE TABLE tabAnexo14_Retencoes (idRetencoes INTEGER PRIMARY KEY AUTOINCREMENT, codigo varchar(3), descricao varchar(50))
INSERT INTO tabAnexo14_Retencoes (idRetencoes, codigo, descricao) VALUES (1, '001', 'IRRF'), (2, '002', 'ISS'), (26, '028', 'Entidades de Classe'), (28, '026', 'Impostos Diversos'), (29, '026', 'Contribuições Diversas'), (30, '099', 'Retenção antiga sem uso'), (33, '030', 'Empréstimos')
-- Saved queries of an earlier version.
DROP VIEW viewAnexo01Despesa
DROP VIEW viewAnexo02Municipal
CREATE VIEW viewAnexo02Municipal AS SELECT * FROM viewAnexo01DespFuncMovimento
-- Reference lists of an earlier version.
DELETE FROM tabMensagem WHERE Codigo > 100
UPDATE tabMensagem SET Descricao = 'texto antigo' WHERE Codigo = 1
INSERT INTO tabMensagem (Codigo, Descricao) VALUES (98, 'Mensagem que esta versão não tem')
DELETE FROM Banco WHERE idBanco > 100
UPDATE Banco SET nome = 'BANCO DO BRASIL' WHERE idBanco = 1
INSERT INTO Banco (idBanco, CodFebraban, nome, Site) VALUES (500, '900', 'Banco antigo sem uso', '')
DELETE FROM tabMenu WHERE TipoMenu = 'L'
UPDATE tabMenu SET Bimestre = '' WHERE TipoMenu = 'E' AND Anexo = '28'
UPDATE tabIndice SET Descricao = 'Anexo 20 - título antigo' WHERE Anexo = '20'
DELETE FROM tabAnexo27FormaAfastamento WHERE Codigo > '05'
UPDATE tabAnexo27FormaAfastamento SET Descricao = 'EXONERACAO' WHERE Codigo = '01'
DELETE FROM tabAnexo28MarcaModelo WHERE idMarcaModelo = 142899
-- Rows that users typed.
INSERT INTO Pessoa (idPessoa, numeroDocumentoIdentificador, idTipoDocumentoIdentificador, Nome, Deletado) VALUES (1, '11144477735', 1, 'Maria da Silva', 0), (2, '52998224725', 1, 'João Souza', 0)
INSERT INTO tabAnexo26ContaBancaria (idAnexo26ContaBancaria, bimestre_referencia, Banco_idBanco, numero_agencia, conta_corrente, descricao_conta, Pessoa_idPessoa) VALUES (1, '201601', 1, '1234', '5678-9', 'Conta movimento', 2), (2, '201601', 35, '0001', '777-1', 'Conta sem responsável', NULL)
INSERT INTO tabAnexo13Contratos (idContrato, BimReferencia, NumeroProcessoDespesa, NumeroContrato, ValorContrato) VALUES (1, '201601', '10/2016', '001/2016', 15000000)
INSERT INTO tabAnexo13Aditivos (idAditivo, idContrato, BimReferencia, NumeroTermo) VALUES (1, 1, '201602', '1')
INSERT INTO ClassificacaoInstitucionalUnidadeOrcamentaria (idClassificacaoInstitucionalUnidadeOrcamentaria, ClassificacaoInstitucionalOrgao_idClassInstOrgao, codigo, nome) VALUES (1, 1, '02001', 'Secretaria de Administração')
INSERT INTO ClassificacaoProgramaticaPrograma (idClassificacaoProgramaticaPrograma, bimestre_referencia, codigo, descricao) VALUES (1, '201601', '12', 'Gestão'), (2, '201601', '123456', 'Código longo'), (3, '201601', '', 'Sem código')
INSERT INTO ClassificacaoProgramaticaProjeto (idClassificacaoProgramaticaProjeto, ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, bimestre_referencia, codigo, descricao) VALUES (1, 1, '201601', '2001', 'Manutenção'), (2, 99, '201601', '3', 'Projeto de programa excluído')
DELETE FROM sqlite_sequence WHERE name = 'ClassificacaoProgramaticaPrograma'
INSERT INTO sqlite_sequence (name, seq) VALUES ('ClassificacaoProgramaticaPrograma', 40)
INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_FontedeRecursos, Codigo_ClassInstitucional, Codigo_Programa, Codigo_Atividade, ValorDotInicial) VALUES ('201601', '100', '0202001', '12', '2001', 1000000)
INSERT INTO notaExplicativa (anexo, BimReferencia, nota) VALUES ('06', '201601', 'Nota explicativa digitada pelo usuário')
INSERT INTO tabAnexo14Movimento (idAnexo14Empenho, bimestre_referencia, numero_processo_despesa, nota_empenho, TipoEmpenho_idTipoEmpenho, ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO, valor_empenho) VALUES (1, '201601', '10/2016', 'NE001', 1, 1, 5000000), (2, '201602', '10/2016', 'NE001  ', 4, 1, 1000000)
INSERT INTO tabAnexo14_Liquidacao (idAnexo14Liquidacao, bimestre_referencia, Anexo14Empenho_idAnexo14Empenho, valor_liquidacao) VALUES (1, '201601', 1, 2000000), (2, '201602', 2, 500000)
INSERT INTO tabAnexo14_Pagamento (idAnexo14Pagamento, bimestre_referencia, Anexo14Liquidacao_idAnexo14Liquidacao, Anexo26ContaBancaria_idContaBancaria, valor_pagamento, retencao_idRetencao) VALUES (1, '201601', 1, 1, 100000, 28), (2, '201601', 1, 1, 200000, 29), (3, '201601', 1, 1, 300000, 33), (4, '201601', 1, 1, 400000, 2), (5, '201601', 1, 1, 500000, 26)
INSERT INTO tabAnexo27Movimento (idAnexo27, BimReferencia, matricula, cpf, CodFormaAfastamento) VALUES (1, '201603', '123', '11144477735', '02')
