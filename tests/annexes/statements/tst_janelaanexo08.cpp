// The Annex 08 window through its named cells: the start from Annex 01, the
// totals on leaving a cell, the realised-above-forecast check, save and reopening.
#include "annexes/statements/ui/RegistraJanelasDemonstrativos.h"
#include "annexes/statements/ui/frmAnexo08.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace JanelaTeste;
using namespace Demonstrativo;

// Types into the named boxes of a real frmAnexo08 and checks the derived boxes, the messages and
// the rows of tabAnexo08Movimento. A new window takes its first values from the Annex 01 tables;
// once the period has been saved, its own stored rows are used instead. Derived boxes are
// recalculated as each typed box is left, so the order of the digita calls matters.
class TesteJanelaAnexo08 : public QObject, CorpoTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // The revenue and expense tables are listed too, because a new window starts from their
        // sums and rows from another test would change the first values.
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo08Movimento", "tabReceitaMovimento", "tabDespesaMovimento"});
    }

    void registrada()
    {
        RegistraJanelasDemonstrativos();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo08")));
    }

    void digitaGravaEReabre()
    {
        insereReceita(QStringLiteral("201603"), "21100000", m(1000), m(400));
        auto j = abre<frmAnexo08>();
        QCOMPARE(texto(*j, "txt1a"), QStringLiteral("1.000,00"));
        // Forecast 1000 less realised 400.
        QCOMPARE(texto(*j, "txt1d"), QStringLiteral("600,00"));
        QCOMPARE(texto(*j, "lbltotal_a"), QStringLiteral("1.000,00"));
        QVERIFY(!caixa(*j, "txt5a")->isEnabled());
        QVERIFY(!caixa(*j, "txt2d")->isEnabled());

        digita(*j, "txt2a", "5.000");
        digita(*j, "txt2e", "3000,5");
        digita(*j, "txt3a", "-200"); // the minus sign does not go in
        QCOMPARE(texto(*j, "txt3a"), QStringLiteral("200,00"));
        // 5000 - 3000,50 = 1999,50, so "5.000" was taken as five thousand. 5a adds 5000 + 200,
        // less the 400...
        QCOMPARE(texto(*j, "txt2d"), QStringLiteral("1.999,50"));
        QCOMPARE(texto(*j, "txt5a"), QStringLiteral("4.800,00"));
        // Revenue less expense: 1000 - 4800 = -3800 for a, and 400 - 3000,50 = -2600,50 for c.
        QCOMPARE(texto(*j, "lbltotal_a"), QStringLiteral("-3.800,00"));
        QCOMPARE(texto(*j, "lbltotal_c"), QStringLiteral("-2.600,50"));
        captura(*j, QStringLiteral("frmAnexo08"));

        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores Gravados com Sucesso!")});
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo08Movimento WHERE BimReferencia = '201603'")),
                 6);
        j.reset();

        // The stored rows win over the Annex 01 sums from now on.
        banco().executa(
            QStringLiteral("UPDATE tabReceitaMovimento SET ValorPrevistoAtualizado = ?"), {m(9)});
        auto k = abre<frmAnexo08>();
        QCOMPARE(texto(*k, "txt1a"), QStringLiteral("1.000,00"));
        QCOMPARE(texto(*k, "txt2e"), QStringLiteral("3.000,50"));
        // The total is worked out again on opening: -3800 - (-2600,50) = -1199,50.
        QCOMPARE(texto(*k, "lbltotal_d"), QStringLiteral("-1.199,50"));
    }

    void realizadoAcimaDoAtualizado()
    {
        auto j = abre<frmAnexo08>();
        digita(*j, "txt4a", "100");
        digita(*j, "txt4c", "100,01");
        // One cent above 100 is refused and the box falls back to zero. Exactly 100 passes below,
        // so the limit is inclusive.
        QCOMPARE(textos(), QStringList{QStringLiteral(
                               "Valor no Bimestre não pode ser superior ao Atualizado.")});
        QCOMPARE(texto(*j, "txt4c"), QStringLiteral("0,00"));
        m_caixas->limpa();
        digita(*j, "txt4c", "100");
        QVERIFY(textos().isEmpty());
        // 4c does not reduce 4d, which still shows the full 100 of 4a.
        QCOMPARE(texto(*j, "txt4d"), QStringLiteral("100,00"));
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo08)
#include "tst_janelaanexo08.moc"
