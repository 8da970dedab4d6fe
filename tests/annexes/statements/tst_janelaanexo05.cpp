// The Annex 05 window driven through its named boxes: totals as the user
// types, the save, the reopening, the target rule and a refused save.
#include "annexes/statements/ui/RegistraJanelasDemonstrativos.h"
#include "annexes/statements/ui/frmAnexo05.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;
using namespace Demonstrativo;

// Drives the Annex 05 window, a form of named boxes whose computed boxes and labels follow each
// typed amount. Typing goes through digita and reading through texto, both by object name, and
// cmdGravar stores the whole form under the session's period. Reopening the window then shows
// whether the stored rows rebuild the same form. The tests share a database, and prepara puts the
// session back in 201603 before each test and each data row.
class TesteJanelaAnexo05 : public QObject, CorpoTeste
{
    Q_OBJECT

    qint64 linhasPeriodo()
    {
        return conta(QStringLiteral(
            "SELECT COUNT(*) FROM tabAnexo05Movimento WHERE BimReferencia = '201603'"));
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {"tabAnexo05Movimento"});
    }

    void abreDoRegistro()
    {
        RegistraJanelasDemonstrativos();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo05")));
    }

    void digitaGravaEReabre()
    {
        auto j = abre<frmAnexo05>();
        QCOMPARE(j->windowTitle(), QStringLiteral("Anexo 05 - Demonstrativo do Resultado Nominal"));
        QCOMPARE(j->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->currentIndex(), 1);
        // The first column is dated at the end of the previous year and the other at the end of
        // the session's bimester: bimester 03 closes on 30 June.
        QCOMPARE(texto(*j, "labTitulo_A"), QStringLiteral("Em 31 de Dez 2015"));
        QCOMPARE(texto(*j, "Label7"), QStringLiteral("Em 30 de Jun 2016"));
        QCOMPARE(texto(*j, "labTotal_A"), QStringLiteral("0,00"));
        QVERIFY(!caixa(*j, "txt2a")->isEnabled());
        QVERIFY(!caixa(*j, "txt20a")->isEnabled());

        // With 100 in txt3a and 150 in txt5a the net would be -50, but txt2a stops at 0,00. The
        // amount in txt6a therefore stays at the full 1.000,00 of txt1a instead of rising by 50.
        digita(*j, "txt1a", "1000");
        digita(*j, "txt3a", "100");
        digita(*j, "txt5a", "150");
        QCOMPARE(texto(*j, "txt2a"), QStringLiteral("0,00"));
        QCOMPARE(texto(*j, "txt6a"), QStringLiteral("1.000,00"));
        QCOMPARE(texto(*j, "labTotal_A"), QStringLiteral("1.000,00"));
        QCOMPARE(texto(*j, "labResultado_Nominal_2"), QStringLiteral("-1.000,00"));
        // This box does not take a negative amount: the sign is dropped and 1.234,50 remains.
        digita(*j, "txt13c", "-1.234,5");
        QCOMPARE(texto(*j, "txt13c"), QStringLiteral("1.234,50"));
        // The 50 typed here turns txt15c negative, and txt20c subtracts that: 1.234,50 - (-50,00)
        // = 1.284,50.
        digita(*j, "txt19c", "50");
        QCOMPARE(texto(*j, "txt15c"), QStringLiteral("-50,00"));
        QCOMPARE(texto(*j, "txt20c"), QStringLiteral("1.284,50"));
        // Only the characters of an amount go in.
        digita(*j, "txt7b", "12abc");
        QCOMPARE(texto(*j, "txt7b"), QStringLiteral("12,00"));
        digita(*j, "txt9c", "77,7");
        captura(*j, QStringLiteral("frmAnexo05"));

        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        // The save writes the form's full set of rows, including those of boxes left untouched.
        QCOMPARE(linhasPeriodo(), 22);
        j.reset();

        auto k = abre<frmAnexo05>();
        QCOMPARE(texto(*k, "txt1a"), QStringLiteral("1.000,00"));
        QCOMPARE(texto(*k, "txt7b"), QStringLiteral("12,00"));
        QCOMPARE(texto(*k, "txt20c"), QStringLiteral("1.284,50"));
        QCOMPARE(texto(*k, "labTotal_F"), QStringLiteral("1.284,50"));
        QCOMPARE(texto(*k, "txt9c"), QStringLiteral("77,70"));
    }

    // The target box txt9c is open in bimesters 01 and 03 and closed in 02 and 05.
    void metaPorBimestre_data()
    {
        QTest::addColumn<QString>("bim");
        QTest::addColumn<bool>("aberta");
        QTest::newRow("01") << QStringLiteral("201601") << true;
        QTest::newRow("02") << QStringLiteral("201602") << false;
        QTest::newRow("03") << QStringLiteral("201603") << true;
        QTest::newRow("05") << QStringLiteral("201605") << false;
    }
    void metaPorBimestre()
    {
        QFETCH(QString, bim);
        QFETCH(bool, aberta);
        m_sessao.periodo = Bimestre::DaChave(bim);
        FixaSessao(m_sessao);
        // The target is stored as field 22 before the window opens. The insert names no columns,
        // so its values depend on the table's column order; the last one is read back below as
        // BimAtual.
        banco().executa(QStringLiteral("INSERT INTO tabAnexo05Movimento VALUES (?, 22, 0, 0, ?)"),
                        {bim, m(5)});
        auto j = abre<frmAnexo05>();
        QCOMPARE(caixa(*j, "txt9c")->isEnabled(), aberta);
        QCOMPARE(texto(*j, "txt9c"), QStringLiteral("5,00"));
        // Saving must write the 5 back even where the box is disabled, so a closed target is not
        // lost or zeroed.
        clica(*j, "cmdGravar");
        QCOMPARE(conta(QStringLiteral("SELECT BimAtual FROM tabAnexo05Movimento WHERE "
                                      "BimReferencia = ? AND Campo = 22"),
                       {bim}),
                 Moeda::deInteiro(5).bruto());
    }

    void gravacaoRecusadaMantemValores()
    {
        auto j = abre<frmAnexo05>();
        digita(*j, "txt1b", "321");
        // Field 9 is refused while the amount typed is in txt1b. The final count of 0 shows that
        // rows written before the refused one are undone too.
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo05Movimento WHEN NEW.Campo = 9 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        clica(*j, "cmdGravar");
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QCOMPARE(m_caixas->caixas.size(), 1);
        QVERIFY(textos().first().startsWith(QStringLiteral("Erro ao Tentar Gravar os Dados")));
        QVERIFY(j->isVisible());
        QCOMPARE(texto(*j, "txt1b"), QStringLiteral("321,00"));
        QCOMPARE(linhasPeriodo(), 0);
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo05)
#include "tst_janelaanexo05.moc"
