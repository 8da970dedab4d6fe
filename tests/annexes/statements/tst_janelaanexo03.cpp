// The Annex 03 window driven through its named grid and buttons: month
// captions, locked group lines and total column, each typed amount stored at
// once with its group lines and line 3, the reopening, the clearing button and
// a refused store.
#include "annexes/frames/ui/GradeDemonstrativo.h"
#include "annexes/statements/ui/RegistraJanelasDemonstrativos.h"
#include "annexes/statements/ui/frmAnexo03.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"
#include "support/MensagensGravadas.h"

#include <QApplication>
#include <QTest>

using namespace JanelaTeste;

class TesteJanelaAnexo03 : public QObject, CorpoTeste
{
    Q_OBJECT

    static GradeDemonstrativo* grade(QWidget& j)
    {
        return j.findChild<GradeDemonstrativo*>(QStringLiteral("grid"));
    }
    static int linha(QWidget& j, int campo) { return grade(j)->linhaDoCampo(campo); }
    // Reads the raw stored value of a field under a column key. The key is month and year, as in
    // 062016, or PA03 and TOT03 for the two columns after the months. The result is in the units
    // of Moeda's bruto(), so expected amounts must be converted the same way.
    static qint64 guardado(const char* campo, const char* chave)
    {
        return conta(QStringLiteral(
                         "SELECT Valor FROM tabAnexo03Movimento WHERE Campo = ? AND AnoMes = ? AND "
                         "BimReferencia = '201603'"),
                     {QString::fromLatin1(campo), QString::fromLatin1(chave)});
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {"tabAnexo03Movimento"});
    }

    void abreDoRegistro()
    {
        RegistraJanelasDemonstrativos();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo03")));
    }

    void digitaGuardaEReabre()
    {
        auto j = Demonstrativo::abre<frmAnexo03>();
        QCOMPARE(j->windowTitle(),
                 QStringLiteral("Anexo 03 - Demonstrativo da Receita Corrente Líquida"));
        GradeDemonstrativo* g = grade(*j);
        QVERIFY(g);
        // The header counts sections from 0 while the grid's own calls count columns from 1.
        // Section 13, 06/2016, is therefore column 14 in the calls below, and the twelve months
        // ending with bimester 03 fill columns 3 to 14.
        QCOMPARE(g->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("07/2015"));
        QCOMPARE(g->model()->headerData(13, Qt::Horizontal).toString(), QStringLiteral("06/2016"));
        QVERIFY(g->linhaBloqueada(linha(*j, 1)));
        QVERIFY(g->linhaBloqueada(linha(*j, 3)));
        QVERIFY(!g->linhaBloqueada(linha(*j, 111)));
        QVERIFY(!g->editavel(15)); // the twelve-month total

        QVERIFY(digita(*g, linha(*j, 111), 14, QStringLiteral("100")));
        // Stored at once, with the group lines and line 3 of that month.
        QCOMPARE(guardado("111", "062016"), Moeda::deInteiro(100).bruto());
        QCOMPARE(guardado("11", "062016"), Moeda::deInteiro(100).bruto());
        QCOMPARE(guardado("3", "062016"), Moeda::deInteiro(100).bruto());
        QCOMPARE(g->texto(linha(*j, 1), 14), QStringLiteral("100,00"));
        // Esc cannot take back an amount already stored: the row shows it.
        QTest::keyClick(g, Qt::Key_Escape);
        QCOMPARE(g->texto(linha(*j, 111), 14), QStringLiteral("100,00"));
        QVERIFY(digita(*g, linha(*j, 221), 13, QStringLiteral("30,5")));
        QCOMPARE(g->texto(linha(*j, 3), 13), QStringLiteral("-30,50"));
        QVERIFY(digita(*g, linha(*j, 112), 16, QStringLiteral("1.000")));
        QCOMPARE(guardado("3", "PA03"), Moeda::deInteiro(1000).bruto());
        g->defineLinhaAtual(1);
        QCOMPARE(g->texto(linha(*j, 3), 15), QStringLiteral("69,50"));
        QCOMPARE(guardado("3", "TOT03"), Moeda::deCentavos(6950).bruto());
        captura(*j, QStringLiteral("frmAnexo03"));
        QVERIFY(textos().isEmpty());
        // The first window is destroyed before the second opens, so the amounts checked next must
        // come from the database.
        j.reset();

        auto k = Demonstrativo::abre<frmAnexo03>();
        QCOMPARE(grade(*k)->texto(linha(*k, 111), 14), QStringLiteral("100,00"));
        QCOMPARE(grade(*k)->texto(linha(*k, 3), 15), QStringLiteral("69,50"));
        QCOMPARE(grade(*k)->texto(linha(*k, 3), 16), QStringLiteral("1.000,00"));
    }

    void limpaOutraEsferaComConfirmacao()
    {
        // The same field is stored in two periods. The counts below cover both, so they tell a
        // clearing of one row from a clearing of the whole table.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor, BimReferencia) VALUES "
            "('114', '062016', 1, '201603'), ('114', '062016', 1, '201602')"));
        auto j = Demonstrativo::abre<frmAnexo03>();
        // The answer is set before the click because the confirmation is asked for while the click
        // is being handled. A refusal must leave both rows.
        m_caixas->responde(Resposta::Nao);
        clica(*j, "cmdLimpar");
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo03Movimento WHERE Campo = '114'")),
            2);
        m_caixas->responde(Resposta::Sim);
        clica(*j, "cmdLimpar");
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo03Movimento WHERE Campo = '114'")),
            1);
    }

    void gravacaoRecusadaMostraErro()
    {
        auto j = Demonstrativo::abre<frmAnexo03>();
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo03Movimento WHEN NEW.Campo = '3' "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        QVERIFY(digita(*grade(*j), linha(*j, 111), 14, QStringLiteral("100")));
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QCOMPARE(m_caixas->caixas.size(), 1);
        QVERIFY(textos().first().startsWith(QStringLiteral("Erro ao tentar Atualizar Dados.")));
        // The typed field is not kept either: the amount and its computed lines are stored
        // together or not at all.
        QCOMPARE(guardado("111", "062016"), 0);
        // The grid goes on showing the typed amount although the store was refused.
        QCOMPARE(grade(*j)->texto(linha(*j, 111), 14), QStringLiteral("100,00"));
        QVERIFY(j->isVisible());
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo03)
#include "tst_janelaanexo03.moc"
