// The Annex 02 window: the period's rows of the sphere's saved query, shown
// only, with the unpaid-commitments column in bimester 06 alone.
#include "annexes/statements/Anexo02.h"
#include "annexes/statements/ui/RegistraJanelasDemonstrativos.h"
#include "annexes/statements/ui/frmAnexo02.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QTest>

using namespace JanelaTeste;

// Checks the Annex 02 window as a read-only view of expense rows. The rows are written straight
// into tabDespFuncMovimento by insere, and a window opened afterwards must show those of the
// session's period, with codes, budget type and amounts formatted for reading. The criaCorpo call
// runs once and prepara before each test, so a test that needs another period or code sets it
// itself, before it opens the window.
class TesteJanelaAnexo02 : public QObject, CorpoTeste
{
    Q_OBJECT

    static Grade* grade(QWidget& j) { return j.findChild<Grade*>(QStringLiteral("GridDespesas")); }
    // The codes are fixed, so callers vary the period and the budget type alone. The amounts
    // differ from one another (1500, NULL and 7), which makes a swapped column show up in the grid
    // checks.
    void insere(const char* bim, const char* tipo)
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_FontedeRecursos, "
                "Codigo_tabDespFuncFuncao, Codigo_tabDespFuncSubFuncao, Codigo_TipoOrcamento, "
                "ValorDotInicial, ValorDotAtualizada, ValorRPNP) VALUES (?, '100', '12', "
                "'361', ?, ?, NULL, ?)"),
            {QString::fromLatin1(bim), QString::fromLatin1(tipo), m(1500), m(7)});
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("G001"), QStringLiteral("201603"), {"tabDespFuncMovimento"});
    }

    void abreDoRegistro()
    {
        RegistraJanelasDemonstrativos();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo02")));
    }

    // Among these rows M alone picks the municipal view; an empty sphere falls to the state one.
    void visaoDaEsfera_data()
    {
        QTest::addColumn<QString>("esfera");
        QTest::addColumn<QString>("visao");
        QTest::newRow("municipal") << "M"
                                   << "viewAnexo02Municipal";
        QTest::newRow("estadual") << "E"
                                  << "viewAnexo02Estadual";
        QTest::newRow("sem esfera") << ""
                                    << "viewAnexo02Estadual";
    }
    void visaoDaEsfera()
    {
        QFETCH(QString, esfera);
        QFETCH(QString, visao);
        QCOMPARE(Anexo02::Visao(esfera), visao);
        // Both saved queries answer the statement's columns.
        QVERIFY(banco().consulta(Anexo02::Consulta(esfera), {QStringLiteral("201603")}).eof());
    }

    void mostraAsLinhasDoPeriodo()
    {
        insere("201603", "2");
        insere("201602", "1");
        auto j = Demonstrativo::abre<frmAnexo02>();
        QCOMPARE(j->windowTitle(), QStringLiteral("Anexo 02 - Despesas por Função"));
        Grade* g = grade(*j);
        // Two rows are stored, but the one of 201602 must stay out of the grid.
        QCOMPARE(g->quantidadeLinhas(), 1);
        QCOMPARE(g->texto(1, 1), QStringLiteral("100"));
        // Function 12 and subfunction 361 are joined in one cell.
        QCOMPARE(g->texto(1, 9), QStringLiteral("12361"));
        QCOMPARE(g->texto(1, 11), QStringLiteral("2-Intra-Orçamentária"));
        QCOMPARE(g->texto(1, 12), QStringLiteral("1.500,00"));
        // The updated appropriation was inserted as NULL and reads as zero.
        QCOMPARE(g->texto(1, 13), QStringLiteral("0,00"));
        QVERIFY(g->isColumnHidden(19 - 1)); // the view counts columns from 0
        QVERIFY(!g->editavel(12));
        QVERIFY(!j->findChild<QPushButton*>(QStringLiteral("cmdGravar")));
        captura(*j, QStringLiteral("frmAnexo02"));
        QVERIFY(textos().isEmpty());
    }

    void restosAPagarNoBimestre06()
    {
        // The new period has to reach FixaSessao before the window opens, because the column's
        // visibility is checked on the freshly opened window.
        m_sessao.periodo = Bimestre(2016, 6);
        FixaSessao(m_sessao);
        insere("201606", "1");
        auto j = Demonstrativo::abre<frmAnexo02>();
        QVERIFY(!grade(*j)->isColumnHidden(19 - 1));
        QCOMPARE(grade(*j)->texto(1, 19), QStringLiteral("7,00"));
        QCOMPARE(grade(*j)->texto(1, 11), QStringLiteral("1-Orçamentária"));
    }

    void periodoSemLinhas()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {"tabDespFuncMovimento"});
        auto j = Demonstrativo::abre<frmAnexo02>();
        QCOMPARE(grade(*j)->quantidadeLinhas(), 0);
        QVERIFY(textos().isEmpty());
    }
};

// The class has Q_OBJECT inside a .cpp file, so the .moc file must be included after it.
VADU_TESTE_JANELAS(TesteJanelaAnexo02)
#include "tst_janelaanexo02.moc"
