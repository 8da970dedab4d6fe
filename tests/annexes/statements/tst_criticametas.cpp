/*
 * Runs the checks of the goal statements against a small set of table rows and compares the
 * problem rows they return with the expected ones. Before each case init refills the tables with
 * data that Annexes 29 to 34 and 36 pass, and inserts nothing for 35, 37 and 39. For the catalogue
 * annexes, 31 and 34, a _data method supplies SQL that disturbs that data and the problems this
 * should cause, and the method of the same name runs the case. The expected texts and percentages
 * rest on what init inserts, so a change there has to be followed through the cases.
 */
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/frames/Criticas.h"
#include "annexes/statements/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"
#include "submission/ui/frmGerarDisquete.h"

#include <QTest>

using namespace BancoTeste;

namespace {
// These titles open the expected problem rows and are compared as text, so their mixed capitals
// and abbreviations have to stay exactly as the checks write them.
const QString A29 = QStringLiteral("29 - Demonstrativo das Metas Anuais");
const QString A30 =
    QStringLiteral("30 - Avaliação do cumprimento das metas fiscais do exerc. Anterior");
const QString A32 = QStringLiteral("32 - Evolução do patrimônio líquido");
const QString A36 =
    QStringLiteral("36 - Margem de expansão das despesas obrigatórias de caráter continuado");
const QString A33 =
    QStringLiteral("33 - Origem E Aplicação Dos Recursos Obtidos Com A Alienação De Ativos");
const QString A31 = QStringLiteral(
    "31 - Metas fiscais atuais comparadas com as fixadas nos três exerc. anteriores");
const QString A34 = QStringLiteral("34 - Avaliação da Situação Financeira e Atuarial do Regime "
                                   "Próprio de Previdência dos Servidores Públicos");
const QString Cadastro = QStringLiteral("Verificar informações cadastradas.");
// An amount in ten-thousandths, as the windows store it.
QString v(qint64 centavos)
{
    // One centavo is 100 ten-thousandths: v(11001) gives "1100100", which stands for 110,01. The
    // result is text because the cases join it straight into their SQL.
    return QString::number(centavos * 100);
}
} // namespace

// The checks of the goal statements (Annexes 29 to 37): each
// case a few rows of the open period (201603) in, the problem rows out.
class tst_CriticaMetas : public QObject, public FixtureEnvio
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    // Qt calls this before each data row, not just once per test method, so a case may change or
    // move rows without affecting the next one.
    void init()
    {
        // Tables of Annexes 35, 37 and 39 are listed although init inserts nothing into them:
        // their tests start from a period without rows.
        preparaEnvio({"tabAnexo29Movimento", "tabAnexo29Campos", "tabAnexo30Movimento",
                      "tabAnexo30Campos", "tabAnexo31Movimento", "tabAnexo31Campos",
                      "tabAnexo32Movimento", "tabAnexo32Campos", "tabAnexo33Movimento",
                      "tabAnexo33Campos", "tabAnexo36Movimento", "tabAnexo36Campos",
                      "tabAnexo35Movimento", "tabAnexo37Movimento", "tabAnexo34Movimento",
                      "tabAnexo34Campos", "TabAnexo34MovimentoProjecao", "tabAnexo39Movimento"});
        // Annex 34: two lines, both with zeros in the open period.
        banco().executa("INSERT INTO tabAnexo34Campos (campo, grupo, descricao) VALUES (1, 1, '  "
                        "Pessoal Civil '), "
                        "(2, 1, 'Pessoal Militar')");
        // Zeros count as given values here; only NULL or empty text is reported as missing. The
        // blanks around 'Pessoal Civil' above are deliberate, since the expected problems show the
        // description trimmed.
        banco().executa("INSERT INTO tabAnexo34Movimento VALUES ('201603', 1, 0, 0, 0), ('201603', "
                        "2, 0, 0, 0)");
        // Two catalogue lines per annex, "Linha 1" and "Linha 2". A table name cannot be a bound
        // parameter, so it goes in through arg() while the values are bound.
        for (const char* t : {"tabAnexo29Campos", "tabAnexo30Campos", "tabAnexo32Campos",
                              "tabAnexo33Campos", "tabAnexo36Campos"})
            for (int campo : {1, 2})
                banco().executa(
                    QStringLiteral("INSERT INTO %1 (Campo, Descricao, Grupo) VALUES (?, ?, 1)")
                        .arg(QLatin1String(t)),
                    {campo, QStringLiteral("Linha %1").arg(campo)});
        // Only the period and the line number are filled. The "limpa" cases still expect no
        // problem, so for these five annexes what counts is that the row exists, not its amounts.
        for (const char* t : {"tabAnexo29Movimento", "tabAnexo30Movimento", "tabAnexo32Movimento",
                              "tabAnexo33Movimento", "tabAnexo36Movimento"})
            for (int campo : {1, 2})
                banco().executa(
                    QStringLiteral("INSERT INTO %1 (BimReferencia, campo) VALUES ('201603', ?)")
                        .arg(QLatin1String(t)),
                    {campo});
        // The movement row inserted next names no columns, so its values must follow the table's
        // order: first year, second year, first percentage, then one year and one percentage at a
        // time up to the sixth year. The third percentage, 123,45, is deliberately arbitrary: the
        // third year is zero, so there is nothing to compare it with and no problem may appear.
        banco().executa("INSERT INTO tabAnexo31Campos (Campo, Descricao, Grupo) VALUES (1, '  "
                        "Receita Total ', 1)");
        // 100, 110 (110 %), 0 (0 %), 50 (no comparison over zero), 50 (100 %), 25 (50 %).
        banco().executa("INSERT INTO tabAnexo31Movimento VALUES ('201603', 1, " + v(10000) + ", " +
                        v(11000) + ", " + v(11000) + ", 0, 0, " + v(5000) + ", " + v(12345) + ", " +
                        v(5000) + ", " + v(10000) + ", " + v(2500) + ", " + v(5000) + ")");
    }

    // Annexes 29, 30, 32, 33 and 36 share the same four cases, giving 20 data rows. Only the title
    // and the two table names, built from the annex number, differ.
    void linhasDoCatalogo_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("linhas");
        const QHash<int, QString> titulos{{29, A29}, {30, A30}, {32, A32}, {33, A33}, {36, A36}};
        for (int anexo : {29, 30, 32, 33, 36}) {
            const QString a = titulos.value(anexo);
            const QString m = QStringLiteral("tabAnexo%1Movimento").arg(anexo);
            const QString k = QStringLiteral("tabAnexo%1Campos").arg(anexo);
            QTest::addRow("%d limpa", anexo) << anexo << QStringList() << QStringList();
            QTest::addRow("%d sem movimento", anexo)
                << anexo
                << QStringList({"UPDATE " + m + " SET BimReferencia = '201602'",
                                "INSERT INTO " + k + " VALUES (4, 'Sem linha  ', 1)"})
                << QStringList({semMovimento(a)});
            QTest::addRow("%d linha de outro período", anexo)
                << anexo
                << QStringList({"UPDATE " + m + " SET BimReferencia = '201602' WHERE campo = 2"})
                << QStringList();
            // The two blanks after "Sem linha" reappear before the full stop: this problem text
            // takes the description untrimmed.
            QTest::addRow("%d linha sem movimento algum", anexo)
                << anexo << QStringList({"INSERT INTO " + k + " VALUES (4, 'Sem linha  ', 1)"})
                << QStringList({linha(a, "Campo não informado: 4 - Sem linha  .", Cadastro)});
        }
    }
    void linhasDoCatalogo()
    {
        QFETCH(int, anexo);
        QFETCH(QStringList, sql);
        QFETCH(QStringList, linhas);
        for (const QString& s : sql)
            banco().executa(s);
        // An annex added to the data method needs an entry here as well, because value() returns
        // an empty default for an unknown key instead of failing.
        const QHash<int, RotinaCritica> rotinas{
            {29, Critica29}, {30, Critica30}, {32, Critica32}, {33, Critica33}, {36, Critica36}};
        QCOMPARE(roda(rotinas.value(anexo)), linhas);
    }

    void anexo35()
    {
        const QString a35 = QStringLiteral("35 - Estimativa E Compensação Da Renúncia De Receita");
        // The table is not empty at this point, but its only row belongs to 201602, which shows
        // that the check looks at the open period and not just at the table.
        banco().executa("INSERT INTO tabAnexo35Movimento (ID, BimReferencia) VALUES (1, '201602')");
        QCOMPARE(roda(Critica35), QStringList{semMovimento(a35)});
        // Any row of the period passes, whatever it holds.
        banco().executa("INSERT INTO tabAnexo35Movimento (ID, BimReferencia) VALUES (2, '201603')");
        QCOMPARE(roda(Critica35), QStringList());
    }

    // Annexes 38 to 44 run no check, even when due: the state government, for
    // which Annex 39 is due in every bimester, has no entry, report or import of
    // it, and a period without its rows goes through.
    void anexos38a44SemCritica_data()
    {
        QTest::addColumn<int>("anexo");
        for (int n = 38; n <= 44; ++n)
            QTest::addRow("anexo %d", n) << n;
    }
    void anexos38a44SemCritica()
    {
        QFETCH(int, anexo);
        BancoTeste::esvazia({"tabAnexo39Movimento"});
        // The flags are indexed directly by annex number, so annex 38 uses element 38.
        m_sessao.anexosHabilitados[size_t(anexo)] = 1;
        // The run of the annexes' checks with that annex alone due.
        QVector<DefinicaoCritica> dosAnexos;
        // The registry is narrowed to the checks that depend on an annex being due, so that checks
        // run on other conditions cannot add entries to the results.
        for (const DefinicaoCritica& d : RegistroCriticas())
            if (d.quando == Quando::AnexoDevido) dosAnexos << d;
        ListaProblemas lista;
        const ResultadoCriticas r =
            ExecutaCriticas(m_sessao, lista, {}, dosAnexos, DialogoPadraoCriticas());
        // Asserting the list of executed checks is stronger than asserting no problems: a check
        // that ran and found nothing would pass the second comparison but not this one.
        QCOMPARE(r.executadas, QStringList());
        QCOMPARE(lista.textos(), QStringList());
    }

    void anexo37()
    {
        const QString a37 = QStringLiteral("37 - Demonstrativo De Riscos Fiscais e Providências");
        QCOMPARE(roda(Critica37), QStringList{semMovimento(a37)});
        // A complete row whose two amounts are zero. It stays in the table for the last
        // comparison, which expects problems from the second row only, so zero is accepted as a
        // given amount.
        banco().executa(
            "INSERT INTO tabAnexo37Movimento VALUES (1, '201603', 'Enchentes', 0, 'Reserva', 0)");
        // Risk description and amount are NULL and the second description is empty text; all three
        // are reported, while the amount 5 passes. Both descriptions come before the amount in the
        // expected list, unlike the column order.
        banco().executa("INSERT INTO tabAnexo37Movimento VALUES (2, '201603', NULL, NULL, '', 5)");
        const QString d = QStringLiteral("\tBimReferencia: 201603 - Riscos: ");
        QCOMPARE(roda(Critica37),
                 QStringList({a37 + d + " Descricao para Riscos não informado.\t" + Cadastro,
                              a37 + d + " Descricao para Providências não informado.\t" + Cadastro,
                              a37 + d + " Valor de Riscos não informado.\t" + Cadastro}));
    }

    void anexo31_data()
    {
        colunasDosCasos();
        // arg() replaces only a percent sign followed by a digit, so the one before the
        // parenthesis stays in the text: "cálculo %(Segundo / Primeiro) Periodos". The field name
        // is expected without the blanks stored in the catalogue.
        const auto diverge = [](const char* n, const char* periodos) {
            return linha(
                A31,
                QStringLiteral("Percentual da %1 Comparação não está de acordo com o cálculo %(%2) "
                               "Periodos. Campo: Receita Total")
                    .arg(QLatin1String(n), QLatin1String(periodos)),
                Cadastro);
        };
        QTest::newRow("sem movimento")
            << QStringList({"UPDATE tabAnexo31Movimento SET BimReferencia = '201602'"})
            << QStringList({semMovimento(A31)});
        QTest::newRow("só linhas fora do catálogo")
            << QStringList({"UPDATE tabAnexo31Movimento SET campo = 9",
                            "INSERT INTO tabAnexo31Campos VALUES (5, 'x', 1)"})
            << QStringList({semMovimento(A31)});
        // 110 over 100 is 110,00%. Storing 110,01 is already a divergence, so there is no
        // tolerance of one centavo.
        QTest::newRow("um centavo a mais")
            << QStringList({"UPDATE tabAnexo31Movimento SET Porc_a = " + v(11001)})
            << QStringList({diverge("Primeira", "Segundo / Primeiro")});
        // The first comparison over the given years (centavos) and stored percentage.
        const auto primeira = [](qint64 primeiro, qint64 segundo, qint64 percentual) {
            // Changing the second year also changes the base of the second comparison, but the
            // third year is zero, so that percentage remains 0 and only the first comparison can
            // fail.
            return QStringList({"UPDATE tabAnexo31Movimento SET v2004 = " + v(primeiro) +
                                ", v2005 = " + v(segundo) + ", Porc_a = " + v(percentual)});
        };
        // 100 over 300 is 33,333...%, which rounds to 33,33; the next case stores 33,34 and must
        // be reported.
        QTest::newRow("dízima arredondada") << primeira(300, 100, 3333) << QStringList();
        QTest::newRow("dízima a mais")
            << primeira(300, 100, 3334) << QStringList({diverge("Primeira", "Segundo / Primeiro")});
        // 2.800,11 over 1.400,02 is 200,00499...%: one rounding to two places gives 200,00.
        QTest::newRow("arredondado uma vez") << primeira(140002, 280011, 20000) << QStringList();
        // Rounding 200,00499...% first to three places gives 200,005 and then 200,01. That stored
        // value has to be refused, which pins the calculation to a single rounding.
        QTest::newRow("arredondado duas vezes")
            << primeira(140002, 280011, 20001)
            << QStringList({diverge("Primeira", "Segundo / Primeiro")});
        // With the first year NULL there is no base, so the absurd percentage is not compared and
        // only the missing year is reported.
        QTest::newRow("ano nulo sem comparação")
            << QStringList({"UPDATE tabAnexo31Movimento SET v2004 = NULL, Porc_a = 1"})
            << QStringList({linha(A31, "Valor para Primeiro Periodo não informado.", Cadastro)});
        // The fourth comparison is 50 over 50, or 100%, against a stored 0; the fifth is 25 over
        // 50, or 50%, against 50,01. Each divergence gets its own problem, in the order of the
        // comparisons.
        QTest::newRow("quarta e quinta")
            << QStringList({"UPDATE tabAnexo31Movimento SET Porc_d = 0, Porc_e = " + v(5001)})
            << QStringList(
                   {diverge("Quarta", "Quinto / Quarto"), diverge("Quinta", "Sexto / Quinto")});
        // Eleven missing values give eleven problems, years and percentages interleaved as in the
        // table. v2007 is set to empty text instead of NULL to show that both count as missing.
        QTest::newRow("tudo nulo")
            << QStringList({"UPDATE tabAnexo31Movimento SET v2004 = NULL, v2005 = NULL, Porc_a = "
                            "NULL, v2006 = NULL, "
                            "Porc_b = NULL, v2007 = '', Porc_c = NULL, v2008 = NULL, Porc_d = "
                            "NULL, v2009 = NULL, "
                            "Porc_e = NULL"})
            << QStringList(
                   {linha(A31, "Valor para Primeiro Periodo não informado.", Cadastro),
                    linha(A31, "Valor para Segundo Periodo não informado.", Cadastro),
                    linha(A31, "Percentual da Primeira Comparação não informado.", Cadastro),
                    linha(A31, "Valor para Terceito Periodo não informado.", Cadastro),
                    linha(A31, "Percentual da Segunda Comparação não informado.", Cadastro),
                    linha(A31, "Valor para Quarto Periodo não informado.", Cadastro),
                    linha(A31, "Percentual da Terceira Comparação não informado.", Cadastro),
                    linha(A31, "Valor para Quinto Periodo não informado.", Cadastro),
                    linha(A31, "Percentual da Quarta Comparação não informado.", Cadastro),
                    linha(A31, "Valor para Sexto Periodo não informado.", Cadastro),
                    linha(A31, "Percentual da Quinta Comparação não informado.", Cadastro)});
        QTest::newRow("linha sem movimento algum")
            << QStringList(
                   {"INSERT INTO tabAnexo31Campos VALUES (16, 'Dívida ', 1)",
                    "INSERT INTO tabAnexo31Campos VALUES (9, 'Outra', 1)",
                    "INSERT INTO tabAnexo31Movimento (BimReferencia, campo) VALUES ('201601', 9)"})
            << QStringList({linha(A31, "Campo não informado: 16 - Dívida .", Cadastro)});
    }
    void anexo31() { confere(Critica31); }

    void anexo34_data()
    {
        colunasDosCasos();
        // The description is a separate argument because it can be empty: a row outside the
        // catalogue yields a text that ends right after "Campo: ".
        const auto falta = [](const char* ordinal, const char* descricao) {
            return linha(A34,
                         QStringLiteral("Valor para o %1 ano referencial não informado. Campo: ")
                                 .arg(QLatin1String(ordinal)) +
                             QString::fromUtf8(descricao),
                         Cadastro);
        };
        QTest::newRow("sem movimento")
            << QStringList({"UPDATE tabAnexo34Movimento SET BimReferencia = '201602'"})
            << QStringList({semMovimento(A34)});
        // Unlike the other catalogue annexes, Annex 34 still lists the lines without any movement
        // when the period is empty, and puts them before the general problem. Their descriptions
        // are trimmed. This catalogue table takes group before description, the reverse of the
        // others.
        QTest::newRow("sem movimento e linhas sem movimento algum")
            << QStringList({"UPDATE tabAnexo34Movimento SET BimReferencia = '201602'",
                            "INSERT INTO tabAnexo34Campos VALUES (3, 1, ' Receita Patrimonial  ')",
                            "INSERT INTO tabAnexo34Campos VALUES (4, 0, 'RECEITAS DE CAPITAL')"})
            << QStringList({linha(A34, "Campo não informado: 3 - Receita Patrimonial.", Cadastro),
                            linha(A34, "Campo não informado: 4 - RECEITAS DE CAPITAL.", Cadastro),
                            semMovimento(A34)});
        QTest::newRow("linha só de outro período")
            << QStringList(
                   {"UPDATE tabAnexo34Movimento SET BimReferencia = '201602' WHERE campo = 2"})
            << QStringList();
        QTest::newRow("linha fora do catálogo")
            << QStringList({"INSERT INTO tabAnexo34Movimento VALUES ('201603', 9, NULL, 0, 0)"})
            << QStringList({falta("primeiro", "")});
        // Empty text in V2004 is reported like the NULLs beside it, and the three problems run
        // from the first to the third year.
        QTest::newRow("três anos ausentes, na ordem")
            << QStringList({"UPDATE tabAnexo34Movimento SET V2005 = NULL, V2004 = '', V2003 = NULL "
                            "WHERE campo = 1"})
            << QStringList({falta("primeiro", "Pessoal Civil"), falta("segundo", "Pessoal Civil"),
                            falta("terceiro", "Pessoal Civil")});
        // A NULL line number gives a problem with both number and description empty, hence the two
        // blanks before the dash. The zeros keep missing values out of the result.
        QTest::newRow("sem número de linha")
            << QStringList({"INSERT INTO tabAnexo34Movimento VALUES ('201603', NULL, 0, 0, 0)"})
            << QStringList({linha(A34, "Campo não informado:  - .", Cadastro)});
        // The projection is not checked.
        QTest::newRow("projeção incompleta")
            << QStringList({"INSERT INTO TabAnexo34MovimentoProjecao (bimreferencia, seq) VALUES "
                            "('201603', 1)"})
            << QStringList();
    }
    void anexo34() { confere(Critica34); }
};

VADU_TESTE_JANELAS(tst_CriticaMetas)
#include "tst_criticametas.moc"
