/*
 * Runs the main window: it builds the menus and status bar, routes each chosen item to the window
 * or routine behind it and controls the way out of the program. The annex menus come from
 * TabelaAnexos, the others are written out in montaMenus. A choice goes through escolhe, which
 * needs a logged-in user except for the exit item, then executa, which tries the annex table
 * before the fixed menus and turns exceptions into message boxes. Showing the window queues Load,
 * which opens the login; closing it passes through closeEvent, which may call the exit off.
 */
#include "frmMenu.h"

#include "annexes/registro/AnexosRegistrados.h"
#include "app/Servicos.h"
#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/Mensagens.h"
#include "platform/ui/Janelas.h"
#include "shell/DadosOrgao.h"
#include "shell/Login.h"
#include "shell/MenuPrincipal.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/TabelaAnexos.h"
#include "shell/ui/RegistroJanelas.h"
#include "shell/ui/RotinasJanelas.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QHash>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {

// A QPointer turns null by itself when the window is destroyed, so existe then answers false and
// instancia builds a new window instead of returning a dangling pointer.
QPointer<frmMenu> g_instancia;

// Actions are named and looked up through this one function; a name built in another way would
// make item return null.
QString nomeItem(const QString& matriz, int indice)
{
    return TabelaAnexos::Item::NomeItem(matriz, indice);
}

void caixa(const QString& texto)
{
    MsgBox(texto, Botoes::Ok, Icone::Nenhum, TituloPrograma);
}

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
    Janelas::DefineAreaMdi(m_area);

    auto* barra = new QStatusBar(this);
    barra->setObjectName(QStringLiteral("StatusBar1"));
    setStatusBar(barra);
    // Panels are stored from 0 but named from 1: m_paineis[0] is Painel1, which painel(1) reads.
    // The first two share the spare width through stretch 2; the others keep the width they need.
    for (int i = 0; i < 7; ++i) {
        m_paineis[i] = new QLabel(this);
        m_paineis[i]->setObjectName(QStringLiteral("Painel%1").arg(i + 1));
        barra->addWidget(m_paineis[i], i < 2 ? 2 : 0);
    }
    m_paineis[4]->setText(QStringLiteral("CAPS"));
    m_paineis[5]->setText(QStringLiteral("NUM"));
    m_paineis[6]->setText(QStringLiteral("INS"));
    auto* relogio = new QTimer(this);
    // The same lambda serves the first fill and the timer. The direct call keeps date and time
    // from staying blank until the first timeout, and with a tick every 30 seconds the shown
    // minute lags by about half a minute at most.
    auto atualiza = [this] {
        const QDateTime agora = QDateTime::currentDateTime();
        m_paineis[2]->setText(agora.toString(QStringLiteral("dd/MM/yyyy")));
        m_paineis[3]->setText(agora.toString(QStringLiteral("HH:mm")));
    };
    connect(relogio, &QTimer::timeout, this, atualiza);
    atualiza();
    relogio->start(30000);

    montaMenus();
    // Only the first window becomes the shared one; building another directly leaves instancia
    // pointing at the first for as long as it lives.
    if (!g_instancia) g_instancia = this;
}

frmMenu::~frmMenu()
{
    // The registration is cleared only if it is still this window's, so destroying one window does
    // not take away an area that another has set since.
    if (Janelas::AreaMdi() == m_area) Janelas::DefineAreaMdi(nullptr);
}

frmMenu* frmMenu::instancia()
{
    // The constructor itself sets g_instancia, which is why the new pointer is not stored here.
    // Deletion on close is set only on this path, so a window built directly stays the caller's to
    // delete. showMaximized leads to the Show event that queues Load.
    if (!g_instancia) {
        auto* m = new frmMenu;
        m->setAttribute(Qt::WA_DeleteOnClose);
        m->showMaximized();
    }
    return g_instancia;
}

bool frmMenu::existe()
{
    return !g_instancia.isNull();
}

QString frmMenu::Legenda()
{
    // Before a body is opened there is no bimester to show.
    const Sessao s = SessaoAtual();
    // The reference points into the local copy s, which must stay alive until the string is built.
    // With 2016 as AnoExercicio the caption ends in the bimester number and "/2016"; without a
    // valid period only "/2016" is left after the dash.
    const Bimestre& bimestre = s.periodo;
    return QStringLiteral("VADU Coleta ") + QString::number(AnoExercicio) +
           QStringLiteral(" - Versão : ") + VersaoPrograma() + QStringLiteral(" - ") +
           s.descricaoOrgao + QStringLiteral(" - ") +
           (bimestre.valido() ? bimestre.textoNumero() : QString()) + QStringLiteral("/") +
           QString::number(AnoExercicio);
}

void frmMenu::AtualizaLegenda()
{
    setWindowTitle(Legenda());
}

bool frmMenu::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) AtualizaLegenda();
    // A window gets a Show event each time it reappears, so m_carregado lets only the first one
    // queue Load. It is set before the timer starts, not inside Load, so a second Show in between
    // cannot queue it twice.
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
        MostraMensagem(
            QStringLiteral("Sucesso na Configuração.O Sistema será fechado. Inicie novamente."));
        EncerraProgramaJanela(0);
        return;
    }
    try {
        // The login comes first; if opening it throws, the help set-up after it is skipped too.
        // The window then stays up, but with no user set the menus refuse every choice except the
        // exit.
        AbreJanela(QStringLiteral("Identify"), ModoJanela::Filha);
        ConfiguraAjudaPrograma();
    } catch (const std::exception&) {
        // Load goes on without the remaining step.
    }
}

void frmMenu::EfetuaLogoff()
{
    EncerraLogin();
    definePainelUsuario(QString());
    AbreJanela(QStringLiteral("Identify"), ModoJanela::Filha);
}

void frmMenu::definePainelPasta(const QString& texto)
{
    m_paineis[0]->setText(texto);
}
void frmMenu::definePainelUsuario(const QString& texto)
{
    m_paineis[1]->setText(texto);
}
QString frmMenu::painel(int n) const
{
    // n counts from 1 as in the object names; outside 1 to 7 the result is a null string instead
    // of an access beyond the array.
    return n >= 1 && n <= 7 ? m_paineis[n - 1]->text() : QString();
}

QAction* frmMenu::item(const QString& matriz, int indice) const
{
    // findChild searches the whole tree below the window, so items in nested submenus are found
    // too, as are the menu actions named in adicionaSubmenu.
    return findChild<QAction*>(nomeItem(matriz, indice));
}

QAction* frmMenu::adiciona(QMenu* menu, const QString& matriz, int indice, const QString& legenda)
{
    QAction* a = nullptr;
    if (legenda == QLatin1String("-")) {
        a = menu->addSeparator();
    } else {
        a = menu->addAction(legenda);
        // The lambda keeps its own copies of the array name and index, because the arguments are
        // references that may be gone by the time the user clicks.
        connect(a, &QAction::triggered, this, [this, matriz, indice] { escolhe(matriz, indice); });
    }
    a->setParent(menu);
    a->setObjectName(nomeItem(matriz, indice));
    return a;
}

QString frmMenu::NomeMenu(TabelaAnexos::Menu menu)
{
    switch (menu) {
    case TabelaAnexos::Menu::Entrada:
        return QStringLiteral("mnuReg");
    case TabelaAnexos::Menu::Relatorio:
        return QStringLiteral("mnuRel");
    case TabelaAnexos::Menu::Importacao:
        return QStringLiteral("mnuImp");
    }
    // Reached only for a value outside the enum. montaMenus then finds no menu under the empty
    // name and skips the row.
    return {};
}

QMenu* frmMenu::adicionaSubmenu(QMenu* menu, const QString& matriz, int indice,
                                const QString& legenda, const QStringList& permissoes)
{
    QMenu* sub = menu->addMenu(legenda);
    // The menu and its action are two objects: the action takes the plain item name that item
    // looks up, the menu the same name with a suffix. The permissions travel as a property of the
    // action, where abreSubmenu reads them when the menu is about to show.
    sub->setObjectName(nomeItem(matriz, indice) + QStringLiteral("_menu"));
    QAction* a = sub->menuAction();
    a->setObjectName(nomeItem(matriz, indice));
    a->setProperty("permissoes", permissoes);
    connect(sub, &QMenu::aboutToShow, this,
            [this, matriz, indice] { abreSubmenu(matriz, indice); });
    return sub;
}

void frmMenu::montaMenus()
{
    QMenuBar* barra = menuBar();
    auto topo = [&](const char* nome, const char* legenda) {
        QMenu* m = barra->addMenu(QString::fromUtf8(legenda));
        m->setObjectName(QString::fromLatin1(nome));
        m->menuAction()->setObjectName(QString::fromLatin1(nome));
        return m;
    };
    // The index is the item's identity, not its position: acaoArquivo, acaoUtilitario and
    // acaoAjuda switch on it. Renumbering an entry means changing its case as well, and for the
    // exit item also the test in escolhe.
    auto add = [this](QMenu* m, const char* matriz, int i, const char* legenda) {
        return adiciona(m, QString::fromLatin1(matriz), i, QString::fromUtf8(legenda));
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

    // The annex menus, from the one table of their items.
    QHash<QString, QMenu*> menus;
    menus.insert(QStringLiteral("mnuReg"), topo("mnuReg", "Re&gistrar Informações"));
    menus.insert(QStringLiteral("mnuRel"), topo("mnuRel", "&Relatórios"));
    menus.insert(QStringLiteral("mnuImp"), topo("mnuImp", "&Importação de Dados"));
    // A row goes into the menu named by its pai, or into the top menu of its kind when pai is
    // empty. Submenus enter the hash as they are made, so a parent row must come before its
    // children in the table; a row whose parent is not there yet is left out silently.
    for (const TabelaAnexos::Item& i : TabelaAnexos::Itens()) {
        QMenu* dentro = menus.value(i.pai.isEmpty() ? NomeMenu(i.menu) : i.pai);
        if (!dentro) continue;
        if (i.acao == TabelaAnexos::Acao::Submenu) {
            menus.insert(i.nome(),
                         adicionaSubmenu(dentro, i.matriz, i.indice, i.legenda, i.permissoes));
        } else {
            QAction* a = adiciona(dentro, i.matriz, i.indice, i.legenda);
            if (!i.ativo) a->setEnabled(false);
        }
    }

    QMenu* util = topo("mnuUtil", "U&tilitários");
    add(util, "T", 1, "I&mportar dados/configurações de 2015...");
    add(util, "T", 2, "&Backup do Banco de Dados...");
    add(util, "T", 3, "&Restauração do Banco de Dados...");
    add(util, "T", 4, "&Atualizar VADU 2016...");
    add(util, "T", 7, "&Validar código autenticador da nota fiscal...");
    add(util, "T", 8, "&Tutorial mudanças 2016...");
    add(util, "T", 10, "Relação dos &Órgãos Jurisdicionados");

    QMenu* aju = topo("mnuAju", "Aj&uda");
    add(aju, "U", 0, "Ajuda do &VADU...")->setShortcut(QKeySequence(Qt::Key_F1));
    add(aju, "U", 1, "&Manual do Sistema...");
    add(aju, "U", 2, "&Anexos Obrigatórios neste Bimestre...");
    add(aju, "U", 3, "-");
    add(aju, "U", 4, "&Sobre o VADU...");
    add(aju, "U", 5, "&Fale com o ZEL...");
    add(aju, "U", 6, "&Informações de Suporte...");
}

bool frmMenu::logado() const
{
    return !SessaoAtual().usuario.isEmpty();
}

void frmMenu::abreSubmenu(const QString& matriz, int indice)
{
    if (!logado()) return;
    QAction* a = item(matriz, indice);
    const QStringList permissoes = a ? a->property("permissoes").toStringList() : QStringList();
    try {
        // The permissions are checked in table order and the first refusal ends the loop. A
        // missing action gives an empty list, and then nothing is checked.
        for (const QString& p : permissoes)
            if (!VerificaPermissaoUsuario(p)) break;
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao tentar abrir formulário."), e);
    }
}

void frmMenu::escolhe(const QString& matriz, int indice)
{
    const bool sair = matriz == QLatin1String("a") && indice == 11;
    if (!logado() && !sair) return;
    QAction* a = item(matriz, indice);
    // A greyed action sends no signal, but escolhe can also be called directly, so the state is
    // tested again.
    if (a && !a->isEnabled()) return;
    // The chosen action may end in the destruction of this window, as closing deletes it when
    // instancia made it. The guarded pointer then reads null and the caption is not touched.
    QPointer<frmMenu> vivo(this);
    executa(matriz, indice);
    if (vivo) AtualizaLegenda();
}

void frmMenu::executa(const QString& matriz, int indice)
{
    const QString m = matriz;
    // The annex table is asked first, and the letters below are reached only when it has no such
    // item. A table row under "a", "T" or "U" with the same index would therefore hide the fixed
    // entry.
    if (const TabelaAnexos::Item* i = TabelaAnexos::Procura(matriz, indice)) {
        // Exceptions must stop here because the call usually comes from a Qt signal, and Qt does
        // not support exceptions passing out of a slot.
        try {
            executaItem(*i);
        } catch (const std::exception& e) {
            MostraErro(i->menu == TabelaAnexos::Menu::Relatorio
                           ? QStringLiteral("Erro ao tentar abrir o relatório.")
                       : i->menu == TabelaAnexos::Menu::Importacao
                           ? QStringLiteral("Erro ao tentar abrir a importação.")
                           : QStringLiteral("Erro ao tentar abrir formulário."),
                       e);
        }
        return;
    }
    if (m == QLatin1String("a")) {
        try {
            acaoArquivo(indice);
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro ao tentar abrir formulário."), e);
        }
    } else if (m == QLatin1String("T")) {
        try {
            acaoUtilitario(indice);
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro ao tentar abrir formulário."), e);
        }
    } else if (m == QLatin1String("U")) {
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

void frmMenu::acaoArquivo(int i)
{
    const QString P01 = QStringLiteral("P01");
    switch (i) {
    case 0:
        if (VerificaPermissaoUsuario(P01))
            AbreJanela(QStringLiteral("frmUsuarios"), ModoJanela::Modal);
        break;
    case 1:
        if (VerificaPermissaoUsuario(P01))
            AbreJanela(QStringLiteral("frmGrupos"), ModoJanela::Modal);
        break;
    case 2:
        EfetuaLogoff();
        break;
    case 4:
        AbreJanela(QStringLiteral("frmConfSistema"), ModoJanela::Modal);
        break;
    case 5:
        if (HaJanelasAbertas()) {
            caixa(QStringLiteral("Há formulário de Anexos previamente aberto. As janelas de Anexos "
                                 "devem estar fechadas para alterar o movimento"));
            return;
        }
        if (VerificaPermissaoUsuario(QStringLiteral("P02")))
            AbreJanela(QStringLiteral("frmControleMov"), ModoJanela::Modal);
        break;
    case 6:
        if (!Disponivel(Rotinas().ContarPessoas,
                        QStringLiteral("A contagem de pessoas cadastradas")))
            return;
        // The limit only warns and the window opens in either case: 10000 people give no message,
        // 10001 do.
        if (Rotinas().ContarPessoas(SessaoAtual().banco) > 10000)
            MsgBox(
                QStringLiteral("Há mais de 10000 pessoas cadastradas. Apenas 1000 registros serão "
                               "exibidos.") +
                    QChar('\r') +
                    QStringLiteral("Para melhor consulta utilize o botão de busca, preenchendo os "
                                   "campos como no cadastro."),
                Botoes::Ok, Icone::Exclamacao, QStringLiteral("Alerta de Sistema"));
        AbreJanela(QStringLiteral("frmPessoa"), ModoJanela::Filha);
        break;
    case 7:
        MostraOpcionalidade();
        break;
    case 11:
        close();
        break;
    default:
        break;
    }
}

bool frmMenu::antesDaJanela(const TabelaAnexos::Item& item)
{
    // What the annex runs first (checks of the body's registers, a filter it offers).
    if (item.menu != TabelaAnexos::Menu::Entrada) return true;
    // Hooks registered for this annex run in turn, and the first that returns false keeps the
    // window from opening. An annex without hooks passes.
    for (const RegistroAnexos::AntesDaEntrada& a : AnexosRegistrados().antesDaEntrada)
        if (a.anexo == item.anexo && !a.antes(SessaoAtual(), JanelaRegistrada(item.alvo)))
            return false;
    return true;
}

void frmMenu::executaItem(const TabelaAnexos::Item& item)
{
    using TabelaAnexos::Acao;
    // The body is read again before the window is chosen, since a variant depends on the sphere
    // and type of the body.
    if (item.releOrgao) MenuPrincipal::LeOrgao(SessaoAtual());
    for (const QString& p : item.permissoes)
        if (!VerificaPermissaoUsuario(p)) return;
    switch (item.acao) {
    case Acao::Nada:
    case Acao::Submenu:
    case Acao::Separador:
        break;
    case Acao::Janela: {
        if (!antesDaJanela(item)) return;
        // Rows without a variant name their window outright. The others leave the choice to
        // JanelaDoItem.
        const QString janela =
            item.variante == TabelaAnexos::Variante::Nenhuma
                ? item.alvo
                : TabelaAnexos::JanelaDoItem(item, RetornaEsferaOrgao(SessaoAtual()),
                                             TipoMenuOrgao(SessaoAtual()));
        const ModoJanela modo = item.modo == TabelaAnexos::Modo::Modal      ? ModoJanela::Modal
                                : item.modo == TabelaAnexos::Modo::Separada ? ModoJanela::Separada
                                                                            : ModoJanela::Filha;
        AbreJanela(janela, modo);
        break;
    }
    case Acao::Relatorio:
        relatorio(item.alvo);
        break;
    case Acao::ImportacaoGenerica:
        // The row's menu index doubles as the annex number handed to the import window, so
        // changing the index in the table changes that number too.
        importacaoGenerica(item.indice, item.alvo);
        break;
    case Acao::ImportacaoPropria:
        for (const RegistroAnexos::ImportacaoPropria& i : AnexosRegistrados().importacoesProprias)
            if (i.anexo == item.anexo && !i.antes(SessaoAtual())) return;
        AbreJanela(item.alvo, ModoJanela::Modal);
        break;
    case Acao::Kestal:
        caixa(Kestal);
        break;
    case Acao::Aviso:
        caixa(item.alvo);
        break;
    case Acao::NaoDisponivel:
        caixa(QStringLiteral("Não disponível"));
        break;
    case Acao::Layouts:
        caixa(MenuPrincipal::TextoLayouts());
        break;
    }
}

void frmMenu::relatorio(const QString& titulo)
{
    if (titulo.isEmpty()) return;
    AbreJanela(QStringLiteral("frmRelatorios"), ModoJanela::Modal,
               [titulo](QWidget& w) { w.setWindowTitle(titulo); });
}

void frmMenu::importacaoGenerica(int anexo, const QString& titulo)
{
    AbreJanela(QStringLiteral("frmImpAnexoGenerico"), ModoJanela::Modal,
               [anexo, titulo](QWidget& w) {
                   w.setProperty("Tag", QString::number(anexo));
                   if (!titulo.isEmpty()) w.setWindowTitle(titulo);
               });
}

void frmMenu::acaoUtilitario(int i)
{
    switch (i) {
    case 1:
        AbreJanela(QStringLiteral("frmAssistentePag01"), ModoJanela::Modal);
        break;
    case 2:
        AbreJanela(QStringLiteral("frmBackup"), ModoJanela::Modal,
                   [](QWidget& w) { w.setProperty("fechar", false); });
        break;
    case 3:
        AbreJanela(QStringLiteral("frmRestauracao"), ModoJanela::Modal);
        break;
    case 4:
        // Availability is settled before the windows are closed, so a missing updater does not
        // cost the user the open windows.
        if (!Disponivel(Rotinas().ExecutaAtualizador, QStringLiteral("A atualização do VADU")))
            break;
        // The update ends the program: every open window first stores or drops
        // what was typed (its question), and a window kept open stops the update.
        if (!fechaJanelas()) break;
        MsgBox(QStringLiteral("O VADU 2016 será fechado agora para a atualização."), Botoes::Ok,
               Icone::Informacao);
        Rotinas().ExecutaAtualizador();
        break;
    case 7:
        AbreJanela(QStringLiteral("ValidaSet"), ModoJanela::Separada);
        break;
    case 8:
        AbreJanela(QStringLiteral("frmTutorialTopicos"), ModoJanela::Filha, [](QWidget& w) {
            // The button is looked up by name and its text set as a property, so this code needs
            // no type of that window; without such a button the step is skipped.
            if (auto* b = w.findChild<QWidget*>(QStringLiteral("cmdMostraTela")))
                b->setProperty("text", QStringLiteral("&Mostrar essa tela ao iniciar o programa"));
        });
        break;
    case 10:
        AbreJanela(QStringLiteral("frmLocalizaOrgaos"), ModoJanela::Modal,
                   [](QWidget& w) { w.setWindowTitle(QStringLiteral("Órgãos Jurisdicionados")); });
        break;
    default:
        break;
    }
}

void frmMenu::acaoAjuda(int i)
{
    switch (i) {
    case 0:
        ExibeAjudaPrograma();
        break;
    case 1:
        AbreManual();
        break;
    case 2:
        AbreJanela(QStringLiteral("frmAnexosdoBim"), ModoJanela::Modal);
        break;
    case 4:
        AbreJanela(QStringLiteral("About"), ModoJanela::Modal);
        break;
    case 5:
        AbreJanela(QStringLiteral("frmFaleZEL"), ModoJanela::Modal);
        break;
    case 6:
        AbreJanela(QStringLiteral("frmInformacoesSuporte"), ModoJanela::Modal);
        break;
    default:
        break;
    }
}

bool frmMenu::fechaJanelas()
{
    m_area->closeAllSubWindows();
    // A child that refuses its close event stays in the list, so a list that is not empty means a
    // window was kept.
    if (!m_area->subWindowList().isEmpty()) return false;
    // A window of its own goes with the main window it was opened over, so it is
    // asked first instead of being dropped with it.
    const auto daqui = [this](const QWidget* w) {
        // The walk starts at the parent, so the main window does not count itself, and it goes all
        // the way up, so windows opened over other windows of this one are found too.
        for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (p == this) return true;
        return false;
    };
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && daqui(w) && !w->close()) return false;
    return true;
}

void frmMenu::closeEvent(QCloseEvent* e)
{
    if (m_saindo) {
        e->accept();
        return;
    }
    if (MsgBox(QStringLiteral("Deseja realmente sair do programa?"), Botoes::SimNao,
               Icone::Pergunta, QStringLiteral("Sair")) != Resposta::Sim) {
        e->ignore();
        return;
    }
    if (!fechaJanelas()) {
        // A window refused to close: the exit stops.
        e->ignore();
        return;
    }
    // The backup is offered after the windows have closed, so that what they stored on closing is
    // already written.
    if (OfereceBackupNaSaida(SessaoAtual().banco)) {
        // The backup window was closed without a backup: the program goes on.
        e->ignore();
        return;
    }
    // The flag is set before EncerraProgramaJanela, so that a close event sent while the program
    // is shutting down takes the short way at the top and does not ask the questions again.
    m_saindo = true;
    e->accept();
    EncerraProgramaJanela(0);
}
