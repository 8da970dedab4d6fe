/*
 * Checks the summary of what is sent, by inserting known amounts and comparing each resulting line
 * as text. CalculaResumo returns the lines; GeraResumo also stores them in tabResumo in place of
 * what was there. Which annexes appear depends on the flags in the session, and the amounts on its
 * period, 201603. Each test sets both the flags and the rows it needs, adding rows of other
 * periods or fields to prove that they are left out.
 */
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "submission/Resumo.h"

#include <QTest>

using namespace BancoTeste;

class tst_Resumo : public QObject, public FixtureEnvio
{
    Q_OBJECT

    static QStringList linhas(const QVector<LinhaResumoEnvio>& r)
    {
        // Flattens each line to "annex=value", so a failed comparison shows both halves at once. A
        // line with no value ends in the equals sign.
        QStringList l;
        for (const LinhaResumoEnvio& x : r)
            l << x.anexo + QLatin1Char('=') + x.valor;
        return l;
    }
    void devidos(std::initializer_list<int> anexos)
    {
        // Clearing first makes every call replace the previous choice: after devidos({11}) no
        // annex from an earlier call is still due. The annex number itself is the index.
        m_sessao.anexosHabilitados.fill(0);
        for (int a : anexos)
            m_sessao.anexosHabilitados[size_t(a)] = 1;
    }

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        preparaEnvio({"tabResumo", "tabReceitaMovimento", "tabDespesaMovimento",
                      "tabAnexo13Contratos", "tabAnexo13Aditivos", "tabAnexo14Movimento",
                      "tabAnexo14_Liquidacao", "tabAnexo21Movimento", "tabAnexo22Movimento",
                      "tabAnexo26ContaBancaria", "tabAnexo11Movimento", "tabAnexo29Movimento",
                      "tabAnexo06Movimento", "tabAnexo34Movimento", "tabAnexo39Movimento"});
    }

    void nenhumDevido()
    {
        // The old row belongs to another period, 201501, and must go as well: the whole table is
        // emptied, even when there is no line to store.
        insere("tabResumo", {{"BimReferencia", "201501"}, {"Anexo", "velho"}});
        QCOMPARE(GeraResumo(m_sessao).size(), 0);
        QCOMPARE(conta("tabResumo"), 0);
    }

    void totais()
    {
        // Annexes 20, 23 and 38 are due but give no line with these rows, which is why the
        // expected list has no entry for them.
        devidos({1, 11, 13, 14, 20, 21, 23, 26, 29, 38});
        // Worked total of the four revenue rows, in hundredths: code 1 adds 100000000, code 17
        // adds 20000050, code 9 takes away 500 and the row without a code counts for nothing. That
        // leaves 119999550, written as 1.199.995,50.
        insere("tabReceitaMovimento", {{"BimReferencia", "201603"},
                                       {"Codigo_tabReceitaCodigo", "1"},
                                       {"ValorRealizadoBimestre", valor(100000000)}});
        insere("tabReceitaMovimento", {{"BimReferencia", "201603"},
                                       {"Codigo_tabReceitaCodigo", "17"},
                                       {"ValorRealizadoBimestre", valor(20000050)}});
        insere("tabReceitaMovimento", {{"BimReferencia", "201603"},
                                       {"Codigo_tabReceitaCodigo", "9"},
                                       {"ValorRealizadoBimestre", valor(500)}});
        insere("tabReceitaMovimento",
               {{"BimReferencia", "201603"}, {"ValorRealizadoBimestre", valor(7)}});
        insere("tabDespesaMovimento",
               {{"BimReferencia", "201603"}, {"ValorLiqBimestre", valor(150050)}});
        // Two fields with different amounts tell the spheres apart: in sphere M the line shows
        // field 101 (100, so 1), and further down, in sphere E, field 108 (200, so 2).
        insere("tabAnexo11Movimento",
               {{"BimReferencia", "201603"}, {"Campo", 101}, {"ateoBimestre", valor(100)}});
        insere("tabAnexo11Movimento",
               {{"BimReferencia", "201603"}, {"Campo", 108}, {"ateoBimestre", valor(200)}});
        insere("tabAnexo13Aditivos", {{"BimReferencia", "201603"}, {"Valor", valor(150000)}});
        // Annex 14 adds up to the period and not just within it: 100 from 201601 and 250 from
        // 201603 make 3,5, while the 9999 of 201604 stays out. The other five sums have no rows
        // and read 0.
        insere("tabAnexo14Movimento",
               {{"bimestre_referencia", "201601"}, {"valor_empenho", valor(100)}});
        insere("tabAnexo14Movimento",
               {{"bimestre_referencia", "201603"}, {"valor_empenho", valor(250)}});
        insere("tabAnexo14Movimento",
               {{"bimestre_referencia", "201604"}, {"valor_empenho", valor(9999)}});
        // The sources of one row are added together: 100 + 0 + 50 gives 1,5.
        insere("tabAnexo21Movimento", {{"BimReferencia", "201603"},
                                       {"ValorFonte01", valor(100)},
                                       {"ValorFonte02", valor(0)},
                                       {"ValorFonte03", valor(50)}});
        // A row with no amount: the line is still expected, with nothing after the equals sign.
        insere("tabAnexo29Movimento", {{"BimReferencia", "201603"}, {"campo", 1}});
        const QVector<LinhaResumoEnvio> r = GeraResumo(m_sessao);
        QCOMPARE(
            linhas(r),
            QStringList({
                "Anexo 01 - Balanço Orçamentário - Receitas - Total Realizado no Bimestre "
                "=1.199.995,50",
                "Anexo 01 - Balanço Orçamentário - Despesas - Total Liquidado no Bimestre =1500,5",
                "Anexo 11 - Demonstrativo das Despesas com Manut. e Desenv. do Ensino=1",
                "Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos "
                "(NI)=0,00",
                "Anexo 13 - Rel das Licitações e Atos de Disp.Inexigibil. e Contratos/Aditivos  - "
                "Aditivos=1500",
                "Anexo 14 - Somatórios de Empenhos realizados até o Bimestre=3,5",
                "Anexo 14 - Somatórios de Liquidações realizados até o Bimestre=0",
                "Anexo 14 - Somatórios de Pagamentos realizados até o Bimestre=0",
                "Anexo 14 - Somatórios de Anulações de Empenho realizados até o Bimestre=0",
                "Anexo 14 - Somatórios de Anulações de Liquidações realizados até o Bimestre=0",
                "Anexo 14 - Somatórios de Anulações de Pagamentos realizados até o Bimestre=0",
                "Anexo 21 - Convênios Firmados =1,5",
                "Anexo 26 - Cadastro de Contas Correntes=0",
                "Anexo 29 - Metas Anuais=",
            }));
        // Every line returned is also stored under the current period, so both counts must match.
        QCOMPARE(conta("tabResumo", "BimReferencia = '201603'"), r.size());
        // The rows inserted above are still there; only the sphere and the due annexes change
        // before the new calculation. The sphere is set back at the end for the tests that follow.
        defineEsfera(QStringLiteral("E"));
        devidos({11});
        QCOMPARE(linhas(CalculaResumo(m_sessao)),
                 QStringList(
                     {"Anexo 11 - Demonstrativo das Despesas com Manut. e Desenv. do Ensino=2"}));
        defineEsfera(QStringLiteral("M"));
    }

    // Annex 06 keeps its amounts as text with the decimal comma, and the signs
    // of the result line as "1" or "-1": they sum as the amounts they write.
    void valoresGuardadosComoTexto_data()
    {
        QTest::addColumn<QStringList>("receitas");
        QTest::addColumn<QStringList>("despesas");
        // The two values of annex 6, revenue then expense, joined by a bar.
        QTest::addColumn<QString>("linhas");
        QTest::newRow("sinais") << QStringList{"0,00"} << QStringList{"1"} << "0|1";
        QTest::newRow("negativo") << QStringList{"0,00"} << QStringList{"-1"} << "0|-1";
        // The thousands dot is dropped and the comma read as decimal: 1500,5 + 1000,25 = 2500,75.
        // The signs 1 and -1 cancel out to 0.
        QTest::newRow("decimais") << QStringList{"1500,5", "1.000,25"} << QStringList{"1", "-1"}
                                  << "2500,75|0";
        // A null revenue and a lone minus sign count as no amount. The null shows as 0,00, whereas
        // a stored "0,00" shows as 0 in the rows above.
        QTest::newRow("sem valor") << QStringList{QString()} << QStringList{"-"} << "0,00|0";
    }
    void valoresGuardadosComoTexto()
    {
        QFETCH(QStringList, receitas);
        QFETCH(QStringList, despesas);
        QFETCH(QString, linhas);
        devidos({6});
        // Both lists are walked with one index, so each data row must give as many expenses as
        // revenues.
        for (int i = 0; i < receitas.size(); ++i)
            insere("tabAnexo06Movimento", {{"BimReferencia", "201603"},
                                           {"Campo", 41},
                                           {"ReceitaAteBimExercicio", receitas[i]},
                                           {"DEAteBimExercicio", despesas[i]}});
        QStringList r;
        for (const LinhaResumoEnvio& x : CalculaResumo(m_sessao))
            r << x.valor;
        QCOMPARE(r.join(QLatin1Char('|')), linhas);
    }

    // Annex 34: the oldest year's employer contribution (line 20) of the period.
    void anexo34()
    {
        devidos({34});
        // With no rows this annex gives no line at all, unlike annex 26, which reports 0.
        QCOMPARE(linhas(CalculaResumo(m_sessao)), QStringList());
        // One row misses by period and the next by line number. In the third only V2005 counts,
        // not V2004, so 123450 alone gives 1234,5.
        insere("tabAnexo34Movimento",
               {{"BimReferencia", "201602"}, {"campo", 20}, {"V2005", valor(999)}});
        insere("tabAnexo34Movimento",
               {{"BimReferencia", "201603"}, {"campo", 19}, {"V2005", valor(777)}});
        insere("tabAnexo34Movimento", {{"BimReferencia", "201603"},
                                       {"campo", 20},
                                       {"V2005", valor(123450)},
                                       {"V2004", valor(1)}});
        QCOMPARE(linhas(CalculaResumo(m_sessao)),
                 QStringList(
                     {"Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de "
                      "Previdência dos Servidores Públicos=1234,5"}));
    }

    // Annex 39: the exercise year's expenses of the period, the revenue row apart.
    void anexo39()
    {
        devidos({39});
        QCOMPARE(linhas(CalculaResumo(m_sessao)), QStringList());
        // The row with idDespesa 0 is the revenue and must stay out. Of the others, the period
        // excludes 201602 and the column excludes ano0, which leaves 150050, or 1500,5.
        insere("tabAnexo39Movimento",
               {{"BimReferencia", "201603"}, {"idDespesa", 0}, {"ano1", valor(900000)}});
        insere("tabAnexo39Movimento", {{"BimReferencia", "201603"},
                                       {"idDespesa", 4},
                                       {"ano0", valor(7)},
                                       {"ano1", valor(150050)}});
        insere("tabAnexo39Movimento",
               {{"BimReferencia", "201602"}, {"idDespesa", 5}, {"ano1", valor(1)}});
        QCOMPARE(linhas(CalculaResumo(m_sessao)),
                 QStringList({"Anexo 39 - Despesas de Caráter Continuado "
                              "Derivadas das Parcerias Público-Privadas "
                              "Contratadas=1500,5"}));
    }

    void falhaMantemOResumoAnterior()
    {
        insere("tabResumo", {{"BimReferencia", "201602"}, {"Anexo", "anterior"}});
        devidos({1, 20});
        // With annexes 1 and 20 due the calculation needs this table, so renaming it makes
        // GeraResumo fail partway.
        banco().executa("ALTER TABLE tabAnexo22Movimento RENAME TO tabAnexo22Movimento_fora");
        bool falhou = false;
        // The exception is caught here so that the table gets its name back before any check can
        // leave the function.
        try {
            GeraResumo(m_sessao);
        } catch (const ErroBanco&) {
            falhou = true;
        }
        banco().executa("ALTER TABLE tabAnexo22Movimento_fora RENAME TO tabAnexo22Movimento");
        QVERIFY(falhou);
        // The earlier row must survive the failure: the old summary may not be lost unless a new
        // one takes its place.
        QCOMPARE(conta("tabResumo"), 1);
    }
};

VADU_TESTE_NUCLEO(tst_Resumo)
#include "tst_resumo.moc"
