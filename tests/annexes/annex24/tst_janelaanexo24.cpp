// The Annex 24 window through its named boxes: five tabs, the limits following
// the inhabitants' band as the boxes are left, the save in place and a new
// opening with the same values, the refusal of a zero spending limit and the
// question before typed values are dropped.
#include "annexes/annex24/ui/RegistraJanelasAnexo24.h"
#include "annexes/annex24/ui/frmAnexo24.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;
using namespace Demonstrativo;

// The boxes are reached by object name, so renaming one in the window breaks these tests. Expected
// limits come from the band table in the database, and amounts are compared as formatted text,
// with a point for thousands and a comma for decimals.
class TesteJanelaAnexo24 : public QObject, CorpoTeste
{
    Q_OBJECT

    static QStringList limites(QWidget& j, const char* codigo)
    {
        // The three names differ by the limit's code alone: DG gives lbDG_Limite_Legal_Perc,
        // lbDG_Limite_Legal and txtDG_Limite_Atingido_Perc. The result keeps that order: legal
        // percentage, limit value, percentage reached.
        const QString c = QString::fromLatin1(codigo);
        QStringList r;
        for (const QString& n :
             {QStringLiteral("lb%1_Limite_Legal_Perc"), QStringLiteral("lb%1_Limite_Legal"),
              QStringLiteral("txt%1_Limite_Atingido_Perc")})
            r << texto(j, n.arg(c).toLatin1().constData());
        return r;
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // Emptying the table first lets a test open the window on a period without a row and count
        // rows from zero.
        prepara(QStringLiteral("C001"), QStringLiteral("201604"), {"tabAnexo24Movimento"});
    }

    void registrada()
    {
        // Registration has to come before the lookup, which finds a window by its name.
        RegistraJanelasAnexo24();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo24")));
    }

    void digitaGravaEReabre()
    {
        auto j = abre<frmAnexo24>();
        QCOMPARE(j->windowTitle(), QStringLiteral("Anexo 24 - Despesas do Poder Legislativo"));
        auto* abas = j->findChild<QTabWidget*>(QStringLiteral("Tab19"));
        QVERIFY(abas);
        QCOMPARE(abas->count(), 5);
        QCOMPARE(abas->currentIndex(), 0);
        QCOMPARE(abas->tabText(0), QStringLiteral("1 - Remuneração Individual dos Vereadores"));
        QCOMPARE(abas->tabText(4), QStringLiteral("5 - Despesas Total com Pessoal"));
        // A period without its row: empty boxes, nothing computed.
        QCOMPARE(texto(*j, "txtNumero_Habitantes"), QString());
        QCOMPARE(texto(*j, "txtReceitas_Efetivas"), QString());
        // Before any calculation the percentages are a bare 0; once calculated, even a zero
        // carries its sign, as in 0,00%.
        QCOMPARE(limites(*j, "DG"), (QStringList{"0", "0,00", "0"}));

        digita(*j, "txtNumero_Habitantes", "250000");
        QCOMPARE(texto(*j, "txtNumero_Habitantes"), QStringLiteral("250.000"));
        // 250.000 inhabitants fall in the band from 100.001 to 300.000, hence 7%. The limit value
        // stays at 0,00 because there are no receipts yet to take it from.
        QCOMPARE(limites(*j, "DG"), (QStringList{"7%", "0,00", "0,00%"}));
        QCOMPARE(limites(*j, "DP"), (QStringList{"70%", "0,00", "0,00%"}));
        QCOMPARE(limites(*j, "RTV").value(0), QStringLiteral("5%"));
        QCOMPARE(limites(*j, "DTP").value(0), QStringLiteral("6%"));
        // The keys go straight to the box and the text is read without leaving it, so the
        // thousands mark has to appear during typing.
        QTest::keyClicks(caixa(*j, "txtNumero_Vereadores"), QStringLiteral("1234"));
        QCOMPARE(texto(*j, "txtNumero_Vereadores"), QStringLiteral("1.234"));
        caixa(*j, "txtNumero_Vereadores")->selectAll();
        QTest::keyClick(caixa(*j, "txtNumero_Vereadores"), Qt::Key_Backspace);
        // An emptied count shows 0, and the digits typed next must replace that zero: 13, not 013
        // or 130.
        QCOMPARE(texto(*j, "txtNumero_Vereadores"), QStringLiteral("0"));
        QTest::keyClicks(caixa(*j, "txtNumero_Vereadores"), QStringLiteral("13"));
        QCOMPARE(texto(*j, "txtNumero_Vereadores"), QStringLiteral("13"));
        digita(*j, "txtRemun_Vereadores", "7500,5");
        QCOMPARE(texto(*j, "txtRemun_Vereadores"), QStringLiteral("7.500,50"));
        j->findChild<QPlainTextEdit*>(QStringLiteral("txtAto_Normativo"))
            ->insertPlainText(QStringLiteral("Resolução 3/2016"));

        abas->setCurrentIndex(1);
        digita(*j, "txtReceitas_Efetivas", "3000");
        digita(*j, "txtDespesas_Legislativo", "1000");
        QCOMPARE(texto(*j, "txtReceitas_Efetivas"), QStringLiteral("3.000,00"));
        // 7% of 3.000,00 is 210,00, and 1.000,00 spent out of 3.000,00 is 33,33%.
        QCOMPARE(limites(*j, "DG"), (QStringList{"7%", "210,00", "33,33%"}));
        abas->setCurrentIndex(2);
        digita(*j, "txtReceita_Legislativo", "3000");
        digita(*j, "txtDespesas_Folha_Pagto", "2000");
        // 70% of 3.000,00 is 2.100,00; two thirds are rounded up to 66,67%.
        QCOMPARE(limites(*j, "DP"), (QStringList{"70%", "2.100,00", "66,67%"}));
        captura(*j, QStringLiteral("frmAnexo24_pessoal"));

        // Another band: the spending limit follows at once.
        abas->setCurrentIndex(0);
        digita(*j, "txtNumero_Habitantes", "100000");
        // 100.000 is the last count of the 8% band, and 8% of 3.000,00 is 240,00. The percentage
        // reached stays at 33,33% because it depends on the amounts and not on the band.
        QCOMPARE(limites(*j, "DG"), (QStringList{"8%", "240,00", "33,33%"}));
        captura(*j, QStringLiteral("frmAnexo24"));

        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Registro gravado com sucesso!")});
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo24Movimento")), 1);
        // The column holds the raw integer of the amount, so the expected value is converted with
        // bruto() instead of being written as 240.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT DG_Limite_Legal FROM tabAnexo24Movimento WHERE BimReferencia = "
                     "'201604'")),
                 Moeda::deInteiro(240).bruto());
        // The first window is destroyed before another is opened, so that what the second shows
        // comes from the stored row and not from boxes still alive.
        j.reset();

        auto k = abre<frmAnexo24>();
        QCOMPARE(texto(*k, "txtNumero_Habitantes"), QStringLiteral("100.000"));
        QCOMPARE(texto(*k, "txtNumero_Vereadores"), QStringLiteral("13"));
        QCOMPARE(texto(*k, "txtRemun_Vereadores"), QStringLiteral("7.500,50"));
        QCOMPARE(k->findChild<QPlainTextEdit*>(QStringLiteral("txtAto_Normativo"))->toPlainText(),
                 QStringLiteral("Resolução 3/2016"));
        QCOMPARE(texto(*k, "txtReceitas_Efetivas"), QStringLiteral("3.000,00"));
        QCOMPARE(texto(*k, "txtDespesas_Folha_Pagto"), QStringLiteral("2.000,00"));
        QCOMPARE(limites(*k, "DG"), (QStringList{"8%", "240,00", "33,33%"}));
        QCOMPARE(limites(*k, "DP"), (QStringList{"70%", "2.100,00", "66,67%"}));
        QCOMPARE(limites(*k, "RTV"), (QStringList{"5%", "0,00", "0,00%"}));

        // Saved again: the same row, in place.
        digita(*k, "txtDespesas_Pessoal", "10");
        clica(*k, "cmdGravar");
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo24Movimento")), 1);
        // Numero_Vereadores was not touched in this window, so the 13 shows that a save writes
        // back what was read along with what was typed.
        QCOMPARE(conta(QStringLiteral("SELECT Numero_Vereadores FROM tabAnexo24Movimento")), 13);
    }

    // A row stored by an import while the window is open is read, not overwritten.
    void importacaoComJanelaAberta()
    {
        auto j = abre<frmAnexo24>();
        digita(*j, "txtNumero_Habitantes", "5000");
        digita(*j, "txtReceitas_Efetivas", "1000");
        // The row must exist before the import is imitated, since the update below changes a
        // stored row and would otherwise find none.
        QVERIFY(j->Gravar());
        banco().executa(QStringLiteral("UPDATE tabAnexo24Movimento SET Numero_Habitantes = 700000, "
                                       "DG_Limite_Legal = ?"),
                        {m(50)});
        // This edit is made on values that are now out of date. The save has to notice the change
        // in the database, refuse, and load the stored row into the boxes.
        digita(*j, "txtDespesas_Legislativo", "10");
        QVERIFY(!j->Gravar());
        QVERIFY(textos().last().contains(QStringLiteral("alterados fora desta janela")));
        QCOMPARE(texto(*j, "txtNumero_Habitantes"), QStringLiteral("700.000"));
        // The stored limit as the import left it; the band is the inhabitants'.
        QCOMPARE(limites(*j, "DG"), (QStringList{"5%", "50,00", "0,00%"}));
        // The typed 10 is lost with the reload and did not reach the database. Had it stayed, the
        // percentage reached above would be 1,00% of the 1.000,00 received, not 0,00%.
        QCOMPARE(conta(QStringLiteral("SELECT Despesas_Legislativo FROM tabAnexo24Movimento")), 0);
    }

    // A period without a spending limit is not saved; typed values are asked about.
    void recusaEPergunta()
    {
        auto j = abre<frmAnexo24>();
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral(
                               "Valor do Limite Legal em Despesas Gerais está zerado!")});
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo24Movimento")), 0);
        // No band below one inhabitant.
        digita(*j, "txtNumero_Habitantes", "abc0");
        // The letters are dropped while the digit stays, which leaves a count of zero.
        QCOMPARE(texto(*j, "txtNumero_Habitantes"), QStringLiteral("0"));
        digita(*j, "txtReceitas_Efetivas", "5000");
        QCOMPARE(limites(*j, "DG"), (QStringList{"0%", "0,00", "0,00%"}));
        // The answer is set before close() because the question is asked during that call.
        // Cancelling keeps the window open with its values, so the same window can be closed again
        // below.
        m_caixas->responde(Resposta::Cancelar);
        QVERIFY(!j->close());
        QVERIFY(textos().last().contains(
            QStringLiteral("Deseja gravar as alterações antes de fechar?")));
        // Answering no closes the window without saving, and the count after it confirms that no
        // row was written.
        m_caixas->responde(Resposta::Nao);
        QVERIFY(j->close());
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo24Movimento")), 0);
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo24)
#include "tst_janelaanexo24.moc"
