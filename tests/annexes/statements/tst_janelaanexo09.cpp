// The Annex 09 window through its named controls: the result and balance as
// rows are typed, the row check before a row is stored, the chain of balances
// over the stored years, and the delete with its question.
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/statements/Anexo09.h"
#include "annexes/statements/ui/RegistraJanelasDemonstrativos.h"
#include "annexes/statements/ui/frmAnexo09.h"
#include "platform/ui/Formulario.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QTest>

using namespace JanelaTeste;
using Anexo09::Col;

// Types yearly rows into the grid of a real frmAnexo09 and checks the result, the running balance,
// the messages and the rows of tabAnexo09Movimento. A row's result is revenue less expense, and
// its balance adds the stored balance of the year before within the same period. Rows are stored
// by cmdGravar or by closing the window, and a row that cannot be stored keeps the window open.
// The tests count on init leaving the table empty for period 201603.
class TesteJanelaAnexo09 : public QObject, CorpoTeste
{
    Q_OBJECT

    static void linha(Grade& g, const char* ano, const char* receita, const char* despesa)
    {
        // A QVERIFY that fails here returns from this helper alone; the calling test carries on to
        // its own checks. The three calls fill one and the same new row.
        QVERIFY(digita(g, Grade::LinhaNova, int(Col::Exercicio), QString::fromLatin1(ano)));
        QVERIFY(digita(g, Grade::LinhaNova, int(Col::RecValor), QString::fromLatin1(receita)));
        QVERIFY(digita(g, Grade::LinhaNova, int(Col::DespValor), QString::fromLatin1(despesa)));
    }
    static qint64 saldo(int ano)
    {
        // The query filters by year and not by period, so a test that calls this must not have the
        // same year stored in two periods.
        return conta(
            QStringLiteral(
                "SELECT SaldoFinanceiroExercicio FROM tabAnexo09Movimento WHERE Exercicio = ?"),
            {ano});
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {"tabAnexo09Movimento"});
    }

    void registrada()
    {
        RegistraJanelasDemonstrativos();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo09")));
    }

    // Opened from the menu, inside the main window's area, at its normal size.
    void abreNoTamanhoNormal()
    {
        const QSize t = Demonstrativo::tamanhoNaAreaMdi(new frmAnexo09(SessaoAtual()));
        QCOMPARE(t, QSize(Pixels(13500), Pixels(6500)));
    }

    void digitaEncadeiaOsSaldos()
    {
        // The insert names no columns, so the values depend on the table's column order: period,
        // Seq and year come first and the balance last. The large 2015 balance sits in another
        // period and would show up in the 2016 row if the chain ignored the period.
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo09Movimento VALUES ('201602', 1, 2015, 0, 0, 0, ?)"),
            {m(99999)});
        auto j = Demonstrativo::abre<frmAnexo09>();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo"));
        // The row for new entries is not counted, and the 201602 row is not loaded.
        QCOMPARE(g->quantidadeLinhas(), 0);
        linha(*g, "2016", "2500,75", "500");
        QCOMPARE(g->texto(Grade::LinhaNova, Col::ResultadoValor), QStringLiteral("2.000,75"));
        // No 2015 in the open period: the balance is the result.
        QCOMPARE(g->texto(Grade::LinhaNova, Col::SaldoFinanceiroExercicio),
                 QStringLiteral("2.000,75"));
        clica(*j, "cmdGravar");
        // Seq starts again at 1 in this period although 201602 already holds a 1, so the numbering
        // goes by period.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT Seq FROM tabAnexo09Movimento WHERE BimReferencia = '201603'")),
                 1);
        QCOMPARE(saldo(2016), 20007500);

        linha(*g, "2017", "100", "300");
        // 100 - 300 = -200, added to the 2016 balance of 2000,75, gives 1800,75. The 2016 row had
        // to be saved first for the chain to find it.
        QCOMPARE(g->texto(Grade::LinhaNova, Col::SaldoFinanceiroExercicio),
                 QStringLiteral("1.800,75"));
        captura(*j, QStringLiteral("frmAnexo09"));
        QVERIFY(j->close()); // Sim to the question stores the row in edit
        QCOMPARE(saldo(2017), 18007500);
        // The one message is the question on closing; the earlier save that succeeded showed none.
        QCOMPARE(textos().size(), 1);

        auto k = Demonstrativo::abre<frmAnexo09>();
        auto* h = k->findChild<Grade*>(QStringLiteral("GridAnexo"));
        QCOMPARE(h->quantidadeLinhas(), 2);
        QCOMPARE(h->texto(2, Col::Exercicio), QStringLiteral("2017"));
        QCOMPARE(h->texto(2, Col::SaldoFinanceiroExercicio), QStringLiteral("1.800,75"));
        // Editing 2016 changes 2016 alone.
        QVERIFY(digita(*h, 1, int(Col::RecValor), QStringLiteral("3000")));
        clica(*k, "cmdGravar");
        // 3000 - 500 = 2500, and with no 2015 in the period the balance is the same. The 2017 row
        // keeps the 1800,75 it was stored with, which still rests on the old 2016 value.
        QCOMPARE(saldo(2016), 25000000);
        QCOMPARE(saldo(2017), 18007500);
    }

    void linhaIncompletaFicaComoDigitada()
    {
        auto j = Demonstrativo::abre<frmAnexo09>();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo"));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::Exercicio), QStringLiteral("2016")));
        clica(*j, "cmdGravar");
        // One box lists all the gaps at once. The result and the balance are among them because
        // they stay empty until revenue and expense are typed.
        QCOMPARE(textos(),
                 QStringList{QStringLiteral(
                     " Informe as Receitas Previdenciarias;  Informe as Despesas Previdenciarias;  "
                     "Informe o "
                     "Resultado Previdenciário;  Informe o Saldo Financeiro doe Exercício; ")});
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo09Movimento")), 0);
        QVERIFY(g->emEdicao());
        QCOMPARE(g->texto(Grade::LinhaNova, Col::Exercicio), QStringLiteral("2016"));
        // The window does not go while its row cannot be stored.
        QVERIFY(!j->close());
        QVERIFY(j->isVisible());
    }

    void teclasDosValores()
    {
        auto j = Demonstrativo::abre<frmAnexo09>();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo"));
        g->setCurrentIndex(indice(*g, Grade::LinhaNova, int(Col::RecValor)));
        QTest::keyClick(g, Qt::Key_F2);
        QLineEdit* editor = g->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        // The letter and the apostrophe are dropped, and the typed point becomes the decimal
        // comma. Thousands points appear only once the cell is committed.
        QTest::keyClicks(editor, QStringLiteral("2x5'00.75"));
        QCOMPARE(editor->text(), QStringLiteral("2500,75"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Qt's item delegates let the editor handle Return first and commit through the event
        // loop, so the check retries until the cell has its value.
        QTRY_COMPARE(g->texto(Grade::LinhaNova, Col::RecValor), QStringLiteral("2.500,75"));
    }

    void excluiComPergunta()
    {
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo09Movimento VALUES ('201603', 1, 2016, 0, 0, 0, 0)"));
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo09Movimento VALUES ('201603', 2, 2017, 0, 0, 0, 0)"));
        auto j = Demonstrativo::abre<frmAnexo09>();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo"));
        g->defineLinhaAtual(2);
        m_caixas->responde(Resposta::Nao);
        clica(*j, "cmdExcluir");
        QCOMPARE(m_caixas->ultima().texto, QStringLiteral("Confirma a Exclusão da Linha ?"));
        QCOMPARE(m_caixas->ultima().titulo, QStringLiteral("Atenção"));
        QCOMPARE(g->quantidadeLinhas(), 2);
        m_caixas->responde(Resposta::Sim);
        clica(*j, "cmdExcluir");
        QCOMPARE(g->quantidadeLinhas(), 1);
        QCOMPARE(conta(QStringLiteral("SELECT Exercicio FROM tabAnexo09Movimento")), 2016);
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo09)
#include "tst_janelaanexo09.moc"
