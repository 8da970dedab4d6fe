/*
 * Checks the whole register of checks against a generated year of commitments, liquidations,
 * payments and cancellations. preenche writes the chain with SQL whose values cycle by remainders
 * of the ids, so the data is the same in each run; listaInteira then compares rows and message
 * boxes with a section of a text file. saldosComoSomasAgrupadas builds its own data, works out the
 * balance problems with grouped SQL and compares them with the rows the checks give. Both depend
 * on order: parents are inserted before the statements that select from them, and problem rows are
 * compared in sequence.
 */
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/frames/ValoresCritica.h"
#include "submission/ui/frmGerarDisquete.h"
#include "support/CaminhosTeste.h"

#include <QFile>
#include <QTest>
#include <array>

using namespace BancoTeste;

// The whole problem list of a run of the checks over a year of Annex 14 chains
// built to meet every rule of the chain's checks, good and faulty rows mixed,
// against the list kept in criticasano_esperado.txt: the rows, their texts and
// their order stay as they are whatever way the checks read the tables.
namespace {

QString Esperado()
{
    return CaminhosTeste::Fonte(QStringLiteral("tests/submission/criticasano_esperado.txt"));
}

// A row of the list on one line of the file.
QString umaLinha(QString s)
{
    // The backslash has to be replaced first. Done last, it would also double the backslashes that
    // the other two replacements put in, and a line break could no longer be told from a written
    // \r or \n.
    return s.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"));
}

// Fills a whole chain whose ids show their origin: a liquidation is commitment * 10 + j, a payment
// liquidation * 10 + k, a cancellation its parent * 10 + 1. Commitment 5 (5 % 3 = 2) gets
// liquidations 51 and 52; 51 is divisible by 3, so it has no payment but cancellation 511, and 52
// has payment 521. Payments and cancellations select from the tables filled before them, so the
// statements can't be reordered.
void preenche(const Banco& b)
{
    // The literals hold SQL as UTF-8 bytes, so they are converted here in one place.
    const auto x = [&](const char* sql) { b.executa(QString::fromUtf8(sql)); };
    // The ids are fixed because the generated rows point at them by arithmetic: a creditor is 1 +
    // i % 13, with 999 (no such person) and NULL put in for remainders 11 and 12. Adding or
    // renumbering people changes which commitment meets which document, and with it the expected
    // list.
    x("INSERT INTO Pessoa (idPessoa, numeroDocumentoIdentificador, Nome) VALUES "
      "(1, '52998224725', 'CREDOR'), (2, '11144477735', 'ORDENADOR'), (3, '12345678900', 'CPF "
      "ERRADO'), "
      "(4, '00000000000', 'ZEROS'), (5, '11222333000181', 'EMPRESA'), (6, '11222333000182', 'CNPJ "
      "ERRADO'), "
      "(7, '', 'SEM DOCUMENTO'), (8, 'PJ123456789012', 'EXTERIOR'), (9, NULL, 'NULO'), "
      "(10, '99888777000100', 'UNIDADE'), (11, '0', 'ZERO'), (12, '12345678 01234', 'COM ESPACO')");
    // The same number as the document of person 10, so one creditor is also a permitted unit.
    x("INSERT INTO UGs_Permitidas (codigo, Descricao) VALUES ('99888777000100', 'U')");
    // Of the people the commitments name as Ordenador, 2 and 4 are listed here, while 3, 7 and 11
    // exist without being listed and 999 doesn't exist at all.
    x("INSERT INTO tabAnexo42ResponsavelAPI (idPessoa) VALUES (2), (4)");
    x("INSERT INTO FontesGovernoMunicipal (idFontesGovernoMunicipal, codigo, descricao) "
      "VALUES (1, '1001000000', 'F')");
    // Source 1 is the good target, tied to the municipal source above. The commitments also use
    // 77, which has no row, and NULL.
    x("INSERT INTO Fontes (idFontes, BimReferencia, "
      "FontesGovernoMunicipal_idFontesGovernoMunicipal) "
      "VALUES (1, '201603', 1)");
    x("INSERT INTO ClassificacaoInstitucionalOrgao (idClassificacaoInstitucionalOrgao, codigo) "
      "VALUES (1, '02')");
    // Unit 10 hangs on body 1. By i % 4 the commitments point at 10 for remainders 0 and 1, at
    // nothing for 2 and at the absent 99 for 3.
    x("INSERT INTO ClassificacaoInstitucionalUnidadeOrcamentaria "
      "(idClassificacaoInstitucionalUnidadeOrcamentaria, "
      "ClassificacaoInstitucionalOrgao_idClassInstOrgao, codigo, nome) VALUES (10, 1, '001', 'U')");
    x("INSERT INTO ClassificacaoProgramaticaPrograma (idClassificacaoProgramaticaPrograma, "
      "bimestre_referencia, codigo, descricao) VALUES (1, '201603', '00120', 'P')");
    // Project 6 needs programme 1 from the statement above; the commitments also point at the
    // absent project 9999 and at NULL.
    x("INSERT INTO ClassificacaoProgramaticaProjeto (idClassificacaoProgramaticaProjeto, "
      "ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma, bimestre_referencia, codigo, "
      "descricao) VALUES (6, 1, '201603', '00030', 'J')");
    // The payments cycle through these three, through NULL and through 555, which has no row: a
    // plain code, one that starts with 9, a code of NULL, no link and a broken link.
    x("INSERT INTO tabAnexo14_Retencoes (idRetencoes, codigo) VALUES (37, '000'), (38, '901'), "
      "(39, NULL)");
    // The one account that exists. Payments also carry the numbers 0 and 9999, and NULL, for the
    // cases without a matching account.
    x("INSERT INTO tabAnexo26ContaBancaria (idAnexo26ContaBancaria, bimestre_referencia) VALUES "
      "(1, '201603')");
    // Commitments: notes repeat (in either case) so that several share one
    // note, process and unit; every field cycles through good and faulty values.
    x("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60) "
      "INSERT INTO tabAnexo14Movimento (idAnexo14Empenho, bimestre_referencia, "
      "numero_processo_despesa, "
      "TipoProcedimentoLicitatorio_idTipoProcedimentoLicitatorio, numero_recibo_licitacao, "
      "data_procedimento_licitatorio, nota_empenho, TipoEmpenho_idTipoEmpenho, data_empenho, "
      "valor_empenho, "
      "Pessoa_idPessoa_Credor, ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO, "
      "ClassificacaoFuncionalFuncao_idClassificacaoFuncionalFuncao, "
      "ClassificacaoFuncionalSubfuncao_idClassificacaoFuncionalSubfunca, "
      "ClassificacaoProgramaticaProjeto_idClassificacaoProgramaticaProj, "
      "ClassificacaoNaturezaCategoriaEconomica_id, ClassificacaoNaturezaGrupoNaturezaDespesa_id, "
      "ClassificacaoNaturezaModalidadeAplicacao_id, ClassificacaoNaturezaElementoDespesa_id, "
      "ClassificacaoNaturezaDesdobramentoDespesa_id, Fonte_idFonte, Pessoa_idPessoa_Ordenador, "
      "RecursoVinculado_idRecursoVinculado) SELECT i, "
      "CASE i % 9 WHEN 0 THEN '201601' WHEN 1 THEN '201602' WHEN 2 THEN '201603' WHEN 3 THEN "
      "'201603' "
      "WHEN 4 THEN '201604' WHEN 5 THEN '' WHEN 6 THEN 'abc' WHEN 7 THEN '201602' ELSE NULL END, "
      "CASE i % 6 WHEN 0 THEN NULL WHEN 1 THEN '' ELSE 'P-' || (i % 3) END, "
      "CASE i % 6 WHEN 0 THEN 39 WHEN 1 THEN 1 WHEN 2 THEN NULL WHEN 3 THEN 9999 WHEN 4 THEN 42 "
      "ELSE 2 END, "
      "CASE i % 5 WHEN 1 THEN '123' WHEN 2 THEN 'abc' WHEN 3 THEN '99999999999' ELSE NULL END, "
      "'2016-01-05', "
      "CASE i % 11 WHEN 0 THEN NULL WHEN 1 THEN 'ne-' || (i % 13) ELSE 'NE-' || (i % 13) END, "
      "CASE i % 5 WHEN 4 THEN NULL ELSE 1 + i % 5 END, "
      "CASE i % 7 WHEN 0 THEN '2016-02-10' WHEN 1 THEN '2016-02-10 00:00:00' WHEN 2 THEN NULL "
      "WHEN 3 THEN '1899-12-30' WHEN 4 THEN 'xx' WHEN 5 THEN '2009-01-01' ELSE '2016-02-29' END, "
      "CASE i % 8 WHEN 0 THEN 1000000 WHEN 1 THEN 2000000 WHEN 2 THEN NULL WHEN 3 THEN 'abc' "
      "WHEN 4 THEN 500000 WHEN 5 THEN 1000000 WHEN 6 THEN 3000000.5 ELSE 0 END, "
      "CASE i % 13 WHEN 11 THEN 999 WHEN 12 THEN NULL ELSE 1 + i % 13 END, "
      "CASE i % 4 WHEN 2 THEN NULL WHEN 3 THEN 99 ELSE 10 END, "
      "CASE i % 5 WHEN 2 THEN NULL WHEN 3 THEN 9999 WHEN 4 THEN 2 ELSE 1 END, "
      "CASE i % 6 WHEN 2 THEN NULL WHEN 3 THEN 9999 WHEN 5 THEN 'x' ELSE 1 END, "
      "CASE i % 5 WHEN 2 THEN NULL WHEN 3 THEN 9999 ELSE 6 END, "
      "CASE i % 4 WHEN 3 THEN NULL ELSE 1 END, 3, CASE i % 9 WHEN 0 THEN NULL ELSE 13 END, 15, "
      "CASE i % 10 WHEN 0 THEN NULL ELSE 2 END, "
      "CASE i % 5 WHEN 2 THEN NULL WHEN 3 THEN 77 ELSE 1 END, "
      "CASE i % 7 WHEN 0 THEN 2 WHEN 1 THEN 3 WHEN 2 THEN 4 WHEN 3 THEN NULL WHEN 4 THEN 999 "
      "WHEN 5 THEN 7 ELSE 11 END, 1 FROM n");
    // Liquidations: none to two a commitment, an orphan and one without a link.
    x("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 60), "
      "l(i, j) AS (SELECT i, 1 FROM n WHERE i % 3 > 0 UNION ALL SELECT i, 2 FROM n WHERE i % 3 = 2 "
      "UNION ALL SELECT 5000, 1 UNION ALL SELECT NULL, 3) "
      "INSERT INTO tabAnexo14_Liquidacao (idAnexo14Liquidacao, bimestre_referencia, "
      "Anexo14Empenho_idAnexo14Empenho, TipoDocumentoFiscal_idTipoDocumentoFiscal, "
      "numero_processo_pagamento, "
      "numero_documento_fiscal, numero_serie_documento_fiscal, data_emissao_documento_fiscal, "
      "numero_chave, "
      "valor_faturado, numero_documento_liquidacao, data_liquidacao, valor_liquidacao, "
      "Pessoa_idPessoa_credor, Pessoa_idPessoa_responsavel) SELECT coalesce(i, 7000) * 10 + j, "
      "CASE (coalesce(i, 0) + j) % 5 WHEN 0 THEN '201601' WHEN 1 THEN '201603' WHEN 2 THEN "
      "'201604' "
      "WHEN 3 THEN '' ELSE NULL END, i, "
      "CASE (coalesce(i, 0) + j) % 6 WHEN 0 THEN NULL WHEN 1 THEN 1 WHEN 2 THEN 3 WHEN 3 THEN 9999 "
      "WHEN 4 THEN 2 ELSE 'x' END, "
      "CASE (coalesce(i, 0) * j) % 4 WHEN 1 THEN NULL WHEN 2 THEN '' ELSE 'L-' || coalesce(i, 0) "
      "END, "
      "CASE coalesce(i, 0) % 3 WHEN 1 THEN NULL ELSE 'DF' END, "
      "CASE coalesce(i, 0) % 4 WHEN 1 THEN NULL WHEN 2 THEN '' ELSE '1' END, "
      "CASE (coalesce(i, 0) + j) % 4 WHEN 0 THEN '2016-02-11' WHEN 1 THEN NULL WHEN 2 THEN 'xx' "
      "ELSE '1800-01-01' END, "
      "CASE coalesce(i, 0) % 2 WHEN 0 THEN 'K' ELSE NULL END, CASE j % 2 WHEN 1 THEN 100 ELSE NULL "
      "END, "
      "CASE coalesce(i, 0) % 3 WHEN 0 THEN NULL ELSE 'DL' END, "
      "CASE (coalesce(i, 0) + 2 * j) % 5 WHEN 0 THEN '2016-02-11' WHEN 1 THEN '2016-03-31 "
      "00:00:00' "
      "WHEN 2 THEN NULL WHEN 3 THEN '2005-01-01' ELSE 'zz' END, "
      "CASE (coalesce(i, 0) * j) % 5 WHEN 0 THEN 800000 WHEN 1 THEN 1500000 WHEN 2 THEN NULL "
      "WHEN 3 THEN 'x' ELSE 3000000 END, "
      "CASE (coalesce(i, 0) + j) % 13 WHEN 11 THEN 999 WHEN 12 THEN NULL ELSE 1 + (coalesce(i, 0) "
      "+ j) % 13 END, "
      "CASE (coalesce(i, 0) + j) % 7 WHEN 0 THEN 2 WHEN 1 THEN 3 WHEN 2 THEN 4 WHEN 3 THEN NULL "
      "WHEN 4 THEN 999 WHEN 5 THEN 7 ELSE 11 END FROM l");
    // Payments: none to two a liquidation, with every kind of retention.
    x("WITH p(l, k) AS (SELECT idAnexo14Liquidacao, 1 FROM tabAnexo14_Liquidacao WHERE "
      "idAnexo14Liquidacao % 3 > 0 "
      "UNION ALL SELECT idAnexo14Liquidacao, 2 FROM tabAnexo14_Liquidacao WHERE "
      "idAnexo14Liquidacao % 3 = 2) "
      "INSERT INTO tabAnexo14_Pagamento (idAnexo14Pagamento, bimestre_referencia, "
      "Anexo14Liquidacao_idAnexo14Liquidacao, Anexo26ContaBancaria_idContaBancaria, "
      "documento_pagamento_numero, "
      "documento_pagamento_tipo, documento_pagamento_data, Pessoa_idPessoa_credor, "
      "valor_pagamento, "
      "retencao_idRetencao) SELECT l * 10 + k, "
      "CASE (l + k) % 4 WHEN 0 THEN '201601' WHEN 1 THEN '201603' WHEN 2 THEN '201605' ELSE '' "
      "END, l, "
      "CASE (l + k) % 5 WHEN 0 THEN NULL WHEN 1 THEN 0 WHEN 3 THEN 9999 ELSE 1 END, "
      "CASE k % 2 WHEN 1 THEN 'OB-' || l ELSE NULL END, "
      "CASE (l + k) % 6 WHEN 0 THEN '1' WHEN 1 THEN '2' WHEN 2 THEN '999' WHEN 3 THEN '4' WHEN 4 "
      "THEN NULL "
      "ELSE 'x' END, "
      "CASE (l * k) % 4 WHEN 0 THEN '2016-02-12' WHEN 1 THEN NULL WHEN 2 THEN '12/02/2016' ELSE "
      "'2001-01-01' END, "
      "CASE (l + k) % 13 WHEN 11 THEN 999 WHEN 12 THEN NULL ELSE 1 + (l + k) % 13 END, "
      "CASE (l + k) % 5 WHEN 0 THEN 500000 WHEN 1 THEN 900000 WHEN 2 THEN NULL WHEN 3 THEN 9000000 "
      "ELSE 'y' END, "
      "CASE (3 * l + k) % 5 WHEN 0 THEN 37 WHEN 1 THEN 38 WHEN 2 THEN 39 WHEN 3 THEN NULL ELSE 555 "
      "END FROM p");
    // Cancellations at every level, orphans among them.
    const char* anulacao =
        "INSERT INTO %1 (%2, %3, bimestre_referencia, nota_anulacao, valor_anulado, "
        "motivo_anulacao, "
        "data_anulacao) SELECT id * 10 + 1, id, "
        "CASE id % 4 WHEN 0 THEN '201603' WHEN 1 THEN '201604' WHEN 2 THEN NULL ELSE '' END, "
        "CASE id % 3 WHEN 0 THEN 'AN-' || id WHEN 1 THEN NULL ELSE '' END, "
        "CASE id % 3 WHEN 0 THEN 100000 WHEN 1 THEN NULL ELSE 'q' END, "
        "CASE id % 2 WHEN 0 THEN 'M' ELSE NULL END, "
        "CASE id % 3 WHEN 0 THEN '2016-02-15' WHEN 1 THEN NULL ELSE 'bad' END FROM "
        "(SELECT %4 AS id FROM %5 WHERE %4 % %6 = 0 UNION ALL SELECT 9000 UNION ALL SELECT NULL)";
    // One level of the chain that can be cancelled. The three levels differ in names and in the
    // step, so one INSERT with place markers serves them all.
    struct Nivel
    {
        const char* tabela;
        const char* chave;
        // The column of the cancellation table that points at the cancelled row. It receives the
        // parent's id, and also 9000 and NULL, the two orphans added at each level.
        const char* pai;
        const char* tabelaPai;
        // Fills marker %4, whereas tabelaPai, declared before it, fills %5; the order of the
        // arguments below follows the markers, not this struct.
        const char* chavePai;
        // Parents whose id is divisible by this get a cancellation. With 4, the commitments 4, 8
        // and so on up to 60 do, 15 of the 60.
        int passo;
    };
    // The five names go in with one call, so a name is not searched for markers again, and the
    // step then takes the marker left over, %6. The remainders in the template are written "% 4"
    // with a blank; without it Qt would read them as place markers.
    for (const Nivel& n :
         {Nivel{"tabAnexo14Anulacoes", "idAnexo14Anulacao", "Anexo14Movimento_idAnexo14Empenho",
                "tabAnexo14Movimento", "idAnexo14Empenho", 4},
          Nivel{"tabAnexo14_AnulacaoLiquidacao", "idAnexo14AnulacaoLiquidacao",
                "Anexo14Liquidacao_idAnexo14Liquidacao", "tabAnexo14_Liquidacao",
                "idAnexo14Liquidacao", 3},
          Nivel{"tabAnexo14AnulacaoPagamento", "idAnulacaoPagamento",
                "Anexo14Pagamento_idAnexo14Pagamento", "tabAnexo14_Pagamento", "idAnexo14Pagamento",
                4}})
        b.executa(QString::fromUtf8(anulacao)
                      .arg(QLatin1String(n.tabela), QLatin1String(n.chave), QLatin1String(n.pai),
                           QLatin1String(n.chavePai), QLatin1String(n.tabelaPai))
                      .arg(n.passo));
}

} // namespace

// The two tests work on the same tables, so each starts by passing the ones it uses to
// preparaEnvio and fills them itself; there is no init with common data.
class tst_CriticasAno : public QObject, public FixtureEnvio
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }

    // The tag does more than name the case: listaInteira looks for the section "# " plus tag in
    // the expected file, so renaming a case means renaming its section.
    void listaInteira_data()
    {
        QTest::addColumn<bool>("empresa");
        QTest::newRow("órgão") << false;
        QTest::newRow("empresa") << true;
    }
    void listaInteira()
    {
        QFETCH(bool, empresa);
        preparaEnvio({"Pessoa",
                      "UGs_Permitidas",
                      "tabAnexo42ResponsavelAPI",
                      "Fontes",
                      "FontesGovernoMunicipal",
                      "ClassificacaoInstitucionalOrgao",
                      "ClassificacaoInstitucionalUnidadeOrcamentaria",
                      "ClassificacaoProgramaticaPrograma",
                      "ClassificacaoProgramaticaProjeto",
                      "tabAnexo14_Retencoes",
                      "tabAnexo26ContaBancaria",
                      "tabAnexo14Movimento",
                      "tabAnexo14_Liquidacao",
                      "tabAnexo14_Pagamento",
                      "tabAnexo14Anulacoes",
                      "tabAnexo14_AnulacaoLiquidacao",
                      "tabAnexo14AnulacaoPagamento",
                      "tabChave",
                      "tabResponsavelInformacao",
                      "tabResponsavelPreenchimento",
                      "tabResponsavelContabilidade",
                      "tabControleMovimento"});
        // Makes 201603 the open period. The generated rows carry periods before and after it, as
        // well as empty, malformed and NULL ones.
        insere("tabControleMovimento", {{"BimReferencia", "201603"}, {"Situacao", "ABERTO"}});
        // Orgao_Sas is the one value that differs between the two cases; the rest of the data is
        // the same, so a difference between the two sections comes from it.
        insere("tabChave", {{"Codigo_tabOrgaos", Estado().CodigoOrgao},
                            {"CGC", "11222333000181"},
                            {"RevisaoAtual", "1.52.0"},
                            {"Orgao_Sas", empresa ? 1 : 0}});
        insere("tabResponsavelInformacao", {{"BimReferencia", "201603"}, {"Funcao", "PREFEITO"}});
        insere("tabResponsavelPreenchimento", {{"BimReferencia", "201603"}});
        insere("tabResponsavelContabilidade", {{"BimReferencia", "201603"}});
        preenche(banco());
        m_sessao.anexosHabilitados[14] = 1;

        ListaProblemas lista;
        const ResultadoCriticas r = ExecutaCriticas(
            m_sessao, lista, [] { return false; }, RegistroCriticas(), DialogoPadraoCriticas());
        // A failing check would end the run early and leave a shortened list, so this is tested
        // before the rows are looked at.
        QVERIFY(!r.encerrada);
        // Begins with the section's own heading, so that obtido and the section cut from the file
        // match position by position.
        QStringList obtido{QStringLiteral("# ") + QString::fromUtf8(QTest::currentDataTag())};
        for (const QString& l : lista.textos())
            obtido << umaLinha(l);
        // The boxes follow the problem rows with a prefix of their own, so a message that appears,
        // changes or goes away also breaks the comparison.
        for (const Caixa& c : m_mensagens->caixas)
            obtido << QStringLiteral("caixa: ") + umaLinha(c.titulo + QLatin1Char('\t') + c.texto);

        // The file holds the cases one after the other, each under its "# " line.
        QFile f(Esperado());
        // Opened without text mode and split at line feeds below, so the file has to be saved with
        // plain line feeds: a carriage return would stay at the end of the line and make it
        // differ.
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(Esperado()));
        const QStringList todas = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        // The heading must match a whole line. If it isn't found, the message names the heading
        // that was looked for.
        const qsizetype inicio = todas.indexOf(obtido.first());
        QVERIFY2(inicio >= 0, qPrintable(obtido.first()));
        qsizetype fim = inicio + 1;
        while (fim < todas.size() && !todas.at(fim).startsWith(QLatin1String("# ")) &&
               !todas.at(fim).isEmpty())
            ++fim;
        const QStringList esperado = todas.mid(inicio, fim - inicio);
        // Goes line by line over the shorter length first, so a failure shows the first pair that
        // differs instead of just two different sizes. The size check after it catches rows added
        // or lost at the end.
        for (qsizetype i = 0; i < qMin(esperado.size(), obtido.size()); ++i)
            QCOMPARE(obtido.at(i), esperado.at(i));
        QCOMPARE(obtido.size(), esperado.size());
    }

    // The balance rows against the sums that grouped statements give (GROUP BY
    // with SUM, as the checks once read them), over keys and amounts of every
    // kind SQLite stores: notes in either case and as bytes, units as numbers,
    // reals and texts, amounts as reals and texts, links that are no ids.
    void saldosComoSomasAgrupadas()
    {
        preparaEnvio({"tabAnexo14Movimento", "tabAnexo14_Liquidacao", "tabAnexo14_Pagamento",
                      "tabAnexo14Anulacoes", "tabAnexo14_AnulacaoLiquidacao",
                      "tabAnexo14AnulacaoPagamento", "tabAnexo14_Retencoes", "tabChave"});
        insere("tabChave", {{"Codigo_tabOrgaos", Estado().CodigoOrgao}, {"Orgao_Sas", 0}});
        const Banco& b = banco();
        const auto x = [&](const char* sql) { b.executa(QString::fromUtf8(sql)); };
        // In the sums below a payment is subtracted when its code starts with 9, which holds for
        // the text '901' and for the number 9. Retention 3 has no code, so its payments are left
        // out.
        x("INSERT INTO tabAnexo14_Retencoes (idRetencoes, codigo) VALUES (1, '000'), (2, '901'), "
          "(3, NULL), (4, 9)");
        // Ninety commitments, with the remainders mixing kinds of note, process, unit and amount
        // so that groups of several members arise. In the sums the text 'abc' counts as zero and
        // NULL is skipped. Type 4, at remainder 9 of 10, adds to its group's sum but is not judged
        // itself.
        x("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 90) "
          "INSERT INTO tabAnexo14Movimento (idAnexo14Empenho, bimestre_referencia, "
          "numero_processo_despesa, "
          "nota_empenho, TipoEmpenho_idTipoEmpenho, valor_empenho, "
          "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO) SELECT i, '201602', "
          "CASE i % 7 WHEN 0 THEN NULL WHEN 1 THEN 'p-' || (i % 2) ELSE 'P-' || (i % 2) END, "
          "CASE i % 6 WHEN 0 THEN X'4e45' WHEN 1 THEN 'ne' WHEN 2 THEN 'Ne' WHEN 3 THEN 'NÉ' WHEN "
          "4 THEN 'né' "
          "ELSE NULL END, CASE i % 10 WHEN 9 THEN 4 ELSE 1 END, "
          "CASE i % 9 WHEN 0 THEN 2.5 WHEN 1 THEN 'abc' WHEN 2 THEN NULL ELSE 100 * (i % 5) END, "
          "CASE i % 5 WHEN 0 THEN 10 WHEN 1 THEN '10' WHEN 2 THEN 10.5 WHEN 3 THEN 'u' ELSE 11 END "
          "FROM n");
        // One liquidation per commitment with the same id, linked to it except at multiples of 17,
        // where the link is the text 'x' and belongs to no commitment.
        x("INSERT INTO tabAnexo14_Liquidacao (idAnexo14Liquidacao, "
          "Anexo14Empenho_idAnexo14Empenho, valor_liquidacao) "
          "SELECT idAnexo14Empenho, CASE idAnexo14Empenho % 17 WHEN 0 THEN 'x' ELSE "
          "idAnexo14Empenho END, "
          "CASE idAnexo14Empenho % 8 WHEN 0 THEN 1.25 WHEN 1 THEN 'z' WHEN 2 THEN NULL "
          "ELSE 150 * (idAnexo14Empenho % 4) END FROM tabAnexo14Movimento");
        // A second liquidation for every third commitment, so that sums of several rows occur.
        // Commitment 3 then has 150 * 3 = 450 plus 90, in all 540.
        x("INSERT INTO tabAnexo14_Liquidacao (idAnexo14Liquidacao, "
          "Anexo14Empenho_idAnexo14Empenho, valor_liquidacao) "
          "SELECT 1000 + idAnexo14Empenho, idAnexo14Empenho, 90 FROM tabAnexo14Movimento WHERE "
          "idAnexo14Empenho % 3 = 0");
        // One payment per liquidation. Retention 'r' and number 5 have no row in
        // tabAnexo14_Retencoes, and the inner join drops those payments. Liquidation 1003 gets 200
        // with retention 4, whose code is 9, so it counts as -200 for commitment 3.
        x("INSERT INTO tabAnexo14_Pagamento (idAnexo14Pagamento, "
          "Anexo14Liquidacao_idAnexo14Liquidacao, valor_pagamento, "
          "retencao_idRetencao) SELECT idAnexo14Liquidacao, idAnexo14Liquidacao, "
          "CASE idAnexo14Liquidacao % 11 WHEN 0 THEN 0.5 WHEN 1 THEN 'y' ELSE 200 * "
          "(idAnexo14Liquidacao % 3) END, "
          "CASE idAnexo14Liquidacao % 6 WHEN 5 THEN 'r' ELSE 1 + idAnexo14Liquidacao % 5 END FROM "
          "tabAnexo14_Liquidacao");
        // A second payment for every fourth liquidation. Retention 2 has code '901', so these 70
        // lower the paid sum.
        x("INSERT INTO tabAnexo14_Pagamento (idAnexo14Pagamento, "
          "Anexo14Liquidacao_idAnexo14Liquidacao, valor_pagamento, "
          "retencao_idRetencao) SELECT 5000 + idAnexo14Liquidacao, idAnexo14Liquidacao, 70, 2 FROM "
          "tabAnexo14_Liquidacao "
          "WHERE idAnexo14Liquidacao % 4 = 0");
        // Takes 60 off every fourth commitment; the sums below subtract it from the group, not
        // from the single commitment.
        x("INSERT INTO tabAnexo14Anulacoes (Anexo14Movimento_idAnexo14Empenho, valor_anulado) "
          "SELECT idAnexo14Empenho, 60 FROM tabAnexo14Movimento WHERE idAnexo14Empenho % 4 = 0");
        m_sessao.anexosHabilitados[14] = 1;

        // The old reading: the grouped sums, each group's ids gathered by SQLite.
        const auto soma = [](const Consulta& r, int i) {
            return ValorCampo(r.valor(i)).value_or(Moeda());
        };
        // Leads from a commitment's id to the position of its group in the two vectors that
        // follow, which run in parallel.
        QHash<qint64, int> grupo;
        QVector<Moeda> empenhado, anulado;
        // Groups commitments by note, process and unit. A commitment that lacks one of the three
        // belongs to no group. The comparison of the keys is left to SQLite, so its own rules
        // decide which spellings and number types fall together.
        for (Consulta r = b.consulta(
                 "SELECT SUM(valor_empenho), group_concat(idAnexo14Empenho) FROM "
                 "tabAnexo14Movimento "
                 "WHERE nota_empenho IS NOT NULL AND numero_processo_despesa IS NOT NULL AND "
                 "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO IS NOT NULL GROUP BY "
                 "nota_empenho, numero_processo_despesa, "
                 "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO");
             !r.eof(); r.proximo()) {
            // The position is read before the group's sum is appended, so the current size is the
            // index that sum is about to get.
            for (const QString& id : r.texto(1).split(QLatin1Char(',')))
                grupo.insert(id.toLongLong(), int(empenhado.size()));
            empenhado << soma(r, 0);
        }
        // Gives groups without cancellations an amount of zero, so the subtraction further down
        // needs no special case.
        anulado.resize(empenhado.size());
        // One member's id is enough to find the group, hence MIN. The three conditions must be
        // those of the query above: an id absent from grupo would come back as position 0 and
        // write over the first group.
        for (Consulta r = b.consulta(
                 "SELECT SUM(a.valor_anulado), MIN(e.idAnexo14Empenho) FROM tabAnexo14Anulacoes a "
                 "INNER JOIN tabAnexo14Movimento e ON a.Anexo14Movimento_idAnexo14Empenho = "
                 "e.idAnexo14Empenho WHERE e.nota_empenho IS NOT NULL AND "
                 "e.numero_processo_despesa "
                 "IS NOT NULL AND e.ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO IS "
                 "NOT NULL GROUP BY e.nota_empenho, e.numero_processo_despesa, "
                 "e.ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO");
             !r.eof(); r.proximo())
            anulado[grupo.value(r.inteiro(1))] = soma(r, 0);
        // Index 0 holds what was liquidated for a commitment and index 1 what was paid; the first
        // column of the query below supplies that index.
        QHash<qint64, std::array<Moeda, 2>> porEmpenho;
        // GROUP BY 2 means the second column, the link to the commitment. Links that SQLite stores
        // as something other than an integer, such as 'x', are skipped by the type test, since
        // they are no ids and must not be turned into one.
        for (Consulta r = b.consulta(
                 "SELECT 0, Anexo14Empenho_idAnexo14Empenho, SUM(valor_liquidacao) FROM "
                 "tabAnexo14_Liquidacao GROUP BY 2 "
                 "UNION ALL SELECT 1, l.Anexo14Empenho_idAnexo14Empenho, SUM(CASE WHEN "
                 "substr(r.codigo, 1, 1) = '9' "
                 "THEN -p.valor_pagamento ELSE p.valor_pagamento END) FROM tabAnexo14_Pagamento p "
                 "INNER JOIN "
                 "tabAnexo14_Liquidacao l ON p.Anexo14Liquidacao_idAnexo14Liquidacao = "
                 "l.idAnexo14Liquidacao "
                 "INNER JOIN tabAnexo14_Retencoes r ON p.retencao_idRetencao = r.idRetencoes "
                 "WHERE r.codigo IS NOT NULL GROUP BY 2");
             !r.eof(); r.proximo())
            if (r.valor(1).typeId() == QMetaType::LongLong)
                porEmpenho[r.inteiro(1)][size_t(r.inteiro(0))] = soma(r, 2);
        QStringList esperado;
        // Goes through the commitments in id order, because the final comparison also holds the
        // checks to that order. Type 4 is left out here, though its amounts stay in the group
        // sums.
        for (Consulta r =
                 b.consulta("SELECT idAnexo14Empenho, nota_empenho FROM tabAnexo14Movimento WHERE "
                            "TipoEmpenho_idTipoEmpenho <> 4 ORDER BY idAnexo14Empenho");
             !r.eof(); r.proximo()) {
            const qint64 id = r.inteiro(0);
            const auto g = grupo.constFind(id);
            // The committed side is the sum of the whole group less its cancellations, whereas the
            // two sums on the next line are of this commitment alone. Without a group it is zero,
            // so a positive liquidated sum is already too much.
            const Moeda e = g == grupo.constEnd() ? Moeda() : empenhado[*g] - anulado[*g];
            const Moeda l = porEmpenho.value(id)[0], p = porEmpenho.value(id)[1];
            // Equal sums are no problem. One commitment can give both rows, the liquidation row
            // before the payment row.
            if (l > e) esperado << QStringLiteral("L ") + r.texto(1);
            if (p > l) esperado << QStringLiteral("P ") + r.texto(1);
        }
        // Makes sure the data really produces problems; two empty lists would also compare equal.
        QVERIFY(esperado.size() > 10);

        ListaProblemas lista;
        ExecutaCriticas(
            m_sessao, lista, [] { return false; }, RegistroCriticas(), DialogoPadraoCriticas());
        QStringList obtido;
        // The run includes the other checks of the register, so the rows are filtered by annex
        // label, and those about anything but the two balances are ignored.
        for (const LinhaProblema& l : lista.linhas()) {
            // Takes the note out of the message: what stands before " - Soma", less its first nine
            // characters. A change in the wording of that message has to be followed here.
            const QString nota = l.problema.section(QLatin1String(" - Soma"), 0, 0).mid(9);
            if (l.anexo.startsWith(QStringLiteral("14 - Empenhos/Liquidações/")))
                obtido << QStringLiteral("L ") + nota;
            else if (l.anexo.startsWith(QStringLiteral("14 - Liquidações/Pagamentos/")))
                obtido << QStringLiteral("P ") + nota;
        }
        // The rows carry the note and not the id, and notes repeat, so it is the order and the
        // number of rows together that tie them to the commitments.
        QCOMPARE(obtido, esperado);
    }
};

VADU_TESTE_NUCLEO(tst_CriticasAno)
#include "tst_criticasano.moc"
