/*
 * Lets the user choose bodies from the previous installation's list and carries the choice on to
 * the import page, or leads to the settings window for another body. The constructor looks for the
 * list file first and loads it into m_matriz; without a file just the register option stays open.
 * m_matriz is the store of rows and ticks: the grid asks for its rows through leituraLinha and
 * hands edits back through atualizacao. Avancar checks that the bodies are still published before
 * it closes this page and opens the next.
 */
#include "frmImportaConfiguracao.h"

#include "config/ConfiguracaoAnterior.h"
#include "frmAssistentePag3.h"
#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "platform/ui/Grade.h"
#include "shell/Estado.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/RegistroJanelas.h"
#include "tools/Migracao.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Migracao::ColOrgao;

namespace {

// Grid columns count from 1, in the order FormataGrid adds them. The columns of m_matriz have
// their own numbers in ColOrgao, so the two grid handlers translate between them; a new column
// needs the same position here and in FormataGrid.
enum class Col { Selecionar = 1, Sigla, Orgao };

QString seletorPadrao(QWidget* pai, const QString& titulo, const QString& pasta,
                      const QString& filtro)
{
    return QFileDialog::getOpenFileName(pai, titulo, pasta, filtro, nullptr, QFileDialog::ReadOnly);
}

// One selector for the whole process, shared by every instance of the page. It starts as an empty
// function, which VerificaInstalacao takes to mean seletorPadrao.
frmImportaConfiguracao::SeletorArquivo& seletor()
{
    static frmImportaConfiguracao::SeletorArquivo s;
    return s;
}

} // namespace

frmImportaConfiguracao::SeletorArquivo
frmImportaConfiguracao::InstalaSeletorArquivo(SeletorArquivo novo)
{
    // The old selector is moved out before the new one goes in, so the caller can put it back
    // later. Installing an empty function brings the normal file dialog back.
    SeletorArquivo anterior = std::move(seletor());
    seletor() = std::move(novo);
    return anterior;
}

frmImportaConfiguracao::frmImportaConfiguracao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmImportaConfiguracao"));
    setWindowTitle(QStringLiteral("Importação das Informações do VADU ") +
                   QString::number(AnoAnterior));

    optImporta = new QRadioButton(
        QStringLiteral(
            "Desejo importar as informações dos órgãos selecionados abaixo para o VADU ") +
            QString::number(AnoExercicio),
        this);
    optImporta->setObjectName(QStringLiteral("optImporta"));
    optRegistra =
        new QRadioButton(QStringLiteral("Desejo registrar o sistema para outro órgão"), this);
    optRegistra->setObjectName(QStringLiteral("optRegistra"));
    // Checked before toggled is connected: escolheOpcao uses Grid, which does not exist yet at
    // this point.
    optImporta->setChecked(true);

    Grid = new Grade(this);
    Grid->setObjectName(QStringLiteral("Grid"));

    cmdVoltar = new QPushButton(QStringLiteral("< Voltar"), this);
    cmdVoltar->setObjectName(QStringLiteral("cmdVoltar"));
    cmdOK = new QPushButton(QStringLiteral("Avançar >"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdSair = new QPushButton(QStringLiteral("Cancelar"), this);
    cmdSair->setObjectName(QStringLiteral("cmdSair"));

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(cmdVoltar);
    botoes->addWidget(cmdOK);
    botoes->addWidget(cmdSair);
    auto* tudo = new QVBoxLayout(this);
    tudo->addWidget(optImporta);
    tudo->addWidget(Grid, 1);
    tudo->addWidget(optRegistra);
    tudo->addLayout(botoes);
    resize(640, 420);

    connect(Grid, &Grade::leituraLinha, this, [this](int l, BufferLinha& v) {
        try {
            // Matrix rows count from 1; a request outside them leaves the buffer as it came.
            if (l < 1 || l > m_matriz.ultimaLinha()) return;
            // Just a real boolean true counts as a tick. A text such as "x" or the number 1, which
            // toBool alone would accept, shows as unticked.
            const QVariant marca = m_matriz.valor(int(ColOrgao::Marca), l);
            v.define(int(Col::Selecionar),
                     marca.metaType().id() == QMetaType::Bool && marca.toBool());
            v.define(int(Col::Sigla), m_matriz.valor(int(ColOrgao::Codigo), l));
            v.define(int(Col::Orgao), m_matriz.valor(int(ColOrgao::Nome), l));
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro Lendo Dados da Matriz"), e);
        }
    });
    connect(Grid, &Grade::atualizacao, this, [this](int l, const BufferLinha& v, bool& falhou) {
        try {
            // Stores a tick taken off as well as one put on; Seleciona later adds ticks but does
            // not clear them.
            m_matriz.define(int(ColOrgao::Marca), l, v.valor(int(Col::Selecionar)).toBool());
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro Lendo Dados da Matriz"), e);
            falhou = true;
        }
    });
    // One connection is enough: sibling radio buttons exclude each other, so a click that changes
    // the choice toggles optImporta whichever button was used.
    connect(optImporta, &QRadioButton::toggled, this, &frmImportaConfiguracao::escolheOpcao);
    connect(cmdOK, &QPushButton::clicked, this, &frmImportaConfiguracao::Avancar);
    connect(cmdVoltar, &QPushButton::clicked, this, &frmImportaConfiguracao::Voltar);
    connect(cmdSair, &QPushButton::clicked, this, &QDialog::reject);

    FormataGrid();
    // May show a message and a file dialog while the page itself is not yet visible. What it
    // leaves in m_arquivo decides the branch below.
    VerificaInstalacao();
    if (!m_arquivo.isEmpty()) {
        carregaGridOrgaos();
    } else {
        optImporta->setEnabled(false);
        // Also unchecks optImporta, and since that one is disabled the user cannot return to an
        // import that has no source.
        optRegistra->setChecked(true);
    }
    // Needed when a file was found: optImporta was checked before its signal was connected, so
    // nothing has set the editing of the tick column yet.
    escolheOpcao();
    CentralizaForm(*this);
}

frmImportaConfiguracao::~frmImportaConfiguracao()
{
    // The list stays open after loading, until here or until AbreBanco2006 is called again.
    m_lista.fecha();
}

// Old columns are removed first, so a repeated call does not double them. It ends with zero rows,
// so a caller that has data must set the row count again afterwards.
void frmImportaConfiguracao::FormataGrid()
{
    FormataGridsForm(*this);
    Grid->removeColunas();
    ColunaGrade selecionar;
    selecionar.titulo = QStringLiteral("Selecionar");
    selecionar.largura = 1500;
    selecionar.caixaMarcacao = true;
    Grid->adicionaColuna(selecionar);
    Grid->adicionaColuna({.titulo = QStringLiteral("Sigla"), .largura = 1500, .editavel = false});
    Grid->adicionaColuna({.titulo = QStringLiteral("Orgão"), .largura = 3500, .editavel = false});
    Grid->adicionaEstilo(QStringLiteral("OK"), QColor(0, 255, 0));
    Grid->adicionaEstilo(QStringLiteral("Error"), QColor(255, 0, 0));
    Grid->permiteInclusao(false);
    Grid->permiteExclusao(false);
    Grid->defineQuantidadeLinhas(0);
}

// Closes the list held so far before trying the new one, so a failure does not leave m_lista on an
// earlier file. The user is told of an Erro here; the caller just gets false.
bool frmImportaConfiguracao::AbreBanco2006(const QString& caminho)
{
    m_lista.fecha();
    try {
        m_lista = Migracao::AbreListaAnterior(caminho);
        return true;
    } catch (const Erro& e) {
        MsgBox(e.descricao());
        return false;
    }
}

// Leaves m_arquivo either on an existing file or empty. A list in the default place is taken
// without asking; otherwise the user is asked for one, and cancelling leaves it empty.
void frmImportaConfiguracao::VerificaInstalacao()
{
    m_arquivo.clear();
    const QString padrao = Migracao::ListaAnteriorPadrao();
    if (!padrao.isEmpty() && QFileInfo(padrao).isFile()) {
        m_arquivo = padrao;
        return;
    }
    MostraMensagem(Migracao::TextoSemInstalacaoPadrao());
    try {
        // Both branches give a temporary copy, which the reference keeps alive to the end of the
        // block, so replacing the installed selector during the call does not disturb it.
        const SeletorArquivo& s = seletor() ? seletor() : SeletorArquivo(seletorPadrao);
        const QString escolhido =
            s(this, Migracao::TituloSelecaoLista(), ConfiguracaoAnterior::PastaInicialSelecao(),
              Migracao::FiltroSelecaoLista())
                .trimmed();
        // Only an existing file is taken.
        if (!escolhido.isEmpty() && QFileInfo(escolhido).isFile()) m_arquivo = escolhido;
    } catch (const std::exception& e) {
        // An Erro carries its own description; other exceptions offer just what(), read in the
        // local 8-bit encoding.
        const Erro* erro = dynamic_cast<const Erro*>(&e);
        MsgBox(erro ? erro->descricao() : QString::fromLocal8Bit(e.what()), Botoes::Ok,
               Icone::Exclamacao, QStringLiteral("Erro"));
        m_arquivo.clear();
    }
}

void frmImportaConfiguracao::carregaGridOrgaos()
{
    // The answer can be ignored: the test of aberto() below sends a failed opening down the same
    // path as a failed read, where the matrix is cleared.
    AbreBanco2006(m_arquivo);
    try {
        if (!m_lista.aberto())
            throw Erro(QStringLiteral("VADU"), 0,
                       QStringLiteral("A lista de órgãos anterior não está aberta."));
        Migracao::CarregaOrgaosAnteriores(m_lista, m_matriz);
    } catch (const std::exception& e) {
        m_matriz.limpa();
        MostraErro(QStringLiteral("Erro Carregando Grid"), e);
    }
    // Going through zero makes the row count change even when the new list is as long as the one
    // before.
    Grid->defineQuantidadeLinhas(0);
    Grid->defineQuantidadeLinhas(m_matriz.ultimaLinha());
}

void frmImportaConfiguracao::escolheOpcao()
{
    // The register option locks the ticks.
    Grid->atualiza();
    Grid->defineEditavel(int(Col::Selecionar), optImporta->isChecked());
}

// Makes each row current in turn, because its tick is read from the current row. The last row
// stays current afterwards, so Avancar must check the user's current row before calling this.
void frmImportaConfiguracao::Seleciona()
{
    Grid->atualiza();
    for (int l = 1; l <= Grid->quantidadeLinhas(); ++l) {
        Grid->defineLinhaAtual(l);
        if (Grid->valor(int(Col::Selecionar)).toBool())
            m_matriz.define(int(ColOrgao::Marca), l, true);
    }
}

void frmImportaConfiguracao::Avancar()
{
    try {
        Grid->atualiza();
        const Sessao sessao = SessaoAtual();
        // The body of the current row must still be published; with no row
        // there is nothing to check (the register option stays open).
        const int atual = Grid->linhaAtual();
        // Applies to both options: a current row whose body is no longer published stops the
        // register option too.
        if (atual >= 1 && atual <= m_matriz.ultimaLinha()) {
            if (!Migracao::OrgaoDisponivel(sessao.bancoData,
                                           m_matriz.texto(int(ColOrgao::Codigo), atual))) {
                MsgBox(Migracao::TextoOrgaoIndisponivel(m_matriz.texto(int(ColOrgao::Nome), atual)),
                       Botoes::Ok, Icone::Exclamacao);
                return;
            }
        }
        if (optImporta->isChecked()) {
            Seleciona();
            // Nor is a ticked body that is no longer published brought over.
            const MatrizGrid escolhidos = Migracao::OrgaosEscolhidos(m_matriz);
            for (int l = 1; l <= escolhidos.ultimaLinha(); ++l) {
                if (!Migracao::OrgaoDisponivel(
                        sessao.bancoData,
                        escolhidos.texto(int(Migracao::ColEscolhido::Codigo), l))) {
                    MsgBox(Migracao::TextoOrgaoIndisponivel(
                               escolhidos.texto(int(Migracao::ColEscolhido::Nome), l)),
                           Botoes::Ok, Icone::Exclamacao);
                    // Stops at the first such body, with the page still open and the run state
                    // unchanged. If the second of three ticked bodies is gone, the third is not
                    // asked about.
                    return;
                }
            }
            // The wizard's import of bodies owns this mark of the run state: the
            // creations it starts show their progress on its page.
            Estado().ModoImportacao = ModoImportacaoOrgaos;
            // Copies, so that what is handed on does not depend on this page once done() has
            // closed it. The lambda refers to these locals, which live until AbreJanela returns.
            const MatrizGrid matriz = m_matriz;
            const QString arquivo = m_arquivo;
            done(QDialog::Accepted);
            AbreJanela(QStringLiteral("frmAssistentePag3"), ModoJanela::Modal,
                       [&matriz, &arquivo](QWidget& w) {
                           if (auto* p = qobject_cast<frmAssistentePag3*>(&w)) {
                               p->FormataGrid();
                               p->CopiaMatriz(matriz);
                               p->setFile(arquivo);
                           }
                       });
        } else {
            done(QDialog::Accepted);
            AbreJanela(QStringLiteral("frmConfSistema"), ModoJanela::Modal);
        }
    } catch (const ProgramaEncerrado&) {
        // Passed on ahead of the general handler, so that ending the program is not shown as a
        // reading error and the closing can go on.
        throw;
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro Lendo Dados da Matriz"), e);
    }
}

void frmImportaConfiguracao::Voltar()
{
    // This page is closed before the first one opens, so the two modal pages do not stack.
    done(QDialog::Rejected);
    AbreJanela(QStringLiteral("frmAssistentePag01"), ModoJanela::Modal);
}
