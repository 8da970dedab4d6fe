#pragma once

// The body of the year's benchmarks (arquivo-envio, criticas-ano): the
// Prefeitura Municipal de Natal ("P001", menu "A", the municipal menu with the
// most due annexes; data folder "PMNATAL", so Annex 27 is due in 03 and 06)
// through bimesters 01 to 06, bimester 06 left open, every due annex filled at a
// large body's size.
//
// Each bimester is first walked as an accountant walks it, as the end-to-end
// test does (tests/support/AnoContabil.h): the period opened, the settings, units
// and programmes typed, Annexes 01, 14 and 27 imported from the fixtures of
// tests/e2e/dados, every statement loaded and saved by its own routine and one
// row of every register stored through its own store. Those rows are then
// multiplied by set-based SQL (recursive CTEs), which keeps them as the checks
// take them: real codes, links that exist, CPFs with their digits. A small known
// set of rows is made faulty (Faltas), so the checks make problem rows too.

#include "annexes/statements/Anexo02.h"
#include "config/Periodos.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Erro.h"
#include "shell/Auxiliares.h"
#include "shell/Estado.h"
#include "shell/Periodo.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/ui/PeriodoJanelas.h"
#include "support/AnoContabil.h"
#include "support/ProgramaTeste.h"

#include <QDate>
#include <QFileInfo>
#include <QStringList>

namespace CorpoAno {

// The sizes of the year (the registers' rows over the six bimesters).
inline constexpr int Empenhos = 100000;         // Annex 14 commitments, each liquidated and paid
inline constexpr int Pessoas = 6000;            // creditors and contractors, CPFs with their digits
inline constexpr int DespesasBimestre = 70000;  // Annex 01 expenditure lines a bimester
inline constexpr int Fontes = 50;               // municipal sources, each activated every bimester
inline constexpr int ContasBimestre = 200;      // Annex 26 accounts, each with its holder
inline constexpr int ContratosBimestre = 400;   // Annex 13
inline constexpr int ConveniosBimestre = 100;   // Annex 21
inline constexpr int SuprimentosBimestre = 200; // Annex 25
inline constexpr int VeiculosBimestre = 100;    // Annex 28, each with its acquisition
inline constexpr int Servidores = 3000;         // Annex 27 staff and payroll rows in 03 and 06
// The faulty rows of the open bimester, each giving one problem row or more.
inline constexpr int Faltas = 50;

namespace detalhe {

inline const Banco& banco()
{
    return Estado().BancoOrgao;
}

inline QString bimestre(int n)
{
    return QStringLiteral("2016%1").arg(n, 2, 10, QLatin1Char('0'));
}

inline void x(const QString& sql, const QVariantList& p = {})
{
    banco().executa(sql, p);
}

// A recursive CTE of the numbers 1 to n, as "n(i)".
inline QString numeros(int n)
{
    return QStringLiteral(
               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
        .arg(n);
}

// The CPF (11 digits, its two check digits computed) of the nine-digit base
// `base`, an SQL expression over the text column `b` that holds it.
inline QString cpf(const QString& b)
{
    const auto d = [&b](int k) {
        return QStringLiteral("CAST(substr(%1, %2, 1) AS INTEGER)").arg(b).arg(k);
    };
    QStringList s1, s2;
    for (int k = 1; k <= 9; ++k) {
        s1 << QStringLiteral("%1 * %2").arg(d(k)).arg(11 - k);
        s2 << QStringLiteral("%1 * %2").arg(d(k)).arg(12 - k);
    }
    const QString r1 = QStringLiteral("((%1) % 11)").arg(s1.join(QStringLiteral(" + ")));
    const QString v1 = QStringLiteral("(CASE WHEN %1 < 2 THEN 0 ELSE 11 - %1 END)").arg(r1);
    const QString r2 =
        QStringLiteral("((%1 + %2 * 2) % 11)").arg(s2.join(QStringLiteral(" + ")), v1);
    const QString v2 = QStringLiteral("(CASE WHEN %1 < 2 THEN 0 ELSE 11 - %1 END)").arg(r2);
    return QStringLiteral("(%1 || %2 || %3)").arg(b, v1, v2);
}

// --- The rows multiplied ---------------------------------------------------

// The persons: creditors, contractors and holders, numbered from 100001 on.
inline constexpr int PrimeiraPessoa = 100001;

inline void pessoas()
{
    x(numeros(Pessoas) +
      QStringLiteral(
          "INSERT INTO Pessoa (idPessoa, numeroDocumentoIdentificador, "
          "idTipoDocumentoIdentificador, Nome) SELECT %1 + i - 1, %2, 1, "
          "'CREDOR ' || i FROM (SELECT i, printf('%09d', 200000000 + i * 7919) AS b FROM n)")
          .arg(PrimeiraPessoa)
          .arg(cpf(QStringLiteral("b"))));
}

// The person of row i (an SQL expression) of the pool.
inline QString pessoa(const QString& i)
{
    return QStringLiteral("(%1 + (%2) % %3)").arg(PrimeiraPessoa).arg(i).arg(Pessoas);
}

// The programmes, projects and units the Annex 01 lines name, each bimester:
// 20 programmes of 10 projects, 10 units of the body's organ 02.
inline void classificacoes()
{
    x(numeros(6 * 20) +
      QStringLiteral(
          "INSERT INTO ClassificacaoProgramaticaPrograma (bimestre_referencia, codigo, descricao) "
          "SELECT '20160' || (1 + (i - 1) / 20), printf('%05d', 200 + (i - 1) % 20), 'PROGRAMA ' "
          "|| i FROM n"));
    x(numeros(10) +
      QStringLiteral(
          "INSERT INTO ClassificacaoProgramaticaProjeto "
          "(ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, "
          "bimestre_referencia, codigo, descricao) SELECT p.idClassificacaoProgramaticaPrograma, "
          "p.bimestre_referencia, "
          "printf('%05d', 1000 + (CAST(p.codigo AS INTEGER) - 200) * 10 + i), 'PROJETO ' || "
          "p.codigo || i "
          "FROM ClassificacaoProgramaticaPrograma p, n WHERE CAST(p.codigo AS INTEGER) >= 200"));
    x(numeros(9) +
      QStringLiteral("INSERT INTO ClassificacaoInstitucionalUnidadeOrcamentaria "
                     "(ClassificacaoInstitucionalOrgao_idClassInstOrgao, "
                     "codigo, nome) SELECT u.ClassificacaoInstitucionalOrgao_idClassInstOrgao, "
                     "printf('%03d', 1 + i), "
                     "'UNIDADE ' || i FROM ClassificacaoInstitucionalUnidadeOrcamentaria u, n "
                     "WHERE u.codigo = '001'"));
}

// Annex 01 of every bimester: the imported lines multiplied over the units,
// programmes, projects and subfunctions registered; Annex 02 rebuilt from them.
inline void anexo01()
{
    // Expenditure: i runs over breakdown (5) x unit (10) x project (200) x subfunction (7 of the
    // catalogue).
    x(QStringLiteral(
          "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1 - 1), "
          "s(k, codigo) AS (SELECT row_number() OVER (ORDER BY Codigo) - 1, Codigo FROM "
          "(SELECT Codigo FROM ClassificacaoFuncionalSubfuncao ORDER BY Codigo LIMIT 7)) "
          "INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_tabDespesaCategoriaEconomica, "
          "Codigo_tabDespesaGrupoDespesa, Codigo_tabDespesaModalidadeAplicacao, "
          "Codigo_tabDespesaElementoDespesa, "
          "Codigo_tabDespesaDesdobramentoDespesa, Codigo_FontedeRecursos, "
          "Codigo_ClassInstitucional, Codigo_Funcao, "
          "Codigo_SubFuncao, Codigo_Programa, Codigo_Atividade, ValorDotInicial, "
          "ValorCredAdcionais, "
          "ValorDotAtualizada, ValorEmpBimestre, ValorEmpExercicio, ValorLiqBimestre, "
          "ValorLiqExercicio, "
          "ValorPagoExercicio, ValorRPNP) "
          "SELECT d.BimReferencia, d.Codigo_tabDespesaCategoriaEconomica, "
          "d.Codigo_tabDespesaGrupoDespesa, "
          "d.Codigo_tabDespesaModalidadeAplicacao, d.Codigo_tabDespesaElementoDespesa, "
          "printf('%02d', 1 + n.i % 5), d.Codigo_FontedeRecursos, printf('02%03d', 1 + (n.i / 5) % "
          "10), "
          "d.Codigo_Funcao, s.codigo, printf('%05d', 200 + (n.i / 50) % 20), "
          "printf('%05d', 1000 + ((n.i / 50) % 20) * 10 + 1 + (n.i / 1000) % 10), "
          "d.ValorDotInicial + n.i, d.ValorCredAdcionais, d.ValorDotAtualizada + n.i, "
          "d.ValorEmpBimestre, "
          "d.ValorEmpExercicio, d.ValorLiqBimestre + n.i % 100, d.ValorLiqExercicio + n.i % 100, "
          "d.ValorPagoExercicio, d.ValorRPNP "
          "FROM tabDespesaMovimento d, n, s WHERE s.k = (n.i / 10000) % 7")
          .arg(DespesasBimestre));
    // Revenue: the catalogue's codes that take movement over Fontes sources
    // (the imported one and its detailings), the imported line's values.
    x(numeros(Fontes - 1) +
      QStringLiteral(
          "INSERT INTO FontesGovernoMunicipal (codigo, descricao, NumeroDocumentoIdentificacao, "
          "FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos, "
          "FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos, "
          "FontesGovMun_DetalhamentoDestinacoesRecurso) SELECT substr(f.codigo, 1, 6) || "
          "printf('%04d', n.i), "
          "f.descricao || ' - DETALHAMENTO ' || n.i, f.NumeroDocumentoIdentificacao, "
          "f.FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos, "
          "f.FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos, "
          "printf('%04d', n.i) FROM FontesGovernoMunicipal f, n"));
    x(QStringLiteral(
        "INSERT INTO Fontes (BimReferencia, FontesGovernoMunicipal_idFontesGovernoMunicipal) "
        "SELECT DISTINCT f.BimReferencia, g.idFontesGovernoMunicipal FROM Fontes f, "
        "FontesGovernoMunicipal g WHERE g.codigo NOT IN (SELECT m.codigo FROM "
        "FontesGovernoMunicipal m "
        "JOIN Fontes k ON k.FontesGovernoMunicipal_idFontesGovernoMunicipal = "
        "m.idFontesGovernoMunicipal)"));
    x(QStringLiteral(
        "INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, FonteRecursos, "
        "ValorPrevistoInicial, ValorPrevistoAtualizado, ValorRealizadoBimestre, "
        "ValorRealizadoExercicio) "
        "SELECT r.BimReferencia, c.codigo, f.codigo, r.ValorPrevistoInicial, "
        "r.ValorPrevistoAtualizado, "
        "r.ValorRealizadoBimestre, r.ValorRealizadoExercicio FROM "
        "(SELECT * FROM tabReceitaMovimento WHERE rowid IN (SELECT min(rowid) FROM "
        "tabReceitaMovimento "
        "GROUP BY BimReferencia)) r, "
        "(SELECT codigo FROM tabReceitaCodigoNovo WHERE IndRecebeMovimento = 1) c, "
        "(SELECT g.codigo FROM FontesGovernoMunicipal g WHERE g.codigo <> '0100100000') f"));
}

// The bimester of copy i (1 on) of a register spread over the year.
inline QString bimDaCopia(const QString& i)
{
    return QStringLiteral("('20160' || (1 + (%1 - 1) % 6))").arg(i);
}

// Annex 26: the bimester's imported account and ContasBimestre - 1 more, each
// with its holder; account j of bimester b is 10000 * b + j.
inline void anexo26()
{
    x(numeros(ContasBimestre - 1) +
      QStringLiteral("INSERT INTO tabAnexo26ContaBancaria (idAnexo26ContaBancaria, "
                     "bimestre_referencia, Banco_idBanco, "
                     "numero_agencia, conta_corrente, descricao_conta) SELECT 10000 * "
                     "CAST(substr(c.bimestre_referencia, 5, 2) "
                     "AS INTEGER) + n.i, c.bimestre_referencia, c.Banco_idBanco, c.numero_agencia, "
                     "printf('%05d-%d', 20000 + n.i, "
                     "n.i % 10), 'CONTA MOVIMENTO ' || n.i FROM tabAnexo26ContaBancaria c, n"));
    x(QStringLiteral(
          "INSERT INTO tabAnexo26ContaResponsavel (idAnexo26ContaBancaria, Pessoa_idPessoa, "
          "bimestre_referencia) SELECT idAnexo26ContaBancaria, %1, bimestre_referencia FROM "
          "tabAnexo26ContaBancaria WHERE idAnexo26ContaBancaria >= 10000")
          .arg(pessoa(QStringLiteral("idAnexo26ContaBancaria"))));
}

// Annex 14: the imported chain of each bimester copied to Empenhos commitments
// over the year, each liquidated and paid from one of its bimester's accounts
// by its own creditor; one in a hundred has a part of its commitment, of its
// liquidation and of its payment annulled.
inline void anexo14()
{
    const QString copias = numeros(Empenhos - 6);
    const QString id = QStringLiteral("(1000000 + n.i)");
    x(copias +
      QStringLiteral(
          "INSERT INTO tabAnexo14Movimento (idAnexo14Empenho, bimestre_referencia, "
          "numero_processo_despesa, "
          "TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio, numero_recibo_licitacao, "
          "data_procedimento_licitatorio, nota_empenho, TipoEmpenho_idTipoEmpenho, data_empenho, "
          "valor_empenho, "
          "Pessoa_idPessoa_Credor, ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO, "
          "ClassificacaoFuncionalFuncao_idClassificacaoFuncionalFuncao, "
          "ClassificacaoFuncionalSubfuncao_idClassificacaoFuncionalSubfunca, "
          "ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj, "
          "ClassificacaoNaturezaCategoriaEconomica_id, "
          "ClassificacaoNaturezaGrupoNaturezaDespesa_id, "
          "ClassificacaoNaturezaModalidadeAplicacao_id, ClassificacaoNaturezaElementoDespesa_id, "
          "ClassificacaoNaturezaDesdobramentoDespesa_id, Fonte_idFonte, Pessoa_idPessoa_Ordenador, "
          "RecursoVinculado_idRecursoVinculado, justificativa, hora_insert_registro) "
          "SELECT %1, m.bimestre_referencia, printf('PROC-%06d/2016', n.i), "
          "m.TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio, m.numero_recibo_licitacao, "
          "m.data_procedimento_licitatorio, printf('NE-%06d/2016', n.i), "
          "m.TipoEmpenho_idTipoEmpenho, "
          "m.data_empenho, m.valor_empenho, %2, "
          "m.ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO, "
          "m.ClassificacaoFuncionalFuncao_idClassificacaoFuncionalFuncao, "
          "m.ClassificacaoFuncionalSubfuncao_idClassificacaoFuncionalSubfunca, "
          "m.ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj, "
          "m.ClassificacaoNaturezaCategoriaEconomica_id, "
          "m.ClassificacaoNaturezaGrupoNaturezaDespesa_id, "
          "m.ClassificacaoNaturezaModalidadeAplicacao_id, "
          "m.ClassificacaoNaturezaElementoDespesa_id, "
          "m.ClassificacaoNaturezaDesdobramentoDespesa_id, m.Fonte_idFonte, "
          "m.Pessoa_idPessoa_Ordenador, "
          "m.RecursoVinculado_idRecursoVinculado, hex(randomblob(380)), m.hora_insert_registro "
          "FROM n JOIN tabAnexo14Movimento m ON m.bimestre_referencia = %3 AND m.idAnexo14Empenho "
          "< 1000000")
          .arg(id, pessoa(QStringLiteral("n.i")), bimDaCopia(QStringLiteral("n.i"))));
    x(QStringLiteral(
        "INSERT INTO tabAnexo14_Liquidacao (idAnexo14Liquidacao, bimestre_referencia, "
        "Anexo14Empenho_idAnexo14Empenho, TipoDocumentoFiscal_idTipoDocumentoFiscal, "
        "numero_processo_pagamento, "
        "numero_documento_fiscal, numero_serie_documento_fiscal, data_emissao_documento_fiscal, "
        "numero_chave, "
        "valor_faturado, numero_documento_liquidacao, data_liquidacao, valor_liquidacao, "
        "Pessoa_idPessoa_credor, "
        "Pessoa_idPessoa_responsavel, datahora_insert_registro) "
        "SELECT m.idAnexo14Empenho, m.bimestre_referencia, m.idAnexo14Empenho, "
        "l.TipoDocumentoFiscal_idTipoDocumentoFiscal, printf('PP-%06d/2016', m.idAnexo14Empenho - "
        "1000000), "
        "printf('NF-%06d', m.idAnexo14Empenho - 1000000), l.numero_serie_documento_fiscal, "
        "l.data_emissao_documento_fiscal, l.numero_chave, l.valor_faturado, "
        "printf('NF-%06d', m.idAnexo14Empenho - 1000000), l.data_liquidacao, l.valor_liquidacao, "
        "m.Pessoa_idPessoa_Credor, l.Pessoa_idPessoa_responsavel, l.datahora_insert_registro "
        "FROM tabAnexo14Movimento m JOIN tabAnexo14Movimento t ON t.bimestre_referencia = "
        "m.bimestre_referencia "
        "AND t.idAnexo14Empenho < 1000000 JOIN tabAnexo14_Liquidacao l "
        "ON l.Anexo14Empenho_idAnexo14Empenho = t.idAnexo14Empenho WHERE m.idAnexo14Empenho >= "
        "1000000"));
    x(QStringLiteral(
          "INSERT INTO tabAnexo14_Pagamento (idAnexo14Pagamento, bimestre_referencia, "
          "Anexo14Liquidacao_idAnexo14Liquidacao, Anexo26ContaBancaria_idContaBancaria, "
          "documento_pagamento_numero, "
          "documento_pagamento_tipo, documento_pagamento_data, Pessoa_idPessoa_credor, "
          "valor_pagamento, "
          "retencao_idRetencao) "
          "SELECT l.idAnexo14Liquidacao, l.bimestre_referencia, l.idAnexo14Liquidacao, "
          "10000 * CAST(substr(l.bimestre_referencia, 5, 2) AS INTEGER) + 1 + "
          "l.idAnexo14Liquidacao % %1, "
          "printf('OB-%06d', l.idAnexo14Liquidacao - 1000000), p.documento_pagamento_tipo, "
          "p.documento_pagamento_data, l.Pessoa_idPessoa_credor, p.valor_pagamento, "
          "p.retencao_idRetencao "
          "FROM tabAnexo14_Liquidacao l JOIN tabAnexo14_Liquidacao t ON t.bimestre_referencia = "
          "l.bimestre_referencia "
          "AND t.idAnexo14Liquidacao < 1000000 JOIN tabAnexo14_Pagamento p "
          "ON p.Anexo14Liquidacao_idAnexo14Liquidacao = t.idAnexo14Liquidacao WHERE "
          "l.idAnexo14Liquidacao >= 1000000")
          .arg(ContasBimestre - 1));
    x(QStringLiteral("INSERT INTO tabAnexo14Anulacoes (bimestre_referencia, "
                     "Anexo14Movimento_idAnexo14Empenho, nota_anulacao, "
                     "valor_anulado, numero_empenho, motivo_anulacao, data_anulacao) SELECT "
                     "bimestre_referencia, "
                     "idAnexo14Empenho, printf('AE-%06d', idAnexo14Empenho - 1000000), "
                     "valor_empenho / 10, nota_empenho, "
                     "'ANULAÇÃO PARCIAL', data_empenho FROM tabAnexo14Movimento WHERE "
                     "idAnexo14Empenho >= 1000000 "
                     "AND idAnexo14Empenho % 100 = 1"));
    x(QStringLiteral(
        "INSERT INTO tabAnexo14_AnulacaoLiquidacao (bimestre_referencia, "
        "Anexo14Liquidacao_idAnexo14Liquidacao, "
        "nota_anulacao, valor_anulado, motivo_anulacao, data_anulacao, numero_doc_liquidacao) "
        "SELECT "
        "bimestre_referencia, idAnexo14Liquidacao, printf('AL-%06d', idAnexo14Liquidacao - "
        "1000000), "
        "valor_liquidacao / 10, 'ANULAÇÃO PARCIAL', data_liquidacao, numero_documento_liquidacao "
        "FROM tabAnexo14_Liquidacao WHERE idAnexo14Liquidacao >= 1000000 AND idAnexo14Liquidacao % "
        "100 = 2"));
    x(QStringLiteral(
        "INSERT INTO tabAnexo14AnulacaoPagamento (bimestre_referencia, "
        "Anexo14Pagamento_idAnexo14Pagamento, "
        "nota_anulacao, valor_anulado, motivo_anulacao, data_anulacao) SELECT bimestre_referencia, "
        "idAnexo14Pagamento, printf('AP-%06d', idAnexo14Pagamento - 1000000), valor_pagamento / "
        "10, "
        "'ANULAÇÃO PARCIAL', documento_pagamento_data FROM tabAnexo14_Pagamento WHERE "
        "idAnexo14Pagamento >= 1000000 "
        "AND idAnexo14Pagamento % 100 = 3"));
}

// Annexes 13, 21, 25 and 28: each bimester's typed row copied, numbered apart.
inline void registros()
{
    const auto copias = [](int porBimestre) { return numeros(6 * (porBimestre - 1)); };
    const QString bim = bimDaCopia(QStringLiteral("n.i"));
    x(copias(ContratosBimestre) +
      QStringLiteral("INSERT INTO tabAnexo13Contratos (BimReferencia, NumeroProcessoDespesa, "
                     "NumeroReciboAnexo38, "
                     "NumeroContrato, ValorContrato, InicioVigencia, TerminoVigencia, "
                     "DataAssinatura, DataPublicacao, "
                     "Pessoa_idPessoa) SELECT c.BimReferencia, printf('%010d', 5000 + n.i), "
                     "c.NumeroReciboAnexo38, "
                     "printf('CT-%05d/2016', n.i), c.ValorContrato + n.i, c.InicioVigencia, "
                     "c.TerminoVigencia, "
                     "c.DataAssinatura, c.DataPublicacao, %1 FROM n JOIN tabAnexo13Contratos c ON "
                     "c.BimReferencia = %2")
          .arg(pessoa(QStringLiteral("n.i")), bim));
    x(copias(ConveniosBimestre) +
      QStringLiteral("INSERT INTO tabAnexo21Movimento (BimReferencia, NumeroProcesso, "
                     "CNPJRecebedor, NomeRecebedor, Objeto, "
                     "FonteRecurso01, ValorFonte01, FonteRecurso02, ValorFonte02, FonteRecurso03, "
                     "ValorFonte03, InicioVigencia, "
                     "TerminoVigencia, DataAssinatura, DataPublicacao) SELECT c.BimReferencia, "
                     "printf('2016.%05d', n.i), "
                     "c.CNPJRecebedor, c.NomeRecebedor, c.Objeto, c.FonteRecurso01, c.ValorFonte01 "
                     "+ n.i, c.FonteRecurso02, "
                     "c.ValorFonte02, c.FonteRecurso03, c.ValorFonte03, c.InicioVigencia, "
                     "c.TerminoVigencia, c.DataAssinatura, "
                     "c.DataPublicacao FROM n JOIN tabAnexo21Movimento c ON c.BimReferencia = %1")
          .arg(bim));
    x(copias(SuprimentosBimestre) +
      QStringLiteral("INSERT INTO tabAnexo25Movimento (NumeroProcesso, BimReferencia, "
                     "OrgaoBeneficiado, ObjetoSolicitacao, "
                     "FundamentoLegal, Nome, CPF, Matricula, Funcao, DataConcessao, NumeroEmpenho, "
                     "ValorSuprimento) "
                     "SELECT printf('SF-2016/%05d', n.i), c.BimReferencia, c.OrgaoBeneficiado, "
                     "c.ObjetoSolicitacao, "
                     "c.FundamentoLegal, c.Nome, c.CPF, c.Matricula, c.Funcao, c.DataConcessao, "
                     "printf('NE-%06d/2016', n.i), "
                     "c.ValorSuprimento FROM n JOIN tabAnexo25Movimento c ON c.BimReferencia = %1")
          .arg(bim));
    x(copias(VeiculosBimestre) +
      QStringLiteral("INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, processoOrigem, "
                     "cnpj, nomeContratado, "
                     "dataAquisicao, valorAquisicao) SELECT 10000 + n.i, a.BimReferencia, "
                     "printf('PREGÃO-%05d/2016', n.i), "
                     "a.cnpj, a.nomeContratado, a.dataAquisicao, a.valorAquisicao FROM n JOIN "
                     "tabAnexo28Aquisicao a "
                     "ON a.BimReferencia = %1 AND a.idAquisicao < 10000")
          .arg(bim));
    x(QStringLiteral(
        "INSERT INTO tabAnexo28Veiculo (idVeiculo, idOrigem, BimReferencia, situacao, "
        "processoOrigem, idEspecie, "
        "idTipo, idMarcaModelo, anoFabricacao, placa, renavam, idCombustivel, tanque, idCategoria) "
        "SELECT a.idAquisicao, a.idAquisicao, a.BimReferencia, v.situacao, a.processoOrigem, "
        "v.idEspecie, v.idTipo, "
        "v.idMarcaModelo, v.anoFabricacao, printf('M%s%s%04d', char(65 + a.idAquisicao % 26), "
        "char(65 + (a.idAquisicao / 26) % 26), a.idAquisicao % 10000), printf('%011d', 50000000 + "
        "a.idAquisicao), "
        "v.idCombustivel, v.tanque, v.idCategoria FROM tabAnexo28Aquisicao a JOIN "
        "tabAnexo28Veiculo v "
        "ON v.BimReferencia = a.BimReferencia AND v.idVeiculo < 10000 WHERE a.idAquisicao >= "
        "10000"));
}

// Annex 27 in 03 and 06: the imported servant copied to Servidores, each with
// a CPF of its own, in the staff and in the payroll.
inline void anexo27()
{
    const QString base = QStringLiteral("printf('%09d', 300000000 + n.i * 104729)");
    const QString numero = cpf(QStringLiteral("b"));
    const QString comPontos =
        QStringLiteral("substr(c, 1, 3) || '.' || substr(c, 4, 3) || '.' || substr(c, 7, 3) "
                       "|| '-' || substr(c, 10, 2)");
    // The CPF in the form the import stored it.
    const auto forma = [&](const QString& coluna) {
        return QStringLiteral("CASE WHEN instr(%1, '.') > 0 THEN %2 ELSE c END")
            .arg(coluna, comPontos);
    };
    x(numeros(Servidores - 1) +
      QStringLiteral("INSERT INTO tabAnexo27Pessoal (BimReferencia, CPF, Nome, ID, TituloEleitor, "
                     "DataNascimento, Sexo, "
                     "CodGrauInstrucao) SELECT p.BimReferencia, %1, 'SERVIDOR ' || k.i, p.ID, "
                     "p.TituloEleitor, "
                     "p.DataNascimento, p.Sexo, p.CodGrauInstrucao FROM (SELECT i, %2 AS c FROM "
                     "(SELECT i, %3 AS b FROM n)) k, "
                     "tabAnexo27Pessoal p WHERE p.rowid IN (SELECT min(rowid) FROM "
                     "tabAnexo27Pessoal GROUP BY BimReferencia)")
          .arg(forma(QStringLiteral("p.CPF")), numero, base)
          .replace(QStringLiteral("n.i"), QStringLiteral("i")));
    x(numeros(Servidores - 1) +
      QStringLiteral(
          "INSERT INTO tabAnexo27Movimento (BimReferencia, matricula, cpf, vinculo, dataAdmissao, "
          "dataAfastamento, "
          "CodCargo, CodNivelFuncional, CodLotacao, CodFormaIngresso, CodFormaAfastamento, "
          "situacaoFuncional, "
          "vencimentoBase, TotalOutrasVantagens, INSS, IRRF, TotalOutrosDescontos) SELECT "
          "m.BimReferencia, "
          "printf('M%05d', 1 + k.i), %1, m.vinculo, m.dataAdmissao, m.dataAfastamento, m.CodCargo, "
          "m.CodNivelFuncional, m.CodLotacao, m.CodFormaIngresso, m.CodFormaAfastamento, "
          "m.situacaoFuncional, "
          "m.vencimentoBase + k.i, m.TotalOutrasVantagens, m.INSS, m.IRRF, m.TotalOutrosDescontos "
          "FROM (SELECT i, %2 AS c FROM (SELECT i, %3 AS b FROM n)) k, tabAnexo27Movimento m "
          "WHERE m.idAnexo27 IN (SELECT min(idAnexo27) FROM tabAnexo27Movimento GROUP BY "
          "BimReferencia)")
          .arg(forma(QStringLiteral("m.cpf")), numero, base)
          .replace(QStringLiteral("n.i"), QStringLiteral("i")));
}

// The faulty rows of bimester 06, Faltas of each kind: commitments without
// their authorising officer, expenditure lines of a project not registered,
// payroll rows of an unknown posting, contracts with a publication date that
// is no date, vehicles of an unknown fuel.
inline void faltas()
{
    const QVariantList p{bimestre(6), Faltas};
    x(QStringLiteral(
          "UPDATE tabAnexo14Movimento SET Pessoa_idPessoa_Ordenador = NULL WHERE idAnexo14Empenho "
          "IN "
          "(SELECT idAnexo14Empenho FROM tabAnexo14Movimento WHERE bimestre_referencia = ? AND "
          "idAnexo14Empenho >= 1000000 ORDER BY idAnexo14Empenho LIMIT ?)"),
      p);
    x(QStringLiteral("UPDATE tabDespesaMovimento SET Codigo_Atividade = '09999' WHERE rowid IN "
                     "(SELECT rowid FROM "
                     "tabDespesaMovimento WHERE BimReferencia = ? ORDER BY rowid DESC LIMIT ?)"),
      p);
    x(QStringLiteral(
          "UPDATE tabAnexo27Movimento SET CodLotacao = 'L99' WHERE idAnexo27 IN (SELECT idAnexo27 "
          "FROM "
          "tabAnexo27Movimento WHERE BimReferencia = ? ORDER BY idAnexo27 DESC LIMIT ?)"),
      p);
    x(QStringLiteral("UPDATE tabAnexo13Contratos SET DataPublicacao = '31/02/2016' WHERE "
                     "idContrato IN (SELECT "
                     "idContrato FROM tabAnexo13Contratos WHERE BimReferencia = ? ORDER BY "
                     "idContrato DESC LIMIT ?)"),
      p);
    x(QStringLiteral("UPDATE tabAnexo28Veiculo SET idCombustivel = 999 WHERE idVeiculo IN (SELECT "
                     "idVeiculo FROM "
                     "tabAnexo28Veiculo WHERE BimReferencia = ? ORDER BY idVeiculo DESC LIMIT ?)"),
      p);
}

} // namespace detalhe

// Makes the body and leaves bimester 06 open, with the run state on it.
inline void Cria(ProgramaTeste& p)
{
    using namespace detalhe;
    p.criaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
    x(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, CGC, RevisaoAtual) VALUES ('P001', "
                     "'11222333000181', ?)"),
      {VersaoPrograma()});
    for (int n = 1; n <= 6; ++n) {
        const QString bim = bimestre(n);
        Periodos::AbrePeriodo(banco(), Bimestre(2016, n), QDate(2016, 2 * n - 1, 1));
        CarregaPeriodoAberto();
        if (Estado().BimReferenciaAtual != bim)
            throw Erro(QStringLiteral("período ") + bim + QStringLiteral(" não abriu"));
        AnoContabil::Cadastros(n);
        AnexosDoBimestre::Lista();
        for (const int anexo : AnoContabil::Ordem())
            if (Estado().AnexosHabilitados[size_t(anexo)] == 1) AnoContabil::Preenche(anexo, bim);
        if (n < 6) Periodos::FechaPeriodo(banco(), Bimestre(2016, n), QDate(2016, 2 * n, 28));
    }
    Transacao t(banco());
    pessoas();
    classificacoes();
    anexo01();
    anexo26();
    anexo14();
    registros();
    anexo27();
    faltas();
    t.confirma();
    const Sessao s = SessaoAtual();
    for (int n = 1; n <= 6; ++n)
        Anexo02::Reconstroi(s.banco, Bimestre::DaChave(bimestre(n)));
}

} // namespace CorpoAno

namespace CorpoAno {

// "body database of 210 MB, made in 9.8 s: 100000 commitments, ..." for the
// benchmark's extra line.
inline QString Descricao(double segundos)
{
    const Banco& b = detalhe::banco();
    const struct
    {
        const char* tabela;
        const char* nome;
    } contagens[] = {
        {"tabAnexo14Movimento", "commitments"},
        {"tabAnexo14_Liquidacao", "liquidations"},
        {"tabAnexo14_Pagamento", "payments"},
        {"tabAnexo14Anulacoes", "commitment annulments"},
        {"tabAnexo14_AnulacaoLiquidacao", "liquidation annulments"},
        {"tabAnexo14AnulacaoPagamento", "payment annulments"},
        {"tabAnexo26ContaBancaria", "Annex 26 accounts"},
        {"Pessoa", "persons"},
        {"tabDespesaMovimento", "Annex 01 expenditure lines"},
        {"tabReceitaMovimento", "Annex 01 revenue lines"},
        {"tabDespFuncMovimento", "Annex 02 lines"},
        {"tabAnexo27Pessoal", "Annex 27 staff"},
        {"tabAnexo27Movimento", "Annex 27 payroll rows"},
        {"tabAnexo13Contratos", "Annex 13 contracts"},
        {"tabAnexo21Movimento", "Annex 21 agreements"},
        {"tabAnexo25Movimento", "Annex 25 advances"},
        {"tabAnexo28Veiculo", "Annex 28 vehicles"},
    };
    QStringList partes;
    for (const auto& c : contagens)
        partes << QStringLiteral("%1 %2")
                      .arg(b.escalar(QStringLiteral("SELECT count(*) FROM ") +
                                     QLatin1String(c.tabela))
                               .toLongLong())
                      .arg(QLatin1String(c.nome));
    return QStringLiteral("body database of %1 MB, made in %2 s: ")
               .arg(QFileInfo(b.caminho()).size() / (1024 * 1024))
               .arg(segundos, 0, 'f', 1) +
           partes.join(QStringLiteral(", "));
}

} // namespace CorpoAno
