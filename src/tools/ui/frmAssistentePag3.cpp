/*
 * Imports the chosen bodies one after another and shows the state of each in a grid. CopiaMatriz
 * and setFile have to be called before the page is shown, because showing it queues DoImport. For
 * each row DoImport calls ImportarDados, which goes through ImportaPassoAssistente to Migracao and
 * carries the run state in and out. The grid holds no data: it asks for values and styles by
 * signal, and the answers come from m_lista and m_estilos. While m_executando is set, the page
 * refuses to close.
 */
#include "frmAssistentePag3.h"

#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "platform/ui/Grade.h"
#include "shell/Estado.h"
#include "shell/Inicializacao.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/UsuariosJanelas.h"
#include "tools/Migracao.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using Migracao::ColEscolhido;

namespace {

// Columns count from 1, in the order in which FormataGrid adds them.
enum class Col { Sigla = 1, Orgao };

// Returned by reference so that the constructor and the destructor can set it. QPointer also turns
// null by itself when the page is destroyed.
QPointer<frmAssistentePag3>& paginaAberta()
{
    static QPointer<frmAssistentePag3> p;
    return p;
}

} // namespace

frmAssistentePag3* frmAssistentePag3::aberta()
{
    return paginaAberta();
}

frmAssistentePag3::frmAssistentePag3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAssistentePag3"));
    setWindowTitle(QStringLiteral("Importando Dados para o VADU ") + QString::number(AnoExercicio));

    lblCopiando = new QLabel(QStringLiteral("O sistema está copiando os dados para  "), this);
    lblCopiando->setObjectName(QStringLiteral("lblCopiando"));
    lblCopiando->setWordWrap(true);

    Grid = new Grade(this);
    Grid->setObjectName(QStringLiteral("Grid"));

    Frame1 = new QGroupBox(QStringLiteral("Processamento"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    lblStatus = new QLabel(QStringLiteral("0"), Frame1);
    lblStatus->setObjectName(QStringLiteral("lblStatus"));
    lblParcial = new QLabel(QStringLiteral("0"), Frame1);
    lblParcial->setObjectName(QStringLiteral("lblParcial"));
    lblDe = new QLabel(QStringLiteral("de"), Frame1);
    lblDe->setObjectName(QStringLiteral("lblDe"));
    lblTotal = new QLabel(QStringLiteral("0"), Frame1);
    lblTotal->setObjectName(QStringLiteral("lblTotal"));
    ProgressBar1 = new QProgressBar(Frame1);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    auto* contagem = new QHBoxLayout;
    contagem->addWidget(lblParcial);
    contagem->addWidget(lblDe);
    contagem->addWidget(lblTotal);
    contagem->addStretch();
    auto* quadro = new QVBoxLayout(Frame1);
    quadro->addWidget(lblStatus);
    quadro->addLayout(contagem);
    quadro->addWidget(ProgressBar1);
    // Shown by body creation while it runs.
    Frame1->setVisible(false);

    cmdVoltar = new QPushButton(QStringLiteral("< Voltar"), this);
    cmdVoltar->setObjectName(QStringLiteral("cmdVoltar"));
    cmdConcluir = new QPushButton(QStringLiteral("Concluir"), this);
    cmdConcluir->setObjectName(QStringLiteral("cmdConcluir"));
    cmdVoltar->setVisible(false);
    cmdConcluir->setVisible(false);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdVoltar);
    botoes->addWidget(cmdConcluir);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(lblCopiando);
    tudo->addWidget(Grid, 1);
    tudo->addWidget(Frame1);
    tudo->addLayout(botoes);
    resize(560, 440);

    // The grid asks for row l and this fills v from m_lista; rows count from 1, and one outside
    // the list stays blank. Errors are caught here because an exception must not travel through
    // Qt's signal delivery.
    connect(Grid, &Grade::leituraLinha, this, [this](int l, BufferLinha& v) {
        try {
            if (l < 1 || l > m_lista.ultimaLinha()) return;
            v.define(int(Col::Sigla), m_lista.valor(int(ColEscolhido::Codigo), l));
            v.define(int(Col::Orgao), m_lista.valor(int(ColEscolhido::Nome), l));
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro Lendo Matriz"), e);
        }
    });
    // value() gives an empty style for a row not yet imported or out of range, so a pending row
    // has no colour.
    connect(Grid, &Grade::formatoLinha, this,
            [this](int l, FormatoLinha& f) { f.estilo = m_estilos.value(l); });
    connect(cmdConcluir, &QPushButton::clicked, this, &QDialog::accept);

    FormataGrid();
    paginaAberta() = this;
    CentralizaForm(*this);
}

frmAssistentePag3::~frmAssistentePag3()
{
    // Clears the pointer before the base classes are torn down, so progress can't reach a
    // half-destroyed page. The test matters when a newer page has registered itself meanwhile:
    // that one must stay.
    if (paginaAberta() == this) paginaAberta() = nullptr;
}

void frmAssistentePag3::FormataGrid()
{
    FormataGridsForm(*this);
    // Dropping the old columns first lets the method run again without doubling them. It also sets
    // the row count to 0, so it belongs before CopiaMatriz: DoImport takes its number of rows from
    // the grid.
    Grid->removeColunas();
    Grid->adicionaColuna({.titulo = QStringLiteral("Sigla"), .largura = 2000, .editavel = false});
    Grid->adicionaColuna({.titulo = QStringLiteral("Orgão"), .largura = 3500, .editavel = false});
    // The style names must match the texts that DoImport writes into m_estilos.
    Grid->adicionaEstilo(QStringLiteral("OK"), QColor(0, 255, 0));
    Grid->adicionaEstilo(QStringLiteral("Error"), QColor(255, 0, 0));
    Grid->permiteInclusao(false);
    Grid->permiteExclusao(false);
    Grid->defineQuantidadeLinhas(0);
}

void frmAssistentePag3::CopiaMatriz(const MatrizGrid& matriz)
{
    try {
        m_lista = Migracao::OrgaosEscolhidos(matriz);
    } catch (const std::exception& e) {
        // After a failure the page goes on with an empty list, so a run imports nothing and
        // doesn't work on rows of an earlier list.
        m_lista = MatrizGrid(4, 0);
        MostraErro(QStringLiteral("Erro Copiando Matriz"), e);
    }
    // One element more than there are rows, so that the row number is the index: 3 rows need
    // indexes 1 to 3, and index 0 stays unused.
    m_estilos = QVector<QString>(m_lista.ultimaLinha() + 1);
    Grid->defineQuantidadeLinhas(0);
    Grid->defineQuantidadeLinhas(m_lista.ultimaLinha());
}

void frmAssistentePag3::setFile(const QString& caminho)
{
    m_arquivo = caminho;
}

void frmAssistentePag3::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (m_iniciado) return;
    // The run starts once the page is on screen.
    QTimer::singleShot(0, this, [this] { DoImport(); });
}

// Goes through the rows in order; a body that fails is marked and the next one still runs. With no
// rows it goes straight to the finished state.
void frmAssistentePag3::DoImport()
{
    if (m_iniciado) return;
    // Set before the first processEvents, so that a second queued call or another show finds the
    // run already started.
    m_iniciado = true;
    m_executando = true;
    cmdConcluir->setVisible(false);
    cmdVoltar->setVisible(false);
    try {
        const int k = Grid->quantidadeLinhas();
        for (int l = 1; l <= k; ++l) {
            Grid->defineLinhaAtual(l);
            const QString nome = m_lista.texto(int(ColEscolhido::Nome), l);
            lblCopiando->setText(QStringLiteral("O sistema está copiando os dados para  ") + nome);
            // Lets the new text be painted before the long step. It also delivers clicks and close
            // requests, which is why reject and closeEvent test m_executando.
            QCoreApplication::processEvents();
            const bool ok = ImportarDados(m_lista.texto(int(ColEscolhido::Codigo), l),
                                          m_lista.texto(int(ColEscolhido::Pasta), l));
            // Stored before the row is read again, since that reading asks for the style.
            m_estilos[l] = ok ? QStringLiteral("OK") : QStringLiteral("Error");
            Grid->releiaLinha(l);
            (ok ? m_importados : m_problemas) << nome;
        }
        m_resumo = Migracao::ResumoImportacao(m_importados, m_problemas);
        lblCopiando->setText(QStringLiteral("Processo de Cópia de Dados Concluído."));
        cmdVoltar->setVisible(false);
        cmdConcluir->setVisible(true);
        Frame1->setVisible(false);
        m_concluido = true;
    } catch (const ProgramaEncerrado&) {
        // The end of the program isn't an import error: it is passed on without a message, with
        // the flag cleared so that the page can close.
        m_executando = false;
        throw;
    } catch (const std::exception& e) {
        // An error that gets here stops the remaining rows; m_concluido stays false and the finish
        // button stays hidden, but the page can be closed.
        MostraErro(QStringLiteral("Erro Realizando Importação"), e);
    }
    m_executando = false;
}

// Migracao gets its messages as callbacks, so the choice of box for each kind stays here.
Migracao::AvisosMigracao AvisosMigracaoAssistente()
{
    Migracao::AvisosMigracao a;
    a.erro = [](const QString& contexto, const std::exception& e) { MostraErro(contexto, e); };
    a.mensagem = [](const QString& texto) { MostraMensagem(texto); };
    a.aviso = [](const QString& texto) {
        MsgBox(texto, Botoes::Ok, Icone::Nenhum, TituloPrograma);
    };
    a.alerta = [](const QString& texto) {
        MsgBox(texto, Botoes::Ok, Icone::Exclamacao, TituloVadu);
    };
    a.administrador = &MostraResultadoAdministrador;
    return a;
}

// The wizard sets the run's bodies up: its record of a body set up in the run is
// read and written here, around each step.
bool ImportaPassoAssistente(const QString& codigo, const QString& pastaDados,
                            const QString& listaAnterior)
{
    Migracao::ExecucaoMigracao x;
    x.sessao = SessaoAtual();
    x.semOrgaos = Estado().SemOrgaos;
    x.orgaoCriado = Estado().NovoOrgaoCriado;
    x.reabreOrgao = &Inicializacao::AbreBancoOrgao;
    x.importacao = Estado().ModoImportacao == ModoImportacaoOrgaos;
    // The folder goes into the run state as soon as the step reports it, whereas the created-body
    // flag is copied back after the step returns.
    x.pastaPronta = [](const QString& pasta) { Estado().PastaDados = pasta; };
    const bool ok =
        Migracao::ImportarDados(x, codigo, pastaDados, listaAnterior, AvisosMigracaoAssistente());
    // Carries the record over to the next body: a body set up while row 1 runs is seen by row 2 as
    // orgaoCriado.
    Estado().NovoOrgaoCriado = x.orgaoCriado;
    return ok;
}

bool frmAssistentePag3::ImportarDados(const QString& codigo, const QString& pastaDados)
{
    return ImportaPassoAssistente(codigo, pastaDados, m_arquivo);
}

// Returns an empty string, after a message, when Migracao has no body in creation; callers have to
// test for it.
QString frmAssistentePag3::getOrgaoImport()
{
    const QString pasta = Migracao::OrgaoEmCriacao();
    if (pasta.isEmpty()) MsgBox(QStringLiteral("Falha na escolha de órgão para importação"));
    return pasta;
}

// A page closed in the middle of a body would leave that body half-made: it
// closes once the run is over.
void frmAssistentePag3::reject()
{
    // Covers the Escape key, which reaches a dialog as reject() and not as a close event;
    // closeEvent covers the window's close button.
    if (m_executando) return;
    QDialog::reject();
}

void frmAssistentePag3::closeEvent(QCloseEvent* evento)
{
    if (m_executando) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void frmAssistentePag3::mostraQuadro()
{
    Frame1->setVisible(true);
}
void frmAssistentePag3::status(const QString& texto)
{
    lblStatus->setText(texto);
}
void frmAssistentePag3::parcial(int feito)
{
    lblParcial->setText(QString::number(feito));
}
void frmAssistentePag3::total(int total)
{
    lblTotal->setText(QString::number(total));
}
void frmAssistentePag3::barra(int valor)
{
    // QProgressBar ignores a value outside its range, so 104 would leave the bar where it was;
    // bounded, it shows 100.
    ProgressBar1->setValue(qBound(0, valor, 100));
}
