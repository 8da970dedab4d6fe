/*
 * Checks which annex menu items are switched on, switched off or left alone, given the session's
 * flags, the data folder and the body's rows in tabOrgaos and tabChave. The rule tests set
 * m_sessao and the tables, call MenuAnexos::EstadosItens and look names up with estado().
 * EstadosPorPosicao states the same rules a second time, by position, and comoPorPosicao compares
 * the two. JanelaMenus supplies real Qt actions for aplicaNaJanela, which runs HabilitaMenuAnexos
 * on a window. init() and cleanup() wrap a test in a transaction, so changed rows and dropped
 * tables do not reach the next one.
 */
#include "platform/Banco.h"
#include "shell/Estado.h"
#include "shell/MenuAnexos.h"
#include "shell/Sessao.h"
#include "shell/TabelaAnexos.h"
#include "shell/ui/HabilitaMenuAnexos.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>
#include <memory>
#include <optional>

namespace {

// A typed null: it has the QString type but no value, so a test can write NULL to a column. The
// invalid QVariant() in tipoMenu_data only fills a cell whose value is not written to the table.
const QVariant Nulo = QVariant(QMetaType::fromType<QString>());

Banco banco()
{
    return Estado().BancoOrgao;
}

void defineTipoMenu(const QVariant& tipo)
{
    // An UPDATE changes nothing when P001 is missing, so this relies on the row that init()
    // inserts.
    banco().executa(QStringLiteral("UPDATE tabOrgaos SET TipoMenu = ? WHERE codigo = 'P001'"),
                    {tipo});
}

// The state given to an item, or nothing when the enabling leaves it alone.
std::optional<bool> estado(const QVector<EstadoItemMenu>& itens, const QString& nome)
{
    for (const EstadoItemMenu& i : itens)
        if (i.nome == nome) return i.habilitado;
    // No entry is a different answer from an entry that says off: the first leaves the action as
    // it was, the second disables it. The tests therefore tell std::nullopt and false apart.
    return std::nullopt;
}

// The enabling as the menus have always given it, by position: flag n governs
// G(n-1), R(n-1), i(n) up to 22 and G(n), R(n), i(n) from 23 to 39, then the
// fixed states and the rules of the body. What the registered items must give.
QHash<QString, bool> EstadosPorPosicao(const Sessao& sessao, const QString& tipoMenu, bool temTipo,
                                       bool sas)
{
    // insert() replaces an earlier value for the same name, so order is precedence here: the flags
    // come first, then the fixed states and the folder rules that overwrite them. Moving the flag
    // loop down would let a flag undo a fixed state. A name that is not inserted stands for an
    // item left alone.
    QHash<QString, bool> e;
    const auto define = [&e](const QString& matriz, int indice, bool ligado) {
        // Flag 0 leads to G(-1) and R(-1), which are dropped here; its i(0) is still stored.
        if (indice >= 0) e.insert(QStringLiteral("%1(%2)").arg(matriz).arg(indice), ligado);
    };
    const auto& flags = sessao.anexosHabilitados;
    const QString pasta = sessao.pastaDados;
    // Only C and D, once trimmed, spare a(7): " D " keeps it out of the hash, while "A" and the
    // lower-case "c" turn it off. Nothing here turns it on.
    if (temTipo && tipoMenu.trimmed() != QLatin1String("C") &&
        tipoMenu.trimmed() != QLatin1String("D"))
        define(QStringLiteral("a"), 7, false);
    for (int n = 0; n <= 39; ++n) {
        // Flag 22 gives k = 21 and flag 23 gives k = 23, so no G or R takes index 22. The i names
        // use n itself throughout.
        const int k = n <= 22 ? n - 1 : n;
        define(QStringLiteral("G"), k, flags[size_t(n)] == 1);
        define(QStringLiteral("R"), k, flags[size_t(n)] == 1);
        define(QStringLiteral("i"), n, flags[size_t(n)] == 1);
    }
    define(QStringLiteral("i"), 41, false);
    // The loop has just set G(36) from flag 36; this makes it on whatever the flag was. The lines
    // after it overwrite flag results in the same way.
    define(QStringLiteral("G"), 36, true);
    for (const char* m : {"G", "R", "i"})
        define(QString::fromLatin1(m), 23, false);
    define(QStringLiteral("G"), 0, true);
    define(QStringLiteral("G1"), 0, true);
    define(QStringLiteral("i"), 1, true);
    define(QStringLiteral("I1"), 0, true);
    define(QStringLiteral("I1"), 1, true);
    // The comparison is case-sensitive, so "governo" and "pmnatal" both lose G1(1) and G1(4). For
    // GOVERNO and the P folders the two names stay out of the hash instead of being set to on.
    if (pasta != QLatin1String("GOVERNO") && !pasta.startsWith(QLatin1Char('P'))) {
        define(QStringLiteral("G1"), 1, false);
        define(QStringLiteral("G1"), 4, false);
    }
    if (sas)
        for (int i : {0, 1, 3, 4})
            define(QStringLiteral("R14"), i, false);
    // Assigned last and in both directions: the folder alone decides these three, over flag 31 for
    // G(31) and R(31) and over flag 39 for i(39).
    const bool p = pasta.startsWith(QLatin1Char('P'));
    define(QStringLiteral("G"), 31, p);
    define(QStringLiteral("R"), 31, p);
    define(QStringLiteral("i"), 39, p);
    return e;
}

// A main window with the annex menus' items named as the real one names them.
class JanelaMenus : public QMainWindow
{
public:
    JanelaMenus()
    {
        auto* arq = menuBar()->addMenu(QStringLiteral("&Arquivo"));
        acao(arq, "a(7)");
        auto* reg = menuBar()->addMenu(QStringLiteral("Re&gistrar Informações"));
        auto* g0 = reg->addMenu(QStringLiteral("Anexo 01"));
        // The name sits on the submenu's action here, so a search for a QAction finds G(0). G(29)
        // below carries it on the QMenu itself, and the enabling has to find both forms.
        g0->menuAction()->setObjectName(QStringLiteral("G(0)"));
        for (const char* n : {"G1(0)", "G1(1)", "G1(2)", "G1(4)"})
            acao(g0, n);
        // 29 is skipped because it is added below as a submenu; 22 and 27 get no item at all.
        for (int i = 1; i <= 36; ++i)
            if (i != 22 && i != 27 && i != 29) acao(reg, QStringLiteral("G(%1)").arg(i));
        // A submenu known by its menu's name only.
        auto* g29 = reg->addMenu(QStringLiteral("Metas"));
        g29->setObjectName(QStringLiteral("G(29)"));
        auto* rel = menuBar()->addMenu(QStringLiteral("&Relatórios"));
        for (int i = 0; i <= 33; ++i)
            if (i != 22) acao(rel, QStringLiteral("R(%1)").arg(i));
        for (int i = 0; i <= 5; ++i)
            acao(rel, QStringLiteral("R14(%1)").arg(i));
        auto* imp = menuBar()->addMenu(QStringLiteral("&Importação de Dados"));
        // 40, 42 and 97 are included although no rule gives them a state: aplicaNaJanela disables
        // i(40) by hand and expects it to stay that way.
        for (int i : {1, 3, 4, 5, 14, 21, 23, 30, 38, 39, 40, 41, 42, 97})
            acao(imp, QStringLiteral("i(%1)").arg(i));
        acao(imp, "I1(0)");
        acao(imp, "I1(1)");
    }

    // Tries an action of that name first, then a menu, whose enabled state is read from its
    // menuAction(). An unknown name ends the program through qFatal, so a misspelt one cannot pass
    // for a disabled item.
    bool habilitado(const QString& nome) const
    {
        if (QAction* a = findChild<QAction*>(nome)) return a->isEnabled();
        if (QMenu* m = findChild<QMenu*>(nome)) return m->menuAction()->isEnabled();
        qFatal("no item %s", qPrintable(nome));
        return false;
    }
    // Gives null for a name held only by a QMenu, such as G(29); habilitado() covers that case.
    QAction* item(const QString& nome) const { return findChild<QAction*>(nome); }

private:
    // The object name is the key by which items are found; the visible text merely repeats it.
    void acao(QMenu* menu, const QString& nome) { menu->addAction(nome)->setObjectName(nome); }
    void acao(QMenu* menu, const char* nome) { acao(menu, QString::fromLatin1(nome)); }
};

} // namespace

// Keeps one fixture program for the whole run and one transaction per test. m_sessao is shared by
// the tests and init() puts back the fields they change, so a test that alters a further field
// needs a matching reset there.
class TesteMenuAnexos : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_msg;
    std::optional<Transacao> m_transacao;
    Sessao m_sessao;

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come first: criaOrgao is called on it, and the session is copied only once that
        // body exists.
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_msg = std::make_unique<MensagensGravadas>();
        m_sessao = SessaoAtual();
    }

    void cleanupTestCase()
    {
        m_msg.reset();
        m_programa.reset();
    }

    void init()
    {
        // Opened before the first write, so the deletes and inserts below are undone along with
        // the test's own changes.
        m_transacao.emplace(Estado().BancoOrgao);
        m_msg->limpa();
        m_sessao.codigoOrgao = QStringLiteral("P001");
        m_sessao.pastaDados = QStringLiteral("PMTESTE");
        // The starting point of a test is no flag set, a P folder, kind of menu A and an empty
        // tabChave. By the rules this gives a(7) off, G(31), R(31) and i(39) on, and the R14 items
        // untouched.
        m_sessao.anexosHabilitados.fill(0);
        FixaSessao(m_sessao);
        banco().executa(QStringLiteral("DELETE FROM tabOrgaos WHERE codigo = 'P001'"));
        banco().executa(QStringLiteral("INSERT INTO tabOrgaos (codigo, Descricao, Esfera, "
                                       "TipoMenu) VALUES ('P001', 'Prefeitura', 'M', 'A')"));
        banco().executa(QStringLiteral("DELETE FROM tabChave"));
    }

    void cleanup()
    {
        // Ended before the check, because a failing QVERIFY returns at once and would leave the
        // transaction open.
        m_transacao.reset();
        QVERIFY(m_msg->caixas.isEmpty()); // the enabling never shows a box
    }

    void semAnexosDevidos()
    {
        // With no flag set, whatever is on comes from a fixed rule or, for G(31), R(31) and i(39),
        // from the P folder.
        const auto itens = MenuAnexos::EstadosItens(m_sessao);
        for (const char* ligado :
             {"G(0)", "G1(0)", "i(1)", "I1(0)", "I1(1)", "G(36)", "G(31)", "R(31)", "i(39)"})
            QCOMPARE(estado(itens, QString::fromLatin1(ligado)), std::optional<bool>(true));
        for (const char* desligado :
             {"R(0)", "G(1)", "R(1)", "i(3)", "G(28)", "i(41)", "G(23)", "R(23)", "i(23)", "a(7)"})
            QCOMPARE(estado(itens, QString::fromLatin1(desligado)), std::optional<bool>(false));
        // Never touched: the Annex 01 entry of a "P" folder, the never-touched
        // items, indices that have no item.
        for (const char* fora : {"G1(1)", "G1(4)", "G1(2)", "i(40)", "i(42)", "i(97)", "G(-1)",
                                 "R(-1)", "R14(0)", "R14(2)", "a(0)"})
            QCOMPARE(estado(itens, QString::fromLatin1(fora)), std::nullopt);
    }

    void flags_data()
    {
        QTest::addColumn<int>("flag");
        QTest::addColumn<QStringList>("itens");
        // G(0) is not listed for flag 1 because it is on without any flag, and the test needs its
        // items to be off beforehand.
        QTest::newRow("1") << 1 << QStringList{"R(0)"};
        QTest::newRow("2") << 2 << QStringList{"G(1)", "R(1)"};
        QTest::newRow("3") << 3 << QStringList{"G(2)", "R(2)", "i(3)"};
        QTest::newRow("22") << 22 << QStringList{"G(21)", "R(21)"};
        QTest::newRow("24") << 24 << QStringList{"G(24)", "R(24)", "i(24)"};
        QTest::newRow("Annex 38 entry follows 30") << 30 << QStringList{"G(30)", "R(30)", "i(30)"};
        QTest::newRow("Annex 40 report follows 32") << 32 << QStringList{"R(32)"};
        QTest::newRow("38") << 38 << QStringList{"i(38)"};
    }

    void flags()
    {
        QFETCH(int, flag);
        QFETCH(QStringList, itens);
        const auto antes = MenuAnexos::EstadosItens(m_sessao);
        // EstadosItens takes the session as an argument, so changing the local copy is enough and
        // FixaSessao is not needed.
        m_sessao.anexosHabilitados[size_t(flag)] = 1;
        const auto depois = MenuAnexos::EstadosItens(m_sessao);
        for (const QString& nome : itens) {
            QCOMPARE(estado(antes, nome), std::optional<bool>(false));
            QCOMPARE(estado(depois, nome), std::optional<bool>(true));
        }
    }

    // Every item of the three menus (and the optionality item) gets from what its
    // annex registered the state the menus' positions always gave it.
    void comoPorPosicao_data()
    {
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<QString>("tipoMenu");
        QTest::addColumn<bool>("sas");
        QTest::newRow("municipality") << "PMNATAL"
                                      << "A" << false;
        QTest::newRow("state government, company") << "GOVERNO"
                                                   << "C" << true;
        QTest::newRow("chamber") << "CMNATAL"
                                 << " D " << false;
        QTest::newRow("lower case") << "pmnatal"
                                    << "c" << true;
    }

    void comoPorPosicao()
    {
        QFETCH(QString, pasta);
        QFETCH(QString, tipoMenu);
        QFETCH(bool, sas);
        m_sessao.pastaDados = pasta;
        defineTipoMenu(tipoMenu);
        // A row is written in both cases, so false tests a stored 0 and not a missing row.
        banco().executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, Orgao_Sas) "
                                       "VALUES ('P001', ?)"),
                        {sas ? 1 : 0});
        QStringList nomes{QStringLiteral("a(7)")};
        for (const TabelaAnexos::Item& i : TabelaAnexos::Itens())
            nomes << i.nome();
        // No flag, every flag, each flag alone, and two mixed bimesters.
        QVector<QVector<int>> conjuntos{{}, {-1}};
        for (int n = 0; n <= 44; ++n)
            conjuntos.append(QVector<int>{n});
        // These two sets have no number in common. They mix several flags at once, to show that
        // one flag does not disturb the items of another.
        conjuntos.append(QVector<int>{1, 2, 3, 14, 21, 27, 29, 30, 32, 33, 34, 38, 39, 40, 41, 42});
        conjuntos.append(QVector<int>{4, 5, 6, 13, 22, 23, 24, 28, 31, 35, 36, 37, 43, 44});
        for (const QVector<int>& ligados : conjuntos) {
            // -1 is not an index but a request to fill the whole array with 1. The loop after it
            // must skip the value, because size_t(-1) would be far out of range.
            m_sessao.anexosHabilitados.fill(ligados.contains(-1) ? 1 : 0);
            for (int n : ligados)
                if (n >= 0) m_sessao.anexosHabilitados[size_t(n)] = 1;
            const QHash<QString, bool> esperado = EstadosPorPosicao(m_sessao, tipoMenu, true, sas);
            const auto itens = MenuAnexos::EstadosItens(m_sessao);
            for (const QString& nome : nomes) {
                const std::optional<bool> antes = esperado.contains(nome)
                                                      ? std::optional<bool>(esperado.value(nome))
                                                      : std::nullopt;
                // Two empty optionals compare equal, so an item that neither side mentions passes,
                // while off against left alone fails.
                QVERIFY2(estado(itens, nome) == antes,
                         qPrintable(nome + QStringLiteral(" with flags ") +
                                    QString::number(ligados.value(0)) + QStringLiteral("...")));
            }
            // The reverse direction: a state given to a name outside the known items would go
            // unseen by the loop above.
            for (const EstadoItemMenu& i : itens)
                QVERIFY2(nomes.contains(i.nome), qPrintable(i.nome));
        }
    }

    void regrasFixas()
    {
        // Both extremes are needed. With all flags at 1 the off states cannot come from a flag,
        // and with all at 0 neither can the on state of G(36).
        m_sessao.anexosHabilitados.fill(1);
        const auto itens = MenuAnexos::EstadosItens(m_sessao);
        for (const char* n : {"G(23)", "R(23)", "i(23)", "i(41)"})
            QCOMPARE(estado(itens, QString::fromLatin1(n)), std::optional<bool>(false));
        m_sessao.anexosHabilitados.fill(0);
        QCOMPARE(estado(MenuAnexos::EstadosItens(m_sessao), QStringLiteral("G(36)")),
                 std::optional<bool>(true));
    }

    void pasta_data()
    {
        QTest::addColumn<QString>("pasta");
        QTest::addColumn<bool>("anexo01Desligado");
        QTest::addColumn<bool>("anexo39");
        QTest::newRow("GOVERNO") << "GOVERNO" << false << false;
        QTest::newRow("governo") << "governo" << true << false;
        QTest::newRow("P folder") << "PMNATAL" << false << true;
        QTest::newRow("lower p") << "pmnatal" << true << false;
        QTest::newRow("other") << "CMNATAL" << true << false;
    }

    void pasta()
    {
        QFETCH(QString, pasta);
        QFETCH(bool, anexo01Desligado);
        QFETCH(bool, anexo39);
        m_sessao.pastaDados = pasta;
        // Flag 31 is set to the opposite of the expected state, 0 for PMNATAL and 1 for CMNATAL,
        // so the result for G(31) and R(31) cannot come from the flag.
        m_sessao.anexosHabilitados[31] = anexo39 ? 0 : 1; // the folder rule wins over the flag
        const auto itens = MenuAnexos::EstadosItens(m_sessao);
        for (const char* n : {"G1(1)", "G1(4)"})
            QCOMPARE(estado(itens, QString::fromLatin1(n)),
                     anexo01Desligado ? std::optional<bool>(false) : std::nullopt);
        for (const char* n : {"G(31)", "R(31)", "i(39)"})
            QCOMPARE(estado(itens, QString::fromLatin1(n)), std::optional<bool>(anexo39));
    }

    void tipoMenu_data()
    {
        QTest::addColumn<QVariant>("tipo");
        QTest::addColumn<bool>("semLinha");
        QTest::addColumn<bool>("desliga");
        // The column's type is QVariant, so text has to be wrapped; a bare literal would be stored
        // as a QString and not match the column.
        QTest::newRow("C") << QVariant("C") << false << false;
        QTest::newRow("D") << QVariant("D") << false << false;
        QTest::newRow("blanks") << QVariant(" C ") << false << false;
        QTest::newRow("lower c") << QVariant("c") << false << true;
        QTest::newRow("A") << QVariant("A") << false << true;
        QTest::newRow("null") << Nulo << false << false;
        QTest::newRow("no row") << QVariant() << true << false;
    }

    void tipoMenu()
    {
        QFETCH(QVariant, tipo);
        QFETCH(bool, semLinha);
        QFETCH(bool, desliga);
        if (semLinha)
            banco().executa(QStringLiteral("DELETE FROM tabOrgaos WHERE codigo = 'P001'"));
        else
            defineTipoMenu(tipo);
        QCOMPARE(estado(MenuAnexos::EstadosItens(m_sessao), QStringLiteral("a(7)")),
                 desliga ? std::optional<bool>(false) : std::nullopt);
    }

    void tipoMenuIlegivelDesliga()
    {
        // A failed read is not treated like a missing row: it turns a(7) off, where a missing row
        // leaves it alone. cleanup() also checks that no box was shown.
        banco().executa(QStringLiteral("DROP TABLE tabOrgaos"));
        const auto itens = MenuAnexos::EstadosItens(m_sessao);
        QCOMPARE(estado(itens, QStringLiteral("a(7)")), std::optional<bool>(false));
        // The other rules still ran.
        QCOMPARE(estado(itens, QStringLiteral("G(36)")), std::optional<bool>(true));
    }

    void orgaoSas_data()
    {
        QTest::addColumn<QVariant>("sas");
        QTest::addColumn<bool>("desliga");
        QTest::newRow("yes") << QVariant(1) << true;
        QTest::newRow("no") << QVariant(0) << false;
        QTest::newRow("null") << QVariant(QMetaType::fromType<int>()) << false;
    }

    void orgaoSas()
    {
        QFETCH(QVariant, sas);
        QFETCH(bool, desliga);
        banco().executa(
            QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, Orgao_Sas) VALUES ('P001', ?)"),
            {sas});
        const auto itens = MenuAnexos::EstadosItens(m_sessao);
        for (const char* n : {"R14(0)", "R14(1)", "R14(3)", "R14(4)"})
            QCOMPARE(estado(itens, QString::fromLatin1(n)),
                     desliga ? std::optional<bool>(false) : std::nullopt);
        // The neighbours 2 and 5 show that the rule picks four items and not the whole R14 group.
        QCOMPARE(estado(itens, QStringLiteral("R14(2)")), std::nullopt);
        QCOMPARE(estado(itens, QStringLiteral("R14(5)")), std::nullopt);
    }

    void aplicaNaJanela()
    {
        JanelaMenus janela;
        // Two marks made before the run, i(40) disabled and G(5) hidden, which the run must leave
        // as they are.
        janela.item(QStringLiteral("i(40)"))->setEnabled(false);
        janela.item(QStringLiteral("G(5)"))->setVisible(false);
        m_sessao.anexosHabilitados[6] = 1;  // G(5)
        m_sessao.anexosHabilitados[29] = 1; // G(29), known by its menu
        defineTipoMenu(QStringLiteral("C"));
        // HabilitaMenuAnexos receives only the window, so new flags have to be fixed in the
        // session before it runs. The kind of menu is written to the table instead.
        FixaSessao(m_sessao);

        HabilitaMenuAnexos(janela);
        QVERIFY(janela.habilitado(QStringLiteral("G(0)")));
        QVERIFY(!janela.item(QStringLiteral("G(5)"))->isVisible()); // visibility untouched
        // Qt reports a hidden action as disabled, so it is shown before its enabled state is read.
        janela.item(QStringLiteral("G(5)"))->setVisible(true);
        QVERIFY(janela.habilitado(QStringLiteral("G(5)")));
        QVERIFY(janela.habilitado(QStringLiteral("G(29)")));
        QVERIFY(!janela.habilitado(QStringLiteral("G(6)")));
        QVERIFY(!janela.habilitado(QStringLiteral("R(0)")));
        QVERIFY(!janela.habilitado(QStringLiteral("i(40)"))); // never touched
        QVERIFY(janela.habilitado(QStringLiteral("a(7)")));

        // A later run keeps what the body rules turned off, and gives the same states.
        defineTipoMenu(QStringLiteral("A"));
        HabilitaMenuAnexos(janela);
        QVERIFY(!janela.habilitado(QStringLiteral("a(7)")));
        // With C the rule gives a(7) no state, so the disabled state left by the run with A
        // persists. G(29) gets a state in each run and goes off with its flag.
        defineTipoMenu(QStringLiteral("C"));
        m_sessao.anexosHabilitados[29] = 0;
        FixaSessao(m_sessao);
        HabilitaMenuAnexos(janela);
        QVERIFY(!janela.habilitado(QStringLiteral("a(7)")));
        QVERIFY(!janela.habilitado(QStringLiteral("G(29)")));
        QStringList estados;
        const auto todas = janela.findChildren<QAction*>();
        for (QAction* a : todas)
            estados << a->objectName() + QString::number(a->isEnabled());
        // The same pointers are read again in the same order, so the two lists differ only if a
        // name or an enabled state changed.
        HabilitaMenuAnexos(janela);
        QStringList depois;
        for (QAction* a : todas)
            depois << a->objectName() + QString::number(a->isEnabled());
        QCOMPARE(depois, estados);
    }
};

// A class with Q_OBJECT in a .cpp needs the moc output included in that file, after the class;
// without it the meta-object code is missing at link time.
VADU_TESTE_JANELAS(TesteMenuAnexos)
#include "tst_menuanexos.moc"
