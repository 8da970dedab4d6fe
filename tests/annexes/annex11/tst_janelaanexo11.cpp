// The two Annex 11 windows driven offscreen: tabs, grids and columns, typing
// with the totals recomputed, the save on closing and the refusal to close
// when the save fails.
#include "annexes/annex11/ui/frmAnexo11_mun.h"
#include "platform/ui/Grade.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;

// Drives the municipal and state windows as a user would, typing into grids found by object name
// and reading back cell texts, message boxes and stored rows. The tests share one database, so
// each starts with limpa, which chooses the body and bimester and empties the movement table
// before a window is built on SessaoAtual. Closing with changes raises a question that is answered
// Sim unless a test sets another answer through m_caixas, so a close at the end of a test may also
// store.
class TesteJanelaAnexo11 : public QObject, CorpoTeste
{
    Q_OBJECT

    void limpa(const char* orgao, const char* bim)
    {
        prepara(QString::fromLatin1(orgao), QString::fromLatin1(bim), {"tabAnexo11Movimento"});
        // The trigger made by falhaMantemJanela would outlive a test that stopped halfway and make
        // every later insert fail.
        banco().executa(QStringLiteral("DROP TRIGGER IF EXISTS falha"));
    }
    static Grade* grade(QWidget& w, const char* nome)
    {
        // findChild gives null for a name no grid has, and the callers use the result without
        // checking it.
        return w.findChild<Grade*>(QString::fromLatin1(nome));
    }

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        // abasEColunas opens its windows by name through AbreJanela, so the names have to be
        // registered before the first test.
        RegistraJanelasAnexo11();
    }
    void cleanupTestCase() { m_programa.reset(); }

    void abasEColunas_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<int>("grades");
        QTest::newRow("municipal") << "frmAnexo11_mun"
                                   << "P001" << 13;
        QTest::newRow("state") << "frmAnexo11_Gov"
                               << "G001" << 14;
    }
    void abasEColunas()
    {
        QFETCH(QString, janela);
        QFETCH(QString, orgao);
        QFETCH(int, grades);
        // The fifth bimester serves two checks below: column 9 is still hidden, and Inicial is
        // already locked in the municipal form. The temporary byte array lives until the call
        // ends, so the pointer into it is valid.
        limpa(orgao.toLatin1().constData(), "201605");
        QWidget* w = AbreJanela(janela, ModoJanela::Separada);
        QVERIFY(w && w->objectName() == janela);
        auto* abas = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QCOMPARE(abas->count(), 6);
        QCOMPARE(abas->currentIndex(), 0);
        const QStringList legendas{
            QStringLiteral("Receitas"),           QStringLiteral("Receitas"),
            QStringLiteral("Despesas do Fundeb"), QStringLiteral("Calculo do MDE"),
            QStringLiteral("Deduções/Adições"),   QStringLiteral("Outras Informações")};
        // Each tab is made current before captura, so that its own page is the one on display.
        for (int i = 0; i < 6; ++i) {
            QCOMPARE(abas->tabText(i), legendas[i]);
            abas->setCurrentIndex(i);
            captura(*w, QStringLiteral("%1_%2").arg(janela).arg(i));
        }
        QCOMPARE(w->findChildren<Grade*>().size(), grades);
        Grade* despesa = grade(*w, "GridDespEduca");
        QCOMPARE(despesa->quantidadeColunas(), 10);
        QCOMPARE(despesa->quantidadeLinhas(), 7);
        QVERIFY(!despesa->coluna(9).visivel); // reported in the sixth bimester only
        QCOMPARE(grade(*w, "GridRecEduca")->quantidadeColunas(), 7);
        // The year in the title follows the period, 201605; the FUNDEB text checked below names
        // the year before it.
        QCOMPARE(
            grade(*w, "GridRestosaPagarInscritosDispoFinanRecImpostosVincEnsino")->coluna(4).titulo,
            QStringLiteral("Cancelado em 2016 (j)"));
        QVERIFY(grade(*w, "GridIndicadoresFUNDEB")->bloqueada(2, 3));
        QVERIFY(grade(*w, "GridContUtilizaRecExerSub")
                    ->texto(1, 2)
                    .contains(QStringLiteral("FUNDEB EM 2015")));
        // Inicial is typed in the first bimester only in the municipal form, always in the state
        // one.
        QCOMPARE(!grade(*w, "GridRecEduca")->bloqueada(3, 3), orgao.startsWith(QLatin1Char('G')));
        QVERIFY(grade(*w, "GridRecEduca")->bloqueada(1, 4)); // a total line
        // Nothing typed: the window closes without a question and stores nothing.
        w->close();
        QCOMPARE(textos(), QStringList{});
    }

    // Typing a line recomputes its section and the lines other sections take from it.
    void digitaGravaEReabre()
    {
        // The first bimester is needed here: in a later one the municipal form locks Inicial, and
        // the checks on column 3 would not hold.
        limpa("P001", "201601");
        {
            // The inner block destroys this window before the second one is built, so the values
            // read at the end can only come from the database.
            frmAnexo11_mun w(SessaoAtual());
            w.show();
            Grade* g = grade(w, "GridRecEduca");
            QVERIFY(!g->bloqueada(3, 3));
            QVERIFY(digita(*g, 3, 4, QStringLiteral("200")));
            QVERIFY(digita(*g, 3, 5, QStringLiteral("50")));
            // Column 5 is the last one typed in the line; the move to the next line is awaited
            // because it may need the event loop to run.
            QTRY_COMPARE(g->linhaAtual(), 4); // on to the next line, Inicial first
            QCOMPARE(g->colunaAtual(), 3);
            QCOMPARE(g->texto(2, 5), QStringLiteral("50,00"));
            // 50 over 200 is 25 %. The next check finds 25 % of the same 50, 12,50, in another
            // grid.
            QCOMPARE(g->texto(3, 6), QStringLiteral("25,00"));
            QCOMPARE(grade(w, "gridrecacoes")->texto(1, 5), QStringLiteral("12,50"));
            // No FUNDEB revenue was typed, so both spending percentages are zero and the remainder
            // is the full 100.
            QCOMPARE(grade(w, "GridIndicadoresFUNDEB")->texto(4, 3), QStringLiteral("100,00"));
            Grade* fluxo = grade(w, "GridFluxoFinanceirodosRecursosdoFUNDEB");
            QVERIFY(digita(*fluxo, 4, 3, QStringLiteral("7")));
            QVERIFY(w.close()); // Sim to the question stores
        }
        QCOMPARE(
            textos(),
            (QStringList{QStringLiteral("Há alterações que não foram gravadas.\nDeseja gravar as "
                                        "alterações antes de fechar?"),
                         QStringLiteral("Valores gravados com sucesso!")}));
        // A save writes every line of the municipal form, not just those typed.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo11Movimento WHERE BimReferencia = '201601'")),
                 130);
        frmAnexo11_mun w(SessaoAtual());
        QCOMPARE(grade(w, "GridRecEduca")->texto(3, 5), QStringLiteral("50,00"));
        // The 7 was typed in row 4; row 3 is the total above it, stored with the rest.
        QCOMPARE(grade(w, "GridFluxoFinanceirodosRecursosdoFUNDEB")->texto(3, 3),
                 QStringLiteral("7,00"));
    }

    // While a revenue line, or a line of the MDE spending, is typed, its
    // percentage cell shows the amount up to the bimester with the earlier
    // bimesters'; the written line shows the percentage.
    void acumuladoSegueADigitacao_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("colunas");
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("campo");
        QTest::addColumn<int>("coluna"); // the column typed, 100
        QTest::addColumn<QString>("acumulado");
        // Column 4 is not the amount up to the bimester, so the 100 typed there stays out: 10 + 15
        // = 25.
        QTest::newRow("municipal") << "P001"
                                   << "GridRecEduca" << 7 << 3 << 3 << 4 << "25,00";
        QTest::newRow("municipal, other revenue")
            << "P001"
            << "GridOutraReceitas" << 7 << 3 << 45 << 4 << "25,00";
        // Here column 5 does hold the amount up to the bimester, so the typing counts: 10 + 15 +
        // 100 = 125.
        QTest::newRow("municipal, MDE spending")
            << "P001"
            << "griddespacoes" << 10 << 3 << 92 << 5 << "125,00";
    }
    void acumuladoSegueADigitacao()
    {
        QFETCH(QString, orgao);
        QFETCH(QString, nome);
        QFETCH(int, colunas);
        QFETCH(int, linha);
        QFETCH(int, campo);
        QFETCH(int, coluna);
        QFETCH(QString, acumulado);
        limpa(orgao.toLatin1().constData(), "201603");
        // Two earlier bimesters of the same year are stored, 10 and 15, for the open third one to
        // add up.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, ateoBimestre) "
                           "VALUES ('201601', ?, ?), ('201602', ?, ?)"),
            {campo, m(10), campo, m(15)});
        frmAnexo11_mun w(SessaoAtual());
        w.show();
        Grade* g = grade(w, nome.toLatin1().constData());
        QCOMPARE(g->quantidadeColunas(), colunas);
        QVERIFY(digita(*g, linha, coluna, QStringLiteral("100")));
        // The accumulated amount shows only while the line is in edit, so this must hold before
        // the cell is read; atualiza then writes the line and brings the percentage back.
        QVERIFY(g->emEdicao());
        QCOMPARE(g->texto(linha, 6), acumulado);
        QVERIFY(g->atualiza());
        QVERIFY(g->texto(linha, 6) != acumulado);
        // Without this answer the close would store the typed line.
        m_caixas->responde(Resposta::Nao);
        QVERIFY(w.close());
    }

    // An amount whose year-to-date figure (the earlier bimesters' with it) passes the
    // currency's range is refused as any amount out of range: the cell keeps what it
    // held and the window goes on.
    void acumuladoForaDoLimite()
    {
        limpa("P001", "201603");
        // Either amount fits by itself. Moeda keeps four decimals in a 64-bit integer, which ends
        // near 922 trillion, and 500 + 900 trillion passes it.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, ateoBimestre) "
                           "VALUES ('201601', 3, ?)"),
            {m(500000000000000)});
        frmAnexo11_mun w(SessaoAtual());
        w.show();
        Grade* g = grade(w, "GridRecEduca");
        const QString antes = g->texto(3, 5);
        QVERIFY(digita(*g, 3, 5, QStringLiteral("900000000000000")));
        QTRY_COMPARE(textos(), QStringList{QStringLiteral("Valor Inválido.")});
        QCOMPARE(g->texto(3, 5), antes);
        QVERIFY(w.isVisible());
        m_caixas->responde(Resposta::Nao);
        QVERIFY(w.close());
    }

    // A line still in edit in one grid keeps its typing while another grid commits.
    void edicaoEmDuasGrades()
    {
        limpa("P001", "201601");
        frmAnexo11_mun w(SessaoAtual());
        w.show();
        Grade* principal = grade(w, "GridRecEduca");
        QVERIFY(digita(*principal, 3, 4, QStringLiteral("200")));
        // The 200 is still uncommitted here; this is the state that the commit in the other grid
        // must not disturb.
        QVERIFY(principal->emEdicao());
        Grade* outras = grade(w, "GridOutraReceitas");
        QVERIFY(digita(*outras, 3, 5, QStringLiteral("9")));
        QTRY_COMPARE(outras->linhaAtual(), 4);
        QCOMPARE(outras->texto(2, 5), QStringLiteral("9,00"));
        QCOMPARE(principal->texto(3, 4), QStringLiteral("200,00"));
        // Gravar also takes in the line still in edit, or the 200 checked next would be missing
        // from the table.
        QVERIFY(w.Gravar());
        QCOMPARE(
            conta(QStringLiteral("SELECT Atualizada FROM tabAnexo11Movimento WHERE Campo = 3")),
            m(200).value<Moeda>().bruto());
        QCOMPARE(
            conta(QStringLiteral("SELECT ateoBimestre FROM tabAnexo11Movimento WHERE Campo = 56")),
            m(9).value<Moeda>().bruto());
    }

    void estadualCalculaDeducoes()
    {
        limpa("G001", "201602");
        frmAnexo11_Gov w(SessaoAtual());
        w.show();
        Grade* g = grade(w, "GridRecEduca");
        QVERIFY(digita(*g, 29, 5, QStringLiteral("1000")));
        QVERIFY(w.Gravar());
        // With no transfers to deduct, the whole 1.000 remains as the base: 25 % of it is 250 and
        // the 20 % share is 200.
        QCOMPARE(grade(w, "GridDeducoesdeTransferenciasConstitucionais")->texto(5, 5),
                 QStringLiteral("1.000,00"));
        QCOMPARE(grade(w, "gridrecacoes")->texto(1, 5), QStringLiteral("250,00"));
        QCOMPARE(grade(w, "GridRceitaFundeb")->texto(5, 5), QStringLiteral("200,00"));
        QVERIFY(grade(w, "GridRceitaFundeb")->bloqueada(5, 5)); // a computed 20 % share
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo11Movimento WHERE BimReferencia = '201602'")),
                 123);
    }

    // Rows stored by an import while the window is open are read, not overwritten.
    void importacaoComJanelaAberta()
    {
        limpa("P001", "201601");
        frmAnexo11_mun w(SessaoAtual());
        w.show();
        // This first save leaves the window in step with the table, so that the update below is
        // the only difference.
        QVERIFY(w.Gravar());
        banco().executa(
            QStringLiteral("UPDATE tabAnexo11Movimento SET ateoBimestre = ? WHERE Campo = 3"),
            {m(40)});
        // The save is refused and the rows are read again instead.
        QVERIFY(!w.Gravar());
        QVERIFY(textos().last().contains(QStringLiteral("alterados fora desta janela")));
        QCOMPARE(grade(w, "GridRecEduca")->texto(2, 5), QStringLiteral("40,00"));
        QVERIFY(w.close());
        QCOMPARE(
            conta(QStringLiteral("SELECT ateoBimestre FROM tabAnexo11Movimento WHERE Campo = 3")),
            m(40).value<Moeda>().bruto());
    }

    // In the main window, coming back to the window shows what an import stored.
    void importacaoNaJanelaPrincipal()
    {
        limpa("P001", "201601");
        QMdiArea area;
        auto* w = new frmAnexo11_mun(SessaoAtual());
        QMdiSubWindow* s = area.addSubWindow(w);
        auto* outra = area.addSubWindow(new QWidget);
        area.show();
        s->show();
        outra->show();
        area.setActiveSubWindow(s);
        // Waits for the window to settle as the active, maximized one before saving and switching
        // away.
        QTRY_VERIFY(s->isMaximized());
        QVERIFY(w->Gravar());
        area.setActiveSubWindow(outra);
        banco().executa(
            QStringLiteral("UPDATE tabAnexo11Movimento SET ateoBimestre = ? WHERE Campo = 3"),
            {m(30)});
        // Coming back is what triggers the reading. That is why the save below succeeds, where
        // importacaoComJanelaAberta has its save refused.
        area.setActiveSubWindow(s);
        QTRY_COMPARE(grade(*w, "GridRecEduca")->texto(2, 5), QStringLiteral("30,00"));
        QVERIFY(w->Gravar());
        QCOMPARE(textos().last(), QStringLiteral("Valores gravados com sucesso!"));
        // With the attribute left on, closing could delete w while s still holds it. Cleared, w
        // stays alive until delete s destroys it as its child.
        w->setAttribute(Qt::WA_DeleteOnClose, false);
        QVERIFY(w->close());
        delete s;
    }

    // A failed save shows the error and keeps the window, and what was typed, open.
    void falhaMantemJanela()
    {
        limpa("P001", "201601");
        frmAnexo11_mun w(SessaoAtual());
        w.show();
        QVERIFY(digita(*grade(w, "GridRecEduca"), 3, 4, QStringLiteral("200")));
        // The trigger makes SQLite abort each insert into the table, so the Sim given on closing
        // leads to a save that fails.
        banco().executa(QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON tabAnexo11Movimento "
                                       "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
        QVERIFY(!w.close());
        QVERIFY(w.isVisible());
        QVERIFY(textos().last().startsWith(QStringLiteral("Erro ao tentar gravar dados.")));
        QCOMPARE(grade(w, "GridRecEduca")->texto(3, 4), QStringLiteral("200,00"));
        // The typing is still pending, so the last close tries to save again and needs the trigger
        // gone.
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QVERIFY(w.close());
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo11)
#include "tst_janelaanexo11.moc"
