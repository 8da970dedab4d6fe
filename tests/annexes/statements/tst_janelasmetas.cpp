// The windows of Annexes 29 to 37 driven through their named grids and boxes:
// the year captions, the computed lines and columns following the typing, grey
// lines only for "P" bodies (locked for every body), the save and the reopening;
// an opening that is not saved leaves the period without movement for the check.
#include "annexes/frames/Criticas.h"
#include "annexes/frames/ui/MatrizValores.h"
#include "annexes/statements/CriticasEnvio.h"
#include "annexes/statements/ui/JanelasMetas.h"
#include "annexes/statements/ui/RegistraJanelasDemonstrativos.h"
#include "annexes/statements/ui/frmAnexo39.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "submission/RegistroCriticas.h"
#include "submission/ui/frmGerarDisquete.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;

// Checks the grid and box windows of Annexes 29 to 37, with the balance boxes of Annex 39 joining
// the tests on typed amounts. Data-driven tests reach the windows through factories that return a
// common base class, so one body covers several annexes; the longer tests follow a single annex
// from typing to reopening. Amounts go in as text in the Brazilian format and are compared both as
// shown and as stored, in ten-thousandths. Some tests also run the annex's check on the same
// session, to confirm that it agrees with what the window stored or left unstored. The check
// routine is a column of test data, hence its metatype.
Q_DECLARE_METATYPE(RotinaCritica)

class TesteJanelasMetas : public QObject, CorpoTeste
{
    Q_OBJECT

    static Grade* grade(QWidget& j, const char* nome)
    {
        // Null when the name is not found; a misspelt grid name shows up in the callers' pointer
        // checks, where they have one.
        return j.findChild<Grade*>(QString::fromLatin1(nome));
    }
    // The problem rows of an annex's check over the open period.
    QStringList critica(const RotinaCritica& rotina) const
    {
        // The routine writes its problems into this local list. It reads the database through the
        // session's period, so it sees what is stored and not what is typed in an open window.
        ListaProblemas lista;
        ContextoCritica c{m_sessao.banco, m_sessao, lista, DialogoPadraoCriticas()};
        rotina(c);
        return lista.textos();
    }
    static std::unique_ptr<JanelaAnexo> abreMetas(int anexo)
    {
        // A number outside 29 to 36 falls to the default and opens Annex 37, so a new annex needs
        // its own case here.
        switch (anexo) {
        case 29:
            return Demonstrativo::abre<frmAnexo29>();
        case 30:
            return Demonstrativo::abre<frmAnexo30>();
        case 31:
            return Demonstrativo::abre<frmAnexo31>();
        case 32:
            return Demonstrativo::abre<frmAnexo32>();
        case 33:
            return Demonstrativo::abre<frmAnexo33>();
        case 34:
            return Demonstrativo::abre<frmAnexo34>();
        case 35:
            return Demonstrativo::abre<frmAnexo35>();
        case 36:
            return Demonstrativo::abre<frmAnexo36>();
        default:
            return Demonstrativo::abre<frmAnexo37>();
        }
    }

    // The box windows: the goals' and Annex 39's balances.
    static std::unique_ptr<JanelaAnexo> abreCaixas(int anexo)
    {
        // Annex 39 is handled apart because abreMetas would take its number to the default case.
        if (anexo == 39) return Demonstrativo::abre<frmAnexo39>();
        return abreMetas(anexo);
    }
    static QLineEdit* primeiraCaixa(QWidget& j)
    {
        // Disabled boxes hold computed lines and would refuse the typing, so they are skipped. The
        // result is null when no box is enabled, and callers check for that.
        for (MatrizValores* m : j.findChildren<MatrizValores*>())
            for (QLineEdit* e : m->findChildren<QLineEdit*>())
                if (e->isEnabled()) return e;
        return nullptr;
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // Annex 34 needs two tables, one for its lines and one for the projection. The tests count
        // rows exactly, so what an earlier one saved must not remain.
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo29Movimento", "tabAnexo30Movimento", "tabAnexo31Movimento",
                 "tabAnexo32Movimento", "tabAnexo33Movimento", "tabAnexo34Movimento",
                 "TabAnexo34MovimentoProjecao", "tabAnexo35Movimento", "tabAnexo36Movimento",
                 "tabAnexo37Movimento"});
    }

    // An amount beyond the currency's range typed into a box says "Valor Inválido."
    // and the box keeps what it held: the amount stored is the one typed before.
    void caixaAlemDoLimite_data()
    {
        // Qt Test fills the columns here and runs the test of the same name once for each row.
        QTest::addColumn<int>("anexo");
        for (int anexo : {32, 33, 36, 39})
            QTest::addRow("%d", anexo) << anexo;
    }
    void caixaAlemDoLimite()
    {
        QFETCH(int, anexo);
        const auto abre = [anexo] { return abreCaixas(anexo); };
        auto j = abre();
        QLineEdit* e = primeiraCaixa(*j);
        QVERIFY(e);
        // The name is copied because the box is destroyed with its window, and the same box has to
        // be found again after the reopening.
        const QByteArray nome = e->objectName().toUtf8();
        // A valid amount goes in first, so there is a known value for the box to return to.
        Demonstrativo::digita(*j, nome.constData(), "12");
        QCOMPARE(e->text(), QStringLiteral("12,00"));
        // Twenty digits are more than a 64-bit count of ten-thousandths can hold.
        Demonstrativo::digita(*j, nome.constData(), "99999999999999999999");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valor Inválido.")});
        QCOMPARE(e->text(), QStringLiteral("12,00"));
        // Saved after the refusal, to show that the 12,00 on the screen is also the amount kept
        // underneath.
        clica(*j, "cmdGravar");
        j.reset();
        auto k = abre();
        QCOMPARE(Demonstrativo::caixa(*k, nome.constData())->text(), QStringLiteral("12,00"));
    }

    // The largest amounts the currency holds fit a box formatted, and what is
    // stored is what the box shows: nothing cut from its end.
    void caixaGuardaOValorInteiro_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("mostrado");
        // Formatted amounts are longer than typed ones: the 18 characters of 922337203685477,58
        // become 22 with the points, and 23 with a minus sign.
        for (int anexo : {32, 33, 36, 39}) {
            QTest::addRow("%d quatorze noves", anexo) << anexo << "99999999999999,99"
                                                      << "99.999.999.999.999,99";
            QTest::addRow("%d quinze dígitos", anexo) << anexo << "123456789012345,67"
                                                      << "123.456.789.012.345,67";
            // In ten-thousandths this is 9.223.372.036.854.775.800, just 7 short of the largest
            // signed 64-bit integer. A double has steps of 0,125 at this size and could not keep
            // the 58 cents, so the amount must not pass through one.
            QTest::addRow("%d o maior", anexo) << anexo << "922337203685477,58"
                                               << "922.337.203.685.477,58";
        }
        // The forms that keep a minus sign.
        for (int anexo : {33, 39})
            QTest::addRow("%d o menor", anexo) << anexo << "-922337203685477,58"
                                               << "-922.337.203.685.477,58";
        // The points typed are taken as thousands separators: the amount shown equals the text
        // typed.
        QTest::addRow("39 digitado com pontos") << 39 << "-922.337.203.685.477,58"
                                                << "-922.337.203.685.477,58";
    }
    void caixaGuardaOValorInteiro()
    {
        QFETCH(int, anexo);
        QFETCH(QString, digitado);
        QFETCH(QString, mostrado);
        auto j = abreCaixas(anexo);
        QLineEdit* e = primeiraCaixa(*j);
        QVERIFY(e);
        const QByteArray nome = e->objectName().toUtf8();
        Demonstrativo::digita(*j, nome.constData(), digitado.toUtf8().constData());
        QCOMPARE(e->text(), mostrado);
        // An amount that just fits must not bring up the out-of-range message.
        QVERIFY(textos().isEmpty());
        clica(*j, "cmdGravar");
        // Some of these windows announce a successful save and Annex 39 does not, so the boxes are
        // discarded instead of compared.
        m_caixas->limpa();
        j.reset();
        auto k = abreCaixas(anexo);
        QCOMPARE(Demonstrativo::caixa(*k, nome.constData())->text(), mostrado);
    }

    void abremDoRegistro()
    {
        RegistraJanelasDemonstrativos();
        // QVERIFY2 prints the name, so a failure tells which window was not registered.
        for (const char* n : {"frmAnexo29", "frmAnexo30", "frmAnexo31", "frmAnexo32", "frmAnexo33",
                              "frmAnexo34", "frmAnexo35", "frmAnexo36", "frmAnexo37"})
            QVERIFY2(JanelaRegistrada(QString::fromLatin1(n)), n);
    }

    // Opening a statement, in the first period of an exercise or in one whose
    // lines have rows of an earlier period only, and closing it unsaved writes
    // nothing: the check still finds the annex without movement.
    void aberturaNaoGrava_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<bool>("anterior");
        QTest::addColumn<RotinaCritica>("rotina");
        const QList<std::pair<int, RotinaCritica>> anexos{
            {29, Critica29}, {30, Critica30}, {31, Critica31}, {32, Critica32}, {33, Critica33},
            {34, Critica34}, {35, Critica35}, {36, Critica36}, {37, Critica37}};
        // Each of the nine annexes is tried twice, once with an empty table and once with rows of
        // period 201602, which makes 18 runs.
        for (const auto& [anexo, rotina] : anexos)
            for (bool anterior : {false, true})
                QTest::addRow("%d %s", anexo,
                              anterior ? "linhas de período anterior" : "primeira abertura")
                    << anexo << QStringLiteral("tabAnexo%1Movimento").arg(anexo) << anterior
                    << rotina;
    }
    void aberturaNaoGrava()
    {
        QFETCH(int, anexo);
        QFETCH(QString, tabela);
        QFETCH(bool, anterior);
        QFETCH(RotinaCritica, rotina);
        if (anterior) {
            // Annexes 35 and 37 are lists of free rows keyed by ID, so one row is enough. The
            // others have numbered lines in campo; 58 is the count of Annex 34, the longest (30 +
            // 17 + 11), so it covers the shorter ones as well.
            const bool registro = anexo == 35 || anexo == 37;
            for (int campo = 1; campo <= (registro ? 1 : 58); ++campo)
                banco().executa(
                    QStringLiteral("INSERT INTO %1 (BimReferencia, %2) VALUES ('201602', ?)")
                        .arg(tabela, registro ? QStringLiteral("ID") : QStringLiteral("campo")),
                    {campo});
        }
        // Taken before the opening and compared after the closing, so a row changed to another
        // period or removed would be noticed too.
        const qint64 antes = conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela));
        auto j = abreMetas(anexo);
        QVERIFY(textos().isEmpty());
        // close() returns true without a question, because nothing was typed.
        QVERIFY(j->close());
        j.reset();
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BimReferencia = '201603'")
                           .arg(tabela)),
                 0);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)), antes);
        const QStringList problemas = critica(rotina);
        // The list is tested for emptiness first, since last() needs at least one element. The
        // message is matched between its tabs, as a whole field of the problem row.
        QVERIFY2(!problemas.isEmpty() && problemas.last().contains(QStringLiteral(
                                             "\tMovimento do Anexo não informado.\t")),
                 qPrintable(problemas.join(u'\n')));
    }

    void titulosDosAnos_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("titulo");
        // The captions follow the exercise of the session, 2016 here: Annex 29 runs to two years
        // ahead and Annex 30 looks at two years back.
        QTest::newRow("29 a") << 29 << "GridMeta" << 3 << "Valor Corrente (2016) (a)";
        QTest::newRow("29 c") << 29 << "GridMeta" << 10 << "Valor Constante (2018)";
        QTest::newRow("29 pib") << 29 << "GridMeta" << 11 << "%PIB (a/PIB) X 100";
        QTest::newRow("30 previstas") << 30 << "GridMeta" << 3 << "Metas Previstas em 2014(a)";
        QTest::newRow("30 realizadas") << 30 << "GridMeta" << 5 << "Metas Realizadas em 2014(b)";
        // Annex 31 goes from 2013 to 2018. After the first year each year has its percentage
        // beside it, so years stand in columns 3, 4, 6, 8, 10 and 12.
        QTest::newRow("31 primeiro") << 31 << "GridMeta1" << 3 << "2013";
        QTest::newRow("31 exercício") << 31 << "GridMeta2" << 8 << "2016";
        QTest::newRow("31 último") << 31 << "GridMeta2" << 12 << "2018";
        // The trailing blank is part of the caption: column 5 has it and column 13 does not, and
        // the comparison is exact.
        QTest::newRow("31 % ") << 31 << "GridMeta1" << 5 << "% ";
        QTest::newRow("31 %") << 31 << "GridMeta1" << 13 << "%";
    }
    void titulosDosAnos()
    {
        QFETCH(int, anexo);
        // This local hides the grade() helper, so the grid is fetched with findChild below.
        QFETCH(QString, grade);
        QFETCH(int, coluna);
        QFETCH(QString, titulo);
        std::unique_ptr<JanelaMetas> j;
        if (anexo == 29)
            j = Demonstrativo::abre<frmAnexo29>();
        else if (anexo == 30)
            j = Demonstrativo::abre<frmAnexo30>();
        else
            j = Demonstrativo::abre<frmAnexo31>();
        Grade* g = j->findChild<Grade*>(grade);
        QVERIFY(g);
        QCOMPARE(g->coluna(coluna).titulo, titulo);
    }

    void anexo29DigitaGravaEReabre()
    {
        auto j = Demonstrativo::abre<frmAnexo29>();
        Grade* g = grade(*j, "GridMeta");
        QVERIFY(g);
        QCOMPARE(g->quantidadeLinhas(), 11);
        QCOMPARE(j->findChild<QLabel*>(QStringLiteral("Label2"))->text(),
                 QStringLiteral("ANEXO  DE METAS FISCAIS"));
        QVERIFY(g->linhaBloqueada(5));
        QVERIFY(g->linhaBloqueada(11));
        QVERIFY(!g->linhaBloqueada(2));
        QVERIFY(digita(*g, 2, 3, QStringLiteral("98765,4")));
        QCOMPARE(g->texto(2, 3), QStringLiteral("98.765,40"));
        QCOMPARE(g->texto(5, 3), QStringLiteral("98.765,40"));
        QVERIFY(digita(*g, 4, 3, QStringLiteral("765,4")));
        QCOMPARE(g->texto(5, 3), QStringLiteral("98.000,00"));
        QVERIFY(digita(*g, 10, 11, QStringLiteral("2,5")));
        QCOMPARE(g->texto(11, 11), QStringLiteral("-2,50"));
        captura(*j, QStringLiteral("frmAnexo29"));

        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores Incluidos Com Sucesso")});
        j.reset();
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo29Movimento WHERE BimReferencia = '201603'")),
                 11);

        auto k = Demonstrativo::abre<frmAnexo29>();
        QCOMPARE(grade(*k, "GridMeta")->texto(2, 3), QStringLiteral("98.765,40"));
        QCOMPARE(grade(*k, "GridMeta")->texto(5, 3), QStringLiteral("98.000,00"));
        QCOMPARE(grade(*k, "GridMeta")->texto(11, 11), QStringLiteral("-2,50"));
    }

    void cinzaSoParaOrgaoP_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<bool>("cinza");
        QTest::newRow("P") << "P001" << true;
        QTest::newRow("G") << "G001" << false;
    }
    void cinzaSoParaOrgaoP()
    {
        QFETCH(QString, orgao);
        QFETCH(bool, cinza);
        // The body code is read from the session when the window opens, so it is fixed before
        // that.
        m_sessao.codigoOrgao = orgao;
        FixaSessao(m_sessao);
        auto j = Demonstrativo::abre<frmAnexo29>();
        Grade* g = grade(*j, "GridMeta");
        // Cell (1, 2), in the caption column, serves as the sample of grey. The computed cell (5,
        // 3) must match it for a "P" body and differ from it for a "G" one.
        QCOMPARE(g->estilo(5, 3).fundo == g->estilo(1, 2).fundo, cinza);
        // For the grey case, the computed cell must also stand out from the typed cell (2, 3);
        // otherwise a grid painted wholly grey would pass.
        QVERIFY(g->estilo(5, 3).fundo != g->estilo(2, 3).fundo || !cinza);
        // Locked either way: a computed line takes no typing.
        QVERIFY(g->bloqueada(5, 3));
        QVERIFY(!g->bloqueada(2, 3));
    }

    void anexo30VariacaoNaLinha()
    {
        auto j = Demonstrativo::abre<frmAnexo30>();
        Grade* g = grade(*j, "GridMeta");
        QCOMPARE(g->quantidadeLinhas(), 8);
        // Columns 7 and 8 are the variations, computed from the others in the same line, so no
        // line lets them be typed.
        QVERIFY(!g->editavel(7));
        QVERIFY(!g->editavel(8));
        QVERIFY(digita(*g, 1, 3, QStringLiteral("100")));
        QVERIFY(digita(*g, 1, 5, QStringLiteral("90")));
        // Column 7 is the amount realised less the amount foreseen: 90,00 - 100,00 = -10,00, and
        // 150,00 - 100,00 = 50,00 after the change.
        QCOMPARE(g->texto(1, 7), QStringLiteral("-10,00"));
        QVERIFY(digita(*g, 1, 5, QStringLiteral("150")));
        QCOMPARE(g->texto(1, 7), QStringLiteral("50,00"));
        QVERIFY(digita(*g, 1, 4, QStringLiteral("2,5")));
        QVERIFY(digita(*g, 1, 6, QStringLiteral("2")));
        // Column 8 comes out the other way round, column 4 less column 6: 2,50 - 2,00 = 0,50.
        QCOMPARE(g->texto(1, 8), QStringLiteral("0,50"));
        QVERIFY(digita(*g, 2, 3, QStringLiteral("40")));
        QCOMPARE(g->texto(5, 3), QStringLiteral("40,00"));
        QCOMPARE(g->texto(5, 7), QStringLiteral("-40,00"));
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores Incluidos Com Sucesso")});
        j.reset();
        auto k = Demonstrativo::abre<frmAnexo30>();
        QCOMPARE(grade(*k, "GridMeta")->texto(1, 7), QStringLiteral("50,00"));
        QCOMPARE(grade(*k, "GridMeta")->texto(1, 8), QStringLiteral("0,50"));
    }

    void anexo31PercentuaisEBlocos()
    {
        auto j = Demonstrativo::abre<frmAnexo31>();
        Grade* g1 = grade(*j, "GridMeta1");
        Grade* g2 = grade(*j, "GridMeta2");
        QVERIFY(g1 && g2);
        QCOMPARE(g1->quantidadeLinhas(), 8);
        QCOMPARE(g2->quantidadeLinhas(), 8);
        // Column 5 is a percentage between the two years before it and takes no typing.
        QVERIFY(!g1->editavel(5));
        QVERIFY(digita(*g1, 2, 3, QStringLiteral("100")));
        QVERIFY(digita(*g1, 2, 4, QStringLiteral("110")));
        // Column 5 is the second year over the first: 110,00 / 100,00 = 110,00%.
        QCOMPARE(g1->texto(2, 5), QStringLiteral("110,00"));
        QCOMPARE(g1->texto(5, 5), QStringLiteral("110,00"));
        QVERIFY(digita(*g2, 2, 3, QStringLiteral("3")));
        QVERIFY(digita(*g2, 2, 4, QStringLiteral("1")));
        // 1,00 / 3,00 = 33,33%. The first grid keeps its 110,00: the two blocks have the same
        // lines but are computed apart.
        QCOMPARE(g2->texto(2, 5), QStringLiteral("33,33"));
        QCOMPARE(g1->texto(2, 5), QStringLiteral("110,00"));
        // 200,00499...%: rounded once to two places, as the check computes it.
        QVERIFY(digita(*g1, 1, 3, QStringLiteral("1400,02")));
        QVERIFY(digita(*g1, 1, 4, QStringLiteral("2800,11")));
        QCOMPARE(g1->texto(1, 5), QStringLiteral("200,00"));
        captura(*j, QStringLiteral("frmAnexo31"));
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores Incluidos Com Sucesso")});
        j.reset();
        // Both grids of 8 lines go into the same table, which makes 16 rows.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo31Movimento WHERE BimReferencia = '201603'")),
                 16);
        // The check works the percentages out again from the stored amounts; an empty list means
        // it reached the same figures as the window.
        QCOMPARE(critica(Critica31), QStringList());
        auto k = Demonstrativo::abre<frmAnexo31>();
        QCOMPARE(grade(*k, "GridMeta2")->texto(2, 5), QStringLiteral("33,33"));
        QCOMPARE(grade(*k, "GridMeta2")->texto(5, 3), QStringLiteral("3,00"));
    }

    void anexo32TotaisGravaEReabre()
    {
        auto j = Demonstrativo::abre<frmAnexo32>();
        // Six lines of six boxes, three amounts and three percentages. The totals are not line
        // edits, so they are not in this count.
        QCOMPARE(j->findChildren<QLineEdit*>().size(), 36);
        // The year in a box's name is fixed and does not follow the exercise, which is 2016 in
        // these tests.
        Demonstrativo::digita(*j, "txt2005(1)", "1000");
        Demonstrativo::digita(*j, "txt2005(2)", "12,5");
        Demonstrativo::digita(*j, "txtporc_c(3)", "60");
        Demonstrativo::digita(*j, "txtporc_c(2)", "50");
        Demonstrativo::digita(*j, "txt2003(6)", "7");
        QCOMPARE(Demonstrativo::texto(*j, "txt2005(2)"), QStringLiteral("12,50"));
        // Total of the first group of lines: 1.000,00 + 12,50 = 1.012,50.
        QCOMPARE(Demonstrativo::texto(*j, "lbl2005a"), QStringLiteral("1.012,50"));
        // A percentage total is the plain sum of its lines.
        QCOMPARE(Demonstrativo::texto(*j, "lblpercc1"), QStringLiteral("110,00"));
        QCOMPARE(Demonstrativo::texto(*j, "lbl2003b"), QStringLiteral("7,00"));
        captura(*j, QStringLiteral("frmAnexo32"));
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores Incluidos Com Sucesso")});
        j.reset();
        // One row for each of the six typed lines. The totals have no row of their own, yet they
        // are back after the reopening below.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo32Movimento WHERE BimReferencia = '201603'")),
                 6);
        auto k = Demonstrativo::abre<frmAnexo32>();
        QCOMPARE(Demonstrativo::texto(*k, "txt2005(2)"), QStringLiteral("12,50"));
        QCOMPARE(Demonstrativo::texto(*k, "lbl2005a"), QStringLiteral("1.012,50"));
        QCOMPARE(Demonstrativo::texto(*k, "lbl2003b"), QStringLiteral("7,00"));
    }

    void anexo33SaldoGravaEReabre()
    {
        auto j = Demonstrativo::abre<frmAnexo33>();
        QVERIFY(!Demonstrativo::caixa(*j, "txt2005(1)")->isEnabled());
        QVERIFY(!Demonstrativo::caixa(*j, "txt2005(2)"));
        Demonstrativo::digita(*j, "txt2003(3)", "300");
        Demonstrativo::digita(*j, "txt2004(4)", "200");
        Demonstrativo::digita(*j, "txt2003(7)", "50");
        Demonstrativo::digita(*j, "txt2005(11)", "10");
        QCOMPARE(Demonstrativo::texto(*j, "txt2003(1)"), QStringLiteral("300,00"));
        QCOMPARE(Demonstrativo::texto(*j, "txt2003(5)"), QStringLiteral("50,00"));
        QCOMPARE(Demonstrativo::texto(*j, "txt2003(13)"), QStringLiteral("250,00"));
        // The balance carries over from year to year: 200,00 of 2004 on top of the 250,00 left by
        // 2003 gives 450,00, and 10,00 applied in 2005 brings it to 440,00.
        QCOMPARE(Demonstrativo::texto(*j, "txt2004(13)"), QStringLiteral("450,00"));
        QCOMPARE(Demonstrativo::texto(*j, "txt2005(13)"), QStringLiteral("440,00"));
        captura(*j, QStringLiteral("frmAnexo33"));
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores Incluidos Com Sucesso")});
        j.reset();
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo33Movimento WHERE BimReferencia = '201603'")),
                 13);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT v2004 / 1000000 FROM tabAnexo33Movimento WHERE campo = 2")),
                 2);
        auto k = Demonstrativo::abre<frmAnexo33>();
        QCOMPARE(Demonstrativo::texto(*k, "txt2005(13)"), QStringLiteral("440,00"));
        QCOMPARE(Demonstrativo::texto(*k, "txt2005(11)"), QStringLiteral("10,00"));
    }

    void anexo36MargensGravaEReabre()
    {
        // Rows for lines 1 to 7 only: lines 8 to 10 show zeros, written at the save.
        for (int campo = 1; campo <= 7; ++campo)
            banco().executa(
                QStringLiteral("INSERT INTO tabAnexo36Movimento VALUES ('201603', ?, ?)"),
                {campo, campo == 1 ? 50000000 : 0});
        auto j = Demonstrativo::abre<frmAnexo36>();
        // Still seven rows after the opening: the missing lines are shown as zeros but not created
        // yet.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo36Movimento WHERE BimReferencia = '201603'")),
                 7);
        QCOMPARE(Demonstrativo::texto(*j, "txtvalor(8)"), QStringLiteral("0,00"));
        QCOMPARE(Demonstrativo::texto(*j, "txtvalor(1)"), QStringLiteral("5.000,00"));
        QVERIFY(!Demonstrativo::caixa(*j, "txtvalor(4)")->isEnabled());
        Demonstrativo::digita(*j, "txtvalor(1)", "500");
        Demonstrativo::digita(*j, "txtvalor(2)", "100");
        Demonstrativo::digita(*j, "txtvalor(3)", "50");
        QCOMPARE(Demonstrativo::texto(*j, "txtvalor(4)"), QStringLiteral("350,00"));
        Demonstrativo::digita(*j, "txtvalor(5)", "20");
        QCOMPARE(Demonstrativo::texto(*j, "txtvalor(6)"), QStringLiteral("370,00"));
        Demonstrativo::digita(*j, "txtvalor(8)", "100");
        Demonstrativo::digita(*j, "txtvalor(9)", "30");
        QCOMPARE(Demonstrativo::texto(*j, "txtvalor(7)"), QStringLiteral("130,00"));
        QCOMPARE(Demonstrativo::texto(*j, "txtvalor(10)"), QStringLiteral("240,00"));
        captura(*j, QStringLiteral("frmAnexo36"));
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores Incluidos Com Sucesso")});
        j.reset();
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo36Movimento WHERE BimReferencia = '201603'")),
                 10);
        auto k = Demonstrativo::abre<frmAnexo36>();
        QCOMPARE(Demonstrativo::texto(*k, "txtvalor(10)"), QStringLiteral("240,00"));
        QCOMPARE(Demonstrativo::texto(*k, "txtvalor(9)"), QStringLiteral("30,00"));
    }

    // Three tabs: the revenue, the expenses with the contributions, the
    // projection; the years from the exercise year - 4; grey lines for every body.
    // What each box form lets through as it is typed and shows once left:
    // net equity and the margin take no minus and two decimals at most; the
    // asset sales keep a negative amount.
    void caixasFiltramAsTeclas_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("mostrada");
        QTest::newRow("32 sem sinal") << 32 << "txt2005(1)"
                                      << "-12,5"
                                      << "12,50";
        // The third decimal is dropped as it is typed, not rounded: 1,237 would round to 1,24, yet
        // 1,23 is shown. The same goes for 7,999 in Annex 36.
        QTest::newRow("32 duas casas") << 32 << "txtporc_a(1)"
                                       << "1,237"
                                       << "1,23";
        QTest::newRow("32 letras") << 32 << "txt2004(2)"
                                   << "1a2"
                                   << "12,00";
        // A comma with no digits is left as zero and not refused as an invalid amount.
        QTest::newRow("32 vírgula só") << 32 << "txt2003(3)"
                                       << ","
                                       << "0,00";
        QTest::newRow("36 sem sinal") << 36 << "txtvalor(1)"
                                      << "-300"
                                      << "300,00";
        QTest::newRow("36 duas casas") << 36 << "txtvalor(2)"
                                       << "7,999"
                                       << "7,99";
        // Annex 33 is the one of the three that lets the minus through.
        QTest::newRow("33 negativo") << 33 << "txt2003(3)"
                                     << "-300"
                                     << "-300,00";
        QTest::newRow("33 letras") << 33 << "txt2004(4)"
                                   << "2b0"
                                   << "20,00";
    }
    void caixasFiltramAsTeclas()
    {
        QFETCH(int, anexo);
        QFETCH(QString, caixa);
        QFETCH(QString, teclas);
        QFETCH(QString, mostrada);
        // JanelaCaixasMetas is the common base of the three box windows, so the typing below is
        // written once.
        std::unique_ptr<JanelaCaixasMetas> j;
        if (anexo == 32)
            j = Demonstrativo::abre<frmAnexo32>();
        else if (anexo == 33)
            j = Demonstrativo::abre<frmAnexo33>();
        else
            j = Demonstrativo::abre<frmAnexo36>();
        const QByteArray nome = caixa.toLatin1();
        // The qualifier picks the function that types into a named box; the plain digita of
        // JanelaTeste fills a grid cell.
        Demonstrativo::digita(*j, nome.constData(), teclas.toUtf8().constData());
        QCOMPARE(Demonstrativo::texto(*j, nome.constData()), mostrada);
        // Unwanted keys are dropped in silence, without a box.
        QVERIFY(textos().isEmpty());
    }

    void anexo34AbasGravaEReabre()
    {
        // A "G" body on purpose: Annex 29 shows no grey for it, but this statement does.
        m_sessao.codigoOrgao = QStringLiteral("G001");
        FixaSessao(m_sessao);
        auto j = Demonstrativo::abre<frmAnexo34>();
        auto* abas = j->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QVERIFY(abas);
        QCOMPARE(abas->count(), 3);
        QCOMPARE(abas->tabText(1), QStringLiteral("DESPESAS/APORTES"));
        Grade* g1 = grade(*j, "GridMeta1");
        Grade* g2 = grade(*j, "GridMeta2");
        Grade* g3 = grade(*j, "GridMeta3");
        QVERIFY(g1 && g2 && g3);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo34Movimento WHERE BimReferencia = '201603'")),
                 0);
        // The three grids share the numbering of one table: 30 lines of revenue are 1 to 30, 17 of
        // expenses 31 to 47 and 11 of contributions 48 to 58.
        QCOMPARE(g1->quantidadeLinhas(), 30);
        QCOMPARE(g2->quantidadeLinhas(), 17);
        QCOMPARE(g3->quantidadeLinhas(), 11);
        QCOMPARE(g1->coluna(2).titulo, QStringLiteral("RECEITA"));
        QCOMPARE(g3->coluna(2).titulo, QStringLiteral("APORTES DE RECURSOS PARA O RPPS"));
        // The first year is the exercise less 4, so 2016 gives 2012 in column 3 and 2014 in column
        // 5.
        QCOMPARE(g1->coluna(3).titulo, QStringLiteral("2012"));
        QCOMPARE(g2->coluna(5).titulo, QStringLiteral("2014"));
        QVERIFY(g1->bloqueada(3, 3));
        // The grey is compared with the caption cell (1, 2) and, on the next line, told apart from
        // the typed cell (4, 3).
        QCOMPARE(g1->estilo(3, 3).fundo, g1->estilo(1, 2).fundo);
        QVERIFY(g1->estilo(4, 3).fundo != g1->estilo(3, 3).fundo);

        QVERIFY(digita(*g1, 4, 3, QStringLiteral("100")));
        QVERIFY(digita(*g1, 5, 3, QStringLiteral("50")));
        QCOMPARE(g1->texto(3, 3), QStringLiteral("150,00"));
        QCOMPARE(g1->texto(30, 3), QStringLiteral("150,00"));
        captura(*j, QStringLiteral("frmAnexo34_receitas"));
        QVERIFY(digita(*g2, 3, 4, QStringLiteral("40")));
        QCOMPARE(g2->texto(15, 4), QStringLiteral("40,00"));
        // This result crosses the grids: column 3 has 150,00 of revenue and no expenses, since the
        // 40,00 went into column 4.
        QCOMPARE(g2->texto(16, 3), QStringLiteral("150,00"));
        QVERIFY(digita(*g3, 4, 5, QStringLiteral("7")));
        QCOMPARE(g3->texto(1, 5), QStringLiteral("7,00"));
        QCOMPARE(g3->texto(4, 5), QStringLiteral("7,00"));
        abas->setCurrentIndex(1);
        captura(*j, QStringLiteral("frmAnexo34_despesas"));

        // The projection: a + b - c as it is typed; a row with a blank is refused.
        Grade* p = grade(*j, "GridAnexo");
        QVERIFY(p);
        QCOMPARE(p->quantidadeLinhas(), 0);
        QCOMPARE(p->coluna(8).titulo, QStringLiteral("SALDO FINANCEIRO DO EXERCICIO"));
        QVERIFY(digita(*p, Grade::LinhaNova, 3, QStringLiteral("2017")));
        QVERIFY(digita(*p, Grade::LinhaNova, 4, QStringLiteral("1000")));
        QVERIFY(digita(*p, Grade::LinhaNova, 5, QStringLiteral("500")));
        QVERIFY(digita(*p, Grade::LinhaNova, 6, QStringLiteral("300")));
        // 1.000,00 + 500,00 - 300,00 = 1.200,00, shown while the row is still new and not stored.
        QCOMPARE(p->texto(Grade::LinhaNova, 7), QStringLiteral("1.200,00"));
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        // Column 8 was never filled, so the pending row is refused and the save stops there.
        QCOMPARE(textos(), QStringList{QStringLiteral("Preencha Todos os Campos.")});
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM TabAnexo34MovimentoProjecao")), 0);
        // The 150,00 typed in the first grid belongs to V2005, so any non-zero value here would
        // mean that the lines were saved despite the refused projection row.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo34Movimento WHERE V2005 <> 0")),
                 0);
        // The row is still in edit; filling the blank balance is enough for the next save to take
        // it.
        QVERIFY(digita(*p, Grade::LinhaNova, 8, QStringLiteral("50")));
        abas->setCurrentIndex(2);
        captura(*j, QStringLiteral("frmAnexo34"));
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores Incluidos Com Sucesso")});
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo34Movimento WHERE BimReferencia = '201603'")),
                 58);
        // One number checks two fields: sequence 1 gives 100.000 and the result of 1.200,00 adds
        // 1.200, hence 101.200.
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT seq * 100000 + ResultadoValor / 10000 FROM TabAnexo34MovimentoProjecao "
                "WHERE bimreferencia = '201603' AND exercicio = 2017")),
            101200);
        j.reset();

        auto k = Demonstrativo::abre<frmAnexo34>();
        QCOMPARE(k->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 0);
        QCOMPARE(grade(*k, "GridMeta1")->texto(3, 3), QStringLiteral("150,00"));
        QCOMPARE(grade(*k, "GridMeta2")->texto(16, 3), QStringLiteral("150,00"));
        QCOMPARE(grade(*k, "GridMeta3")->texto(1, 5), QStringLiteral("7,00"));
        Grade* q = grade(*k, "GridAnexo");
        QCOMPARE(q->quantidadeLinhas(), 1);
        // The result column comes back with its value on the reopened row.
        QCOMPARE(q->texto(1, 7), QStringLiteral("1.200,00"));
        q->defineLinhaAtual(1);
        // A refusal has to leave the row in the grid; the same click is then repeated with the
        // opposite answer.
        m_caixas->responde(Resposta::Nao);
        clica(*k, "cmdExcluir");
        QCOMPARE(q->quantidadeLinhas(), 1);
        m_caixas->responde(Resposta::Sim);
        clica(*k, "cmdExcluir");
        QCOMPARE(q->quantidadeLinhas(), 0);
        // The row leaves the table at the confirmation, without a click on cmdGravar.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM TabAnexo34MovimentoProjecao")), 0);
    }

    // A save that fails half-way leaves the period's rows as they were (none
    // yet) and what was typed on the screen, to be saved again.
    void anexo34GravacaoRecusadaNaoMudaNada()
    {
        auto j = Demonstrativo::abre<frmAnexo34>();
        Grade* g2 = grade(*j, "GridMeta2");
        QVERIFY(digita(*g2, 3, 3, QStringLiteral("40")));
        // campo 50 is the third line of the third grid, so a save going in order has written lines
        // of all three grids by then, and these have to be undone.
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo34Movimento WHEN NEW.campo = 50 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        // The trigger goes before the checks, so that a failed one cannot leave it behind for the
        // save that follows or for another test.
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QCOMPARE(textos().size(), 1);
        QVERIFY(textos().first().startsWith(QStringLiteral("Erro na Atualização")));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo34Movimento WHERE BimReferencia = '201603'")),
                 0);
        QCOMPARE(g2->texto(1, 3), QStringLiteral("40,00"));
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores Incluidos Com Sucesso")});
        QCOMPARE(
            conta(QStringLiteral("SELECT V2005 / 10000 FROM tabAnexo34Movimento WHERE campo = 31")),
            40);
    }

    void anexo35LinhasGravadasUmaAUma()
    {
        // The number follows the largest of the whole table; that row is never shown.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo35Movimento (ID, BimReferencia, TRIBUTO) "
                           "VALUES (7, '201602', 'Outro')"));
        auto j = Demonstrativo::abre<frmAnexo35>();
        Grade* g = grade(*j, "GridAnexo");
        QVERIFY(g);
        QCOMPARE(g->quantidadeLinhas(), 0);
        // Columns 5 to 7 are the exercise and the two years after it. In the table they are V2007
        // to V2009, fixed names that do not follow the year in the caption.
        QCOMPARE(g->coluna(5).titulo, QStringLiteral("Ren.Rec.Prevista 2016"));
        QCOMPARE(g->coluna(7).titulo, QStringLiteral("Ren.Rec.Prevista 2018"));
        // Without a sector the row is refused and nothing is stored.
        QVERIFY(digita(*g, Grade::LinhaNova, 2, QStringLiteral("IPTU")));
        QVERIFY(digita(*g, Grade::LinhaNova, 3, QStringLiteral("Isenção")));
        // Clears the earlier boxes, so that the message looked for below comes from this click.
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        QVERIFY(textos().contains(QStringLiteral("Preencha Todos os Campos.")));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo35Movimento WHERE BimReferencia = '201603'")),
                 0);
        // Typed into the same pending row, which kept its tax and its kind after the refusal.
        QVERIFY(digita(*g, Grade::LinhaNova, 4, QStringLiteral("Idosos")));
        QVERIFY(digita(*g, Grade::LinhaNova, 5, QStringLiteral("1500,5")));
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        // 7 is the largest ID, though it belongs to another period, so the new row gets 8.
        // 1.500,50 is stored as 15.005.000, and the forecast not touched as 0.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT ID FROM tabAnexo35Movimento WHERE BimReferencia = '201603' "
                     "AND SETOR = 'Idosos' AND V2007 = 15005000 AND V2009 = 0")),
                 8);
        QCOMPARE(g->quantidadeLinhas(), 1);
        captura(*j, QStringLiteral("frmAnexo35"));
        j.reset();

        auto k = Demonstrativo::abre<frmAnexo35>();
        Grade* h = grade(*k, "GridAnexo");
        QCOMPARE(h->quantidadeLinhas(), 1);
        QCOMPARE(h->texto(1, 2), QStringLiteral("IPTU"));
        QCOMPARE(h->texto(1, 5), QStringLiteral("1.500,50"));
        h->defineLinhaAtual(1);
        m_caixas->responde(Resposta::Sim);
        clica(*k, "cmdExcluir");
        QCOMPARE(h->quantidadeLinhas(), 0);
        // The row of period 201602 is what remains.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo35Movimento")), 1);
    }

    // A forecast emptied by the user is no forecast: the row is refused; the
    // tax and the compensation may stay empty.
    void anexo35PrevisaoVaziaRecusada_data()
    {
        QTest::addColumn<int>("coluna");
        QTest::addColumn<bool>("recusada");
        QTest::newRow("previsão do exercício") << 5 << true;
        QTest::newRow("previsão do ano seguinte") << 6 << true;
        QTest::newRow("previsão do terceiro ano") << 7 << true;
        // Column 8 is the compensation, the one of these four columns that may be blank.
        QTest::newRow("compensação") << 8 << false;
    }
    void anexo35PrevisaoVaziaRecusada()
    {
        QFETCH(int, coluna);
        QFETCH(bool, recusada);
        auto j = Demonstrativo::abre<frmAnexo35>();
        Grade* g = grade(*j, "GridAnexo");
        QVERIFY(g);
        // The two texts the check requires are filled in and the tax is left blank, so the emptied
        // cell is the one reason for a refusal.
        QVERIFY(digita(*g, Grade::LinhaNova, 3, QStringLiteral("Isenção")));
        QVERIFY(digita(*g, Grade::LinhaNova, 4, QStringLiteral("Idosos")));
        // An empty text is written into the cell on purpose. A forecast never touched passes as
        // zero in anexo35LinhasGravadasUmaAUma; one that was emptied does not.
        QVERIFY(digita(*g, Grade::LinhaNova, coluna, QString()));
        m_caixas->caixas.clear();
        clica(*j, "cmdGravar");
        const int gravadas = conta(QStringLiteral(
            "SELECT COUNT(*) FROM tabAnexo35Movimento WHERE BimReferencia = '201603'"));
        if (recusada) {
            QCOMPARE(textos(), QStringList{QStringLiteral("Preencha Todos os Campos.")});
            QCOMPARE(gravadas, 0);
            // The row stays in edit with what was typed.
            QVERIFY(g->emEdicao());
            QCOMPARE(g->texto(Grade::LinhaNova, 4), QStringLiteral("Idosos"));
        } else {
            // For the accepted row just the absence of the refusal is checked, whatever other box
            // the save shows.
            QVERIFY(!textos().contains(QStringLiteral("Preencha Todos os Campos.")));
            QCOMPARE(gravadas, 1);
        }
    }

    // Keys typed into the free-row registers: no apostrophe in any cell; the
    // amount cells take a point as the comma, the projection's year only digits.
    void registrosFiltramAsTeclas_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("mostrada");
        QTest::newRow("35 texto") << 35 << 3 << "D'Ávila"
                                  << "DÁvila";
        // The point of the numeric keypad stands for the decimal comma: 12.5 becomes 12,50 and not
        // 125,00.
        QTest::newRow("35 valor") << 35 << 5 << "12.5"
                                  << "12,50";
        QTest::newRow("37 texto") << 37 << 2 << "Seca's"
                                  << "Secas";
        // The minus is kept in the amounts of Annex 37; the apostrophe is dropped there as in the
        // texts.
        QTest::newRow("37 valor") << 37 << 3 << "-7'"
                                  << "-7,00";
        // The year keeps its digits and nothing else, and shows no decimals.
        QTest::newRow("34 ano") << 34 << 3 << "20a'17"
                                << "2017";
        QTest::newRow("34 valor") << 34 << 4 << "1x0.25"
                                  << "10,25";
    }
    void registrosFiltramAsTeclas()
    {
        QFETCH(int, anexo);
        QFETCH(int, coluna);
        QFETCH(QString, teclas);
        QFETCH(QString, mostrada);
        std::unique_ptr<QWidget> j;
        if (anexo == 34)
            j = Demonstrativo::abre<frmAnexo34>();
        else if (anexo == 35)
            j = Demonstrativo::abre<frmAnexo35>();
        else
            j = Demonstrativo::abre<frmAnexo37>();
        // In Annex 34 the projection is on the last tab, and its page has to be open for the cell
        // editor to take keys. A window without tabs skips this line.
        if (auto* abas = j->findChild<QTabWidget*>()) abas->setCurrentIndex(abas->count() - 1);
        Grade* g = grade(*j, "GridAnexo");
        QVERIFY(g);
        g->setCurrentIndex(indice(*g, Grade::LinhaNova, coluna));
        // F2 opens the cell editor, which is a child of the grid's viewport and exists only while
        // the cell is being edited, so it is looked up after the key.
        QTest::keyClick(g, Qt::Key_F2);
        QLineEdit* editor = g->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        // The selection makes the first key replace what the cell held instead of adding to it.
        editor->selectAll();
        QTest::keyClicks(editor, teclas);
        // Tab leaves the editor and hands its text to the row, which is when the amount takes its
        // two decimals.
        QTest::keyClick(editor, Qt::Key_Tab);
        QCOMPARE(g->texto(Grade::LinhaNova, coluna), mostrada);
    }

    void anexo37QualquerLinhaGravada()
    {
        auto j = Demonstrativo::abre<frmAnexo37>();
        Grade* g = grade(*j, "GridAnexo");
        QVERIFY(g);
        // No row check: a row with only a value is stored.
        QVERIFY(digita(*g, Grade::LinhaNova, 3, QStringLiteral("10")));
        // The click stores the pending row, so the LinhaNova used next is a second row and not the
        // same one again.
        clica(*j, "cmdGravar");
        QVERIFY(digita(*g, Grade::LinhaNova, 2, QStringLiteral("Enchentes")));
        clica(*j, "cmdGravar");
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo37Movimento WHERE BimReferencia = '201603'")),
                 2);
        // Numbering starts at 1 on an empty table, so two rows end at 2.
        QCOMPARE(conta(QStringLiteral("SELECT MAX(id) FROM tabAnexo37Movimento")), 2);
        j.reset();
        auto k = Demonstrativo::abre<frmAnexo37>();
        QCOMPARE(grade(*k, "GridAnexo")->quantidadeLinhas(), 2);
        // Rows come back in the order they were stored: the one with just an amount is first and
        // the one with just a description second.
        QCOMPARE(grade(*k, "GridAnexo")->texto(2, 2), QStringLiteral("Enchentes"));
        QCOMPARE(grade(*k, "GridAnexo")->texto(1, 3), QStringLiteral("10,00"));
    }
};

VADU_TESTE_JANELAS(TesteJanelasMetas)
#include "tst_janelasmetas.moc"
