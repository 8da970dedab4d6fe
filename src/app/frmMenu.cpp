/*
 * Builds and runs the main window: an MDI area, a status bar and the menus, whose items carry
 * names such as "G1(2)". A click goes to escolhe, which stops it when nobody is logged in, then to
 * executa, which picks a handler by the matrix name; the handler checks permissions where needed
 * and opens a window by its registered name. Load opens the first child window once the main
 * window is shown, and closeEvent takes the exit through its steps. The matrices and indices in
 * montaMenus must match the handlers' cases.
 */
#include "frmMenu.h"

#include "Servicos.h"
#include "platform/Mensagens.h"
#include "platform/ui/Janelas.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"
#include "shell/MenuPrincipal.h"
#include "shell/Rotinas.h"
#include "shell/ui/RegistroJanelas.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {

// The constructor fills this pointer, and a QPointer turns null by itself when its window is
// deleted, so existe() and instancia() do not meet a dangling address.
QPointer<frmMenu> g_instancia;

// Makes the object name of a menu item: matrix "G" and index 5 give "G(5)". adiciona and
// adicionaSubmenu set it and item() searches by it. The search minds upper and lower case, so
// "R21" and "r21" would be different matrices.
QString nomeItem(const QString& matriz, int indice)
{
    return QStringLiteral("%1(%2)").arg(matriz).arg(indice);
}

// Captions of the fiscal-goal items, shared by the entry and report submenus.
const char* const MetasFiscais[] = {
    "Anexo 29 - Metas Anuais...",
    "Anexo 30 - Avaliação do Cumprimento das Metas Fiscais do Exercício Anterior...",
    "Anexo 31 - Metas Fiscais Atuais Comparadas com as Fixadas nos Três Exercícios Anteriores...",
    "Anexo 32 - Evolução do Patrimônio Líquido...",
    "Anexo 33 - Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos...",
    "Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de Previdência dos "
    "Servidores Públicos...",
    "Anexo 35 - Estimativa e Compensação da Renúncia de Receita...",
    "Anexo 36 - Margem de Expansão das Despesas Obrigatórias de Caráter Continuado...",
    "Anexo 37 - Demonstrativo de Riscos Fiscais e Providências...",
};

void caixa(const QString& texto) { MsgBox(texto, Botoes::Ok, Icone::Nenhum, TituloPrograma); }

const QString Kestal = QStringLiteral("Esse Anexo deve ser informado pelo Kestal");

} // namespace

frmMenu::frmMenu(QWidget* pai) : QMainWindow(pai)
{
    setObjectName(QStringLiteral("frmMenu"));
    setWindowTitle(QStringLiteral("VADU Coleta 20XX"));
    m_area = new QMdiArea(this);
    m_area->setObjectName(QStringLiteral("mdiArea"));
    m_area->setBackground(QColor(0x2f, 0x4f, 0x6f));
    setCentralWidget(m_area);
    // Registers the area in Janelas for the whole program; the destructor takes it back.
    Janelas::DefineAreaMdi(m_area);

    auto* barra = new QStatusBar(this);
    barra->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(barra);
    // The array counts from 0 and the object names from 1, so m_paineis[2] is "Painel3". The first
    // two panels, folder and user, share the spare width through their stretch of 2; the others
    // have 0 and take just the room their text needs.
    for (int i = 0; i < 7; ++i) {
        m_paineis[i] = new QLabel(this);
        m_paineis[i]->setObjectName(QStringLiteral("Painel%1").arg(i + 1));
        barra->addWidget(m_paineis[i], i < 2 ? 2 : 0);
    }
    m_paineis[4]->setText(QStringLiteral("CAPS"));
    m_paineis[5]->setText(QStringLiteral("NUM"));
    m_paineis[6]->setText(QStringLiteral("INS"));
    auto* relogio = new QTimer(this);
    auto atualiza = [this] {
        const QDateTime agora = QDateTime::currentDateTime();
        m_paineis[2]->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
        m_paineis[3]->setText(agora.toString(QStringLiteral("HH:mm")));
    };
    connect(relogio, &QTimer::timeout, this, atualiza);
    // The first timeout comes 30 seconds after the start, so without this call the date and time
    // would be blank until then. With that interval the minute shown can be up to half a minute
    // late.
    atualiza();
    relogio->start(30000);

    montaMenus();
    // The first window made becomes the shared one, even when it was not made by instancia(). A
    // second one made while the first lives does not take its place.
    if (!g_instancia) g_instancia = this;
}

frmMenu::~frmMenu()
{
    // Withdraws the area if it is still the registered one; an area registered since by another
    // frmMenu stays. Without this, Janelas would keep the address of an area that is deleted with
    // the window.
    if (Janelas::AreaMdi() == m_area) Janelas::DefineAreaMdi(nullptr);
}

// Gives the main window and builds it when there is none, so a call after it has been deleted
// opens a new one. Code that just wants to know whether it is there must ask existe(). The
// constructor sets g_instancia, and WA_DeleteOnClose makes an accepted close delete the window.
frmMenu* frmMenu::instancia()
{
    if (!g_instancia) {
        auto* m = new frmMenu;
        m->setAttribute(Qt::WA_DeleteOnClose);
        m->showMaximized();
    }
    return g_instancia;
}

bool frmMenu::existe() { return !g_instancia.isNull(); }

// Puts together the year, the version, the body's description and the period. The period's number
// is characters 5 and 6 of BimReferenciaAtual, so "201603" gives "03", while the year after the
// slash comes from AnoExercicio. With a shorter text mid() gives an empty string and the slash has
// nothing before it.
QString frmMenu::Legenda()
{
    return QStringLiteral("VADU Coleta ") + QString::number(AnoExercicio) +
           QStringLiteral(" - Versão : ") + VersaoPrograma() + QStringLiteral(" - ") +
           Estado().DescricaoOrgao + QStringLiteral(" - ") + Estado().BimReferenciaAtual.mid(4, 2) +
           QStringLiteral("/") + QString::number(AnoExercicio);
}

void frmMenu::AtualizaLegenda() { setWindowTitle(Legenda()); }

// Refreshes the caption whenever the window becomes active, as the body or the period may have
// changed in another window. The first Show queues Load; m_carregado is set before that, so a
// later Show, such as after a minimise, does not queue it again.
bool frmMenu::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) AtualizaLegenda();
    if (e->type() == QEvent::Show && !m_carregado) {
        m_carregado = true;
        // Load runs once the window is on screen, as its creation finishes.
        QTimer::singleShot(0, this, &frmMenu::Load);
    }
    return QMainWindow::event(e);
}

void frmMenu::Load()
{
    if (QApplication::activeModalWidget()) {
        // The first set-up of a body, from the wizard's modal windows.
        MostraMensagem(QStringLiteral("Sucesso na Configuração.O Sistema será fechado. Inicie novamente."));
        // The call closes the databases and asks the event loop to stop, but it returns here. The
        // return after it keeps Load from opening a window over closed databases.
        EncerraProgramaJanela(0);
        return;
    }
    try {
        AbreJanela(QStringLiteral("Identify"), ModoJanela::Filha);
        ConfiguraAjudaPrograma();
    } catch (const std::exception&) {
        // Load goes on without the remaining step.
    }
}

// Clearing the user makes logado() false, which blocks the menu items other than "Sair" until a
// login fills it again. The user's panel is cleared too, and Identify opens for the next login.
void frmMenu::EfetuaLogoff()
{
    Estado().UsuarioAtual.clear();
    definePainelUsuario(QString());
    AbreJanela(QStringLiteral("Identify"), ModoJanela::Filha);
}

void frmMenu::definePainelPasta(const QString& texto) { m_paineis[0]->setText(texto); }
void frmMenu::definePainelUsuario(const QString& texto) { m_paineis[1]->setText(texto); }
// Reads a panel by its number from 1 to 7, as in the object names: painel(3) is the date and
// painel(4) the time. A number outside that range gives an empty text instead of reading past the
// array.
QString frmMenu::painel(int n) const
{
    return n >= 1 && n <= 7 ? m_paineis[n - 1]->text() : QString();
}

// Answers null when no item has that matrix and index, as with G(22), which montaMenus does not
// create. Callers must test the result before using it.
QAction* frmMenu::item(const QString& matriz, int indice) const
{
    return findChild<QAction*>(nomeItem(matriz, indice));
}

// Adds one item, or a separator when the caption is just "-". Both get a name, but a separator has
// no connection, so its index needs no case in the handlers. The connection keeps its own copies
// of matrix and index, and the action is returned so that the caller can add a shortcut.
QAction* frmMenu::adiciona(QMenu* menu, const QString& matriz, int indice, const QString& legenda)
{
    QAction* a = nullptr;
    if (legenda == QLatin1String("-")) {
        a = menu->addSeparator();
    } else {
        a = menu->addAction(legenda);
        connect(a, &QAction::triggered, this, [this, matriz, indice] { escolhe(matriz, indice); });
    }
    // item() searches the objects under this window, so the action has to belong to its menu to be
    // found.
    a->setParent(menu);
    a->setObjectName(nomeItem(matriz, indice));
    return a;
}

// Adds a submenu and names two objects: the entry in the parent menu gets the plain name, such as
// "G(0)", so that item() finds it like any other item, and the QMenu gets "G(0)_menu". The
// permission code travels as a property of the entry, where abreSubmenu reads it when the submenu
// is about to show.
QMenu* frmMenu::adicionaSubmenu(QMenu* menu, const QString& matriz, int indice,
                                const QString& legenda, const QString& codigo)
{
    QMenu* sub = menu->addMenu(legenda);
    sub->setObjectName(nomeItem(matriz, indice) + QStringLiteral("_menu"));
    QAction* a = sub->menuAction();
    a->setObjectName(nomeItem(matriz, indice));
    a->setProperty("codigoPermissao", codigo);
    connect(sub, &QMenu::aboutToShow, this, [this, matriz, indice] { abreSubmenu(matriz, indice); });
    return sub;
}

// Creates the menus once, from the constructor. Each index written here is the number that the
// handler's switch receives, so moving a caption is harmless, while changing its index sends the
// click to another window. Gaps in the numbering are allowed.
void frmMenu::montaMenus()
{
    QMenuBar* barra = menuBar();
    // A top-level menu and its entry in the bar share one object name, since they are of different
    // classes and a typed findChild tells them apart.
    auto topo = [&](const char* nome, const char* legenda) {
        QMenu* m = barra->addMenu(QString::fromUtf8(legenda));
        m->setObjectName(QString::fromLatin1(nome));
        m->menuAction()->setObjectName(QString::fromLatin1(nome));
        return m;
    };
    // Captions have accented letters and are read as UTF-8; matrix names are plain ASCII, for
    // which Latin-1 is enough.
    auto add = [this](QMenu* m, const char* matriz, int i, const char* legenda) {
        return adiciona(m, QString::fromLatin1(matriz), i, QString::fromUtf8(legenda));
    };
    auto sub = [this](QMenu* m, const char* matriz, int i, const char* legenda, const char* codigo) {
        return adicionaSubmenu(m, QString::fromLatin1(matriz), i, QString::fromUtf8(legenda),
                               QString::fromLatin1(codigo));
    };

    QMenu* arq = topo("mnuArq", "&Arquivo");
    add(arq, "a", 0, "&Usuários...");
    add(arq, "a", 1, "&Grupos de Administração...");
    add(arq, "a", 2, "Efetuar &Logoff...");
    add(arq, "a", 3, "-");
    add(arq, "a", 4, "&Configuração do Sistema...");
    add(arq, "a", 5, "Controle de &Movimento...");
    add(arq, "a", 6, "Cadastro de &Pessoa...");
    add(arq, "a", 7, "Mostrar &Opcionalidade (< 50.000 Hab)...");
    add(arq, "a", 10, "-");
    add(arq, "a", 11, "&Sair");

    QMenu* reg = topo("mnuReg", "Re&gistrar Informações");
    // G(0) just opens its submenu, whose items form a matrix of their own, "G1", counted again
    // from 0. So G(1) and G1(1) are different items, for Annex 02 and for the revenue of Annex 01.
    QMenu* g1 = sub(reg, "G", 0, "Anexo 01 - &Balanço Orçamentário", "P03");
    add(g1, "G1", 0, "&Fontes de Recursos");
    add(g1, "G1", 1, "&Receita");
    add(g1, "G1", 2, "Classificação Institucional - Informações do Anexo 42");
    add(g1, "G1", 3, "Cadastrar Programa e Projeto/Ação/Operações Especiais");
    add(g1, "G1", 4, "&Despesa");
    // From here to G(21) the index is the annex number less one: G(1) is Annex 02 and G(21) is
    // Annex 22. G(23) to G(28) carry the annex number itself, G(29) groups Annexes 29 to 37, and
    // G(30) to G(34) are Annexes 38 to 42.
    add(reg, "G", 1, "Anexo 02 - Dem. da Execução das Despesas por &Função/Subfunção...");
    add(reg, "G", 2, "Anexo 03 - Dem. da Receita Corrente &Liquida...");
    add(reg, "G", 3, "Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores...");
    add(reg, "G", 4, "Anexo 05 - Dem. do Resultado &Nominal...");
    add(reg, "G", 5, "Anexo 06 - Dem. do Resultado &Primário...");
    add(reg, "G", 6, "Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão...");
    add(reg, "G", 7, "Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital...");
    add(reg, "G", 8, "Anexo 09 - Dem. da Pro&jeção Atuarial do Regime próprio de Prev. Social...");
    add(reg, "G", 9, "Anexo 10 - Dem. da Rec. de Alie&n. de Ativos e Aplic. dos Recursos...");
    add(reg, "G", 10, "Anexo 11 - Demonstrativo das Receitas e Despesas com Manutenção e "
                      "Desenvolvimento do Ensino – MDE...");
    add(reg, "G", 11, "Anexo 12 - Dem. da Rec. de Impostos e das Desp. Próprias com &Saúde...");
    add(reg, "G", 12, "Anexo 13 - Dem. de Contratos Administrativos e de Aditamentos Celebrados...");
    add(reg, "G", 13, "Anexo 14 - &Rel de Empenhos Executados/Anulados e de Pagamentos...");
    add(reg, "G", 14, "Anexo 15 - Dem. da Despesa com &Pessoal...");
    add(reg, "G", 15, "Anexo 16 - Dem. da Dívida Consolidada Líquida...");
    add(reg, "G", 16, "Anexo 17 - Dem. das Garantias e Contra-Garantias de Valores...");
    add(reg, "G", 17, "Anexo 18 - Dem. das O&perações de Crédito...");
    add(reg, "G", 18, "Anexo 19 - Dem. da Disponibilidade de Cai&xa e dos Restos a Pagar");
    add(reg, "G", 19, "Anexo 20 - Relatório Resumido da Execução Orçamentária...");
    add(reg, "G", 20, "Anexo 21 - Relação de Transf. &Voluntárias de Recursos a Terceiros ...");
    add(reg, "G", 21, "Anexo 22 - Relatório de Gestão Fiscal - Demonstrativo dos &Limites...");
    add(reg, "G", 23, "Anexo 23 - Relação dos Projetos em Execução ou a Executar...");
    add(reg, "G", 24, "Anexo 24 - Despesas do Poder &Legislativo...");
    add(reg, "G", 25, "Anexo 25 - &Relação de Concessões/Prestação de Contas Suprimento de Fundos...");
    add(reg, "G", 26, "Anexo 26 - Cadastro de Contas Correntes...");
    // The submenu's matrix is "G26" although its entry is G(27), for Annex 27. acaoRegistro tests
    // the matrix name, so both must keep their spelling.
    QMenu* g26 = sub(reg, "G", 27, "Anexo 27 - Informações do FUNDEB", "P03");
    add(g26, "G26", 0, "Cad. de Pessoal do Magistério (60%) ...");
    add(g26, "G26", 1, "Folha do Bimestre ...");
    add(g26, "G26", 2, "-");
    add(g26, "G26", 3, "Cadastro de Cargos ...");
    add(g26, "G26", 4, "Cadastro de Lotação ...");
    add(g26, "G26", 5, "Cadastro de Nível Funcional ...");
    add(reg, "G", 28, "Anexo 28 - Relação de Veículos Automotores");
    QMenu* g29 = sub(reg, "G", 29, "Anexos de Metas Fiscais ", "P03");
    // Here the index starts at 0, so g29(0) is Annex 29 and acaoRegistro adds 29 to it. The report
    // submenu counts the same captions from 1.
    for (int i = 0; i < 9; ++i) add(g29, "g29", i, MetasFiscais[i]);
    add(reg, "G", 30, "Anexo 38 - Licitações/Dispensas/Inexigibilidades/SRP");
    add(reg, "G", 31, "Anexo 39 - Demonstrativo das Parcerias Público Privadas");
    add(reg, "G", 32, "Anexo 40 - Situação do Controle Interno");
    add(reg, "G", 33, "Anexo 41 - Precatório - Regime Especial de Pagamentos");
    add(reg, "G", 34, "Anexo 42 - Unidades Administrativas - Estrutura/Dirigentes");
    add(reg, "G", 35, "-");
    add(reg, "G", 36, "Gerar Arquivo para o &ZEL...");

    QMenu* rel = topo("mnuRel", "&Relatórios");
    QMenu* r1 = sub(rel, "R", 0, "Anexo 01 - &Balanço Orçamentário", "P05");
    add(r1, "R1", 0, "&Receita...");
    add(r1, "R1", 1, "&Despesa...");
    // The reports number their annexes as the entry menu does up to R(32), but Annex 41 has no
    // report item, so R(33) is Annex 42, while G(33) is Annex 41.
    add(rel, "R", 1, "Anexo 02 - Dem. da Execução das Despesas por &Função/Subfunção...");
    add(rel, "R", 2, "Anexo 03 - Dem. da Receita Corr. &Liq...");
    add(rel, "R", 3, "Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores...");
    add(rel, "R", 4, "Anexo 05 - Dem. do Resultado Nominal");
    add(rel, "R", 5, "Anexo 06 - Dem. do Resultado &Primário...");
    add(rel, "R", 6, "Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão...");
    add(rel, "R", 7, "Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital...");
    add(rel, "R", 8, "Anexo 09 - Dem. da Pro&jeção Atuarial do Regime próprio de Prev. Social...");
    add(rel, "R", 9, "Anexo 10 - Dem. da Rec. de Alie&n. de Ativos e Aplic. dos Recursos...");
    add(rel, "R", 10, "Anexo 11 - Dem. das Receitas e Despesas c/ MD&E...");
    add(rel, "R", 11, "Anexo 12 - Dem. da Rec. de Impostos e das Desp. Próprias com &Saúde...");
    add(rel, "R", 12, "Anexo 13 - Dem. de Contratos Administrativos e de Aditamentos Celebrados...");
    // Matrix "R14" hangs from R(13), and "R21" below from R(20): the matrix is named after the
    // annex and the entry keeps the annex number less one.
    QMenu* r14 = sub(rel, "R", 13, "Anexo 14 - &Rel de Empenhos Executados/Anulados e de Pagamentos...", "P05");
    add(r14, "R14", 0, "&Empenhos...");
    add(r14, "R14", 1, "&Liquidações...");
    add(r14, "R14", 2, "&Pagamentos...");
    add(r14, "R14", 3, "&Anulações...");
    add(r14, "R14", 4, "&Anulações de Liquidações");
    add(r14, "R14", 5, "&Anulações de Pagamentos");
    add(rel, "R", 14, "Anexo 15 - Demonstrativo da Despesa com &Pessoal...");
    add(rel, "R", 15, "Anexo 16 - Dem. da Dívida Consolidada Líquida");
    add(rel, "R", 16, "Anexo 17 - Dem. das Garantias e Contra-Garantias de Valores...");
    add(rel, "R", 17, "Anexo 18 - Dem. das O&perações de Crédito...");
    add(rel, "R", 18, "Anexo 19 - Dem. da Disponibilidade de Cai&xa...");
    add(rel, "R", 19, "Anexo 20 - Relatório Resumido da Execução Orçamentária...");
    QMenu* r21 = sub(rel, "R", 20, "Anexo 21 - Relação de Transf. &Voluntárias de Recursos a Terceiros", "P05");
    add(r21, "R21", 0, "Relação de &Convênios Firmados...");
    add(r21, "R21", 1, "Relação de &Aditivos...");
    add(r21, "R21", 2, "Relação de &Execução/Prestação de Contas");
    add(rel, "R", 21, "Anexo 22 - Relatório de Gestão Fiscal - Demonstrativo dos &Limites...");
    QMenu* r23 = sub(rel, "R", 23, "Anexo 23 - Projetos em Execução ou a Executar...", "P05");
    add(r23, "r23", 0, "Obra");
    add(r23, "r23", 1, "Obra,Contratos e Acompanhamentos");
    add(rel, "R", 24, "Anexo 24 - Despesas do Poder &Legislativo...");
    // Matrix "r20" belongs to Annex 25, at R(25); the handler builds its titles with 25.
    QMenu* r20 = sub(rel, "R", 25, "Anexo 25 - &Relação de Concessões/Prestação de Contas Suprimento de Fundos", "P05");
    add(r20, "r20", 0, "Relação dos &Suprimentos de Fundos...");
    add(r20, "r20", 1, "&Prestação de Contas...");
    add(rel, "R", 26, "Anexo 26 - Cadastro de Contas Correntes...");
    add(rel, "R", 27, "Anexo 27 - Informações do FUNDEB...");
    QMenu* r28 = sub(rel, "R", 28, "Anexo 28 - Relação de &Veículos Automotores", "P05");
    add(r28, "R28", 0, "Aquisição de Veículos");
    add(r28, "R28", 1, "Cessão de Veículos");
    add(r28, "R28", 2, "Locação de Veículos");
    QMenu* r29 = sub(rel, "R", 29, "Anexos de Metas Fiscais", "P05");
    // Counted from 1, unlike the entry submenu: r29(1) is Annex 29 and r29(9) is Annex 37, which
    // is why acaoRelatorio adds 28.
    for (int i = 0; i < 9; ++i) add(r29, "r29", i + 1, MetasFiscais[i]);
    add(rel, "R", 30, "Anexo 38 - Licitacões/Dispensas/Inexigibilidades");
    add(rel, "R", 31, "Anexo 39 - Demostrativo das Parcerias Publico Pivadas...");
    add(rel, "R", 32, "Anexo 40 - Comissão de Controle Interno...");
    add(rel, "R", 33, "Anexo 42 - Unidades Administrativas - Estrutura/Dirigentes");

    QMenu* imp = topo("mnuImp", "&Importação de Dados");
    // In this menu the index is the annex number itself, up to i(41). The missing 2, 20 and 22
    // have no import item, i(42) is the register of people and i(97) the layouts.
    QMenu* i1 = sub(imp, "i", 1, "Anexo 01 - &Relatório da Execução Orçamentária", "P06");
    add(i1, "I1", 0, "&Receita...");
    add(i1, "I1", 1, "&Despesa...");
    add(imp, "i", 3, "Anexo 03 - Demonstrativo da Receita Corrente Líquida...");
    add(imp, "i", 4, "Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores...");
    add(imp, "i", 5, "Anexo 05 - Dem. do Resultado Nominal...");
    add(imp, "i", 6, "Anexo 06 - Dem. do Resultado Primário...");
    add(imp, "i", 7, "Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão...");
    add(imp, "i", 8, "Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital...");
    add(imp, "i", 9, "Anexo 09 - Dem. da Projeção Atuarial do Regime própio de Prev.Social...");
    add(imp, "i", 10, "Anexo 10 - Dem. da Rec. de Alie&n. de Ativos e Aplic. dos Recursos...");
    add(imp, "i", 11, "Anexo 11 - Dem. das Receitas e Despesas c/ MDE...");
    add(imp, "i", 12, "Anexo 12 - Dem. da Rec. de Impostos e das Desp. Próprias com Saúde...");
    add(imp, "i", 13, "Anexo 13 - Dem. de Contratos Administrativos e de Aditamentos Celebrados...");
    add(imp, "i", 14, "Anexo 14 - &Empenhos e Notas de Pagamento...");
    add(imp, "i", 15, "Anexo 15 - Dem. da Despesa com Pessoal...");
    add(imp, "i", 16, "Anexo 16 - Dem. da Dívida Consolidade Líquida...");
    add(imp, "i", 17, "Anexo 17 - Dem. das Garantias e Contra-Garantias de Valores...");
    add(imp, "i", 18, "Anexo 18 - Dem. das Operações de Crédito...");
    add(imp, "i", 19, "Anexo 19 - Dem. da Disponibilidade de Caixa...");
    add(imp, "i", 21, "Anexo 21 - Relação de Transf.Voluntárias de Recursos a Terceiros...");
    add(imp, "i", 23, "Anexo 23 - Relação dos Projetos em Execução ou a Executar...");
    add(imp, "i", 24, "Anexo 24 - Despesas do Poder Legislativo...");
    add(imp, "i", 25, "Anexo 25 - &Suprimento de Fundos...");
    add(imp, "i", 26, "Anexo 26 - Cadastro de Contas Correntes...");
    add(imp, "i", 27, "Anexo 27 - &Informações do FUNDEB...");
    const char* const imp28[] = {
        "Anexo 28 - Relação de Veículos Automotores...",
        "Anexo 29 - Metas Anuais...",
        "Anexo 30 - Avaliação do Cumprimento das Metas Fiscais do Exercício Anterior...",
        "Anexo 31 - Metas Fiscais Atuais Comparadas com as Fixadas nos Três Exercícios Anteriores...",
        "Anexo 32 - Evolução do Patrimônio Líquido",
        "Anexo 33 - Origem e Aplicação dos Recursos Obtidos com a Alienação de Ativos...",
        "Anexo 34 - Avaliação da Situação Financeira e Atuarial do Regime Próprio de Previdência "
        "dos Servidores Públicos...",
        "Anexo 35 - Estimativa e Compensação da Renúncia da Receita...",
        "Anexo 36 - Margem da Espansão das Despesas Obrigatórias de Caráter Continuado...",
        "Anexo 37 - Demonstrativos de Riscos Fiscais e Providências...",
    };
    // Ten captions for i(28) to i(37): imp28[0] is Annex 28 and imp28[9] is Annex 37. The array's
    // order and the limit of 10 must change together.
    for (int i = 0; i < 10; ++i) add(imp, "i", 28 + i, imp28[i]);
    add(imp, "i", 38, "Anexo 38 - Licitacões/Dispensas/Inexigibilidades/SRP");
    add(imp, "i", 39, "Anexo 39 -  Demonstrativo das Parcerias Público Privadas...");
    add(imp, "i", 40, "Anexo 40 - Situação do Controle Interno");
    add(imp, "i", 41, "Anexo 41 - Precatórios - Regime Especial de Pagamentos");
    add(imp, "i", 42, "Cadastro de Pessoa ...");
    add(imp, "i", 97, "&Layouts de Importação...");

    QMenu* util = topo("mnuUtil", "U&tilitários");
    add(util, "T", 1, "I&mportar dados/configurações de 2015...");
    add(util, "T", 2, "&Backup do Banco de Dados...");
    add(util, "T", 3, "&Restauração do Banco de Dados...");
    add(util, "T", 4, "&Atualizar VADU 2016...");
    add(util, "T", 7, "&Validar código autenticador da nota fiscal...");
    add(util, "T", 8, "&Tutorial mudanças 2016...");
    add(util, "T", 10, "Relação dos &Órgãos Jurisdicionados");

    QMenu* aju = topo("mnuAju", "Aj&uda");
    // The shortcut triggers the same action as a click, so F1 also passes through escolhe and does
    // nothing before the login.
    add(aju, "U", 0, "Ajuda do &VADU...")->setShortcut(QKeySequence(Qt::Key_F1));
    add(aju, "U", 1, "&Manual do Sistema...");
    add(aju, "U", 2, "&Anexos Obrigatórios neste Bimestre...");
    add(aju, "U", 3, "-");
    add(aju, "U", 4, "&Sobre o VADU...");
    add(aju, "U", 5, "&Fale com o ZEL...");
    add(aju, "U", 6, "&Informações de Suporte...");

    // Disabled at design.
    for (const auto& [m, i] : {std::pair{"R", 30}, {"R", 32}, {"R", 33}, {"i", 38}, {"i", 40}})
        if (QAction* a = item(QString::fromLatin1(m), i)) a->setEnabled(false);

    // The menu belongs to this window, but its choices act on frmAnexo14, through acaoPopup.
    m_popup = new QMenu(QStringLiteral("popupAnexo14"), this);
    m_popup->setObjectName(QStringLiteral("popupAnexo14"));
    const std::pair<const char*, const char*> popup[] = {
        {"btnLiquidacao", "Lançar Liquidação"},
        {"btnAnulacaoEmpenho", "Lançar Anulação de Empenho"},
        {"btnNone", "-"},
        {"btnPagamento", "Lançar Pagamento"},
        {"btnAnulacaoLiquidacao", "Lançar Anulação de Liquidação"},
        {"btnNone2", "-"},
        {"btnAnulacaoPagamento", "Lançar Anulação Pagamento"},
    };
    for (const auto& [nome, legenda] : popup) {
        QAction* a = QString::fromLatin1(legenda) == QLatin1String("-")
                         ? m_popup->addSeparator()
                         : m_popup->addAction(QString::fromUtf8(legenda));
        a->setObjectName(QString::fromLatin1(nome));
        // The method to call is derived from the action's name: btnPagamento gives
        // "btnPagamento_Click". Renaming an action here therefore needs the same change in the
        // window that receives the call.
        const QString metodo = QString::fromLatin1(nome) + QStringLiteral("_Click");
        if (!a->isSeparator())
            connect(a, &QAction::triggered, this, [this, metodo] { acaoPopup(metodo); });
    }
}

// The login state is just this text: a user name means logged in, an empty one means logged out.
bool frmMenu::logado() const { return !Estado().UsuarioAtual.isEmpty(); }

// Runs when a submenu is about to show. The answer of the permission check is not used here, so
// the submenu opens either way; the handlers check again before they open a window. The exception
// is caught here because this runs straight from a Qt signal, with no caller of ours above it to
// handle it.
void frmMenu::abreSubmenu(const QString& matriz, int indice)
{
    if (!logado()) return;
    QAction* a = item(matriz, indice);
    const QString codigo = a ? a->property("codigoPermissao").toString() : QString();
    try {
        if (!codigo.isEmpty()) VerificaPermissaoUsuario(codigo);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao tentar abrir formulário."), e);
    }
}

// The single gate for the menu clicks. "Sair", which is a(11), passes without a login, so that the
// program can be left from the login step; if its index changes in montaMenus, it must change here
// and in acaoArquivo too.
void frmMenu::escolhe(const QString& matriz, int indice)
{
    const bool sair = matriz == QLatin1String("a") && indice == 11;
    if (!logado() && !sair) return;
    QAction* a = item(matriz, indice);
    // The item may be missing, hence the test for null before asking whether it is enabled. A
    // disabled item stops here even if escolhe is called by something other than a click.
    if (a && !a->isEnabled()) return;
    // The action may end with this window deleted, as "Sair" closes it and WA_DeleteOnClose is set
    // by instancia(). The guard becomes null in that case, and the caption is refreshed just when
    // the window is still there.
    QPointer<frmMenu> vivo(this);
    executa(matriz, indice);
    if (vivo) AtualizaLegenda();
}

// Picks the handler by matrix name, compared exactly, so "g29" in capitals would match nothing and
// the click would be lost without a message. A new submenu must be added to the list here and to
// its handler. Each group catches its handler's exceptions and shows its own text, which keeps
// them from passing through Qt's event loop.
void frmMenu::executa(const QString& matriz, int indice)
{
    const QString m = matriz;
    if (m == QLatin1String("a")) {
        try {
            acaoArquivo(indice);
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro ao tentar abrir formulário."), e);
        }
    } else if (m == QLatin1String("G") || m == QLatin1String("G1") || m == QLatin1String("G26") ||
               m == QLatin1String("g29")) {
        try {
            acaoRegistro(m, indice);
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro ao tentar abrir formulário."), e);
        }
    } else if (m == QLatin1String("R") || m == QLatin1String("R1") || m == QLatin1String("R14") ||
               m == QLatin1String("R21") || m == QLatin1String("r23") ||
               m == QLatin1String("r20") || m == QLatin1String("R28") || m == QLatin1String("r29")) {
        try {
            acaoRelatorio(m, indice);
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro ao tentar abrir o relatório."), e);
        }
    } else if (m == QLatin1String("i") || m == QLatin1String("I1")) {
        try {
            acaoImportacao(m, indice);
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro ao tentar abrir a importação."), e);
        }
    } else if (m == QLatin1String("T")) {
        try {
            acaoUtilitario(indice);
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro ao tentar abrir formulário."), e);
        }
    } else if (m == QLatin1String("U")) {
        // Help shows the error's number and description in one line. Erro is caught first because
        // it has a number, so number 53 shows as "53 - " and its description; another exception
        // has none and shows 0 with its own text.
        try {
            acaoAjuda(indice);
        } catch (const Erro& e) {
            MsgBox(QString::number(e.numero()) + QStringLiteral(" - ") + e.descricao(), Botoes::Ok,
                   Icone::Critico, QStringLiteral("Erro"));
        } catch (const std::exception& e) {
            MsgBox(QStringLiteral("0 - ") + QString::fromLocal8Bit(e.what()), Botoes::Ok,
                   Icone::Critico, QStringLiteral("Erro"));
        }
    }
}

// Items of the File menu. The separators, a(3) and a(10), have no case, and an unknown index falls
// to the default and does nothing.
void frmMenu::acaoArquivo(int i)
{
    const QString P01 = QStringLiteral("P01");
    switch (i) {
    case 0:
        if (VerificaPermissaoUsuario(P01)) AbreJanela(QStringLiteral("frmUsuarios"), ModoJanela::Modal);
        break;
    case 1:
        if (VerificaPermissaoUsuario(P01)) AbreJanela(QStringLiteral("frmGrupos"), ModoJanela::Modal);
        break;
    case 2: EfetuaLogoff(); break;
    case 4: AbreJanela(QStringLiteral("frmConfSistema"), ModoJanela::Modal); break;
    case 5:
        // The period cannot change under annex windows that are already open, so this test comes
        // before the permission check and stops the item with a notice.
        if (HaJanelasAbertas()) {
            caixa(QStringLiteral("Há formulário de Anexos previamente aberto. As janelas de Anexos "
                                 "devem estar fechadas para alterar o movimento"));
            return;
        }
        if (VerificaPermissaoUsuario(QStringLiteral("P02")))
            AbreJanela(QStringLiteral("frmControleMov"), ModoJanela::Modal);
        break;
    case 6:
        // When the count is not available, the item stops here and frmPessoa does not open.
        if (!Disponivel(Rotinas().ContarPessoas, QStringLiteral("A contagem de pessoas cadastradas")))
            return;
        // The warning starts at 10001 people; exactly 10000 gives none. It just informs, and the
        // window opens after it.
        if (Rotinas().ContarPessoas() > 10000)
            MsgBox(QStringLiteral("Há mais de 10000 pessoas cadastradas. Apenas 1000 registros serão "
                                  "exibidos.") +
                       QChar('\r') +
                       QStringLiteral("Para melhor consulta utilize o botão de busca, preenchendo os "
                                      "campos como no cadastro."),
                   Botoes::Ok, Icone::Exclamacao, QStringLiteral("Alerta de Sistema"));
        AbreJanela(QStringLiteral("frmPessoa"), ModoJanela::Filha);
        break;
    case 7: MostraOpcionalidade(); break;
    // Goes through closeEvent, so leaving by the menu asks the same questions as the window's
    // close button.
    case 11: close(); break;
    default: break;
    }
}

// Opens the entry window for an item of the matrices G, G1, G26 and g29. The three submenus check
// P03 and return early; the items of G itself go on to read the body's row first, as some of their
// windows depend on the kind of body.
void frmMenu::acaoRegistro(const QString& matriz, int i)
{
    const QString P03 = QStringLiteral("P03");
    auto filha = [](const char* nome) { AbreJanela(QString::fromLatin1(nome), ModoJanela::Filha); };
    auto separada = [](const char* nome) {
        AbreJanela(QString::fromLatin1(nome), ModoJanela::Separada);
    };
    if (matriz == QLatin1String("G1")) {
        if (!VerificaPermissaoUsuario(P03)) return;
        switch (i) {
        case 0: separada("frmCadFontes"); break;
        case 1: filha("frmAnexo1R"); break;
        case 2: separada("frmCadInstitucional"); break;
        case 3: separada("FrmClassProgramatica"); break;
        case 4: filha("frmAnexo1D"); break;
        default: break;
        }
        return;
    }
    if (matriz == QLatin1String("G26")) {
        if (!VerificaPermissaoUsuario(P03)) return;
        // The position is the item's index, and the null at 2 stands for the separator G26(2). The
        // test below skips the null as well as an index outside the six.
        const char* const nomes[] = {"frmAnexo27Pessoal", "frmAnexo27", nullptr, "frmAnexo27Cargo",
                                     "frmAnexo27Lotacao", "frmAnexo27NivelFuncional"};
        if (i >= 0 && i < 6 && nomes[i]) filha(nomes[i]);
        return;
    }
    if (matriz == QLatin1String("g29")) {
        if (!VerificaPermissaoUsuario(P03)) return;
        // The window's name is computed: index 0 opens frmAnexo29 and index 8 opens frmAnexo37.
        if (i >= 0 && i <= 8) AbreJanela(QStringLiteral("frmAnexo%1").arg(29 + i), ModoJanela::Filha);
        return;
    }
    // G: the body's row is read first, then the check (but for Annex 38).
    MenuPrincipal::LeOrgao();
    if (i != 30 && !VerificaPermissaoUsuario(P03)) return;
    switch (i) {
    case 1: filha("frmAnexo02"); break;
    case 2: filha("frmAnexo03"); break;
    case 3: filha("frmAnexo04"); break;
    case 4: filha("frmAnexo05"); break;
    case 5: filha("frmAnexo06"); break;
    case 6: filha("frmAnexo07"); break;
    case 7: filha("frmAnexo08"); break;
    case 8: filha("frmAnexo09"); break;
    case 9: filha("frmAnexo10"); break;
    // Sphere "E" gets one window, and any other answer, an empty one included, gets the other.
    case 10: filha(RetornaEsferaOrgao() == QLatin1String("E") ? "frmAnexo11_Gov" : "frmAnexo11_mun"); break;
    case 11: filha("frmAnexo12"); break;
    case 12:
        // The conditions run from left to right: the routine is called after Disponivel has
        // accepted it, and the window opens if the routine also answers true.
        if (Disponivel(Rotinas().VerificaCadastroPessoas,
                       QStringLiteral("A verificação do cadastro de pessoas")) &&
            Rotinas().VerificaCadastroPessoas())
            filha("frmAnexo13");
        break;
    case 13:
        if (Disponivel(Rotinas().VerificaCadastrosBasicos,
                       QStringLiteral("A verificação dos cadastros básicos")) &&
            Rotinas().VerificaCadastrosBasicos())
            filha("frmAnexo14");
        break;
    case 14:
        // The check of Annex 15's fields is run just when its window is registered, and before it
        // opens. An unregistered window goes straight to AbreJanela, without that work.
        if (!JanelaRegistrada(QStringLiteral("frmAnexo15"))) {
            filha("frmAnexo15");
            break;
        }
        VerificaCamposAnexo15();
        filha("frmAnexo15");
        break;
    case 15:
    case 16: {
        const QVariant tipo = TipoMenuOrgao();
        const QString t = tipo.toString();
        // Annexes 16 and 17 choose their window by the same rule. No type, "A" or "F" opens
        // frmAnexo16 or frmAnexo17; any other text opens the one ending in "mn". An empty text
        // that is not null counts as another text.
        const bool plena = tipo.isNull() || t == QLatin1String("A") || t == QLatin1String("F");
        if (i == 15)
            filha(plena ? "frmAnexo16" : "frmAnexo16mn");
        else
            filha(plena ? "frmAnexo17" : "frmAnexo17mn");
        break;
    }
    case 17: filha("frmAnexo18"); break;
    case 18: filha("frmAnexo19"); break;
    // The window's number is not the annex's here: G(19), Annex 20, opens frmAnexo22a, and G(21),
    // Annex 22, opens frmAnexo22b.
    case 19: filha("frmAnexo22a"); break;
    case 20: filha("frmAnexo21"); break;
    case 21: filha("frmAnexo22b"); break;
    case 23: caixa(Kestal); break;
    case 24: filha("frmAnexo24"); break;
    case 25: filha("frmAnexo25"); break;
    case 26: separada("frmAnexo26"); break;
    case 28: filha("frmAnexo28"); break;
    case 30:
    case 32:
    case 33:
    case 34: caixa(Kestal); break;
    case 31: filha("frmAnexo39"); break;
    case 36:
        // A second permission, on top of the P03 already checked above: making the file needs
        // both.
        if (VerificaPermissaoUsuario(QStringLiteral("P04")))
            AbreJanela(QStringLiteral("frmGerarDisquete"), ModoJanela::Modal);
        break;
    default: break; // submenu parents: nothing opens
    }
}

// Opens the one window that serves many reports. The title is all that this call hands to it, so
// one report differs from another here by nothing but that text; an empty title opens nothing.
void frmMenu::relatorio(const QString& titulo)
{
    if (titulo.isEmpty()) return;
    AbreJanela(QStringLiteral("frmRelatorios"), ModoJanela::Modal,
               [titulo](QWidget& w) { w.setWindowTitle(titulo); });
}

// Opens the report for an item, mostly by building its title and passing it to relatorio. Apart
// from the Annex 23 submenu, P05 is checked once at the top, so the branches below need no check
// of their own.
void frmMenu::acaoRelatorio(const QString& matriz, int i)
{
    // The Annex 23 submenu items run no check of their own.
    if (matriz == QLatin1String("r23")) {
        caixa(QStringLiteral("Preenchimento de informações do Anexo 23 pelo Kestal"));
        return;
    }
    if (!VerificaPermissaoUsuario(QStringLiteral("P05"))) return;
    const QString base = QStringLiteral("Relatório - Anexo ");
    if (matriz == QLatin1String("R1")) {
        // The revenue report has a window of its own, while the expense one shares frmRelatorios.
        if (i == 0) AbreJanela(QStringLiteral("frmRelAnexo1R"), ModoJanela::Separada);
        if (i == 1) relatorio(base + QStringLiteral("01 (Despesa)"));
        return;
    }
    if (matriz == QLatin1String("R14")) {
        const char* const t[] = {"(Empenhos)", "(Liquidações)", "(Pagamentos)",
                                 "(Anulações de Empenho)", "(Anulações de Liquidações)",
                                 "(Anulações de Pagamentos)"};
        // The array's order follows R14's indices: R14(0) gives "Relatório - Anexo 14 (Empenhos)".
        // The limit in the test must match the array's length, or an index could read past its
        // end.
        if (i >= 0 && i < 6) relatorio(base + QStringLiteral("14 ") + QString::fromUtf8(t[i]));
        return;
    }
    if (matriz == QLatin1String("R21")) {
        const char* const t[] = {"(Convênios Firmados)", "(Aditivos)", "(Execução)"};
        if (i >= 0 && i < 3) relatorio(base + QStringLiteral("21 ") + QString::fromUtf8(t[i]));
        return;
    }
    if (matriz == QLatin1String("r20")) {
        const char* const t[] = {"(Suprimento de Fundos)", "(Prestação de Contas)"};
        if (i >= 0 && i < 2) relatorio(base + QStringLiteral("25 ") + QString::fromUtf8(t[i]));
        return;
    }
    if (matriz == QLatin1String("R28")) {
        const char* const t[] = {"(Aquisição)", "(Cessão)", "(Locação)"};
        if (i >= 0 && i < 3) relatorio(base + QStringLiteral("28") + QString::fromUtf8(t[i]));
        return;
    }
    if (matriz == QLatin1String("r29")) {
        // Index 1 gives "Relatório - Anexo 29" and index 9 gives "Relatório - Anexo 37".
        if (i >= 1 && i <= 9) relatorio(base + QString::number(28 + i));
        return;
    }
    // R
    if (i >= 1 && i <= 19 && i != 13) {
        // The annex is the index plus one, padded to two digits: R(1) gives "02" and R(12) gives
        // "13". R(13) is left out because it is the entry of the Annex 14 submenu, whose items
        // come here under the matrix "R14".
        relatorio(base + QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        return;
    }
    // Past R(19) the distance between index and annex varies, so each title is written out: 21 is
    // Annex 22, 24 is Annex 24 and 31 is Annex 39.
    switch (i) {
    case 21: relatorio(base + QStringLiteral("22")); break;
    case 24: relatorio(base + QStringLiteral("24")); break;
    case 26: relatorio(base + QStringLiteral("26")); break;
    case 27: relatorio(base + QStringLiteral("27")); break;
    case 30:
    case 32:
    case 33: caixa(QStringLiteral("Não disponível")); break;
    case 31: relatorio(base + QStringLiteral("39")); break;
    default: break; // submenu parents
    }
}

// One window imports many annexes. It learns which one from its "Tag" property, set to the number
// as text, such as "16" for Annex 16. With an empty title the window keeps the caption it already
// has.
void frmMenu::importacaoGenerica(int anexo, const QString& titulo)
{
    AbreJanela(QStringLiteral("frmImpAnexoGenerico"), ModoJanela::Modal, [anexo, titulo](QWidget& w) {
        w.setProperty("Tag", QString::number(anexo));
        if (!titulo.isEmpty()) w.setWindowTitle(titulo);
    });
}

// Shows two notices about the order of the imports, then checks what is still pending, and opens
// the import window when nothing is. The notices come first, so they are read even when the import
// cannot go on.
void frmMenu::importacaoAnexo14()
{
    const QString titulo =
        QStringLiteral("Informativo para o correto procedimento da importação do Anexo 14");
    const QString crlf = QStringLiteral("\r\n");
    const QString b14(14, QLatin1Char(' '));
    MsgBox(QStringLiteral("A maneira correta para realizar a importação do Anexo 14 é realizar "
                          "primeiramente a importação dos anexos dos quais o Anexo 14 depende de "
                          "informação e por último importar o Anexo 14.") +
               crlf +
               QStringLiteral("Portanto, para realizar a importação do anexo 14 deve ser realizado a "
                              "seguinte ordem de importação de anexos: ") +
               crlf + b14 + QStringLiteral("Importação do Cadastro de Pessoas, ") + crlf + b14 +
               QStringLiteral("Importação do Anexo 01 (Receita), pois esse anexo contém informações "
                              "de Classificação Institucional e Classificação Programática, ") +
               crlf + b14 + QStringLiteral("Importação do Anexo 26 e ") + crlf + b14 +
               QStringLiteral("por último a importação do Anexo 14."),
           Botoes::Ok, Icone::Informacao, titulo);
    MsgBox(QStringLiteral("Caso seja necessário realizar a importação de quaisquer desses anexos do "
                          "qual o Anexo 14 depende de informação é necessário realizar novamente a "
                          "importação do Anexo 14. ") +
               crlf + QStringLiteral("Por exemplo, em uma situação hipotética temos: ") + crlf +
               QString(11, QLatin1Char(' ')) +
               QStringLiteral("Com todos os anexos já importados, verificamos que foi necessário "
                              "adicionar uma nova conta bancária, então faz-se necessário realizar "
                              "novamente a importação do Anexo 26. ") +
               crlf + QString(12, QLatin1Char(' ')) +
               QStringLiteral("Portanto, após realizar a importação do Anexo 26, há uma atualização "
                              "interna e por isso faz-se necessário realizar a reimportarão do "
                              "Anexo 14.'"),
           Botoes::Ok, Icone::Informacao, titulo);
    // Any text other than blanks means that something is pending: it is shown as it came, and the
    // import does not open. The trimming serves the test alone.
    const QString pendente = MenuPrincipal::PendenciasImportacaoAnexo14();
    if (!pendente.trimmed().isEmpty()) {
        MsgBox(pendente, Botoes::Ok, Icone::Informacao,
               QStringLiteral("Pendências para informações do Anexo 14"));
        return;
    }
    AbreJanela(QStringLiteral("frmImpAnexo14"), ModoJanela::Modal);
}

// Opens the import window for an item, after one check of P06 for both matrices. Most annexes go
// to the shared import window, some with a title from the table below and some without; the others
// have a window of their own or just a notice.
void frmMenu::acaoImportacao(const QString& matriz, int i)
{
    if (!VerificaPermissaoUsuario(QStringLiteral("P06"))) return;
    if (matriz == QLatin1String("I1")) {
        if (i == 0) AbreJanela(QStringLiteral("frmImpAnexo1R"), ModoJanela::Modal);
        if (i == 1) AbreJanela(QStringLiteral("frmImpAnexo1D"), ModoJanela::Modal);
        return;
    }
    const std::pair<int, const char*> titulos[] = {
        {3, "Anexo 03 - Dem. da Receita Corrente Liquida"},
        {4, "Anexo 04 - Dem. das Rec. e Desp. Previdenciária c/ Reg. Próprio dos Servidores"},
        {5, "Anexo 05 - Dem. do Resultado Nominal"},
        {6, "Anexo 06 - Dem. do Resultado Primário"},
        {7, "Anexo 07 - Dem. dos Restos a Pagar por Poder e Órgão"},
        {8, "Anexo 08 - Dem. das Rec. de Oper. de Crédito e Desp. de Capital"},
        {9, "Anexo 09 - Dem. da Projeção Atuarial do Regime próprio de Prev. Social"},
        {10, "Anexo 10  - Dem. da Rec. de Alien. de Ativos e Aplic. dos Recursos"},
        {11, "Anexo 11 - Dem. das Receitas e Despesas c/ MDE"},
        {13, "Dem. de Contratos Administrativos e de Aditamentos Celebrados"},
    };
    // A number found in the table is handled here and returns, so the switch below sees just the
    // numbers without a title. A new entry in the table therefore takes precedence over a case in
    // the switch.
    for (const auto& [n, t] : titulos)
        if (n == i) {
            importacaoGenerica(i, QString::fromUtf8(t));
            return;
        }
    switch (i) {
    case 12:
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 21:
    case 24:
    case 26:
    case 39:
    case 42: importacaoGenerica(i); break;
    case 14: importacaoAnexo14(); break;
    case 23: caixa(QStringLiteral("Preenchimento de informações do Anexo 23 pelo Kestal")); break;
    case 25: AbreJanela(QStringLiteral("frmImpAnexo25"), ModoJanela::Modal); break;
    case 27: AbreJanela(QStringLiteral("frmImpAnexo27Pessoal"), ModoJanela::Modal); break;
    case 38:
    case 41: caixa(QStringLiteral("Não disponível")); break;
    case 97:
        caixa(MenuPrincipal::TextoLayouts());
        break;
    // Annexes 28 to 37 go to the shared window with its own caption; other numbers that reach this
    // point open nothing.
    default:
        if (i >= 28 && i <= 37) importacaoGenerica(i);
        break;
    }
}

// Items of the Utilities menu. None of them checks a permission code here.
void frmMenu::acaoUtilitario(int i)
{
    switch (i) {
    case 1: AbreJanela(QStringLiteral("frmAssistentePag01"), ModoJanela::Modal); break;
    case 2:
        // The same window that the exit opens. With "fechar" false it is told that it came from
        // the menu, where the program is meant to go on.
        AbreJanela(QStringLiteral("frmBackup"), ModoJanela::Modal,
                   [](QWidget& w) { w.setProperty("fechar", false); });
        break;
    case 3: AbreJanela(QStringLiteral("frmRestauracao"), ModoJanela::Modal); break;
    case 4:
        // The updater is a routine registered at run time, so its presence is tested before the
        // call.
        if (Disponivel(Rotinas().ExecutaAtualizador, QStringLiteral("A atualização do VADU")))
            Rotinas().ExecutaAtualizador();
        break;
    case 7: AbreJanela(QStringLiteral("ValidaSet"), ModoJanela::Separada); break;
    case 8:
        // The control's text is set by property name, so this code does not need to know its
        // class. If the window has no child with that name, nothing is changed.
        AbreJanela(QStringLiteral("frmTutorialTopicos"), ModoJanela::Filha, [](QWidget& w) {
            if (auto* b = w.findChild<QWidget*>(QStringLiteral("cmdMostraTela")))
                b->setProperty("text", QStringLiteral("&Mostrar essa tela ao iniciar o programa"));
        });
        break;
    case 10:
        AbreJanela(QStringLiteral("frmLocalizaOrgaos"), ModoJanela::Modal,
                   [](QWidget& w) { w.setWindowTitle(QStringLiteral("Órgãos Jurisdicionados")); });
        break;
    default: break;
    }
}

// Items of the Help menu. Its errors are shown by executa with their number, not with the general
// text of the other menus.
void frmMenu::acaoAjuda(int i)
{
    switch (i) {
    case 0: ExibeAjudaPrograma(); break;
    case 1: AbreManual(); break;
    case 2: AbreJanela(QStringLiteral("frmAnexosdoBim"), ModoJanela::Modal); break;
    case 4: AbreJanela(QStringLiteral("About"), ModoJanela::Modal); break;
    case 5: AbreJanela(QStringLiteral("frmFaleZEL"), ModoJanela::Modal); break;
    case 6: AbreJanela(QStringLiteral("frmInformacoesSuporte"), ModoJanela::Modal); break;
    default: break;
    }
}

// Sends a choice of the Annex 14 menu to the frmAnexo14 that is open. Without one there is nothing
// to act on, so the user gets a notice and the call ends.
void frmMenu::acaoPopup(const QString& metodo)
{
    QWidget* w = JanelaAberta(QStringLiteral("frmAnexo14"));
    if (!w) {
        MsgBox(TextoJanelaIndisponivel(QStringLiteral("frmAnexo14")), Botoes::Ok, Icone::Informacao);
        return;
    }
    // The method is found by name at run time, so it has to be a slot or invokable method without
    // parameters. The compiler does not check the name: if it matches no method, the call fails
    // and the user sees nothing.
    QMetaObject::invokeMethod(w, metodo.toLatin1().constData());
}

// Takes the exit through its steps: the question, the child windows, the backup offer and then the
// end. A step that says no ignores the event, and the program stays open. The backup is offered
// after the child windows have closed, so that it runs with none of them open.
void frmMenu::closeEvent(QCloseEvent* e)
{
    // The exit was already accepted, so a further close event passes without asking again or
    // reaching for the databases, which are closed by then.
    if (m_saindo) {
        e->accept();
        return;
    }
    // Any answer other than yes keeps the program open.
    if (MsgBox(QStringLiteral("Deseja realmente sair do programa?"), Botoes::SimNao, Icone::Pergunta,
               QStringLiteral("Sair")) != Resposta::Sim) {
        e->ignore();
        return;
    }
    // Each child gets its own close event and may refuse it, so the list is looked at afterwards
    // to learn whether one stayed. Those that did close remain closed even if the exit stops here.
    m_area->closeAllSubWindows();
    if (!m_area->subWindowList().isEmpty()) {
        // A child window refused to close: the exit stops.
        e->ignore();
        return;
    }
    if (OfereceBackupNaSaida()) {
        // The backup window was closed without a backup: the program goes on.
        e->ignore();
        return;
    }
    // Set before the program is told to end, so that a close event arriving during the shutdown
    // takes the short way at the top.
    m_saindo = true;
    e->accept();
    EncerraProgramaJanela(0);
}
