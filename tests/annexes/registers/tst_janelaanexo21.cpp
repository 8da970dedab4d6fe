// The Annex 21 window through its named controls: a transfer typed, checked and
// written at once, its amendment and execution on their tabs with the balance,
// the transfer kept while they hang on it, and one of an earlier bimester
// refused on change.
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/registers/Anexo21.h"
#include "annexes/registers/ui/frmAnexo21.h"
#include "shell/ModelosRelatorio.h"
#include "shell/Sessao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;
using Anexo21::ColA;
using Anexo21::ColE;
using Anexo21::ColT;

// The tests type into the grids and press the named buttons, then look at both the cells and the
// tables. The three tabs depend on each other: amendments and executions belong to the transfer
// chosen in the first grid, so a test picks its row there before it changes tab.
class TesteJanelaAnexo21 : public QObject, CorpoTeste
{
    Q_OBJECT

    static qint64 n(const char* tabela)
    {
        // A table name cannot be bound as a parameter, so it is put into the text. It is meant for
        // the literal names used in this class.
        return conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela)));
    }

    // A complete transfer of the bimester, stored as the window would, with its signature date.
    static void transferencia(const char* bimestre, const QVariant& assinatura = {})
    {
        // The id is fixed at 7, so a test can store only one such transfer. The default
        // `assinatura` is an empty variant, which leaves the date null. A text is stored as given,
        // which is how `dataGuardadaComoTexto` gets a date that does not exist into the table.
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo21Movimento (idMovimento, BimReferencia, NumeroProcesso, "
                "CNPJRecebedor, NomeRecebedor, Objeto, FonteRecurso01, ValorFonte01, "
                "InicioVigencia, "
                "TerminoVigencia, DataAssinatura) VALUES (7, ?, 'PR-0', '11222333000181', 'X', "
                "'Y', "
                "'100', 10000, '2016-01-01 00:00:00', '2016-12-31 00:00:00', ?)"),
            {QString::fromLatin1(bimestre), assinatura});
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo21Movimento", "tabAnexo21Aditivos", "tabAnexo21Execucao"});
    }

    void transferenciaAditivoExecucao()
    {
        auto j = std::make_unique<frmAnexo21>(SessaoAtual());
        j->show();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo21"));
        auto* abas = j->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        // What is typed gathers in the new row, and nothing reaches the table before `cmdGravar`.
        // The same row is carried through the refused save below.
        QVERIFY(digita(*g, Grade::LinhaNova, int(ColT::Processo), QStringLiteral("PR-1")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(ColT::Cnpj), QStringLiteral("11222333000181")));
        // The cell shows the number with its punctuation, while the table must receive the
        // fourteen digits alone, as checked after the save.
        QCOMPARE(g->valor(int(ColT::Cnpj)).toString(), QStringLiteral("11.222.333/0001-81"));
        QVERIFY(digita(*g, Grade::LinhaNova, int(ColT::Nome), QStringLiteral("ENTIDADE")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(ColT::Objeto), QStringLiteral("OBRA")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(ColT::Fonte1), QStringLiteral("100")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(ColT::Valor1), QStringLiteral("1000")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(ColT::Valor2), QStringLiteral("250,50")));
        // The total follows the amounts while the row is still being typed: 1000 + 250.50 =
        // 1250.50.
        QCOMPARE(g->texto(Grade::LinhaNova, int(ColT::Total)), QStringLiteral("1.250,50"));
        QVERIFY(digita(*g, Grade::LinhaNova, int(ColT::Inicio), QStringLiteral("01/01/2016")));
        // The end date is left out on purpose. The notice has its heading and then one item for
        // each fault, each ended by a carriage return, so a single item here also shows that the
        // other fields were accepted.
        clica(*j, "cmdGravar");
        QCOMPARE(textos(),
                 QStringList{QStringLiteral("Por favor, Informe corretamente: ") + QChar(13) +
                             QStringLiteral("*Data de Término da Vigência.") + QChar(13)});
        QCOMPARE(n("tabAnexo21Movimento"), 0);
        // Only the missing date is typed, so the second save passes only if the refused one kept
        // the rest of the row.
        QVERIFY(digita(*g, Grade::LinhaNova, int(ColT::Termino), QStringLiteral("31/12/2016")));
        clica(*j, "cmdGravar");
        QCOMPARE(n("tabAnexo21Movimento"), 1);
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT CNPJRecebedor FROM tabAnexo21Movimento"))
                     .toString(),
                 QStringLiteral("11222333000181"));

        // The transfer must be the current row before the tab changes. The label on the second tab
        // shows which one was taken, and the amendment is stored under it.
        QVERIFY(g->defineLinhaAtual(1));
        abas->setCurrentIndex(1);
        QCOMPARE(j->findChild<QLabel*>(QStringLiteral("lblProcesso"))->text(),
                 QStringLiteral("Processo: PR-1 Recebedor: ENTIDADE"));
        auto* a = j->findChild<Grade*>(QStringLiteral("GridAditivos"));
        QVERIFY(digita(*a, Grade::LinhaNova, int(ColA::Termo), QStringLiteral("T-1")));
        QVERIFY(digita(*a, Grade::LinhaNova, int(ColA::Objetivo), QStringLiteral("PRAZO")));
        QVERIFY(digita(*a, Grade::LinhaNova, int(ColA::Valor), QStringLiteral("10")));
        QVERIFY(digita(*a, Grade::LinhaNova, int(ColA::Inicio), QStringLiteral("01/02/2016")));
        QVERIFY(digita(*a, Grade::LinhaNova, int(ColA::Termino), QStringLiteral("01/03/2016")));
        clica(*j, "cmdGravar");
        QCOMPARE(n("tabAnexo21Aditivos"), 1);

        abas->setCurrentIndex(2);
        auto* e = j->findChild<Grade*>(QStringLiteral("GridExecucao"));
        QVERIFY(digita(*e, Grade::LinhaNova, int(ColE::DataEntrega), QStringLiteral("05/02/2016")));
        QVERIFY(digita(*e, Grade::LinhaNova, int(ColE::Repasse), QStringLiteral("1000")));
        QVERIFY(digita(*e, Grade::LinhaNova, int(ColE::Receita), QStringLiteral("20")));
        QVERIFY(digita(*e, Grade::LinhaNova, int(ColE::Executado), QStringLiteral("800")));
        // The balance is the transfer plus the revenue less what was spent: 1000 + 20 - 800 = 220.
        QCOMPARE(e->texto(Grade::LinhaNova, int(ColE::Saldo)), QStringLiteral("220,00"));
        clica(*j, "cmdGravar");
        // Reads the link itself and not a count: the execution must carry id 1, the one given to
        // the first transfer in an emptied table.
        QCOMPARE(conta(QStringLiteral("SELECT idMovimento FROM tabAnexo21Execucao")), 1);
        captura(*j, QStringLiteral("frmAnexo21"));

        // The transfer with its amendment and execution stays.
        abas->setCurrentIndex(0);
        // Going back to the first tab empties the amendments grid, so its rows must not be taken
        // as still loaded. The transfer is chosen again before the delete.
        QCOMPARE(a->quantidadeLinhas(), 0);
        QVERIFY(g->defineLinhaAtual(1));
        m_caixas->limpa();
        // The confirmation is answered with yes, so what keeps the transfer is the refusal and not
        // the answer. That notice comes last and names both kinds of dependent rows.
        m_caixas->responde(Resposta::Sim);
        clica(*j, "cmdExcluir");
        QCOMPARE(n("tabAnexo21Movimento"), 1);
        QCOMPARE(textos().last(),
                 QStringLiteral("*Existem Aditivos referentes ao registro.") + QChar(13) +
                     QStringLiteral("*Existem Execuções referentes ao registro.") + QChar(13));
        QVERIFY(j->close());

        // A second window starts without anything the first one held, so the rows it shows can
        // only come from the tables.
        auto k = std::make_unique<frmAnexo21>(SessaoAtual());
        auto* g2 = k->findChild<Grade*>(QStringLiteral("GridAnexo21"));
        QCOMPARE(g2->quantidadeLinhas(), 1);
        QVERIFY(g2->defineLinhaAtual(1));
        k->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
        QCOMPARE(k->findChild<Grade*>(QStringLiteral("GridExecucao"))->quantidadeLinhas(), 1);
    }

    // A date an import kept as the file had it (no date) shows as that text; the
    // row is not written over it until the date is typed again.
    void dataGuardadaComoTexto()
    {
        // 31 February passes as text because the row is inserted directly, without the window's
        // check of typed dates.
        transferencia("201603", QStringLiteral("31/02/2016"));
        auto j = std::make_unique<frmAnexo21>(SessaoAtual());
        j->show();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo21"));
        // The two dates side by side show the difference: the stored text appears untouched, and
        // the real date is turned from the table's form into day, month and year.
        QCOMPARE(g->texto(1, int(ColT::Assinatura)), QStringLiteral("31/02/2016"));
        QCOMPARE(g->texto(1, int(ColT::Inicio)), QStringLiteral("01/01/2016"));
        // The report prints it as it stands too.
        ValoresRelatorio valores = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201603")), m_sessao.descricaoOrgao);
        // The report chooses its rows by this value, which must match the bimester of the transfer
        // stored above.
        valores.insert(QStringLiteral("selecao"), QStringLiteral("201603"));
        const QString html =
            ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo21.rpt"), valores).html;
        // The angle brackets make the date the whole content of its cell, so a longer text that
        // merely contains it would not pass.
        QVERIFY(html.contains(QStringLiteral(">01/01/2016<")));
        QVERIFY(html.contains(QStringLiteral(">31/02/2016<")));
        // The changed name has nothing to do with the date, yet the save is refused for the whole
        // row: the table still has X. The new name stays in the grid, and is written together with
        // the date once that is corrected.
        QVERIFY(digita(*g, 1, int(ColT::Nome), QStringLiteral("OUTRO")));
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Data Inválida.")});
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT NomeRecebedor || '|' || DataAssinatura FROM "
                                             "tabAnexo21Movimento"))
                     .toString(),
                 QStringLiteral("X|31/02/2016"));
        QVERIFY(digita(*g, 1, int(ColT::Assinatura), QStringLiteral("28/02/2016")));
        clica(*j, "cmdGravar");
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT NomeRecebedor || '|' || DataAssinatura FROM "
                                             "tabAnexo21Movimento"))
                     .toString(),
                 QStringLiteral("OUTRO|2016-02-28 00:00:00"));
    }

    // A typed date before 1900 gets its notice and the cell takes back what it
    // held, as a date that does not exist does; none is replaced by today's.
    void datasDigitadas_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("antes");
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<QString>("aviso");
        QTest::addColumn<QString>("fica");
        const QString antes1900 = QStringLiteral("A Data não pode ser Antes de 1900.");
        const QString invalida = QStringLiteral("Data Inválida.");
        const QString t = QStringLiteral("GridAnexo21"), e = QStringLiteral("GridExecucao");
        const int inicio = int(ColT::Inicio), publicacao = int(ColT::Publicacao),
                  entrega = int(ColE::DataEntrega);
        // In each row with a notice, `fica` equals `antes`, and in the accepted one it equals
        // `digitada`. The rows for 31/12/1899 and 01/01/1900 mark the limit from both sides. The
        // dates typed over an existing one show that the cell goes back to that value and is not
        // left blank.
        QTest::newRow("1899") << t << inicio << QString() << "15/03/1899" << antes1900 << QString();
        QTest::newRow("último dia de 1899")
            << t << publicacao << QString() << "31/12/1899" << antes1900 << QString();
        QTest::newRow("1900") << t << inicio << QString() << "01/01/1900" << QString()
                              << "01/01/1900";
        QTest::newRow("1899 sobre uma data") << t << inicio << "05/03/2016"
                                             << "15/03/1899" << antes1900 << "05/03/2016";
        QTest::newRow("inexistente sobre uma data") << t << inicio << "05/03/2016"
                                                    << "31/02/2016" << invalida << "05/03/2016";
        QTest::newRow("execução, 1899") << e << entrega << "05/03/2016"
                                        << "01/01/1850" << antes1900 << "05/03/2016";
    }
    void datasDigitadas()
    {
        QFETCH(QString, grade);
        QFETCH(int, coluna);
        QFETCH(QString, antes);
        QFETCH(QString, digitada);
        QFETCH(QString, aviso);
        QFETCH(QString, fica);
        // The execution grid needs a transfer to belong to. The cases of the first grid do not use
        // this row, as they type into the new one.
        transferencia("201603");
        auto j = std::make_unique<frmAnexo21>(SessaoAtual());
        j->show();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo21"));
        // Only the execution cases need a chosen transfer and a change of tab; the others are
        // already where they type.
        if (grade != g->objectName()) {
            QVERIFY(g->defineLinhaAtual(1));
            j->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(2);
        }
        auto* alvo = j->findChild<Grade*>(grade);
        // The earlier date goes in through the same typing, so it is a value the cell has
        // accepted. The boxes are cleared afterwards, and only the second date can account for a
        // notice.
        if (!antes.isEmpty()) QVERIFY(digita(*alvo, Grade::LinhaNova, coluna, antes));
        m_caixas->limpa();
        QVERIFY(digita(*alvo, Grade::LinhaNova, coluna, digitada));
        // The notice may appear only after the event loop has run, so the comparison is repeated
        // until it holds or its time is up. The cell is read after that.
        QTRY_COMPARE(textos(), aviso.isEmpty() ? QStringList() : QStringList{aviso});
        QCOMPARE(alvo->texto(Grade::LinhaNova, coluna), fica);
        // Drops the row still being typed before the window is destroyed, since these cases never
        // save it.
        alvo->cancelaEdicao();
    }

    void outroBimestreESemTransferencia()
    {
        // One bimester before the session's 201603, so the grid starts empty and the row shows
        // only after `chkBim` is clicked.
        transferencia("201602");
        auto j = std::make_unique<frmAnexo21>(SessaoAtual());
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo21"));
        QCOMPARE(g->quantidadeLinhas(), 0);
        j->findChild<QCheckBox*>(QStringLiteral("chkBim"))->click();
        QCOMPARE(g->quantidadeLinhas(), 1);
        // The refusal may show in two ways: the typing does not go through, or it does and the
        // cell still has X. Either will do, and the notice compared next is needed in both.
        QVERIFY(!digita(*g, 1, int(ColT::Nome), QStringLiteral("OUTRO")) ||
                g->texto(1, int(ColT::Nome)) == u"X");
        // `value(0)` gives an empty text when there is no box, so a missing notice fails the
        // comparison instead of reading past the list's end.
        QCOMPARE(textos().value(0), Anexo21::MsgOutroBimestre);
        g->cancelaEdicao();

        // No transfer chosen: an amendment is refused with its notice.
        m_caixas->limpa();
        auto* abas = j->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        // Moving to the new row leaves no stored transfer chosen, even though one is in the grid.
        QVERIFY(g->defineLinhaAtual(Grade::LinhaNova));
        abas->setCurrentIndex(1);
        auto* a = j->findChild<Grade*>(QStringLiteral("GridAditivos"));
        // Only the term is typed. The other fields are blank, yet the missing transfer is the only
        // notice expected, so it is looked at before the fields. The typing itself is allowed, and
        // the refusal comes with the save.
        QVERIFY(digita(*a, Grade::LinhaNova, int(ColA::Termo), QStringLiteral("T-9")));
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{Anexo21::MsgSemTransferenciaAditivo});
        QCOMPARE(n("tabAnexo21Aditivos"), 0);
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo21)
#include "tst_janelaanexo21.moc"
