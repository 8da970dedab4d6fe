// The Annex 10 window through its named boxes: the Annex 01 sums at the start,
// totals on leaving a box, the filter of typed keys, save and reopening.
#include "annexes/statements/ui/RegistraJanelasDemonstrativos.h"
#include "annexes/statements/ui/frmAnexo10.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;
using namespace Demonstrativo;

// Types into the named boxes on the three tabs of a real frmAnexo10 and checks the derived boxes,
// the messages and the rows of tabAnexo10Movimento. Values flow from the Annex 01 tables and the
// typed boxes into the totals and on to the balance on the last tab. A save writes the whole
// period or nothing, and a later window starts from the stored rows.
class TesteJanelaAnexo10 : public QObject, CorpoTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo10Movimento", "tabReceitaMovimento", "tabDespesaMovimento"});
    }

    void registrada()
    {
        RegistraJanelasDemonstrativos();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo10")));
    }

    void digitaGravaEReabre()
    {
        insereReceita(QStringLiteral("201603"), "22100000", m(2000), m(1000));
        auto j = abre<frmAnexo10>();
        auto* abas = j->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QCOMPARE(abas->currentIndex(), 0);
        QCOMPARE(abas->tabText(2), QStringLiteral("Saldo"));
        QCOMPARE(texto(*j, "txt1a2"), QStringLiteral("2.000,00"));
        QCOMPARE(texto(*j, "txt1c1"), QStringLiteral("1.000,00"));
        // These three boxes are calculated, so they must not accept typing.
        QVERIFY(!caixa(*j, "txt1a1")->isEnabled());
        QVERIFY(!caixa(*j, "txt2g6")->isEnabled());
        QVERIFY(!caixa(*j, "txt3b12")->isEnabled());

        // The boxes typed next are on this tab, and Qt gives no keyboard focus to a widget on a
        // hidden one.
        abas->setCurrentIndex(1);
        digita(*j, "txt2a6", "15");
        QCOMPARE(texto(*j, "txt2a6"), QStringLiteral("15,00"));
        QCOMPARE(texto(*j, "txt2a4"), QStringLiteral("15,00"));
        QCOMPARE(texto(*j, "txt2g5"), QStringLiteral("15,00"));
        digita(*j, "txt2d6", "300");
        digita(*j, "txt2f6", "-1x00"); // neither the minus sign nor letters go in
        QCOMPARE(texto(*j, "txt2f6"), QStringLiteral("100,00"));
        digita(*j, "txt2b7", "1,234"); // no third decimal
        QCOMPARE(texto(*j, "txt2b7"), QStringLiteral("1,23"));
        // 15 - 300 - 100 = -385. The 1,23 typed in 2b7 does not enter this balance.
        QCOMPARE(texto(*j, "txt2g4"), QStringLiteral("-385,00"));
        abas->setCurrentIndex(2);
        digita(*j, "txt3a12", "200");
        // 1000 received less the 300 and 100 typed on the second tab gives 600; the 200 typed here
        // brings 3c12 to 800.
        QCOMPARE(texto(*j, "txt3b12"), QStringLiteral("600,00"));
        QCOMPARE(texto(*j, "txt3c12"), QStringLiteral("800,00"));
        captura(*j, QStringLiteral("frmAnexo10"));

        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo10Movimento WHERE BimReferencia = '201603'")),
                 12);
        j.reset();

        // With the revenue rows gone, 2.000,00 can only come from what was saved.
        banco().executa(QStringLiteral("DELETE FROM tabReceitaMovimento"));
        auto k = abre<frmAnexo10>();
        QCOMPARE(texto(*k, "txt1a2"), QStringLiteral("2.000,00"));
        QCOMPARE(texto(*k, "txt2f6"), QStringLiteral("100,00"));
        QCOMPARE(texto(*k, "txt3c12"), QStringLiteral("800,00"));
    }

    void gravacaoRecusadaMantemValores()
    {
        auto j = abre<frmAnexo10>();
        digita(*j, "txt1b3", "5");
        // The trigger lets other fields through and aborts at field 4. RAISE(ABORT) undoes only
        // the failing statement, so rows inserted earlier would remain unless the save takes them
        // back itself.
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo10Movimento WHEN NEW.Campo = 4 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        clica(*j, "cmdGravar");
        // Dropped before the checks, because a failing QVERIFY returns at once and would leave the
        // trigger in place for later tests.
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QVERIFY(textos().first().startsWith(QStringLiteral("Erro ao Tentar Gravar Dados")));
        QCOMPARE(texto(*j, "txt1b3"), QStringLiteral("5,00"));
        // No row at all may remain, while the typed 5,00 stays in its box for another try.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo10Movimento")), 0);
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo10)
#include "tst_janelaanexo10.moc"
