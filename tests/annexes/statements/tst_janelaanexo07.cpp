// The Annex 07 window through its named controls: tabs by the body's sphere,
// rows typed and stored at once with their balances, the save button's checks,
// the delete of the selected row of the tab on show, and the copy of the
// previous bimester from its button.
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/statements/Anexo07.h"
#include "annexes/statements/ui/RegistraJanelasDemonstrativos.h"
#include "annexes/statements/ui/frmAnexo07.h"
#include "platform/ui/Formulario.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;
using Anexo07::Col;

// Drives a real frmAnexo07 through its grids and buttons, then checks the outcome in the cells, in
// the message boxes recorded by m_caixas and in the rows of tabAnexo07Movimento. init puts each
// test on body P001 and period 201603, and the tests count on that table starting empty, so the
// rows they need come from insere or from typing. Where a test must show that a value was really
// stored, it drops the window and opens another, or queries the table. Amounts read through SQL
// are integers in ten-thousandths: 1.650,00 is stored as 16500000.
class TesteJanelaAnexo07 : public QObject, CorpoTeste
{
    Q_OBJECT

    static void insere(const char* bim, int poder, int seq, const char* orgao)
    {
        // The three amounts agree with each other: 10 inscribed with nothing cancelled or paid
        // leaves 10 to pay and a total of 10. Seq comes from the caller because some tests check
        // which number a saved or copied row receives.
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo07Movimento (BimReferencia, Codigo_Poder, Seq, Orgao, "
                "RPPInscritosExercAnt, RPPAPagar, SaldoTotalRestosPagar) VALUES (?, ?, ?, ?, ?, ?, "
                "?)"),
            {QString::fromLatin1(bim), poder, seq, QString::fromUtf8(orgao), m(10), m(10), m(10)});
    }
    // Gives a period's rows as strings such as "2:Câmara", sorted by power and then by Seq, so
    // that one list comparison covers the whole period whatever the order of insertion.
    static QStringList orgaos(const char* bim)
    {
        QStringList r;
        for (Consulta c = banco().consulta(
                 QStringLiteral("SELECT Codigo_Poder || ':' || Orgao FROM tabAnexo07Movimento "
                                "WHERE BimReferencia = ? ORDER BY Codigo_Poder, Seq"),
                 {QString::fromLatin1(bim)});
             !c.eof(); c.proximo())
            r << c.texto(0);
        return r;
    }
    static QTabWidget* abas(QWidget& j)
    {
        return j.findChild<QTabWidget*>(QStringLiteral("SSTab1"));
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {"tabAnexo07Movimento"});
    }

    void registradaComAbasPorEsfera()
    {
        RegistraJanelasDemonstrativos();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo07")));
        auto j = Demonstrativo::abre<frmAnexo07>();
        QTabWidget* t = abas(*j);
        // The count stays at five with two tabs out of sight because tabs are hidden, not removed.
        // A tab therefore keeps its index for either body, and the tests can use fixed indexes.
        QCOMPARE(t->count(), 5);
        QVERIFY(t->isTabVisible(0) && t->isTabVisible(1) && t->isTabVisible(4));
        QVERIFY(!t->isTabVisible(2) && !t->isTabVisible(3));
        Grade* g = j->findChild<Grade*>(QStringLiteral("GridAnexo7"));
        // The year in the titles follows from the period: 201603 gives 31 December 2015, the end
        // of the year before.
        QCOMPARE(g->coluna(Col::RPPInscritosExercRef).titulo,
                 QStringLiteral("R.P.Proces. Inscritos em 31 de Dezembro de 2015"));
        QCOMPARE(j->findChild<Grade*>(QStringLiteral("GridAnexo7Judiciario"))
                     ->coluna(Col::RPNPInscritos)
                     .titulo,
                 QStringLiteral("R.P.Não Proces. Inscritos em 31/12/2015"));
        // The first window goes before the body changes, so the next one is built entirely under
        // G001, where tabs 2 and 3 must appear.
        j.reset();

        prepara(QStringLiteral("G001"), QStringLiteral("201603"), {});
        auto e = Demonstrativo::abre<frmAnexo07>();
        QVERIFY(abas(*e)->isTabVisible(2) && abas(*e)->isTabVisible(3));
    }

    // Opened from the menu, inside the main window's area, at its normal size.
    void abreNoTamanhoNormal()
    {
        const QSize t = Demonstrativo::tamanhoNaAreaMdi(new frmAnexo07(SessaoAtual()));
        QCOMPARE(t, QSize(Pixels(11655), Pixels(8100)));
    }

    void digitaComSaldosEGrava()
    {
        // This row belongs to another period and another power, yet the row saved below must get
        // Seq 42. The numbering runs on from the highest number in the whole table and does not
        // restart by period or power.
        insere("201601", 3, 41, "Antigo");
        auto j = Demonstrativo::abre<frmAnexo07>();
        abas(*j)->setCurrentIndex(1);
        auto* g = j->findChild<GradeRegistro*>(QStringLiteral("GridAnexo7Legislativo"));
        // LinhaNova addresses the same unsaved row in all these calls, so the cells build up one
        // record and its balances follow as they are typed.
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::Orgao), QStringLiteral("Câmara")));
        QVERIFY(
            digita(*g, Grade::LinhaNova, int(Col::RPPInscritosExercAnt), QStringLiteral("1000")));
        QVERIFY(
            digita(*g, Grade::LinhaNova, int(Col::RPPInscritosExercRef), QStringLiteral("500")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::RPPCancelados), QStringLiteral("200")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::RPPPagos), QStringLiteral("300")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::RPNPInscritos), QStringLiteral("800")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::RPNPCancelados), QStringLiteral("100")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::RPNPLiquidados), QStringLiteral("10")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::RPNPPagos), QStringLiteral("50")));
        // Processed: 1000 + 500 - 200 - 300 = 1000. Unprocessed: 800 - 100 - 50 = 650, where the
        // liquidated 10 plays no part. The total is 1000 + 650 = 1650.
        QCOMPARE(g->texto(Grade::LinhaNova, Col::RPPAPagar), QStringLiteral("1.000,00"));
        QCOMPARE(g->texto(Grade::LinhaNova, Col::RPNPAPagar), QStringLiteral("650,00"));
        QCOMPARE(g->texto(Grade::LinhaNova, Col::SaldoTotalRestosPagar),
                 QStringLiteral("1.650,00"));
        // Unprocessed paid above liquidated: the warning, and the row goes on.
        QVERIFY(textos().contains(Anexo07::AvisoPagos + QChar(u'\n')));
        captura(*j, QStringLiteral("frmAnexo07"));
        // Drops the warning raised during typing, so that the list compared next holds only what
        // the save shows.
        m_caixas->limpa();

        clica(*j, "cmdGravar");
        // Paid 50 against liquidated 10 warns twice on saving, first with the tab's name in front
        // and then without it. Neither message stops the insert.
        QCOMPARE(textos(), (QStringList{QStringLiteral("Aba Legislativo: ") + Anexo07::AvisoPagos +
                                            QChar(u'\n'),
                                        Anexo07::AvisoPagos + QChar(u'\n')}));
        QCOMPARE(
            conta(QStringLiteral("SELECT Seq FROM tabAnexo07Movimento WHERE Codigo_Poder = 2")),
            42);
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT SaldoTotalRestosPagar FROM tabAnexo07Movimento WHERE Codigo_Poder = 2")),
            16500000);
        QCOMPARE(g->quantidadeLinhas(), 1);
        j.reset();

        auto k = Demonstrativo::abre<frmAnexo07>();
        auto* h = k->findChild<Grade*>(QStringLiteral("GridAnexo7Legislativo"));
        QCOMPARE(h->quantidadeLinhas(), 1);
        QCOMPARE(h->texto(1, Col::Orgao), QStringLiteral("Câmara"));
        QCOMPARE(h->texto(1, Col::RPNPAPagar), QStringLiteral("650,00"));
    }

    // Typing along a row with Tab: the balances are passed over, nothing typed is lost.
    void tabPassaPelosSaldos()
    {
        auto j = Demonstrativo::abre<frmAnexo07>();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo7"));
        g->setFocus();
        g->setCurrentIndex(indice(*g, Grade::LinhaNova, int(Col::RPPPagos)));
        QTest::keyClick(g, Qt::Key_F2);
        // The first Tab leaves RPPPagos with 300 and must jump over the RPPAPagar balance, so 400
        // lands in RPNPInscritosExercAnt. The second Tab moves on to RPNPInscritos.
        for (const char* valor : {"300", "400"}) {
            // Only the first editor needs F2: Tab opens the next one, and the second pass depends
            // on that.
            QLineEdit* editor = g->viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->insert(QString::fromLatin1(valor));
            QTest::keyClick(editor, Qt::Key_Tab);
            // Qt's item views dispose of a closed editor through deleteLater. Without this flush
            // the next findChild could return the old editor, and 400 would be typed into a cell
            // already left.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Col counts columns from 1 while Qt's model index counts from 0, hence the + 1.
        QCOMPARE(g->currentIndex().column() + 1, int(Col::RPNPInscritos));
        QCOMPARE(g->texto(Grade::LinhaNova, Col::RPPPagos), QStringLiteral("300,00"));
        QCOMPARE(g->texto(Grade::LinhaNova, Col::RPNPInscritosExercAnt), QStringLiteral("400,00"));
        // Nothing was inscribed, so paying 300 gives 0 - 300. A negative balance is shown as it
        // is, not cut to zero.
        QCOMPARE(g->texto(Grade::LinhaNova, Col::RPPAPagar), QStringLiteral("-300,00"));
        QTest::keyClick(g, Qt::Key_Tab, Qt::ShiftModifier);
        QCOMPARE(g->currentIndex().column() + 1, int(Col::RPNPInscritosExercAnt));
    }

    void gravarSemOrgaoNadaGrava()
    {
        auto j = Demonstrativo::abre<frmAnexo07>();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo7"));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::RPPPagos), QStringLiteral("5")));
        // Any message from the typing is dropped here. With Orgao missing the save must then give
        // exactly one message, store nothing and leave 5,00 in the row still under edit.
        m_caixas->limpa();
        clica(*j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Informe algum Orgão")});
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo07Movimento")), 0);
        QVERIFY(g->emEdicao());
        QCOMPARE(g->texto(Grade::LinhaNova, Col::RPPPagos), QStringLiteral("5,00"));
    }

    void excluiALinhaDaAbaVisivel()
    {
        insere("201603", 1, 1, "Prefeitura");
        insere("201603", 1, 2, "Secretaria");
        insere("201603", 2, 3, "Câmara");
        insere("201603", 5, 4, "Fundo");
        auto j = Demonstrativo::abre<frmAnexo07>();
        abas(*j)->setCurrentIndex(0);
        auto* exec = j->findChild<Grade*>(QStringLiteral("GridAnexo7"));
        exec->defineLinhaAtual(2);
        // Both grids now have a current row: Secretaria on the visible tab and Câmara on the
        // hidden one. The delete must go by the tab on show, so Câmara has to survive.
        j->findChild<Grade*>(QStringLiteral("GridAnexo7Legislativo"))->defineLinhaAtual(1);
        // The reply must be set before the click, because the click raises the question and acts
        // on the answer before it returns.
        m_caixas->responde(Resposta::Nao);
        clica(*j, "cmdExcluir");
        QCOMPARE(textos(), QStringList{QStringLiteral("Confirma a exclusão do Resto a Pagar ?")});
        QCOMPARE(orgaos("201603").size(), 4);
        m_caixas->responde(Resposta::Sim);
        clica(*j, "cmdExcluir");
        QCOMPARE(orgaos("201603"),
                 (QStringList{QStringLiteral("1:Prefeitura"), QStringLiteral("2:Câmara"),
                              QStringLiteral("5:Fundo")}));
        QCOMPARE(exec->quantidadeLinhas(), 1);
        QCOMPARE(exec->texto(1, Col::Orgao), QStringLiteral("Prefeitura"));
    }

    void importaDoBimestreAnterior()
    {
        auto j = Demonstrativo::abre<frmAnexo07>();
        // With the table empty there is nothing to copy, so the button ends with a message. The
        // period before 201603 is 201601, which is where the rows further down are placed.
        clica(*j, "cmdImportar");
        QCOMPARE(textos(),
                 QStringList{QStringLiteral(
                     "Não há Registro de Demostrativos de Resto à Pagar no Bimestre Anterior.")});
        j.reset();

        insere("201601", 1, 5, "Prefeitura");
        insere("201601", 2, 6, "Câmara");
        // A row already in the open period, under a power the source does not have, tells
        // replacing from adding. No leaves it alone; Yes removes it and puts the two copies in its
        // place.
        insere("201603", 5, 9, "Atual");
        auto k = Demonstrativo::abre<frmAnexo07>();
        m_caixas->limpa();
        m_caixas->responde(Resposta::Nao);
        clica(*k, "cmdImportar");
        QCOMPARE(m_caixas->ultima().titulo, QStringLiteral("Atenção"));
        QCOMPARE(orgaos("201603"), QStringList{QStringLiteral("5:Atual")});

        m_caixas->limpa();
        m_caixas->responde(Resposta::Sim);
        clica(*k, "cmdImportar");
        QCOMPARE(textos().last(), QStringLiteral("Importação realizada com Sucesso."));
        captura(*k, QStringLiteral("frmAnexo07_importado"));
        QCOMPARE(orgaos("201603"),
                 (QStringList{QStringLiteral("1:Prefeitura"), QStringLiteral("2:Câmara")}));
        QCOMPARE(k->findChild<Grade*>(QStringLiteral("GridAnexo7"))->texto(1, Col::Orgao),
                 QStringLiteral("Prefeitura"));
        // Power 5 is shown in this grid. Its only row was replaced, so the grid must be empty
        // without the window being reopened.
        QCOMPARE(k->findChild<Grade*>(QStringLiteral("GridAnexo7RPIntraOrcamentaria"))
                     ->quantidadeLinhas(),
                 0);
        // A copy keeps the Seq of its source row, here 6, so Seq alone does not identify a row
        // across periods. The period filter matters because 201601 also holds a row of power 2.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT Seq FROM tabAnexo07Movimento WHERE BimReferencia = '201603' AND "
                     "Codigo_Poder = 2")),
                 6);
    }

    void gravacaoQueFalhaMantemOQueFoiDigitado()
    {
        // The temporary trigger aborts any insert into the table, which imitates a database
        // failure at the moment the row is stored.
        banco().executa(
            QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE INSERT ON tabAnexo07Movimento "
                           "BEGIN SELECT RAISE(ABORT, 'disco cheio'); END"));
        auto j = Demonstrativo::abre<frmAnexo07>();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo7"));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::Orgao), QStringLiteral("Prefeitura")));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::RPPPagos), QStringLiteral("12,34")));
        clica(*j, "cmdGravar");
        QVERIFY(textos().last().startsWith(QStringLiteral("Erro na Inclusão dados no Anexo")));
        // Closing also tries to store the row in edit. While that fails the window must stay open
        // and the typed values, with their balance of 0 - 12,34, must remain.
        QVERIFY(!j->close());
        QVERIFY(g->emEdicao());
        QCOMPARE(g->texto(Grade::LinhaNova, Col::Orgao), QStringLiteral("Prefeitura"));
        QCOMPARE(g->texto(Grade::LinhaNova, Col::RPPAPagar), QStringLiteral("-12,34"));
        banco().executa(QStringLiteral("DROP TRIGGER recusa"));
        // The same row now goes in without being typed again. One grid row shows that the failed
        // attempts left no extra copy behind.
        clica(*j, "cmdGravar");
        QCOMPARE(conta(QStringLiteral(
                     "SELECT RPPPagos FROM tabAnexo07Movimento WHERE Orgao = 'Prefeitura'")),
                 123400);
        QCOMPARE(g->quantidadeLinhas(), 1);
    }

    void fecharGravaALinhaEmEdicao()
    {
        auto j = Demonstrativo::abre<frmAnexo07>();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo7"));
        QVERIFY(digita(*g, Grade::LinhaNova, int(Col::Orgao), QStringLiteral("Prefeitura")));
        QVERIFY(
            digita(*g, Grade::LinhaNova, int(Col::RPPInscritosExercAnt), QStringLiteral("7,5")));
        // cmdGravar is not clicked here: closing alone stores the row in edit, together with its
        // balance, 7,5 becoming 75000.
        QVERIFY(j->close());
        QCOMPARE(conta(QStringLiteral(
                     "SELECT RPPAPagar FROM tabAnexo07Movimento WHERE Orgao = 'Prefeitura'")),
                 75000);
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in this .cpp and not in
// a header.
VADU_TESTE_JANELAS(TesteJanelaAnexo07)
#include "tst_janelaanexo07.moc"
