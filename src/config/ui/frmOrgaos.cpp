/*
 * Lists the bodies by name, takes on a new one at a time and makes the chosen one the session's.
 * The text of a line is its key: the lookup of a registered body, the creation and the removal go
 * by it. New only adds a line in memory and raises m_novoOrgaoPendente; OK does the storing
 * through CriaNovoOrgao and then hands the choice to FixaSessao. The window is the progress
 * receiver from construction to destruction, and its status() lets events run, which is why OK
 * locks the controls while it works.
 */
#include "frmOrgaos.h"

#include "config/OrgaosCadastrados.h"
#include "frmLocalizaOrgaos.h"
#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Janelas.h"
#include "provisioning/ui/CaixasProvisionamento.h"
#include "shell/Estado.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <optional>

namespace {

QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto = {})
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// Asked of the session at each use and not kept in a member, since FixaSessao can replace the
// session while the window is open.
Banco bancoData()
{
    return SessaoAtual().bancoData;
}

// The bodies window switches the run's body: a body's creation is handed the
// wizard's mark of the run state (whose page shows the progress), and outside
// an import the new body's folder is made the run's.
Orgaos::AvisosCriacao avisosCriacao()
{
    // Starts from the notices AvisosCriacaoCaixas supplies and replaces just two of them, so the
    // others keep working as set there.
    Orgaos::AvisosCriacao a = Orgaos::AvisosCriacaoCaixas();
    a.importacao = Estado().ModoImportacao == ModoImportacaoOrgaos;
    a.pastaPronta = [](const QString& pasta) {
        // The session is copied, changed in one field and put back whole; the other fields must go
        // through untouched.
        Sessao s = SessaoAtual();
        s.pastaDados = pasta;
        FixaSessao(s);
    };
    return a;
}

// The window's controls stay off while a creation runs: window events run
// meanwhile, and a second OK would set the same body up twice.
class BloqueiaControles
{
public:
    explicit BloqueiaControles(const QList<QWidget*>& controles)
    {
        // Only controls that were on are remembered. If New and Delete were already off, just the
        // list and OK are locked here and turned on again later, so the lock never enables what
        // Form_Load left off.
        for (QWidget* w : controles)
            if (w->isEnabled()) {
                w->setEnabled(false);
                m_controles << w;
            }
    }
    // Runs on every way out of the scope, an exception or an early return included, so the window
    // cannot be left locked.
    ~BloqueiaControles()
    {
        for (QWidget* w : m_controles)
            w->setEnabled(true);
    }
    // A copy would turn the controls on again when it died, while the first lock was still meant
    // to hold.
    BloqueiaControles(const BloqueiaControles&) = delete;
    BloqueiaControles& operator=(const BloqueiaControles&) = delete;

private:
    QList<QWidget*> m_controles;
};

void caixaErro(const QString& texto, Icone icone = Icone::Critico)
{
    MsgBox(texto, Botoes::Ok, icone, QStringLiteral("Erro"));
}

} // namespace

frmOrgaos::frmOrgaos(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmOrgaos"));
    defineTitulo();

    m_lista = new QListWidget(this);
    m_lista->setObjectName(QStringLiteral("List1"));
    // Unsorted, so the lines keep the order of the query and a new body stays last.
    m_lista->setSortingEnabled(false);
    m_novo = Botao(this, QStringLiteral("Command1"), QStringLiteral("&Novo"));
    m_excluir = Botao(this, QStringLiteral("Command3"), QStringLiteral("&Excluir"));
    m_ok = Botao(this, QStringLiteral("Command2"), QStringLiteral("&OK"));
    // Both stay off until Form_Load decides. If the load fails they remain off, and OK then only
    // chooses and sets nothing up.
    m_novo->setEnabled(false);
    m_excluir->setEnabled(false);

    m_quadro = new QGroupBox(QStringLiteral("Processamento"), this);
    m_quadro->setObjectName(QStringLiteral("Frame1"));
    m_lblStatus = rotulo(m_quadro, "lblStatus");
    m_lblParcial = rotulo(m_quadro, "lblParcial");
    auto* de = rotulo(m_quadro, "Label2", QStringLiteral("de"));
    m_lblTotal = rotulo(m_quadro, "lblTotal");
    m_barra = new QProgressBar(m_quadro);
    m_barra->setObjectName(QStringLiteral("ProgressBar1"));
    m_barra->setRange(0, 100);
    auto* contagem = new QHBoxLayout;
    contagem->addWidget(m_lblParcial);
    contagem->addWidget(de);
    contagem->addWidget(m_lblTotal);
    contagem->addStretch(1);
    auto* quadro = new QVBoxLayout(m_quadro);
    quadro->addWidget(m_lblStatus);
    quadro->addLayout(contagem);
    quadro->addWidget(m_barra);
    m_quadro->hide();

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_novo);
    botoes->addWidget(m_excluir);
    botoes->addStretch(1);
    botoes->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lista, 1);
    layout->addWidget(m_quadro);
    layout->addLayout(botoes);
    resize(460, 360);

    connect(m_novo, &QPushButton::clicked, this, &frmOrgaos::Command1_Click);
    connect(m_excluir, &QPushButton::clicked, this, &frmOrgaos::Command3_Click);
    connect(m_ok, &QPushButton::clicked, this, &frmOrgaos::Command2_Click);
    connect(m_lista, &QListWidget::itemDoubleClicked, this, [this] { Command2_Click(); });

    // Registered before Form_Load, which on an empty list already opens the search for a new body
    // from inside the constructor.
    DefineProgressoOrgaos(this);
    Form_Load();
}

frmOrgaos::~frmOrgaos()
{
    // Withdraws the pointer given in the constructor, so that no progress call reaches a destroyed
    // window.
    DefineProgressoOrgaos(nullptr);
}

void frmOrgaos::defineTitulo()
{
    setWindowTitle(QStringLiteral("Órgãos Cadastrados no VADU Coleta ") +
                   QString::number(AnoExercicio));
}

// The title carries AnoExercicio, so it is built again each time the window becomes the active one
// and follows a change of that value.
void frmOrgaos::changeEvent(QEvent* evento)
{
    if (evento->type() == QEvent::ActivationChange && isActiveWindow()) defineTitulo();
    QDialog::changeEvent(evento);
}

void frmOrgaos::Form_Load()
{
    CentralizaForm(*this);
    try {
        m_lista->addItems(OrgaosCadastrados::NomesCadastrados(bancoData()));
        m_novoOrgaoPendente = false;
        if (m_lista->count() > 0) {
            // At start-up no body is current yet: the user only chooses.
            // From the set-up wizard no body is open, and a body listed but not
            // whole is set up again through New.
            // The start-up's "no body yet" flag is no part of a session: read as it stands.
            const bool atual =
                !SessaoAtual().caminhoDados.trimmed().isEmpty() || Estado().SemOrgaos;
            // This state also steers OK: Command2_Click sets up lines only if New is enabled. With
            // an empty caminhoDados and SemOrgaos false, both buttons go off and OK merely picks a
            // listed body.
            m_novo->setEnabled(atual);
            m_excluir->setEnabled(atual);
        } else {
            m_novo->setEnabled(true);
            m_excluir->setEnabled(true);
            // With nothing to choose from, the search opens at once, as if New had been pressed.
            // Closing it without a choice leaves the list empty, and OK then ends the program.
            Command1_Click();
        }
    } catch (const Erro& e) {
        MostraErro(QStringLiteral("Erro ao tentar carregar formulário."), e);
    }
}

void frmOrgaos::Command1_Click()
{
    // The flag is lowered when the pending line is deleted or its set-up is dealt with by OK;
    // until then a second new line is refused.
    if (m_novoOrgaoPendente) {
        MsgBox(QStringLiteral("Apenas um órgão pode ser configurado por vez.") + QChar(u'\r') +
                   QStringLiteral("Após salvar os dados do novo órgão, retorne à tela atual para "
                                  "adicionar outro, se necessário."),
               Botoes::Ok, Icone::Informacao, TituloVadu);
        return;
    }
    try {
        frmLocalizaOrgaos lista(this);
        Janelas::ExibeModal(lista);
        if (lista.escolhido())
            AbreRegistro(lista.siglaEscolhida(), lista.codigoEscolhido(), lista.nomeEscolhido());
    } catch (const ProgramaEncerrado&) {
        // Must come before the general handler, so that the end of the program passes through and
        // is not shown as an error.
        throw;
    } catch (const std::exception& e) {
        const auto* erro = dynamic_cast<const Erro*>(&e);
        caixaErro(erro ? erro->descricao() : QString::fromLocal8Bit(e.what()), Icone::Exclamacao);
    }
}

// Only the code is used; the name shown comes from the published row, not from the caller.
void frmOrgaos::AbreRegistro(const QString&, const QString& codigo, const QString&, const QString&)
{
    try {
        const std::optional<OrgaoPublicado> o =
            OrgaosCadastrados::PublicadoPorCodigo(bancoData(), codigo.trimmed());
        // A code that is not in the published list adds no line and leaves the pending flag down.
        if (!o) return;
        // Giving the list as parent appends the item and passes its ownership to the list. The
        // trimmed name becomes the key that OK later looks up.
        auto* item = new QListWidgetItem(o->Nome.trimmed(), m_lista);
        m_lista->setCurrentItem(item);
        item->setSelected(true);
        m_novoOrgaoPendente = true;
    } catch (const Erro& e) {
        MostraErro(QStringLiteral("Erro ao abrir registro."), e);
    }
}

void frmOrgaos::Command3_Click()
{
    QListWidgetItem* item = m_lista->currentItem();
    // A current item can exist without being selected, so both are tested before anything is
    // removed.
    if (!item || !item->isSelected()) return;
    try {
        if (!OrgaosCadastrados::CadastradoPorNome(bancoData(), item->text())) {
            // takeItem only detaches the item and gives up ownership, hence the delete. Nothing is
            // stored for this line, so the database is not touched.
            delete m_lista->takeItem(m_lista->row(item));
            m_novoOrgaoPendente = false;
        } else {
            caixaErro(
                QStringLiteral("Órgão não pode ser removido pois já existem dados para ele."));
        }
    } catch (const Erro& e) {
        MostraErro(QStringLiteral("Erro ao tentar excluir."), e);
    }
}

void frmOrgaos::Command2_Click()
{
    if (m_lista->count() == 0) EncerraPrograma(0);
    QListWidgetItem* selecionado = m_lista->currentItem();
    if (!selecionado || !selecionado->isSelected()) {
        caixaErro(QStringLiteral("Selecione o órgão a ser mostrado no sistema."),
                  Icone::Exclamacao);
        return;
    }
    // Read before the lock below, which turns New off; read afterwards it would be false every
    // time and no body would be set up.
    const bool configura = m_novo->isEnabled();
    BloqueiaControles bloqueio({m_lista, m_novo, m_excluir, m_ok});
    try {
        // Held in an optional so that it can be ended before a message box and started again for
        // the rest of the loop.
        std::optional<Ampulheta> ampulheta(std::in_place);
        if (configura) {
            for (int i = 0; i < m_lista->count(); ++i) {
                const QString nome = m_lista->item(i)->text();
                // A listed body is set up again only when its database is not whole.
                const std::optional<OrgaoCadastrado> cadastrado =
                    OrgaosCadastrados::CadastradoPorNome(bancoData(), nome);
                // With a whole body A and a new body B listed, A is skipped here and only B
                // reaches CriaNovoOrgao.
                if (cadastrado && OrgaosCadastrados::Inteiro(*cadastrado)) continue;
                try {
                    m_quadro->show();
                    MontagemOrgao::Situacao encontrada{};
                    const Orgaos::ResultadoMontagem r = OrgaosCadastrados::CriaNovoOrgao(
                        bancoData(), nome, avisosCriacao(), &encontrada);
                    m_quadro->hide();
                    // A listed body whose database lacked its settings or period got
                    // them where it is: nothing new to tell.
                    if (r == Orgaos::ResultadoMontagem::Completado && cadastrado) continue;
                    // From here on there is something to tell. Completado for a body that had no
                    // row before is turned into an Erro with an empty text, which the handler
                    // below shows as "possibly already existing"; other results get the message
                    // about the new folder.
                    ampulheta.reset();
                    // A folder that held a body's database: the body is on it now.
                    if (r == Orgaos::ResultadoMontagem::Completado)
                        throw Erro(QStringLiteral("VADU"), OrgaosCadastrados::ErroAcessoPasta,
                                   QString());
                    MsgBox(QStringLiteral("O programa VADU criou uma pasta para armazenar as "
                                          "informações do órgão ") +
                               nome.trimmed() +
                               QStringLiteral(". Para concluir a configuração, informe os dados "
                                              "referente ao responsável pelo órgão, responsável "
                                              "pela contabilidade e responsável pelo preenchimento "
                                              "das informações."),
                           Botoes::Ok, Icone::Informacao);
                    ampulheta.emplace();
                    m_novoOrgaoPendente = false;
                } catch (const ErroNomePasta& e) {
                    ampulheta.reset();
                    caixaErro(e.descricao());
                    ampulheta.emplace();
                } catch (const Erro& e) {
                    // Only the folder error is dealt with per line, and the loop goes on to the
                    // next body. Any other number is rethrown to the outer handler, which ends the
                    // whole run.
                    if (e.numero() != OrgaosCadastrados::ErroAcessoPasta) throw;
                    m_quadro->hide();
                    // May already be empty when the error was raised just above; resetting an
                    // empty optional does nothing.
                    ampulheta.reset();
                    // The folder held a whole body, now listed as it was; or it
                    // could not be used, and the reason says what to do.
                    caixaErro(QString::number(e.numero()) +
                              (e.descricao().isEmpty()
                                   ? QStringLiteral(" - Erro de acesso à arquivo ou pasta.") +
                                         QChar(u'\r') +
                                         QStringLiteral("Informações para órgão possivelmente já "
                                                        "existentes.")
                                   : QStringLiteral(" - ") + e.descricao()));
                    ampulheta.emplace();
                    m_novoOrgaoPendente = false;
                }
            }
        }
        // Looked up only after the loop, because the row of a new body may have been created
        // there. The item pointer still holds, since the list and Delete were locked meanwhile.
        // Without a row the window stays open.
        const std::optional<OrgaoCadastrado> escolhido =
            OrgaosCadastrados::CadastradoPorNome(bancoData(), selecionado->text());
        ampulheta.reset();
        if (escolhido) {
            Sessao s = SessaoAtual();
            OrgaosCadastrados::TornaAtual(s, *escolhido);
            FixaSessao(s);
            accept();
        }
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        m_quadro->hide();
        const auto* erro = dynamic_cast<const Erro*>(&e);
        // An exception that is not an Erro has no number and is shown with 0.
        caixaErro(QString::number(erro ? erro->numero() : 0) + QStringLiteral(" - ") +
                  (erro ? erro->descricao() : QString::fromLocal8Bit(e.what())) +
                  QStringLiteral(" (Erro na atualização de Órgãos,reinstale a aplicação e antes da "
                                 "execução Verifique se a aplicação esta sendo executada como "
                                 "Administrador no seu computador)"));
    }
}

void frmOrgaos::mostraQuadro()
{
    m_quadro->show();
}
void frmOrgaos::status(const QString& texto)
{
    m_lblStatus->setText(texto);
    // The creation runs on the window's own thread, so the label would not repaint without this.
    // It also lets clicks in, which the lock in Command2_Click makes harmless for these controls.
    QCoreApplication::processEvents();
}
void frmOrgaos::parcial(int feito)
{
    m_lblParcial->setText(QString::number(feito));
}
void frmOrgaos::total(int total)
{
    m_lblTotal->setText(QString::number(total));
}
void frmOrgaos::barra(int valor)
{
    // Values outside the range are pulled to its ends: 140 shows as 100 and -5 as 0.
    m_barra->setValue(qBound(0, valor, 100));
}
