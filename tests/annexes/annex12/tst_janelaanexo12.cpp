// The health-spending window driven through its grids: typing recomputes the
// sections and the minimum, closing stores the bimester, the period rules of
// the columns, a refused save and rows written by someone else.
#include "annexes/annex12/ui/RegistraJanelasAnexo12.h"
#include "annexes/annex12/ui/frmAnexo12.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;
using Col = frmAnexo12::ColDespesa;
using ColR = frmAnexo12::ColReceita;

// Drives the window as a user would: a test clears one entity and bimester, opens the window,
// types into its grids and compares cells, messages and stored rows. Grids are reached by section
// number through grade() or by object name, and typing in one is expected to move totals in
// others. Closing is the way to save, because a close with pending changes asks a question whose
// default answer here stores them. Each test must call limpa before opening a window, since there
// is no init to do it.
class TesteJanelaAnexo12 : public QObject, CorpoTeste
{
    Q_OBJECT

    void limpa(const QString& orgao, const QString& bim)
    {
        prepara(orgao, bim,
                {"tabAnexo12Movimento", "tabAnexo12RNPInscritosDisponibilidadeCaixa",
                 "tabAnexo12ControleRPNIDisponibilidadeCaixa",
                 "tabAnexo12ControlePercentualMinimo"});
    }
    static std::unique_ptr<frmAnexo12> abre()
    {
        auto j = std::make_unique<frmAnexo12>(SessaoAtual());
        j->show();
        return j;
    }
    // QVERIFY returns only from this helper when it fails, not from the calling test, which goes
    // on to its next line. A failed write may therefore be followed by failed comparisons that are
    // merely its consequence.
    static void escreve(Grade& g, int linha, int coluna, const char* texto)
    {
        QVERIFY(digita(g, linha, coluna, QString::fromUtf8(texto)));
        QVERIFY(g.atualiza());
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }

    // The menu opens one window; choosing it again brings that window forward
    // with what was typed, not filled again.
    void abreDoRegistro()
    {
        limpa(QStringLiteral("P001"), QStringLiteral("201605"));
        RegistraJanelasAnexo12();
        auto* j =
            qobject_cast<frmAnexo12*>(AbreJanela(QStringLiteral("frmAnexo12"), ModoJanela::Filha));
        QVERIFY(j);
        escreve(*j->grade(9), 1, int(Col::Previsao), "44");
        QCOMPARE(AbreJanela(QStringLiteral("frmAnexo12"), ModoJanela::Filha), j);
        QCOMPARE(j->grade(9)->texto(1, int(Col::Previsao)), QStringLiteral("44,00"));
        QCOMPARE(j->grade(9)->texto(8, int(Col::Previsao)), QStringLiteral("44,00"));
        QPointer<frmAnexo12> aberta(j);
        QVERIFY(j->close());
        // A deleteLater() posted by the close is carried out only when deferred deletes are
        // processed, so they are flushed here. The QPointer then turns null if the window is gone,
        // and deleting null does nothing; otherwise the window is deleted now and does not leak
        // into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        delete aberta.data();
    }

    void digitaFechaEReabre_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<int>("linhaFpm"); // a transfer line of the revenue base
        QTest::addColumn<QString>("percentual");
        QTest::addColumn<QString>("diferenca");
        // Both rows type 160.000 of expense against 1.000.000 of revenue, so both reach 16%. The
        // surplus differs with the minimum: 160.000 - 150.000 (15%) for the municipality and
        // 160.000 - 120.000 (12%) for the state. The transfer line also sits one row higher in the
        // state's form.
        QTest::newRow("municipio") << "P001" << 11 << "16,00"
                                   << "10.000,00";
        QTest::newRow("estado") << "G001" << 10 << "16,00"
                                << "40.000,00";
    }
    void digitaFechaEReabre()
    {
        QFETCH(QString, orgao);
        QFETCH(int, linhaFpm);
        QFETCH(QString, percentual);
        QFETCH(QString, diferenca);
        limpa(orgao, QStringLiteral("201601"));
        {
            auto j = abre();
            QCOMPARE(
                j->windowTitle(),
                QStringLiteral(
                    "Anexo 12 - Demonstrativo da Receita de Impostos e das Despesas com Saúde "));
            QCOMPARE(j->findChild<QTabWidget*>(QStringLiteral("SSTab2"))->currentIndex(), 0);
            // Expected line counts of sections 1 to 9, in that order. Adding or removing a line in
            // a section also shifts the row numbers used throughout these tests.
            const int linhas[] = {19, 9, 9, 12, 2, 7, 7, 7, 8};
            for (int s = 1; s <= 9; ++s)
                QCOMPARE(j->grade(s)->quantidadeLinhas(), linhas[s - 1]);
            Grade& rec = *j->findChild<Grade*>(QStringLiteral("GridRecSaude"));
            QVERIFY(rec.editavel(ColR::Inicial));
            escreve(rec, linhaFpm, int(ColR::Previsao), "2000000");
            escreve(rec, linhaFpm, int(ColR::AteBimestre), "1.000.000");
            QCOMPARE(rec.texto(19, int(ColR::AteBimestre)), QStringLiteral("1.000.000,00"));
            QCOMPARE(rec.texto(19, int(ColR::Porcentagem)), QStringLiteral("50,00"));
            QVERIFY(rec.bloqueada(19, int(ColR::Previsao)));

            Grade& desp = *j->findChild<Grade*>(QStringLiteral("Griddesp"));
            // The two amounts differ on purpose: 200.000 would give 20%, so the 16% expected below
            // shows that the calculation uses the settled column.
            escreve(desp, 2, int(Col::AteBimestre), "200000");
            escreve(desp, 2, int(Col::Liquidadas), "160000");
            QCOMPARE(desp.texto(9, int(Col::Liquidadas)), QStringLiteral("160.000,00"));
            Grade& calc = *j->findChild<Grade*>(QStringLiteral("GridCalculo"));
            QCOMPARE(calc.texto(1, 3), percentual);
            QCOMPARE(calc.texto(2, 3), diferenca);
            QVERIFY(calc.bloqueada(1, 3));

            Grade& rp = *j->findChild<Grade*>(QStringLiteral("GridRPNIDispCaixa"));
            QCOMPARE(rp.texto(1, 1), QStringLiteral("Inscritos em 2016"));
            escreve(rp, 2, 3, "12,5");
            escreve(rp, 3, 3, "7,5");
            QCOMPARE(rp.texto(7, 3), QStringLiteral("20,00"));
            QVERIFY(rp.linhaBloqueada(7));
            auto* abas = j->findChild<QTabWidget*>(QStringLiteral("SSTab2"));
            for (int a = 0; a < abas->count(); ++a) {
                abas->setCurrentIndex(a);
                captura(*j, QStringLiteral("frmAnexo12_%1_%2").arg(orgao).arg(a));
            }
            // The exact list of messages matters: one question and one confirmation, with no error
            // in between.
            QVERIFY(j->close()); // Sim to the question stores
            QCOMPARE(
                textos(),
                (QStringList{QStringLiteral("Há alterações que não foram gravadas.\nDeseja gravar "
                                            "as alterações antes de fechar?"),
                             QStringLiteral("Valores gravados com sucesso!")}));
        }
        // 59 equals the line counts of sections 1 to 5 and 9 together: 19 + 9 + 9 + 12 + 2 + 8.
        // Lines left at zero are thus stored too, while the three sections of seven lines are not
        // part of this count.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo12Movimento WHERE BimReferencia = '201601'")),
                 59);
        // A second window built from the tables must show the same figures, computed ones
        // included. Sections 1, 3, 5 and 6 are the grids that were reached by object name above.
        auto k = abre();
        QCOMPARE(k->grade(1)->texto(linhaFpm, int(ColR::AteBimestre)),
                 QStringLiteral("1.000.000,00"));
        QCOMPARE(k->grade(3)->texto(2, int(Col::Liquidadas)), QStringLiteral("160.000,00"));
        QCOMPARE(k->grade(5)->texto(1, 3), percentual);
        QCOMPARE(k->grade(6)->texto(7, 3), QStringLiteral("20,00"));
    }

    // The first, a middle and the last bimester cover both rules: one column can be typed only in
    // the first, another is visible only in the last.
    void colunasPorBimestre_data()
    {
        QTest::addColumn<QString>("bim");
        QTest::addColumn<bool>("inicial");
        QTest::addColumn<bool>("rpnp");
        QTest::newRow("primeiro") << "201601" << true << false;
        QTest::newRow("terceiro") << "201603" << false << false;
        QTest::newRow("sexto") << "201606" << false << true;
    }
    void colunasPorBimestre()
    {
        QFETCH(QString, bim);
        QFETCH(bool, inicial);
        QFETCH(bool, rpnp);
        limpa(QStringLiteral("G001"), bim);
        auto j = abre();
        for (int s : {1, 2, 3, 4})
            QCOMPARE(j->grade(s)->editavel(3), inicial);
        // Section 9 is the exception: its initial column stays open in all three bimesters tested.
        QVERIFY(j->grade(9)->editavel(int(Col::Inicial)));
        for (int s : {3, 4, 9})
            QCOMPARE(j->grade(s)->coluna(Col::Rpnp).visivel, rpnp);
        // A group line is computed; its registered commitments are typed in the last bimester.
        Grade& desp = *j->grade(3);
        QVERIFY(desp.bloqueada(1, int(Col::Previsao)));
        QVERIFY(!desp.bloqueada(2, int(Col::Previsao)));
        // Either form of protection is enough, a locked cell or a column that is not editable at
        // all.
        QVERIFY(desp.bloqueada(2, int(Col::Porcentagem)) || !desp.editavel(Col::Porcentagem));
        QVERIFY(!desp.bloqueada(1, int(Col::Rpnp)));
        // The typing is tried only here because the column is hidden in the other two bimesters.
        if (bim == QLatin1String("201606")) {
            escreve(desp, 1, int(Col::Rpnp), "33");
            QCOMPARE(desp.texto(1, int(Col::Rpnp)), QStringLiteral("33,00"));
            captura(*j, QStringLiteral("frmAnexo12_06"));
        }
        QVERIFY(j->close());
    }

    // Leaving the last amount of a line goes to the next typed line.
    void cursorNaProximaLinha()
    {
        limpa(QStringLiteral("P001"), QStringLiteral("201603"));
        auto j = abre();
        Grade& desp = *j->grade(3);
        // This calls digita directly and not escreve, so the next check runs before any call to
        // atualiza. With no revenue typed the minimum is zero, and the difference is the whole
        // 5,00.
        QVERIFY(digita(desp, 4, int(Col::Liquidadas), QStringLiteral("5")));
        // The totals follow at once, before the line is left.
        QCOMPARE(j->grade(5)->texto(2, 3), QStringLiteral("5,00"));
        QTRY_COMPARE(desp.linhaAtual(), 6);
        QCOMPARE(desp.colunaAtual(), int(Col::Inicial));
        QCOMPARE(desp.texto(9, int(Col::Liquidadas)), QStringLiteral("5,00"));
        QVERIFY(j->close());
    }

    // A minus inside an amount is not dropped into another number: the cell is
    // refused aloud and holds zero.
    void sinalNoMeioDoValor()
    {
        limpa(QStringLiteral("P001"), QStringLiteral("201602"));
        auto j = abre();
        Grade& g = *j->grade(2);
        // The keys are sent one by one to the real editor because the test is about what happens
        // to a refused text. F2 opens the editor, which is a child of the viewport, and selecting
        // everything makes the new keys replace the old content.
        g.setCurrentIndex(indice(g, 2, int(ColR::Previsao)));
        QTest::keyClick(&g, Qt::Key_F2);
        QLineEdit* editor = g.viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("1-2"));
        QTest::keyClick(editor, Qt::Key_Return);
        // Neither 12 nor 1 may be taken from 1-2. The older municipal window behaves differently:
        // its boxes leave the minus out as it is typed.
        QTRY_COMPARE(textos(), QStringList{QStringLiteral("Valor Inválido.")});
        QCOMPARE(g.texto(2, int(ColR::Previsao)), QStringLiteral("0,00"));
        g.cancelaEdicao();
        QVERIFY(j->close());
    }

    void gravacaoRecusadaMantemAberta()
    {
        limpa(QStringLiteral("P001"), QStringLiteral("201602"));
        auto j = abre();
        escreve(*j->grade(2), 2, int(ColR::Previsao), "10");
        // The trigger makes SQLite abort each insert into this table, which stands in for a
        // failing save. A TEMP trigger exists only on the connection that created it, so this
        // works only while the window saves through that same connection.
        banco().executa(
            QStringLiteral("CREATE TEMP TRIGGER falha BEFORE INSERT ON tabAnexo12Movimento "
                           "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
        QVERIFY(!j->close());
        QVERIFY(j->isVisible());
        // Message 0 is the question asked by the close, so the error is looked for at index 1.
        QVERIFY(textos().value(1).startsWith(
            QStringLiteral("Erro ao tentar gravar os valores do Anexo 12.")));
        // The trigger has to go before the second close, which then repeats the save with the
        // value still held in the grid. Left in place it would also block inserts by later tests
        // on this connection.
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QVERIFY(j->close());
        QCOMPARE(j->grade(2)->texto(1, int(ColR::Previsao)), QStringLiteral("10,00"));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT previsao FROM tabAnexo12Movimento WHERE BimReferencia = '201602' "
                     "AND Campo = 21")),
                 100000);
    }

    // Rows imported while the window is open are shown when it is brought
    // forward, not overwritten by its next save.
    void linhasGravadasPorOutroSaoMostradas()
    {
        limpa(QStringLiteral("P001"), QStringLiteral("201604"));
        QMdiArea area;
        // The area takes ownership of its subwindows and destroys them with their contents at the
        // end of the test, hence the plain new.
        auto* j = new frmAnexo12(SessaoAtual());
        QMdiSubWindow* sj = area.addSubWindow(j);
        QMdiSubWindow* outra = area.addSubWindow(new QWidget);
        area.show();
        sj->show();
        outra->show();
        // The other subwindow has to be active first; otherwise activating sj later would change
        // nothing and trigger no reload.
        area.setActiveSubWindow(outra);
        // An UPDATE changes only rows that exist, so the bimester's rows must already be stored
        // while the window is open and nothing has been typed.
        banco().executa(
            QStringLiteral(
                "UPDATE tabAnexo12Movimento SET previsao = ? WHERE BimReferencia = '201604' "
                "AND Campo = 2"),
            {m(321)});
        area.setActiveSubWindow(sj);
        QTRY_COMPARE(j->grade(1)->texto(2, int(ColR::Previsao)), QStringLiteral("321,00"));
        QVERIFY(j->close());
        // Checked after the close as well: the stored value must still be 321 in ten-thousandths,
        // not the zero the window had first loaded.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT previsao FROM tabAnexo12Movimento WHERE BimReferencia = '201604' "
                     "AND Campo = 2")),
                 3210000);
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo12)
#include "tst_janelaanexo12.moc"
