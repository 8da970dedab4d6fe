// The main window's menus under the login and permission rules.
#include "UsuarioTeste.h"
#include "annexes/annex14/AvisosAnexo14.h"
#include "annexes/annex14/ui/AvisosImportacaoAnexo14.h"
#include "app/ui/frmMenu.h"
#include "platform/ui/Janelas.h"
#include "shell/Estado.h"
#include "shell/TabelaAnexos.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QAction>
#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QtTest>
#include <functional>

namespace {

// The refusal text carries the name FULANO, which usuario() logs in with. Change one without the
// other and the permission tests compare against the wrong message.
const QString Negado = QStringLiteral("O usuário 'FULANO' não tem acesso a esta operação.");

// A window that only records that it was opened.
class JanelaFicticia : public QWidget
{
public:
    explicit JanelaFicticia(const QString& nome) { setObjectName(nome); }
};

// The modal hook set through Janelas::InstalaExibidorModal receives a QDialog&, so tests that read
// a title or property inside the hook need a dialog here, not the plain widget above.
class DialogoTeste : public QDialog
{
public:
    explicit DialogoTeste(const QString& nome) { setObjectName(nome); }
};

} // namespace

// Each test drives a fresh frmMenu through escolhe or abreSubmenu, by matrix name and index, and
// then looks at two records: the message boxes kept by a local MensagensGravadas and the window
// names gathered in m_abertas. A refusal leaves a box and no name, while an opened window leaves
// its name.
class TstMenu : public QObject
{
    Q_OBJECT
    ProgramaTeste* m_p = nullptr;
    // Built in init and deleted in cleanup, so no test inherits windows or menu state from the one
    // before, data rows included.
    frmMenu* m_menu = nullptr;
    // A working copy of the session: assigning to a field changes nothing in the program until
    // FixaSessao receives it. The period is not reset between tests, so a test that depends on it
    // sets its own.
    Sessao m_sessao;
    // Names in the order the factories ran. MensagensGravadas::limpa does not touch it; only init
    // empties it.
    QStringList m_abertas;

    // The permissions are a run of codes, each ended by a semicolon, as in "P01;P03;". P00 opens
    // the movement control that P01 and P03 together are refused.
    void usuario(const QString& permissoes)
    {
        UsuarioComPermissoes(m_sessao, QStringLiteral("FULANO"), permissoes);
    }
    // Registers a factory that notes the name before building the window, so m_abertas shows that
    // the menu asked for it. The lambda outlives this call, hence name and flag are captured by
    // value.
    void registra(const QString& nome, bool dialogo = false)
    {
        RegistraJanela(nome, [this, nome, dialogo](QWidget*) -> QWidget* {
            m_abertas << nome;
            if (dialogo) return new DialogoTeste(nome);
            return new JanelaFicticia(nome);
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_p = new ProgramaTeste;
        m_p->criaOrgao();
        // Read only after criaOrgao, so that the copy every test starts from already belongs to
        // the test body.
        m_sessao = SessaoAtual();
        // This name appears in the main window's caption, and the legenda tests compare against it
        // literally.
        m_sessao.descricaoOrgao = QStringLiteral("PREFEITURA DE TESTE");
        // The Annex 14 import's notices, as the program installs them with its windows.
        AvisosAnexo14::InstalaAvisosImportacao(&AvisosAnexo14::MostraAvisosImportacao);
    }
    void cleanupTestCase() { delete m_p; }

    void init()
    {
        // The tests share one database, so rows left by an earlier test are removed first.
        // importacaoAnexo14Pendencias, for one, needs Pessoa and tabAnexo26ContaBancaria to start
        // empty.
        const Banco& b = Estado().BancoOrgao;
        for (const char* t : {"Pessoa", "tabAnexo26ContaBancaria", "tabChave"})
            b.executa(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
        FixaSessao(m_sessao);
        m_abertas.clear();
        // A factory that returns no window, registered before the menu is shown, so a request for
        // "Identify" brings nothing up during the tests.
        RegistraJanela(QStringLiteral("Identify"), [](QWidget*) -> QWidget* { return nullptr; });
        // Dialogs are answered as accepted without being run, since nobody is there to close a
        // modal one. Tests that need to inspect the dialog replace this hook with their own.
        Janelas::InstalaExibidorModal([](QDialog&) { return int(QDialog::Accepted); });
        m_menu = new frmMenu;
        m_menu->show();
        // Lets the events that show() posted run now, rather than in the middle of the test.
        QCoreApplication::processEvents();
    }
    void cleanup()
    {
        delete m_menu;
        m_menu = nullptr;
        // An empty function takes the hook away. Some tests install a lambda that holds references
        // to their local lists, which are gone by the time cleanup runs.
        Janelas::InstalaExibidorModal({});
        // These factories must not reach the next test: janelaAindaNaoDisponivel, for example,
        // expects frmRelatorios to have none.
        for (const char* n :
             {"Identify", "frmControleMov", "frmAnexo16", "frmAnexo16mn", "frmAnexo27Pessoal",
              "frmPessoa", "frmRelatorios", "frmImpAnexo14", "frmImpAnexoGenerico"})
            RemoveRegistroJanela(QString::fromLatin1(n));
        // Clearing the user in the copy matters as much as fixing it, because init hands the same
        // copy to the next menu.
        m_sessao.usuario.clear();
        FixaSessao(m_sessao);
    }

    void menusSaoATabelaDeAnexos()
    {
        // Each item of the three annex menus, in order, against the table's row:
        // object name, caption, the submenu holding it, state, submenu or not.
        auto linha = [](const QString& nome, const QString& legenda, const QString& pai, bool ativo,
                        bool submenu) {
            // One text per item, such as "name|caption|parent|on|sub", lets the two menus be
            // compared as plain lists, and a failure shows the first row that differs.
            return QStringList{nome, legenda, pai, ativo ? "on" : "off", submenu ? "sub" : "item"}
                .join(QLatin1Char('|'));
        };
        // Only the first pair spells out its type; that fixes the element type for the bare braces
        // after it.
        for (const auto& [menu, nomeMenu] : {std::pair{TabelaAnexos::Menu::Entrada, "mnuReg"},
                                             {TabelaAnexos::Menu::Relatorio, "mnuRel"},
                                             {TabelaAnexos::Menu::Importacao, "mnuImp"}}) {
            QStringList esperado;
            // The table is read in its own order, so its rows must follow a depth-first walk: a
            // submenu first, then its items, then its next sibling. A caption of "-" stands for a
            // separator, whose action has empty text.
            for (const TabelaAnexos::Item& i : TabelaAnexos::Itens())
                if (i.menu == menu)
                    esperado << linha(i.nome(),
                                      i.legenda == QLatin1String("-") ? QString() : i.legenda,
                                      i.pai, i.ativo, i.acao == TabelaAnexos::Acao::Submenu);
            QStringList visto;
            // A std::function and not a plain auto lambda, because the walk calls itself for each
            // submenu.
            std::function<void(QMenu*, const QString&)> percorre = [&](QMenu* m,
                                                                       const QString& pai) {
                for (QAction* a : m->actions()) {
                    visto << linha(a->objectName(), a->text(), pai, a->isEnabled(), a->menu());
                    if (a->menu()) percorre(a->menu(), a->objectName());
                }
            };
            auto* raiz = m_menu->findChild<QMenu*>(QString::fromLatin1(nomeMenu));
            QVERIFY(raiz);
            // Items directly under the root get an empty parent, as their table rows must have;
            // deeper ones get the object name of the submenu action.
            percorre(raiz, QString());
            QCOMPARE(visto, esperado);
        }
        // Every row is an item of the window, found by its name.
        for (const TabelaAnexos::Item& i : TabelaAnexos::Itens())
            QVERIFY2(m_menu->item(i.matriz, i.indice), qPrintable(i.nome()));
    }

    // With no user logged in the menu stays silent: no refusal box and no window, unlike a user
    // who lacks the permission. The factory is registered so that an opening would be noticed.
    void semUsuarioNadaAcontece()
    {
        MensagensGravadas m;
        m_sessao.usuario.clear();
        FixaSessao(m_sessao);
        registra(QStringLiteral("frmControleMov"), true);
        m_menu->escolhe(QStringLiteral("a"), 5);
        m_menu->escolhe(QStringLiteral("G"), 5);
        m_menu->abreSubmenu(QStringLiteral("G"), 27);
        QVERIFY(m.caixas.isEmpty());
        QVERIFY(m_abertas.isEmpty());
    }

    void permissaoRecusada()
    {
        MensagensGravadas m;
        usuario(QStringLiteral("P01;P03;"));
        registra(QStringLiteral("frmControleMov"), true);
        m_menu->escolhe(QStringLiteral("a"), 5);
        QCOMPARE(m.caixas.size(), 1);
        QCOMPARE(m.ultima().texto, Negado);
        QCOMPARE(m.ultima().titulo, QStringLiteral("Acesso Negado"));
        QVERIFY(m_abertas.isEmpty());
        // The same item under P00 now runs the factory once, which shows that the empty list above
        // came from the refusal and not from a missing registration.
        usuario(QStringLiteral("P00;"));
        m.limpa();
        m_menu->escolhe(QStringLiteral("a"), 5);
        QVERIFY(m.caixas.isEmpty());
        QCOMPARE(m_abertas, QStringList{QStringLiteral("frmControleMov")});
    }

    // Opening the submenu and choosing an item inside it are checked separately, so one box
    // becomes two. An item reached without its submenu having been opened is still refused.
    void submenuVerificaEItemVerificaDeNovo()
    {
        MensagensGravadas m;
        usuario(QStringLiteral("P01;"));
        registra(QStringLiteral("frmAnexo27Pessoal"));
        m_menu->abreSubmenu(QStringLiteral("G"), 27);
        QCOMPARE(m.textos(), QStringList{Negado});
        m_menu->escolhe(QStringLiteral("G26"), 0);
        QCOMPARE(m.textos(), (QStringList{Negado, Negado}));
        QVERIFY(m_abertas.isEmpty());
        // The report and import submenus check their own codes.
        m.limpa();
        m_menu->abreSubmenu(QStringLiteral("R"), 13);
        m_menu->abreSubmenu(QStringLiteral("i"), 1);
        QCOMPARE(m.textos(), (QStringList{Negado, Negado}));
    }

    void anexosInformadosPeloKestal()
    {
        MensagensGravadas m;
        usuario(QStringLiteral("P01;"));
        // Item 30 gives its notice even to a user with only P01, while item 32 refuses that same
        // user. The permission check therefore does not cover the whole group, and item 33 is
        // tried under P03.
        m_menu->escolhe(QStringLiteral("G"), 30);
        QCOMPARE(m.textos(),
                 QStringList{QStringLiteral("Esse Anexo deve ser informado pelo Kestal")});
        QCOMPARE(m.ultima().icone, Icone::Nenhum);
        QCOMPARE(m.ultima().titulo, QStringLiteral("VADU"));
        m.limpa();
        m_menu->escolhe(QStringLiteral("G"), 32);
        QCOMPARE(m.textos(), QStringList{Negado});
        usuario(QStringLiteral("P03;"));
        m.limpa();
        m_menu->escolhe(QStringLiteral("G"), 33);
        QCOMPARE(m.textos(),
                 QStringList{QStringLiteral("Esse Anexo deve ser informado pelo Kestal")});
    }

    // The layouts page is named only when the court's site is configured.
    void layoutsDeImportacao()
    {
        MensagensGravadas m;
        usuario(QStringLiteral("P06;"));
        // An empty value counts as not configured, and the message then names the key and the file
        // to fill in.
        m_p->defineConfiguracao(QStringLiteral("Tribunal/Site"), QString());
        m_menu->escolhe(QStringLiteral("i"), 97);
        QCOMPARE(m.textos(),
                 QStringList{QStringLiteral("Os layouts de importação estão no site do ZEL, cujo "
                                            "endereço não está configurado nesta instalação "
                                            "(\"Tribunal/Site\" no arquivo vadu.ini).")});
        m.limpa();
        m_p->defineConfiguracao(QStringLiteral("Tribunal/Site"),
                                QStringLiteral("https://www.tribunal.example/"));
        // The configured site ends in a slash and the page's path follows it directly, so the text
        // has a single slash where they meet.
        m_menu->escolhe(QStringLiteral("i"), 97);
        QCOMPARE(m.textos(),
                 QStringList{QStringLiteral("Os layouts de importação estão disponíveis no site do "
                                            "ZEL - https://www.tribunal.example/2009/index.asp?"
                                            "link=vadu2016&desc=vadu%202016")});
        // The configuration belongs to m_p, which lives for the whole run, so the setting is
        // emptied again for later tests.
        m_p->defineConfiguracao(QStringLiteral("Tribunal/Site"), QString());
    }

    void controleDeMovimentoComJanelaAberta()
    {
        MensagensGravadas m;
        usuario(QStringLiteral("P01;"));
        registra(QStringLiteral("frmPessoa"));
        Estado().BancoOrgao.executa(QStringLiteral("DELETE FROM Pessoa"));
        // The person count is another library's routine; here it is given.
        auto* filha = new JanelaFicticia(QStringLiteral("outra"));
        // Shown as a child of the main window, this widget counts as an open annex form although
        // its name belongs to no annex.
        Janelas::ExibeFilha(filha);
        QCoreApplication::processEvents();
        // P01 does not grant this item, yet the only box is the one about open forms: that check
        // comes before the permission check.
        m_menu->escolhe(QStringLiteral("a"), 5);
        QCOMPARE(m.textos(), QStringList{QStringLiteral(
                                 "Há formulário de Anexos previamente aberto. As janelas de Anexos "
                                 "devem estar fechadas para alterar o movimento")});
    }

    // An allowed item whose window has no factory gives a message instead of failing. The expected
    // text comes from TextoJanelaIndisponivel itself; its wording is pinned by the next test.
    void janelaAindaNaoDisponivel()
    {
        MensagensGravadas m;
        usuario(QStringLiteral("P00;"));
        m_menu->escolhe(QStringLiteral("G"), 5);
        QCOMPARE(m.textos(), QStringList{TextoJanelaIndisponivel(QStringLiteral("frmAnexo06"))});
        m.limpa();
        m_menu->escolhe(QStringLiteral("R"), 1);
        QCOMPARE(m.textos(), QStringList{TextoJanelaIndisponivel(QStringLiteral("frmRelatorios"))});
    }

    void nomeDaJanelaIndisponivel_data()
    {
        QTest::addColumn<QString>("janela");
        QTest::addColumn<QString>("texto");
        QTest::newRow("anexo")
            << "frmAnexo06"
            << "A janela do Anexo 06 ainda não está disponível nesta versão do VADU.";
        // The annex number cannot be read from the digits in the window name: frmAnexo22a is
        // announced as Anexo 20.
        QTest::newRow("anexo 20")
            << "frmAnexo22a"
            << "A janela do Anexo 20 ainda não está disponível nesta versão do VADU.";
        QTest::newRow("importacao")
            << "frmImpAnexo14"
            << "A janela de importação do Anexo 14 ainda não está disponível nesta versão do VADU.";
        QTest::newRow("backup") << "frmBackup"
                                << "A janela de backup do banco de dados ainda não está disponível "
                                   "nesta versão do VADU.";
    }
    void nomeDaJanelaIndisponivel()
    {
        QFETCH(QString, janela);
        QFETCH(QString, texto);
        QCOMPARE(TextoJanelaIndisponivel(janela), texto);
    }

    // All four items open the same frmRelatorios, so only the title tells the reports apart. It is
    // read inside the modal hook, while the dialog exists. The matrix name does not give the
    // number either: "r29" with index 9 is Anexo 37.
    void tituloDoRelatorio()
    {
        usuario(QStringLiteral("P05;"));
        QStringList titulos;
        RegistraJanela(QStringLiteral("frmRelatorios"),
                       [](QWidget*) { return new DialogoTeste("frmRelatorios"); });
        Janelas::InstalaExibidorModal([&](QDialog& d) {
            titulos << d.windowTitle();
            return 1;
        });
        m_menu->escolhe(QStringLiteral("R28"), 1);
        m_menu->escolhe(QStringLiteral("R14"), 3);
        m_menu->escolhe(QStringLiteral("r29"), 9);
        m_menu->escolhe(QStringLiteral("R"), 18);
        QCOMPARE(titulos, (QStringList{"Relatório - Anexo 28(Cessão)",
                                       "Relatório - Anexo 14 (Anulações de Empenho)",
                                       "Relatório - Anexo 37", "Relatório - Anexo 19"}));
    }

    // Annexes 16 and 17 open their general or two-period form by the menu type.
    void anexo16PeloTipoDeMenu_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QVariant>("tipo");
        QTest::addColumn<QString>("janela");
        QTest::newRow("A") << 15 << QVariant(QStringLiteral("A")) << "frmAnexo16";
        QTest::newRow("F") << 15 << QVariant(QStringLiteral("F")) << "frmAnexo16";
        // A null type behaves like A and F and opens the general form, whereas the row "vazio"
        // goes with C to the two-period form. Null and empty must stay distinct on the way through
        // the database.
        QTest::newRow("nulo") << 15 << QVariant() << "frmAnexo16";
        QTest::newRow("vazio") << 15 << QVariant(QString(QLatin1String(""))) << "frmAnexo16mn";
        QTest::newRow("C") << 15 << QVariant(QStringLiteral("C")) << "frmAnexo16mn";
        QTest::newRow("17 F") << 16 << QVariant(QStringLiteral("F")) << "frmAnexo17";
        QTest::newRow("17 nulo") << 16 << QVariant() << "frmAnexo17";
        QTest::newRow("17 C") << 16 << QVariant(QStringLiteral("C")) << "frmAnexo17mn";
    }
    void anexo16PeloTipoDeMenu()
    {
        QFETCH(int, indice);
        QFETCH(QVariant, tipo);
        QFETCH(QString, janela);
        usuario(QStringLiteral("P03;"));
        for (const char* n : {"frmAnexo16", "frmAnexo16mn", "frmAnexo17", "frmAnexo17mn"})
            registra(QString::fromLatin1(n));
        // The single row is replaced so that the type under test is the only one the menu can
        // find. An invalid QVariant is bound as NULL.
        Estado().BancoOrgao.executa(QStringLiteral("DELETE FROM tabOrgaos"));
        Estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabOrgaos (codigo, TipoMenu) VALUES (?, ?)"),
            {Estado().CodigoOrgao, tipo});
        m_menu->escolhe(QStringLiteral("G"), indice);
        // All the candidate forms are registered, so a wrong choice appears here under its own
        // name, and opening two would also fail.
        QCOMPARE(m_abertas, QStringList{janela});
    }

    // Two notices come first on each attempt, whatever is pending. A missing requirement adds a
    // third box and stops the window: first the authorisers, then the bank account. With both
    // present, only the two notices remain and the window opens.
    void importacaoAnexo14Pendencias()
    {
        MensagensGravadas m;
        usuario(QStringLiteral("P06;"));
        registra(QStringLiteral("frmImpAnexo14"), true);
        m_sessao.periodo = Bimestre(2016, 1);
        FixaSessao(m_sessao);
        m_menu->escolhe(QStringLiteral("i"), 14);
        QCOMPARE(m.caixas.size(), 3);
        QCOMPARE(
            m.caixas[0].titulo,
            QStringLiteral("Informativo para o correto procedimento da importação do Anexo 14"));
        QVERIFY(m.caixas[0].texto.contains(
            QStringLiteral("\r\n              Importação do Anexo 26 e \r\n")));
        QVERIFY(m.caixas[1].texto.endsWith(QStringLiteral("reimportarão do Anexo 14.'")));
        QCOMPARE(m.caixas[2].titulo, QStringLiteral("Pendências para informações do Anexo 14"));
        QVERIFY(m.caixas[2].texto.startsWith(QStringLiteral("Não existem Ordenadores de Despesa")));
        QVERIFY(m_abertas.isEmpty());
        // With the authorisers registered, the bank account is what is missing.
        Estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO Pessoa (idPessoa, Nome, idTipoDocumentoIdentificador) "
                           "VALUES (1, 'A', 0)"));
        m.limpa();
        m_menu->escolhe(QStringLiteral("i"), 14);
        QCOMPARE(m.ultima().texto, QStringLiteral("O Anexo 26 deve ser preenchido primeiramente."));
        // The reference is the year followed by a two-digit bimester: '201601' matches the
        // Bimestre(2016, 1) fixed above.
        Estado().BancoOrgao.executa(QStringLiteral(
            "INSERT INTO tabAnexo26ContaBancaria (bimestre_referencia) VALUES ('201601')"));
        m.limpa();
        m_menu->escolhe(QStringLiteral("i"), 14);
        QCOMPARE(m.caixas.size(), 2);
        QCOMPARE(m_abertas, QStringList{QStringLiteral("frmImpAnexo14")});
    }

    void importacaoGenericaLevaOAnexo()
    {
        usuario(QStringLiteral("P06;"));
        QStringList visto;
        RegistraJanela(QStringLiteral("frmImpAnexoGenerico"),
                       [](QWidget*) { return new DialogoTeste("frmImpAnexoGenerico"); });
        Janelas::InstalaExibidorModal([&](QDialog& d) {
            // The factory builds a bare dialog, so both the Tag and the title read here were set
            // by the menu. Item 39 gives "39|" because it gets a tag and no title.
            visto << d.property("Tag").toString() + "|" + d.windowTitle();
            return 1;
        });
        m_menu->escolhe(QStringLiteral("i"), 39);
        m_menu->escolhe(QStringLiteral("i"), 10);
        QCOMPARE(
            visto,
            (QStringList{"39|",
                         "10|Anexo 10  - Dem. da Rec. de Alien. de Ativos e Aplic. dos Recursos"}));
    }

    void legendaComPeriodoVazio()
    {
        // With an empty period nothing stands before the slash but the year remains, giving
        // "/2016"; bimester 3 gives "03/2016". Legenda is static and reads the fixed session, so
        // FixaSessao has to come first.
        m_sessao.periodo = {};
        FixaSessao(m_sessao);
        QCOMPARE(
            frmMenu::Legenda(),
            QStringLiteral("VADU Coleta 2016 - Versão : 1.52.0 - PREFEITURA DE TESTE - /2016"));
        m_sessao.periodo = Bimestre(2016, 3);
        FixaSessao(m_sessao);
        QVERIFY(frmMenu::Legenda().endsWith(QStringLiteral(" - 03/2016")));
    }

    // Without a new activation (no window manager, a modal window just closed)
    // the caption still shows the body and the period the item left current.
    void legendaSegueOPeriodoDoItem()
    {
        m_sessao.periodo = Bimestre(2016, 1);
        usuario(QStringLiteral("P00;"));
        // The period change leaves its period the run's.
        RegistraJanela(QStringLiteral("frmControleMov"), [this](QWidget*) -> QWidget* {
            m_sessao.periodo = Bimestre(2016, 2);
            FixaSessao(m_sessao);
            return new DialogoTeste(QStringLiteral("frmControleMov"));
        });
        m_menu->escolhe(QStringLiteral("a"), 5);
        // No events are processed between the choice and this check, so escolhe itself must
        // refresh the title after the factory moved the period from 1 to 2.
        QCOMPARE(m_menu->windowTitle(), QStringLiteral("VADU Coleta 2016 - Versão : 1.52.0 - "
                                                       "PREFEITURA DE TESTE - 02/2016"));
    }

    void saida()
    {
        MensagensGravadas m;
        usuario(QStringLiteral("P00;"));
        // The answer is set before close(), which puts the question and returns only after the
        // decision. That is why visibility can be checked on the very next line.
        m.responde(Resposta::Nao);
        m_menu->close();
        QVERIFY(m_menu->isVisible());
        QCOMPARE(m.ultima().texto, QStringLiteral("Deseja realmente sair do programa?"));
        QCOMPARE(m.ultima().titulo, QStringLiteral("Sair"));
        m.limpa();
        m.responde(Resposta::Sim);
        Estado().BancoOrgao.executa(QStringLiteral("UPDATE tabChave SET backup = 0"));
        Estado().BancoOrgao.executa(QStringLiteral("DELETE FROM tabChave"));
        // With backup at 0, closing asks nothing beyond the exit question, which the single
        // recorded box confirms at the end.
        Estado().BancoOrgao.executa(
            QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, backup) VALUES ('P001', 0)"));
        m_menu->close();
        QVERIFY(!m_menu->isVisible());
        QCOMPARE(m.caixas.size(), 1);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the class is complete.
VADU_TESTE_JANELAS(TstMenu)
#include "tst_menu.moc"
