// Annex 11 as an accountant meets it: from the entry menu a municipal body gets
// the municipal form and a state body the state one, inside the main window;
// what is typed there and saved passes the submission check, and a file of
// the import layout lands on the lines the window shows.
#include "annexes/annex11/CriticasEnvio.h"
#include "annexes/frames/ArquivoImportacao.h"
#include "annexes/frames/Problemas.h"
#include "app/Inicio.h"
#include "app/ui/frmMenu.h"
#include "import/ImportaGenerico.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "submission/RegistroCriticas.h"
#include "submission/ui/frmGerarDisquete.h"
#include "support/ArquivosImportacao.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QDir>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTest>
#include <memory>

// Runs the Annex 11 windows inside the real main window, against the test program's database. Each
// data row pairs a body, its sphere and a period with the window expected; the cases open that
// window, type, close, reopen or import, then compare grid texts, stored values and the findings
// of the submission check. preparaOrgao has to come before abreDoMenu, because it clears the
// tables, hands the session over and leaves in m_janela the name that abreDoMenu searches for. The
// message recorder is renewed before each case and the main window is dropped after it, so neither
// carries over, while the database lasts for the whole run.
class TstMenuAnexo11 : public QObject
{
    Q_OBJECT
    ProgramaTeste* m_p = nullptr;
    std::unique_ptr<MensagensGravadas> m_caixas;
    // Built by the first abreDoMenu of a case and kept until cleanup, so a second opening within
    // the case goes through the same main window.
    std::unique_ptr<frmMenu> m_menu;
    QString m_janela;
    // A working copy: a change of body, user or period is made here and then handed over with
    // FixaSessao.
    Sessao m_sessao;

    // The body of the case (its code and sphere), logged in with the right to the entry menu.
    void preparaOrgao()
    {
        // These columns must exist in the data function of whichever case calls this; formas_data
        // and bimestreSeguinte_data both supply the four of them.
        QFETCH(QString, orgao);
        QFETCH(QString, esfera);
        QFETCH(QString, janela);
        QFETCH(QString, periodo);
        m_janela = janela;
        const Banco& b = m_sessao.banco;
        // The database outlives each data row, so without these deletions the fixed codes '02' and
        // '002' would be inserted again on every row, and amounts saved by one row would turn up
        // in the window of the next.
        b.executa(QStringLiteral("DELETE FROM tabUsuarios"));
        b.executa(QStringLiteral("DELETE FROM tabGrupos"));
        b.executa(QStringLiteral("DELETE FROM tabAnexo11Movimento"));
        b.executa(QStringLiteral(
            "INSERT INTO tabGrupos (Codigo, Descricao, Permissoes) VALUES ('02', 'G', 'P03;')"));
        // The right belongs to the group, and the user reaches it through Codigo_tabGrupos '02'.
        // The Username must equal the name put in m_sessao.usuario below.
        b.executa(QStringLiteral(
            "INSERT INTO tabUsuarios (Codigo, Nome, Username, Senha, Codigo_tabGrupos) "
            "VALUES ('002', 'Fulano', 'FULANO', 'x', '02')"));
        m_sessao.usuario = QStringLiteral("FULANO");
        b.executa(QStringLiteral("DELETE FROM tabOrgaos"));
        // The sphere is written only to this table row; of the two, the session receives just the
        // code.
        b.executa(QStringLiteral("INSERT INTO tabOrgaos (Codigo, Esfera) VALUES (?, ?)"),
                  {orgao, esfera});
        m_sessao.codigoOrgao = orgao;
        m_sessao.periodo = Bimestre::DaChave(periodo);
        m_sessao.descricaoOrgao = QStringLiteral("ORGAO DE TESTE");
        FixaSessao(m_sessao);
    }
    // The window of the case from the entry menu of the main window.
    QWidget* abreDoMenu()
    {
        // The size is fixed because abrePeloMenu measures whether the buttons fit on a screen of
        // this size; a larger window would make that check weaker.
        if (!m_menu) {
            m_menu = std::make_unique<frmMenu>();
            m_menu->resize(1366, 740);
            m_menu->show();
            QCoreApplication::processEvents();
        }
        // The item is the same for both spheres. The search below uses the name the data row
        // expects, so opening the other sphere's form ends in a null result.
        m_menu->escolhe(QStringLiteral("G"), 10);
        QWidget* w = nullptr;
        // Allows up to 100 rounds of pending events for the window to appear, without sleeping. If
        // it never does, the result is null, which the callers catch with QVERIFY.
        for (int i = 0; i < 100 && !w; ++i) {
            QCoreApplication::processEvents();
            w = m_menu->findChild<QWidget*>(m_janela);
        }
        return w;
    }
    // The problem rows of the submission check of Annex 11 for the open period.
    QStringList problemasDoAnexo11() const
    {
        // Calls the check directly on the current m_sessao, so a case that moved the period on
        // checks the new one. An empty list means nothing was reported.
        ListaProblemas problemas;
        ContextoCritica c{m_sessao.banco, m_sessao, problemas, DialogoPadraoCriticas()};
        Critica11(c);
        return problemas.textos();
    }
    static Grade* grade(QWidget& w, const char* nome)
    {
        // The search goes through all descendants, so a grid is found even when its tab is not the
        // current one.
        return w.findChild<Grade*>(QString::fromLatin1(nome));
    }

    void formas_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<QString>("esfera");
        QTest::addColumn<QString>("janela");
        // Read only by importadoNasLinhas, which uses it as the Campo number in the file, in the
        // query and in the grid.
        QTest::addColumn<int>("despesa"); // the line of the second row of the FUNDEB spending
        QTest::addColumn<QString>("periodo");
        QTest::newRow("municipal") << "P001"
                                   << "M"
                                   << "frmAnexo11_mun" << 70 << "201604";
        // Same window as P001 though the code starts with another letter: with sphere M the
        // municipal form is expected for both.
        QTest::newRow("municipal, not a P body") << "C001"
                                                 << "M"
                                                 << "frmAnexo11_mun" << 70 << "201604";
        QTest::newRow("state") << "G001"
                               << "E"
                               << "frmAnexo11_Gov" << 65 << "201604";
        QTest::newRow("municipal, first bimester") << "P001"
                                                   << "M"
                                                   << "frmAnexo11_mun" << 70 << "201601";
        QTest::newRow("state, first bimester") << "G001"
                                               << "E"
                                               << "frmAnexo11_Gov" << 65 << "201601";
        // The unprocessed commitments show in the sixth bimester only.
        QTest::newRow("municipal, sixth bimester") << "P001"
                                                   << "M"
                                                   << "frmAnexo11_mun" << 70 << "201606";
        QTest::newRow("state, sixth bimester") << "G001"
                                               << "E"
                                               << "frmAnexo11_Gov" << 65 << "201606";
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_p = new ProgramaTeste;
        m_p->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_sessao = SessaoAtual();
        RegistraJanelasPrograma();
        RegistraJanela(QStringLiteral("Identify"), [](QWidget*) -> QWidget* { return nullptr; });
    }
    void cleanupTestCase() { delete m_p; }
    void init()
    {
        // A plain assignment would build the new recorder while the old one still exists and
        // destroy the old one last. Resetting first keeps the two from overlapping.
        m_caixas.reset();
        m_caixas = std::make_unique<MensagensGravadas>();
    }
    // Qt Test runs this after a failed case too, so a window left open by a failed check goes away
    // together with its main window.
    void cleanup() { m_menu.reset(); }

    void abrePeloMenu_data() { formas_data(); }
    void abrePeloMenu()
    {
        preparaOrgao();
        QWidget* w = abreDoMenu();
        QVERIFY(w);
        // Retried while events run, since the maximized state may not be there right after
        // opening.
        QTRY_VERIFY(qobject_cast<QMdiSubWindow*>(w->parentWidget())->isMaximized());
        auto* abas = w->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        auto* area = m_menu->findChild<QMdiArea*>();
        const QRect visivel = area->viewport()->rect();
        const QString pasta = qEnvironmentVariable("VADU_CAPTURAS");
        for (int i = 0; i < abas->count(); ++i) {
            abas->setCurrentIndex(i);
            QCoreApplication::processEvents();
            // On a common laptop screen the commands stay in sight on every tab.
            for (const char* nome : {"cmdGravar", "cmdAjuda", "cmdFechar"}) {
                auto* botao = w->findChild<QPushButton*>(QString::fromLatin1(nome));
                // The button's rectangle is translated into viewport coordinates so that both
                // rectangles share an origin; contains then fails if even one edge is cut off.
                const QRect r(botao->mapTo(area->viewport(), QPoint(0, 0)), botao->size());
                QVERIFY2(
                    visivel.contains(r),
                    qPrintable(QStringLiteral("%1 na aba %2").arg(QLatin1String(nome)).arg(i)));
            }
            // Where the grid has room, its line texts and captions read whole.
            for (Grade* g : abas->currentWidget()->findChildren<Grade*>()) {
                const QFontMetrics fm = g->fontMetrics();
                // Starts from the caption of the text column and grows to the widest line text.
                // Grade numbers its columns one higher than Qt does, so column 2 here is
                // columnWidth(1) below.
                int texto = fm.horizontalAdvance(g->coluna(2).titulo);
                for (int l = 1; l <= g->quantidadeLinhas(); ++l)
                    texto = std::max(texto, fm.horizontalAdvance(g->texto(l, 2)));
                // ... or take all the width the value columns leave.
                const int ocupada = g->horizontalHeader()->length() +
                                    g->style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
                // A narrow text column is accepted only when columns, scroll bar and a margin of 2
                // already fill the viewport; with space left over, the texts must fit.
                QVERIFY2(g->columnWidth(1) >= texto || ocupada >= g->viewport()->width(),
                         qPrintable(g->objectName()));
                for (int c = 3; c < g->quantidadeColunas(); ++c)
                    if (g->coluna(c).visivel) {
                        // A caption can wrap between words but not inside one, so every single
                        // word has to fit the column's width.
                        for (const QString& p :
                             g->coluna(c).titulo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                            QVERIFY2(g->columnWidth(c - 1) >= fm.horizontalAdvance(p),
                                     qPrintable(g->coluna(c).titulo));
                        // Estimates the wrapped lines, taking 8 pixels off the column for padding.
                        // A caption 150 wide in a column of 68 gives 150 / 60 + 1 = 3 lines. The
                        // max keeps the divisor positive for very narrow columns.
                        const int linhas = fm.horizontalAdvance(g->coluna(c).titulo) /
                                               std::max(1, g->columnWidth(c - 1) - 8) +
                                           1;
                        // The header must be tall enough for the estimated lines, but no more than
                        // four are demanded.
                        QVERIFY2(g->horizontalHeader()->height() >=
                                     std::min(linhas, 4) * fm.height(),
                                 qPrintable(g->objectName() + g->coluna(c).titulo));
                    }
            }
            // Screenshots are written only when the environment variable names a folder; the
            // checks do not depend on them.
            if (!pasta.isEmpty()) {
                QDir().mkpath(pasta);
                m_menu->grab().save(
                    QStringLiteral("%1/menu_%2_%3.png").arg(pasta, m_janela).arg(i));
            }
        }
        // Nothing typed: it closes without a question and stores nothing.
        QVERIFY(w->close());
        QCOMPARE(m_caixas->textos(), QStringList{});
    }

    // Typed, closed, opened again from the menu: the same values, and the
    // submission check finds nothing to report.
    void digitadoPassaNaCritica_data() { formas_data(); }
    void digitadoPassaNaCritica()
    {
        preparaOrgao();
        QWidget* w = abreDoMenu();
        QVERIFY(w);
        QVERIFY(JanelaTeste::digita(*grade(*w, "GridRecEduca"), 3, 4, QStringLiteral("2000")));
        QVERIFY(JanelaTeste::digita(*grade(*w, "GridRecEduca"), 3, 5, QStringLiteral("500")));
        QVERIFY(JanelaTeste::digita(*grade(*w, "GridDespEduca"), 2, 5, QStringLiteral("300")));
        QVERIFY(JanelaTeste::digita(*grade(*w, "GridDespEduca"), 2, 7, QStringLiteral("120")));
        QFETCH(QString, periodo);
        if (periodo == QLatin1String("201606")) // the row ends at the unprocessed commitments
            QVERIFY(JanelaTeste::digita(*grade(*w, "GridDespEduca"), 2, 9, QStringLiteral("10")));
        // Column 6 was not typed: 500 received of 2000 forecast gives 25,00.
        QCOMPARE(grade(*w, "GridRecEduca")->texto(3, 6), QStringLiteral("25,00"));
        QCOMPARE(grade(*w, "GridDespEduca")->texto(1, 5), QStringLiteral("300,00"));
        QVERIFY(w->close());
        // Waits until the closed window is really gone. Otherwise abreDoMenu could find the old
        // one by name, and the values compared below would not prove that anything was stored.
        QTRY_VERIFY(!m_menu->findChild<QWidget*>(m_janela));
        w = abreDoMenu();
        QVERIFY(w);
        QCOMPARE(grade(*w, "GridRecEduca")->texto(3, 5), QStringLiteral("500,00"));
        QCOMPARE(grade(*w, "GridRecEduca")->texto(3, 6), QStringLiteral("25,00"));
        QCOMPARE(grade(*w, "GridDespEduca")->texto(2, 7), QStringLiteral("120,00"));
        QVERIFY(w->close());
        // Sim to the question stored what was typed; the second close had nothing to ask.
        QCOMPARE(m_caixas->textos(),
                 (QStringList{QStringLiteral("Há alterações que não foram gravadas.\nDeseja "
                                             "gravar as alterações antes de fechar?"),
                              QStringLiteral("Valores gravados com sucesso!")}));
        QCOMPARE(problemasDoAnexo11(), QStringList());
    }

    // The next bimester opens with the initial forecasts carried and passes the check too.
    void bimestreSeguinte_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<QString>("esfera");
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("periodo");
        QTest::newRow("municipal") << "P001"
                                   << "M"
                                   << "frmAnexo11_mun"
                                   << "201601";
        QTest::newRow("state") << "G001"
                               << "E"
                               << "frmAnexo11_Gov"
                               << "201603";
    }
    void bimestreSeguinte()
    {
        QFETCH(QString, periodo);
        preparaOrgao();
        QWidget* w = abreDoMenu();
        QVERIFY(w);
        QVERIFY(JanelaTeste::digita(*grade(*w, "GridRecEduca"), 3, 3, QStringLiteral("900")));
        QVERIFY(JanelaTeste::digita(*grade(*w, "GridRecEduca"), 3, 5, QStringLiteral("100")));
        QVERIFY(w->close());
        QTRY_VERIFY(!m_menu->findChild<QWidget*>(m_janela));
        // Adding one to the key works within a year: 201601 becomes 201602 and 201603 becomes
        // 201604. A row starting at 201606 would give 201607, which is no bimester.
        m_sessao.periodo = Bimestre::DaChave(QString::number(periodo.toInt() + 1));
        FixaSessao(m_sessao);
        w = abreDoMenu();
        QVERIFY(w);
        QCOMPARE(grade(*w, "GridRecEduca")->texto(3, 3), QStringLiteral("900,00"));
        // The total line must follow the carried forecast, not only the line where it was typed.
        QCOMPARE(grade(*w, "GridRecEduca")->texto(1, 3), QStringLiteral("900,00"));
        QVERIFY(w->close());
        QCOMPARE(problemasDoAnexo11(), QStringList());
    }

    // A file laid out as the import reads it: each amount on its line of the window.
    void importadoNasLinhas_data() { formas_data(); }
    void importadoNasLinhas()
    {
        QFETCH(QString, orgao);
        QFETCH(int, despesa);
        QFETCH(QString, periodo);
        preparaOrgao();
        // Each amount is written in cents as 14 digits padded with zeros, without separators:
        // 100000 becomes 00000000100000, that is 1.000,00.
        const auto valores = [](std::initializer_list<qint64> centavos) {
            QByteArray r;
            for (qint64 v : centavos)
                r += QByteArray::number(v).rightJustified(14, '0');
            return r;
        };
        // The field number takes three digits and the amounts start at offset 11, so field 3
        // begins with "1 003" followed by six spaces.
        const auto linha = [&](int campo, const QByteArray& v) {
            return ("1 " + QByteArray::number(campo).rightJustified(3, '0'))
                       .leftJustified(11, ' ') +
                   v;
        };
        // The period starts at offset 11 and the body code at offset 36, and the line is filled up
        // to 160 characters. Shifting any piece moves the ones after it off their columns.
        const QByteArray cabecalho =
            ((" A11_201604" + periodo.toLatin1() + " ").leftJustified(36, ' ') + orgao.toLatin1())
                .leftJustified(160, ' ');
        // Percentages are written in hundredths: 2500 on the first line is 500,00 of 2.000,00, and
        // on the second, 5000 is 400,00 of 800,00 and 2500 is 200,00 of 800,00.
        const QString caminho = EscreveArquivo(
            m_p->caminho(QStringLiteral("anexo11.txt")),
            {cabecalho, linha(3, valores({100000, 200000, 50000, 0, 2500, 0, 0, 0})),
             linha(despesa, valores({0, 80000, 40000, 0, 5000, 20000, 2500, 0})), "9"});
        const ResultadoImportacao r =
            Importa(m_sessao, *ImportadorGenerico(11, m_sessao), caminho, true);
        // Compared before the outcome, so a failed import shows its message in the test log
        // instead of just a number.
        QCOMPARE(r.mensagem, QString());
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        // Percentages are kept as the windows keep them: the number of percent.
        QCOMPARE(Estado()
                     .BancoOrgao
                     .escalar(QStringLiteral(
                         "SELECT Percentual FROM tabAnexo11Movimento WHERE Campo = 3"))
                     .toDouble(),
                 25.0);
        // Read before the window is opened, so the percentage comes from the import and not from
        // the window's own arithmetic.
        QCOMPARE(Estado()
                     .BancoOrgao
                     .escalar(QStringLiteral("SELECT DespesasLiquidadasPercentual FROM "
                                             "tabAnexo11Movimento WHERE Campo = ?"),
                              {despesa})
                     .toDouble(),
                 25.0);
        QWidget* w = abreDoMenu();
        QVERIFY(w);
        Grade* receitas = grade(*w, "GridRecEduca");
        QCOMPARE(receitas->texto(3, 2).left(5), QStringLiteral("1.1.1"));
        QCOMPARE(receitas->texto(3, 4), QStringLiteral("2.000,00"));
        QCOMPARE(receitas->texto(3, 5), QStringLiteral("500,00"));
        QCOMPARE(receitas->texto(3, 6), QStringLiteral("25,00"));
        QCOMPARE(receitas->texto(2, 5), QStringLiteral("500,00")); // its total line
        Grade* fundeb = grade(*w, "GridDespEduca");
        // Column 10 holds the line's field number, which ties grid row 2 to Campo 70 or 65
        // according to the form.
        QCOMPARE(fundeb->texto(2, 10), QString::number(despesa));
        // Of the eight amounts in the file, the second, third, sixth and seventh are looked for in
        // columns 4, 5, 7 and 8.
        QCOMPARE(fundeb->texto(2, 4), QStringLiteral("800,00"));
        QCOMPARE(fundeb->texto(2, 5), QStringLiteral("400,00"));
        QCOMPARE(fundeb->texto(2, 7), QStringLiteral("200,00"));
        QCOMPARE(fundeb->texto(2, 8), QStringLiteral("25,00"));
        QVERIFY(w->close());
    }
};

VADU_TESTE_JANELAS(TstMenuAnexo11)
#include "tst_menuanexo11.moc"
