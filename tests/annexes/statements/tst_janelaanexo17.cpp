// The two Annex 17 windows through their named boxes: the columns of each form,
// totals on leaving a box, the revenue locked where Annex 03 gives it, save and
// reopening.
#include "annexes/statements/ui/RegistraJanelasDemonstrativos.h"
#include "annexes/statements/ui/frmAnexo17.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;
using namespace Demonstrativo;

// Opens the two forms of frmAnexo17 over a prepared session, types into boxes found by object name
// and compares what the boxes and the database then hold. Annex 03 rows go in before the window
// opens, since the locked revenue box is filled from them. Computed boxes are read after each
// typed box is left, then cmdGravar is clicked and the table counted. The session is shared
// between the methods, so a test that needs another period has to set it before it opens a window.
class TesteJanelaAnexo17 : public QObject, CorpoTeste
{
    Q_OBJECT

    static std::unique_ptr<frmAnexo17> abreForma(Anexo17::Forma forma)
    {
        // The session is read here, at construction: a change of period made after this call would
        // not be the one handed to the window.
        auto j = std::make_unique<frmAnexo17>(SessaoAtual(), forma);
        j->show();
        return j;
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // These tables have to be empty when a test starts: gravacaoRecusadaMantemAsLinhas counts
        // the whole of tabAnexo17Movimento and expects 1, while another test saves 18 rows there.
        prepara(QStringLiteral("P001"), QStringLiteral("201602"),
                {"tabAnexo17Movimento", "tabAnexo03Movimento"});
    }

    void registradas()
    {
        RegistraJanelasDemonstrativos();
        // One class is registered under two names, one for each value of Anexo17::Forma, so both
        // have to be looked up.
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo17")));
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo17mn")));
    }

    void geralDigitaGravaEReabre()
    {
        // The TOT02 row belongs to period 201602, the one init opens. It has to exist before
        // abreForma, because the checks below expect the revenue as soon as the window shows.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo03Movimento (BimReferencia, Campo, AnoMes, Valor) "
                           "VALUES ('201602', '3', 'TOT02', ?)"),
            {m(1000000)});
        auto j = abreForma(Anexo17::Forma::Geral);
        QCOMPARE(j->objectName(), QStringLiteral("frmAnexo17"));
        QCOMPARE(
            j->windowTitle(),
            QStringLiteral("Anexo 17 - Demonstrativo das Garantias e Contragarantias de Valores"));
        QCOMPARE(j->findChild<QLabel*>(QStringLiteral("Label12"))->text(),
                 QStringLiteral("SALDO DO EXERCÍCIO DE 2016"));
        QCOMPARE(j->findChild<QLabel*>(QStringLiteral("Label28"))->text(),
                 QStringLiteral("SALDO DO EXERCÍCIO DE 2016"));
        QVERIFY(caixa(*j, "txt1d2"));
        QVERIFY(caixa(*j, "txt2d18"));
        // Column b takes the revenue from Annex 03 and is locked; column c has no such row for its
        // period, so its box stays open to typing.
        QCOMPARE(texto(*j, "txt1b8"), QStringLiteral("1.000.000,00"));
        QVERIFY(!caixa(*j, "txt1b8")->isEnabled());
        QVERIFY(caixa(*j, "txt1c8")->isEnabled());
        QVERIFY(!caixa(*j, "txt1a1")->isEnabled());
        QCOMPARE(texto(*j, "txt1a9"), QStringLiteral("0"));
        QCOMPARE(texto(*j, "txt1b10"), QStringLiteral("220.000,00"));

        digita(*j, "txt1b2", "2500,5");
        QCOMPARE(texto(*j, "txt1b2"), QStringLiteral("2.500,50"));
        QCOMPARE(texto(*j, "txt1b1"), QStringLiteral("2.500,50"));
        QCOMPARE(texto(*j, "txt1b7"), QStringLiteral("2.500,50"));
        QCOMPARE(texto(*j, "txt1b9"), QStringLiteral("0,25"));
        digita(*j, "txt1b5", "247499,5");
        QCOMPARE(texto(*j, "txt1b9"), QStringLiteral("25,00"));
        QCOMPARE(texto(*j, "txt1b11"), QStringLiteral("198.000,00"));
        digita(*j, "txt1a3", "-1x2,345"); // no minus, no letter, no third decimal
        QCOMPARE(texto(*j, "txt1a3"), QStringLiteral("12,34"));
        j->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        digita(*j, "txt2d17", "9");
        QCOMPARE(texto(*j, "txt2d18"), QStringLiteral("9,00"));
        captura(*j, QStringLiteral("frmAnexo17"));

        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        // The save writes a row for each of the 18 lines, computed and untouched ones included,
        // not just the lines typed above.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo17Movimento WHERE BimReferencia = '201602'")),
                 18);
        QCOMPARE(
            conta(QStringLiteral("SELECT AteQuadri1 FROM tabAnexo17Movimento WHERE Campo = 7")),
            250000 * 10000LL);
        // The first window is destroyed before the second opens, so what the second shows has to
        // come from the database.
        j.reset();

        auto k = abreForma(Anexo17::Forma::Geral);
        QCOMPARE(texto(*k, "txt1b7"), QStringLiteral("250.000,00"));
        QCOMPARE(texto(*k, "txt1a3"), QStringLiteral("12,34"));
        QCOMPARE(texto(*k, "txt2d18"), QStringLiteral("9,00"));
    }

    void doisPeriodosSemTerceiraColuna()
    {
        // m_sessao is the test's own copy; FixaSessao has to follow the change and come before
        // abreForma, which reads SessaoAtual.
        m_sessao.periodo = Bimestre(2016, 3);
        FixaSessao(m_sessao);
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo03Movimento (BimReferencia, Campo, AnoMes, Valor) "
                           "VALUES ('201603', '3', 'TOT03', ?)"),
            {m(500)});
        auto j = abreForma(Anexo17::Forma::DoisPeriodos);
        QCOMPARE(j->objectName(), QStringLiteral("frmAnexo17mn"));
        QCOMPARE(j->windowTitle(), QStringLiteral("Anexo 17"));
        QVERIFY(!caixa(*j, "txt1d2"));
        QVERIFY(caixa(*j, "txt2c18"));
        QCOMPARE(texto(*j, "txt1b8"), QStringLiteral("500,00"));
        QVERIFY(!caixa(*j, "txt1b8")->isEnabled());
        QVERIFY(caixa(*j, "txt1c8")->isEnabled());
        digita(*j, "txt1c8", "100");
        digita(*j, "txt1c6", "5");
        QCOMPARE(texto(*j, "txt1c9"), QStringLiteral("5,00"));
        clica(*j, "cmdGravar");
        // This form has no third column, and its 18 rows hold NULL there rather than zero.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo17Movimento WHERE BimReferencia = '201603' "
                     "AND AteQuadri3 IS NULL")),
                 18);
    }

    void gravacaoRecusadaMantemAsLinhas()
    {
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo17Movimento (BimReferencia, Campo, SaldoAnterior) "
                           "VALUES ('201602', 2, 10000)"));
        auto j = abreForma(Anexo17::Forma::Geral);
        digita(*j, "txt1a3", "5");
        // The refusal strikes one line in the middle of the save, so lines written before it have
        // to be undone as well.
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo17Movimento WHEN NEW.Campo = 9 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        clica(*j, "cmdGravar");
        // Dropped ahead of the checks: a failed QVERIFY or QCOMPARE returns from the method at
        // once and would leave the trigger on the table.
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QVERIFY(!textos().isEmpty());
        QVERIFY(textos().first() != QStringLiteral("Valores gravados com sucesso!"));
        QCOMPARE(texto(*j, "txt1a3"), QStringLiteral("5,00"));
        // The one row is that inserted at the start: the failed save neither removed it nor added
        // others.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo17Movimento")), 1);
    }
};

// The class is declared in a .cpp, so its moc output is included right after this line; without it
// the program would not link.
VADU_TESTE_JANELAS(TesteJanelaAnexo17)
#include "tst_janelaanexo17.moc"
