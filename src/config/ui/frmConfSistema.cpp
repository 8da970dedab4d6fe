/*
 * Shows, checks and saves the settings of the current body. leForm and escreveForm copy between
 * the widgets and a FormConfiguracao, so loading, validation and the main save work on that copy.
 * The constructor builds the tabs and then Load fills them. Closing goes through reject and
 * PedidoFechar, which may save, keep the window open, or remove the body and end the program.
 * Choosing another body also ends the program, while importing last year's settings reloads the
 * form. The session is a shared value: methods copy it, change the copy and put it back with
 * FixaSessao.
 */
#include "frmConfSistema.h"

#include "AcoesConfiguracao.h"
#include "config/ConfiguracaoAnterior.h"
#include "platform/Bimestre.h"
#include "platform/Encerramento.h"
#include "platform/Mensagens.h"
#include "platform/ui/AlteracoesPendentes.h"
#include "provisioning/Versao.h"
#include "shell/Ajuda.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Conversoes.h"
#include "shell/Documentos.h"
#include "shell/Estado.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/ui/AjudaJanelas.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/HabilitaMenuAnexos.h"
#include "shell/ui/RegistroJanelas.h"
#include "shell/ui/frmAnexosdoBim.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Configuracao;

namespace {

// Holds the one file selector shared by all windows of this class. It is empty until
// InstalaSeletorArquivo fills it, and SelecionaBancoAnterior then falls back to SeletorPadrao.
frmConfSistema::SeletorArquivo& Seletor()
{
    static frmConfSistema::SeletorArquivo s;
    return s;
}

QString SeletorPadrao(QWidget* pai, const QString& titulo, const QString& pasta,
                      const QString& filtro)
{
    // A cancelled dialog gives an empty string, which the caller takes as no choice.
    // DontResolveSymlinks keeps the path of a link as the user picked it.
    return QFileDialog::getOpenFileName(pai, titulo, pasta, filtro, nullptr,
                                        QFileDialog::DontResolveSymlinks);
}

const QString CrLf = QStringLiteral("\r\n");

// Selects the variant montaAbaPessoa builds. These values are not tab positions; those come from
// Aba.
enum TipoPessoa { Dirigente = 1, Preenchimento = 2, Contabilidade = 3 };

QString NumeroEDescricao(const std::exception& e)
{
    // The handlers catch std::exception, so the program's own error type has to be found by a
    // cast. An Erro numbered 70 with description "X" gives "70 - X"; any other exception gives "0
    // - " and its text.
    if (const auto* erro = dynamic_cast<const Erro*>(&e))
        return QString::number(erro->numero()) + QStringLiteral(" - ") + erro->descricao();
    return QStringLiteral("0 - ") + QString::fromLocal8Bit(e.what());
}

QString Descricao(const std::exception& e)
{
    if (const auto* erro = dynamic_cast<const Erro*>(&e)) return erro->descricao();
    return QString::fromLocal8Bit(e.what());
}

void SelecionaTextoExato(QComboBox* c, const QString& texto)
{
    // findText answers -1 when there is no match, so a stored text that is not in the list clears
    // the selection instead of leaving the previous entry showing.
    c->setCurrentIndex(texto.isEmpty() ? -1 : c->findText(texto, Qt::MatchExactly));
}

QString TextoCombo(const QComboBox* c)
{
    // The counterpart of SelecionaTextoExato: no selection is read back as an empty text, so an
    // unset list survives a trip through the form copy.
    return c->currentIndex() < 0 ? QString() : c->currentText();
}

// The codes of the bodies set up on this machine.
QStringList OrgaosNoComputador()
{
    QStringList r;
    const Banco dados = SessaoAtual().bancoData;
    if (!dados.aberto()) return r;
    // Codes are trimmed because cmdLoc_Click looks a trimmed code up in this list. A database that
    // is not open gives an empty list.
    for (Consulta c = dados.consulta(QStringLiteral("SELECT Codigo_Lrf FROM OrgaosCad")); !c.eof();
         c.proximo())
        r << c.texto(0).trimmed();
    return r;
}

// The note shown before the program ends to take another body.
void AvisaReabertura(const QString& orgao, bool criado)
{
    const QChar cr(u'\r');
    // A new body: what happens now (the program ends, the updater it started
    // prepares the body's database and then offers to open it) and what comes next.
    const bool atualiza = QFileInfo(CaminhoAtualizador()).isExecutable();
    // A new body gets the long text, whose middle sentence depends on the updater being there to
    // run; a body already on the machine gets the short one.
    const QString texto =
        criado ? QStringLiteral("O órgão %1 foi criado.").arg(orgao) + cr + cr +
                     (atualiza ? QStringLiteral("O VADU será fechado agora para que a atualização "
                                                "prepare o banco de dados do órgão; ao terminar, "
                                                "ela oferece abrir o programa.")
                               : QStringLiteral("O VADU será fechado agora.")) +
                     cr + cr +
                     QStringLiteral("Abra o programa novamente, entre com o usuário ADMIN e a "
                                    "senha do administrador e complete os dados dos responsáveis "
                                    "que faltarem.")
               : QStringLiteral("O VADU será fechado agora. Abra o programa novamente para "
                                "trabalhar com o órgão %1.")
                     .arg(orgao);
    MsgBox(texto, Botoes::Ok, Icone::Informacao, TituloVadu);
}

QWidget* JanelaPrincipal()
{
    // The main window is found by its object name, which avoids a dependency on its class. The
    // answer is null when no such window exists, and done tests for that.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmMenu")) return w;
    return nullptr;
}

} // namespace

// The boxes of one person tab. The boxes marked for one person stay null on the other two tabs, so
// leCampos and escreveCampos test them before use. The widgets belong to their Qt parents; this
// struct just points at them.
struct frmConfSistema::CamposPessoa
{
    QLineEdit* Nome = nullptr;
    QComboBox* FuncaoLista = nullptr; // head of the body
    QLineEdit* FuncaoTexto = nullptr; // person filling in
    QLineEdit* Profissao = nullptr;   // accountant
    QLineEdit* CPF = nullptr;
    QLineEdit* Documento = nullptr;
    QLineEdit* Email = nullptr;
    QLineEdit* Telefone = nullptr;
    QLineEdit* Celular = nullptr;
    QLineEdit* Data = nullptr;        // accountant
    QComboBox* EstadoCivil = nullptr; // accountant
    QLineEdit* Logradouro = nullptr;
    QLineEdit* Complemento = nullptr;
    QLineEdit* CEP = nullptr;
    QLineEdit* Bairro = nullptr;
    QLineEdit* Cidade = nullptr;
    QComboBox* UF = nullptr;
};

frmConfSistema::SeletorArquivo frmConfSistema::InstalaSeletorArquivo(SeletorArquivo seletor)
{
    // The previous selector is moved out and handed back, so the caller can install it again
    // later. The slot's moved-from state lasts just until the next line.
    SeletorArquivo anterior = std::move(Seletor());
    Seletor() = std::move(seletor);
    return anterior;
}

frmConfSistema::frmConfSistema(QWidget* pai)
    : QDialog(pai), m_informacao(new CamposPessoa), m_preenchimento(new CamposPessoa),
      m_contabilidade(new CamposPessoa)
{
    setObjectName(QStringLiteral("frmConfSistema"));
    setWindowTitle(LegendaJanela);
    // The order matters: Load reads and writes the boxes montaJanela creates, and montaJanela
    // fills the three CamposPessoa allocated in the initializer list.
    montaJanela();
    Load();
}

frmConfSistema::~frmConfSistema()
{
    // Last year's database can still be open here, since AbreBanco2005 keeps its handle after an
    // import. The deletes below free the pointer structs; the boxes go with their parent widgets.
    m_bancoAnterior.fecha();
    delete m_informacao;
    delete m_preenchimento;
    delete m_contabilidade;
}

// --- Layout ---

namespace {

QLineEdit* CaixaTexto(QWidget* pai, const QString& nome, int maximo)
{
    auto* c = new QLineEdit(pai);
    c->setObjectName(nome);
    // A maximo of 0 leaves Qt's own limit in place, as for the body's name and the portal address.
    if (maximo > 0) c->setMaxLength(maximo);
    return c;
}

// A box of a number that has only digits (CEP, telephones): anything else typed
// or pasted is refused.
QLineEdit* CaixaDigitos(QWidget* pai, const QString& nome, int maximo)
{
    QLineEdit* c = CaixaTexto(pai, nome, maximo);
    static const QRegularExpression digitos(QStringLiteral("[0-9]*"));
    // The validator is a child of the box and is destroyed with it. It acts on what the user
    // enters; text set from code, as escreveCampos does, is not refused by it.
    c->setValidator(new QRegularExpressionValidator(digitos, c));
    return c;
}

QComboBox* Lista(QWidget* pai, const QString& nome, const QStringList& entradas)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(nome);
    c->setEditable(false);
    c->addItems(entradas);
    // Set after the entries, since filling an empty combo selects the first one and an unanswered
    // list would look answered.
    c->setCurrentIndex(-1);
    return c;
}

} // namespace

void frmConfSistema::montaJanela()
{
    auto* frame1 = new QGroupBox(QStringLiteral("Órgão"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    m_txtCod = CaixaTexto(frame1, QStringLiteral("txtCod"), 4);
    // Code and name are read-only: they change through cmdLoc, which takes another body, and not
    // by typing.
    m_txtCod->setReadOnly(true);
    m_txtCod->setMaximumWidth(70);
    m_txtOrgao = CaixaTexto(frame1, QStringLiteral("txtOrgao"), 0);
    m_txtOrgao->setReadOnly(true);
    m_cmdLoc = new QPushButton(QStringLiteral("..."), frame1);
    m_cmdLoc->setObjectName(QStringLiteral("cmdLoc"));
    m_cmdLoc->setToolTip(QStringLiteral("Localizar órgão"));
    m_cmdLoc->setAutoDefault(false);
    auto* lblCod = new QLabel(QStringLiteral("&Código:"), frame1);
    lblCod->setBuddy(m_txtCod);
    auto* lo = new QHBoxLayout(frame1);
    lo->addWidget(lblCod);
    lo->addWidget(m_txtCod);
    lo->addWidget(m_txtOrgao, 1);
    lo->addWidget(m_cmdLoc);

    m_tab = new QTabWidget(this);
    m_tab->setObjectName(QStringLiteral("TabConf"));
    // The tabs must be added in the order of the Aba enum, because the rest of the class uses
    // int(Aba::...) as the tab index. A tab inserted in between would shift every later position.
    m_tab->addTab(montaAbaOrgao(), QStringLiteral("Dados do Órgão"));
    m_tab->addTab(montaAbaPessoa(*m_informacao, Dirigente), QStringLiteral("Dirigente do Orgão"));
    m_tab->addTab(montaAbaPessoa(*m_preenchimento, Preenchimento),
                  QStringLiteral("Resp. pelo Preenchimento"));
    m_tab->addTab(montaAbaPessoa(*m_contabilidade, Contabilidade),
                  QStringLiteral("Resp. pela Contabilidade"));
    m_tab->addTab(montaAbaIntegracao(), QStringLiteral("Integração com a Sec. Tributação "));
    m_tab->addTab(montaAbaArquivos(), QStringLiteral("RREO / RGF"));

    m_chkBackup =
        new QCheckBox(QStringLiteral("Ao sair do VADU perguntar se Backup deve ser feito"), this);
    m_chkBackup->setObjectName(QStringLiteral("chkBackup"));
    m_cmdImportar =
        new QPushButton(QStringLiteral("&Importar dados de configuração do VADU 2010"), this);
    m_cmdImportar->setObjectName(QStringLiteral("cmdImportar"));
    auto* cmdAplicarConf = new QPushButton(QStringLiteral("Salvar Co&nfiguração"), this);
    cmdAplicarConf->setObjectName(QStringLiteral("cmdAplicarConf"));
    auto* cmdFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    auto* cmdAjuda = new QPushButton(QStringLiteral("&Ajuda"), this);
    cmdAjuda->setObjectName(QStringLiteral("cmdAjuda"));
    // In a dialog, Enter in a text box presses an auto-default button. Turning that off here and
    // on the "..." buttons keeps Enter from saving, importing or closing by accident.
    for (QPushButton* b : {m_cmdImportar, cmdAplicarConf, cmdFechar, cmdAjuda})
        b->setAutoDefault(false);
    auto* obrigatorios = new QLabel(QStringLiteral("(*) Campos Obrigatórios"), this);
    obrigatorios->setObjectName(QStringLiteral("lblObrigatorios"));

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_cmdImportar);
    botoes->addStretch(1);
    botoes->addWidget(cmdAplicarConf);
    botoes->addWidget(cmdFechar);
    botoes->addWidget(cmdAjuda);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(m_chkBackup);
    rodape->addStretch(1);
    rodape->addWidget(obrigatorios);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1);
    layout->addWidget(m_tab, 1);
    layout->addLayout(rodape);
    layout->addLayout(botoes);
    resize(760, 560);

    connect(m_cmdLoc, &QPushButton::clicked, this, &frmConfSistema::cmdLoc_Click);
    connect(m_cmdImportar, &QPushButton::clicked, this, &frmConfSistema::cmdImportar_Click);
    connect(cmdAplicarConf, &QPushButton::clicked, this, &frmConfSistema::cmdAplicarConf_Click);
    // Close goes to reject, the same route Esc takes, so both pass the pending-change check and
    // PedidoFechar.
    connect(cmdFechar, &QPushButton::clicked, this, &frmConfSistema::reject);
    connect(cmdAjuda, &QPushButton::clicked, this, [] { ExibeAjudaContexto(10001); });
    // Connected after the tabs are added, because adding the first tab already emits
    // currentChanged.
    connect(m_tab, &QTabWidget::currentChanged, this, &frmConfSistema::TabConf_Click);
}

QWidget* frmConfSistema::montaAbaOrgao()
{
    auto* aba = new QWidget;
    auto* g = new QGridLayout(aba);
    int linha = 0;
    // Puts a label and its field on the current row and remembers the label for LabelsVisiveis. It
    // captures linha by reference and does not advance it; the caller does that after each row.
    auto rotulo = [&](const QString& texto, QWidget* campo, int coluna = 0) {
        auto* l = new QLabel(texto, aba);
        l->setBuddy(campo);
        m_rotulos << l;
        g->addWidget(l, linha, coluna);
        g->addWidget(campo, linha, coluna + 1);
        return l;
    };
    m_txtCGC = CaixaTexto(aba, QStringLiteral("txtCGC"), 20);
    rotulo(QStringLiteral("C&GC:(*)"), m_txtCGC);
    ++linha;
    m_txtEndereco = CaixaTexto(aba, QStringLiteral("txtEndereco"), 100);
    rotulo(QStringLiteral("&Endereço:"), m_txtEndereco);
    ++linha;
    m_txtComplemento = CaixaTexto(aba, QStringLiteral("txtComplemento"), 30);
    rotulo(QStringLiteral("Com&plemento:"), m_txtComplemento);
    ++linha;
    m_txtBairro = CaixaTexto(aba, QStringLiteral("txtBairro"), 30);
    rotulo(QStringLiteral("&Bairro:"), m_txtBairro);
    ++linha;
    m_txtCidade = CaixaTexto(aba, QStringLiteral("txtCidade"), 50);
    rotulo(QStringLiteral("Ci&dade:"), m_txtCidade);
    ++linha;
    m_txtCEP = CaixaDigitos(aba, QStringLiteral("txtCEP"), 10);
    rotulo(QStringLiteral("CE&P:"), m_txtCEP);
    ++linha;
    m_cmbUF = Lista(aba, QStringLiteral("cmbUF"), ListaUF());
    rotulo(QStringLiteral("&U.F.:"), m_cmbUF);
    ++linha;

    auto* pergunta = new QLabel(QStringLiteral("Possui Portal da Transparência?"), aba);
    m_rotulos << pergunta;
    m_portalSim = new QRadioButton(QStringLiteral("Sim"), aba);
    m_portalSim->setObjectName(QStringLiteral("OptionPossuiPortalTransp(0)"));
    m_portalNao = new QRadioButton(QStringLiteral("Não"), aba);
    m_portalNao->setObjectName(QStringLiteral("OptionPossuiPortalTransp(1)"));
    m_portal = new QButtonGroup(this);
    // The ids 0 (yes) and 1 (no) are what OptionPossuiPortalTransp_Click receives as its index.
    m_portal->addButton(m_portalSim, 0);
    m_portal->addButton(m_portalNao, 1);
    // idClicked comes from a click and not from setChecked, which is why escreveForm sets the
    // link's visibility and the warning itself.
    connect(m_portal, &QButtonGroup::idClicked, this,
            &frmConfSistema::OptionPossuiPortalTransp_Click);
    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(m_portalSim);
    opcoes->addWidget(m_portalNao);
    opcoes->addStretch(1);
    g->addWidget(pergunta, linha, 0);
    g->addLayout(opcoes, linha, 1);
    ++linha;
    m_txtLink = CaixaTexto(aba, QStringLiteral("txtLinkPortalTransparencia"), 0);
    m_lblLink = new QLabel(QStringLiteral("Endereço (URL) do Portal da Transparência:(*)"), aba);
    m_lblLink->setObjectName(QStringLiteral("lblLinkPortalTransparencia"));
    m_lblLink->setBuddy(m_txtLink);
    g->addWidget(m_lblLink, linha, 0);
    g->addWidget(m_txtLink, linha, 1);
    // The address row stays hidden until the answer is yes. Its label is left out of m_rotulos, so
    // LabelsVisiveis does not bring it back.
    m_lblLink->setVisible(false);
    m_txtLink->setVisible(false);
    ++linha;
    m_lblAtencao = new QLabel(QStringLiteral("ATENÇÃO: É necessário informar a existência do "
                                             "Portal da Transparência do Órgão."),
                              aba);
    m_lblAtencao->setObjectName(QStringLiteral("lblAtencao"));
    m_lblAtencao->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    g->addWidget(m_lblAtencao, linha, 0, 1, 2);
    g->setRowStretch(linha + 1, 1);

    // Lets eventFilter format the number when the user leaves the box.
    m_txtCGC->installEventFilter(this);
    return aba;
}

QWidget* frmConfSistema::montaAbaPessoa(CamposPessoa& c, int tipo)
{
    auto* aba = new QWidget;
    auto* g = new QGridLayout(aba);
    const bool contab = tipo == Contabilidade;
    // Object names as the boxes have always been called (irregular by history).
    auto nome = [tipo](const char* dirigente, const char* preenchimento, const char* contador) {
        // Picks the name for this person, so type 2 with the first call below gives "txtPNome".
        // ValidaConfiguracao finds the box to focus by object name, so a renamed box would no
        // longer get the focus after a failed check.
        return QString::fromLatin1(tipo == Dirigente       ? dirigente
                                   : tipo == Preenchimento ? preenchimento
                                                           : contador);
    };
    int linha = 0;
    int coluna = 0;
    // Lays label and field pairs over four grid columns. A field of width 3 takes coluna from 0 to
    // 4 and closes the row; two fields of width 1 go from 0 to 2 and then to 4, sharing a row.
    auto coloca = [&](const QString& texto, QWidget* campo, int largura = 1) {
        auto* l = new QLabel(texto, aba);
        l->setBuddy(campo);
        m_rotulos << l;
        g->addWidget(l, linha, coluna);
        g->addWidget(campo, linha, coluna + 1, 1, largura);
        coluna += 1 + largura;
        if (coluna >= 4) {
            coluna = 0;
            ++linha;
        }
    };
    // Starts a new row if the current one is partly filled, and does nothing at column 0, so no
    // empty row appears.
    auto quebra = [&] {
        if (coluna != 0) {
            coluna = 0;
            ++linha;
        }
    };
    c.Nome = CaixaTexto(aba, nome("txtINome", "txtPNome", "txtcNome"), 100);
    coloca(QStringLiteral("&Nome:(*)"), c.Nome, 3);
    if (tipo == Dirigente) {
        c.FuncaoLista = Lista(aba, QStringLiteral("cmbFuncao"), ListaFuncao());
        coloca(QStringLiteral("&Função:"), c.FuncaoLista, 3);
    } else if (tipo == Preenchimento) {
        c.FuncaoTexto = CaixaTexto(aba, QStringLiteral("txtPFuncao"), 50);
        coloca(QStringLiteral("&Função:"), c.FuncaoTexto, 3);
    } else {
        c.Profissao = CaixaTexto(aba, QStringLiteral("txtCProfissao"), 50);
        coloca(QStringLiteral("&Profissão"), c.Profissao, 3);
    }
    c.CPF = CaixaTexto(aba, nome("txtICPF", "txtPCPF", "txtCCpf"), 14);
    coloca(QStringLiteral("CP&F:(*)"), c.CPF);
    c.Documento = CaixaTexto(aba, nome("txtIRG", "txtPRG", "txtCRG"), 10);
    coloca(QStringLiteral("&RG:"), c.Documento);
    c.Email = CaixaTexto(aba, nome("txtIEmail", "txtPEmail", "txtCEMail"), 60);
    coloca(QStringLiteral("E-&Mail:"), c.Email, 3);
    c.Telefone = CaixaDigitos(aba, nome("txtITelefone", "txtPTelefone", "txtCTelefone"), 10);
    coloca(QStringLiteral("&Telefone:(*)"), c.Telefone);
    // Two digits of area code and nine of number.
    c.Celular = CaixaDigitos(aba, nome("txtICelular", "txtPCelular", "txtCCelular"), 11);
    coloca(QStringLiteral("Ce&lular:"), c.Celular);
    if (contab) {
        c.Data = new QLineEdit(aba);
        c.Data->setObjectName(QStringLiteral("txtCData_Nascimento"));
        // The mask accepts digits, keeps the slashes in place and shows "_" for each missing
        // digit; leCampos has to recognize the untouched mask as no date.
        c.Data->setInputMask(QStringLiteral("99/99/9999;_"));
        coloca(QStringLiteral("Data Nas&cimento:(*)"), c.Data);
        c.EstadoCivil = Lista(aba, QStringLiteral("txtCEstado_Civil"), ListaEstadoCivil());
        coloca(QStringLiteral("&Estado Civil(*)"), c.EstadoCivil);
    }
    quebra();
    c.Logradouro = CaixaTexto(aba, nome("txtILogradouro", "txtPLogradouro", "txtCLogradouro"), 100);
    coloca(contab ? QStringLiteral("En&dereço:(*)") : QStringLiteral("&Endereço:"), c.Logradouro,
           3);
    c.Complemento =
        CaixaTexto(aba, nome("txtIComplemento", "txtPComplemento", "txtCComplemento"), 30);
    coloca(contab ? QStringLiteral("C&omplemento:") : QStringLiteral("Com&plemento:"),
           c.Complemento);
    c.CEP = CaixaDigitos(aba, nome("txtICEP", "txtPCEP", "txtCCEP"), 10);
    coloca(contab ? QStringLiteral("C&EP:(*)") : QStringLiteral("CE&P:"), c.CEP);
    c.Bairro = CaixaTexto(aba, nome("txtIBairro", "txtPBairro", "txtCBairro"), 30);
    coloca(contab ? QStringLiteral("&Bairro:(*)") : QStringLiteral("&Bairro:"), c.Bairro);
    c.Cidade = CaixaTexto(aba, nome("txtICidade", "txtPCidade", "txtCCidade"), 50);
    coloca(contab ? QStringLiteral("C&idade:(*)") : QStringLiteral("Ci&dade:"), c.Cidade);
    c.UF = Lista(aba, nome("txtIUF", "txtPUF", "txtCUF"), ListaUF());
    coloca(contab ? QStringLiteral("&U.F.:(*)") : QStringLiteral("&U.F.:"), c.UF);
    // The state list leaves coluna at 2, so this moves linha to a free row, which then takes the
    // spare height.
    quebra();
    g->setRowStretch(linha, 1);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    // eventFilter treats any watched line edit other than txtCGC as a CPF, so the filter must not
    // be installed on other kinds of boxes without extending it.
    c.CPF->installEventFilter(this);
    return aba;
}

QWidget* frmConfSistema::montaAbaIntegracao()
{
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    m_chkSet = new QCheckBox(QStringLiteral("Desejo Integrar o VADU com o sistema de autenticação "
                                            "disponibilizado pela  Secretaria do Estado da "
                                            "Tributação"),
                             aba);
    m_chkSet->setObjectName(QStringLiteral("chkSet"));
    v->addWidget(m_chkSet);
    const QStringList explicacoes = {
        // The setting's own explanation, a text of this window.
        QStringLiteral("Com a integração, as notas fiscais informadas nas liquidações do Anexo 14 "
                       "podem ser conferidas no sistema de autenticação da Secretaria."),
        QStringLiteral("A conferência usa a chave de acesso de cada nota fiscal eletrônica."),
        QStringLiteral("Sem a integração, as notas fiscais são gravadas como informadas."),
        QStringLiteral("A opção pode ser alterada a qualquer momento nesta tela."),
    };
    for (int i = 0; i < explicacoes.size(); ++i) {
        auto* l = new QLabel(explicacoes.at(i), aba);
        l->setObjectName(QStringLiteral("lblIntegracao%1").arg(i + 1));
        l->setWordWrap(true);
        v->addWidget(l);
    }
    v->addStretch(1);
    return aba;
}

QWidget* frmConfSistema::montaAbaArquivos()
{
    auto* aba = new QWidget;
    auto* v = new QVBoxLayout(aba);
    m_frame = new QGroupBox(QStringLiteral("Tipos de arquivos possíveis (DOC,PDF,JPG,JPEG):"), aba);
    m_frame->setObjectName(QStringLiteral("Frame"));
    auto* g = new QGridLayout(m_frame);
    // One row of the file tab: the label's text, then the object names of the path box, the button
    // and the note that a file is stored.
    struct Linha
    {
        const char* rotulo;
        const char* caixa;
        const char* botao;
        const char* gravado;
    };
    const Linha linhas[] = {
        {"Caminho Arq.RREO:", "txtArquivoComprovacaoRREO", "Command1", "lblrel"},
        {"Caminho Arq.RGF:", "txtArquivoComprovacaoRGF", "Command2", "lblrgf"},
    };
    int i = 0;
    for (const Linha& l : linhas) {
        auto* rotulo = new QLabel(QString::fromUtf8(l.rotulo), m_frame);
        // Just the first row's label is kept, for LabelsVisiveis.
        if (i == 0) m_lblRREO = rotulo;
        auto* caixa = CaixaTexto(m_frame, QString::fromLatin1(l.caixa), 100);
        // The two buttons have never done anything; they stay as the layout has them.
        auto* botao = new QPushButton(QStringLiteral("..."), m_frame);
        botao->setObjectName(QString::fromLatin1(l.botao));
        botao->setAutoDefault(false);
        auto* gravado = new QLabel(QStringLiteral("Existe um arquivo gravado"), m_frame);
        gravado->setObjectName(QString::fromLatin1(l.gravado));
        g->addWidget(rotulo, i, 0);
        g->addWidget(caixa, i, 1);
        g->addWidget(botao, i, 2);
        g->addWidget(gravado, i, 3);
        ++i;
    }
    v->addWidget(m_frame);
    v->addStretch(1);
    return aba;
}

// --- Form copy ---

void frmConfSistema::leCampos(const CamposPessoa& c, Responsavel& r)
{
    r.Nome = c.Nome->text();
    // A tab has at most one of the two function boxes, so the second test cannot overwrite what
    // the first one read.
    if (c.FuncaoLista) r.Funcao = TextoCombo(c.FuncaoLista);
    if (c.FuncaoTexto) r.Funcao = c.FuncaoTexto->text();
    if (c.Profissao) r.Profissao = c.Profissao->text();
    r.CPF = c.CPF->text();
    r.Documento = c.Documento->text();
    r.Email = c.Email->text();
    r.Telefone = c.Telefone->text();
    r.Celular = c.Celular->text();
    if (c.Data) {
        // displayText keeps the mask's blanks, while text() would drop them. An untouched mask
        // becomes an empty date; a half-typed one such as "01/02/____" is passed on as it stands,
        // so it is not mistaken for no date.
        const QString data = c.Data->displayText();
        r.DataNascimento = data == DataVazia ? QString() : data;
    }
    if (c.EstadoCivil) r.EstadoCivil = TextoCombo(c.EstadoCivil);
    r.Logradouro = c.Logradouro->text();
    r.Complemento = c.Complemento->text();
    r.CEP = c.CEP->text();
    r.Bairro = c.Bairro->text();
    r.Cidade = c.Cidade->text();
    r.UF = TextoCombo(c.UF);
}

void frmConfSistema::escreveCampos(CamposPessoa& c, const Responsavel& r)
{
    c.Nome->setText(r.Nome);
    if (c.FuncaoLista) SelecionaTextoExato(c.FuncaoLista, r.Funcao);
    if (c.FuncaoTexto) c.FuncaoTexto->setText(r.Funcao);
    if (c.Profissao) c.Profissao->setText(r.Profissao);
    c.CPF->setText(r.CPF);
    c.Documento->setText(r.Documento);
    c.Email->setText(r.Email);
    c.Telefone->setText(r.Telefone);
    c.Celular->setText(r.Celular);
    if (c.Data) {
        // Clearing first brings back the blank mask, which is what stays when the person has no
        // birth date.
        c.Data->clear();
        if (!r.DataNascimento.isEmpty()) c.Data->setText(r.DataNascimento);
    }
    if (c.EstadoCivil) SelecionaTextoExato(c.EstadoCivil, r.EstadoCivil);
    c.Logradouro->setText(r.Logradouro);
    c.Complemento->setText(r.Complemento);
    c.CEP->setText(r.CEP);
    c.Bairro->setText(r.Bairro);
    c.Cidade->setText(r.Cidade);
    SelecionaTextoExato(c.UF, r.UF);
}

FormConfiguracao frmConfSistema::leForm() const
{
    // The title travels in the copy too, because escreveForm sets it again. A field the copy
    // leaves out would be lost between reading and writing.
    FormConfiguracao f;
    f.Legenda = windowTitle();
    f.Cod = m_txtCod->text();
    f.Orgao = m_txtOrgao->text();
    f.CGC = m_txtCGC->text();
    f.Endereco = m_txtEndereco->text();
    f.Complemento = m_txtComplemento->text();
    f.Bairro = m_txtBairro->text();
    f.Cidade = m_txtCidade->text();
    f.CEP = m_txtCEP->text();
    f.UF = TextoCombo(m_cmbUF);
    f.Portal = m_portalSim->isChecked()   ? OpcaoPortal::Sim
               : m_portalNao->isChecked() ? OpcaoPortal::Nao
                                          : OpcaoPortal::Nenhuma;
    f.LinkPortal = m_txtLink->text();
    // isHidden tells whether the box itself was hidden. isVisible would also be false while the
    // window is not yet shown or another tab is in front, and the link would then count as absent.
    f.LinkVisivel = !m_txtLink->isHidden();
    f.Backup = m_chkBackup->isChecked();
    f.IntegradoSet = m_chkSet->isChecked();
    f.QuadroArquivos = m_frame->isEnabled();
    leCampos(*m_informacao, f.Informacao);
    leCampos(*m_preenchimento, f.Preenchimento);
    leCampos(*m_contabilidade, f.Contabilidade);
    return f;
}

void frmConfSistema::escreveForm(const FormConfiguracao& f)
{
    setWindowTitle(f.Legenda);
    m_txtCod->setText(f.Cod);
    m_txtOrgao->setText(f.Orgao);
    m_txtCGC->setText(f.CGC);
    m_txtEndereco->setText(f.Endereco);
    m_txtComplemento->setText(f.Complemento);
    m_txtBairro->setText(f.Bairro);
    m_txtCidade->setText(f.Cidade);
    m_txtCEP->setText(f.CEP);
    SelecionaTextoExato(m_cmbUF, f.UF);
    // An exclusive group does not let its checked button be unchecked, so a loaded "no answer"
    // could not clear an earlier one. Exclusivity is lifted for the two calls and then restored.
    m_portal->setExclusive(false);
    m_portalSim->setChecked(f.Portal == OpcaoPortal::Sim);
    m_portalNao->setChecked(f.Portal == OpcaoPortal::Nao);
    m_portal->setExclusive(true);
    // Has to follow the two radio buttons, since it decides from their state.
    mostraAtencaoPortal();
    m_txtLink->setText(f.LinkPortal);
    m_txtLink->setVisible(f.LinkVisivel);
    m_lblLink->setVisible(f.LinkVisivel);
    m_chkBackup->setChecked(f.Backup);
    m_chkSet->setChecked(f.IntegradoSet);
    m_frame->setEnabled(f.QuadroArquivos);
    escreveCampos(*m_informacao, f.Informacao);
    escreveCampos(*m_preenchimento, f.Preenchimento);
    escreveCampos(*m_contabilidade, f.Contabilidade);
}

// --- Load, activation ---

void frmConfSistema::Load()
{
    CentralizaForm(*this);
    m_frame->setEnabled(false);
    // Remembered so that done can tell whether the body changed while the window was open.
    m_codigoNaCarga = SessaoAtual().codigoOrgao;
    CarregaConfiguracao();
    if (!m_alteracoes) {
        // The function given here is the save for a pending change. It writes the integration flag
        // alone and answers false after showing the error, so the caller knows that the change was
        // not kept.
        m_alteracoes = new AlteracoesPendentes(*this, [this] {
            try {
                GravaIntegradoSet(SessaoAtual().banco, m_chkSet->isChecked());
                return true;
            } catch (const std::exception& e) {
                MostraErro(TextoErroGravacao(), e);
                return false;
            }
        });
        // The integration check box is the one control watched; the other fields are dealt with by
        // PedidoFechar on closing.
        m_alteracoes->observa({m_chkSet});
    }
    // Comes after the form is filled, so values just loaded do not count as changes by the user.
    m_alteracoes->limpa();
    // A starting position only: Activate selects the body or the integration tab when the window
    // is shown.
    m_tab->setCurrentIndex(int(Aba::Contabilidade));
    LabelsVisiveis();
    m_cmdImportar->setText(ConfiguracaoAnterior::TextoCaptionImportar());
    m_cmdImportar->setToolTip(ConfiguracaoAnterior::TextoDicaImportar());
    // Last year's persons land in the open period: only the year's first bimester takes them.
    m_cmdImportar->setEnabled(SessaoAtual().periodo.numero() == 1);
}

void frmConfSistema::CarregaConfiguracao()
{
    // The form is read before the load, so whatever the load does not set comes back as it was on
    // screen.
    FormConfiguracao f = leForm();
    AcoesConfiguracao::CarregaConfiguracao(SessaoAtual(), f);
    escreveForm(f);
}

void frmConfSistema::LabelsVisiveis()
{
    // Covers the labels the tab builders collected. The portal address label and the warning are
    // not among them, as their visibility depends on the answer given.
    for (QLabel* l : std::as_const(m_rotulos))
        l->setVisible(true);
    if (m_lblRREO) m_lblRREO->setVisible(true);
}

void frmConfSistema::Activate()
{
    // Runs on showing and on each real return to the window, so the user is taken back to the
    // first tab, or to the integration tab if that was asked for.
    m_tab->setCurrentIndex(m_abaIntegracao ? int(Aba::Integracao) : int(Aba::Orgao));
    m_tab->setTabVisible(int(Aba::Arquivos), false);
    m_tab->setTabVisible(int(Aba::Integracao), m_abaIntegracao);
}

void frmConfSistema::ExibeAbaIntegracao()
{
    // The flag makes the request last: later runs of Activate would otherwise hide the tab again.
    // With it, this method works before or after the window is shown.
    m_abaIntegracao = true;
    m_tab->setTabVisible(int(Aba::Integracao), true);
    m_tab->setCurrentIndex(int(Aba::Integracao));
}

void frmConfSistema::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for example on restoring a minimized
    // window, and must not reset the tab.
    if (!e->spontaneous()) Activate();
}

bool frmConfSistema::event(QEvent* e)
{
    // A message box or the file dialog of this window hands the activation back
    // when it closes: that is no new activation of the window.
    if (e->type() == QEvent::WindowDeactivate) {
        QWidget* ativa = QApplication::activeWindow();
        // ativa is null when the focus goes to another program; that counts as a real departure,
        // and so does any window that is not a message box or file dialog.
        m_saiuParaCaixa = ativa && ativa != this &&
                          (qobject_cast<QMessageBox*>(ativa) || qobject_cast<QFileDialog*>(ativa));
    } else if (e->type() == QEvent::WindowActivate) {
        // Example: on the accountant tab, a CPF message opens and closes, and the tab stays.
        // Coming back from another program instead runs Activate, which changes the tab. The flag
        // is cleared below so that it covers one return.
        if (!m_saiuParaCaixa && isVisible()) Activate();
        m_saiuParaCaixa = false;
    }
    return QDialog::event(e);
}

void frmConfSistema::TabConf_Click(int aba)
{
    // The stored files depend on the person filling in, so the tab warns while that name is empty.
    // It does not stop the change of tab.
    if (aba == int(Aba::Arquivos) && m_preenchimento->Nome->text().isEmpty())
        MsgBox(QStringLiteral(" Para informar RREO e ou RGF o Resp. pelo preenchimento tem que "
                              "ter sido informado, se você acabou de fazer isso feche a tela e "
                              "entre novamente."));
}

void frmConfSistema::OptionPossuiPortalTransp_Click(int indice)
{
    const bool sim = indice == 0;
    m_lblLink->setVisible(sim);
    m_txtLink->setVisible(sim);
    mostraAtencaoPortal();
}

void frmConfSistema::mostraAtencaoPortal()
{
    // The warning asks for the answer: once given, it has said what it had to.
    m_lblAtencao->setVisible(!m_portalSim->isChecked() && !m_portalNao->isChecked());
}

// --- Fields left ---

bool frmConfSistema::eventFilter(QObject* objeto, QEvent* e)
{
    if (e->type() == QEvent::FocusOut) {
        // Only a move to another control of this window counts as leaving the field.
        const auto razao = static_cast<QFocusEvent*>(e)->reason();
        // Switching windows or opening a popup also sends FocusOut. Without this test, the message
        // box of saiCPF could itself set off another check.
        if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) {
            // The filter sits on txtCGC and the three CPF boxes, so a line edit that is not txtCGC
            // is one of the latter.
            if (objeto == m_txtCGC)
                saiCGC();
            else if (auto* c = qobject_cast<QLineEdit*>(objeto))
                saiCPF(c);
        }
    }
    // The event is passed on and not consumed, so the box still handles its own loss of focus.
    return QDialog::eventFilter(objeto, e);
}

void frmConfSistema::saiCGC()
{
    if (!m_txtCGC->text().isEmpty()) m_txtCGC->setText(FormataCGC(m_txtCGC->text()));
}

void frmConfSistema::saiCPF(QLineEdit* campo)
{
    // Checks the bare digits, so a number already carrying its dots and dash can be checked again
    // on the next visit.
    QString cpf = SomenteNumeros(campo->text());
    if (!ValidaCPF(cpf)) {
        MsgBox(QStringLiteral("O número de CPF é inválido."), Botoes::Ok, Icone::Informacao,
               TituloFalha);
        // What was typed stays, selected, for correction: once the box's own leaving
        // of the field (which drops a selection) is over. An empty field lets go.
        if (!campo->text().trimmed().isEmpty())
            QMetaObject::invokeMethod(
                campo,
                [campo] {
                    // The box is also the context object of the queued call, so the call is
                    // dropped if the box is destroyed before it runs.
                    campo->setFocus(Qt::OtherFocusReason);
                    campo->selectAll();
                },
                Qt::QueuedConnection);
        return;
    }
    campo->setText(AplicaMascara(cpf, MascaraCPF));
}

// --- Validation and save ---

bool frmConfSistema::ValidaConfiguracao()
{
    // Empty means that no fault was found; otherwise it carries the message and, where known, the
    // tab and the box.
    std::optional<FalhaValidacao> falha;
    try {
        falha = ProcuraFalha(SessaoAtual(), leForm(), FalhaComCaixa());
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro(TextoErroGravacao(), e);
        // A check that could not be carried out counts as failed, so nothing is saved on the
        // strength of it.
        return false;
    }
    if (!falha) return true;
    MsgBox(falha->mensagem, Botoes::Ok, Icone::Informacao, TituloFalha);
    // The tab is brought forward before the focus is set, because a box on a hidden page cannot
    // take it.
    if (falha->aba) m_tab->setCurrentIndex(int(*falha->aba));
    if (!falha->foco.isEmpty())
        if (auto* w = findChild<QWidget*>(falha->foco)) {
            w->setFocus(Qt::OtherFocusReason);
            if (auto* caixa = qobject_cast<QLineEdit*>(w)) caixa->selectAll();
        }
    return false;
}

bool frmConfSistema::GravaConfiguracao()
{
    // Anything but Falhou counts as saved, including a partial result that the save has already
    // reported. PedidoFechar uses this answer to decide whether the window closes.
    return AcoesConfiguracao::GravaConfiguracao(SessaoAtual(), leForm()) !=
           ResultadoGravacao::Falhou;
}

void frmConfSistema::cmdAplicarConf_Click()
{
    if (!ValidaConfiguracao()) return;
    // Calls the action directly and not the method above, since the success message further down
    // depends on the exact result and not just on yes or no.
    const ResultadoGravacao r = AcoesConfiguracao::GravaConfiguracao(SessaoAtual(), leForm());
    if (r == ResultadoGravacao::Falhou) return;
    try {
        // The data database is reopened after the save, and the new handle is put into the session
        // before the question below, so a window opened from here works with it.
        Sessao s = SessaoAtual();
        s.bancoData = ReabreBancoData();
        FixaSessao(s);
        // The import is offered only while no body is listed; the second operand, and with it the
        // question, is skipped otherwise.
        if (SemOrgaosCadastrados(s.bancoData) &&
            MsgBox(TextoPerguntaImportacao(), Botoes::SimNao, Icone::Pergunta, TituloVadu) ==
                Resposta::Sim)
            AbreJanela(QStringLiteral("frmImpDados2003"), ModoJanela::Modal);
        // Once the flag is written, the pending mark is cleared, so closing does not ask about it
        // again. If the write throws, limpa is skipped and the change stays pending.
        GravaIntegradoSet(s.banco, m_chkSet->isChecked());
        m_alteracoes->limpa();
        // A save that could not keep the persons has said so already.
        if (r == ResultadoGravacao::Gravado) MostraMensagem(TextoSalvo);
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro(TextoErroGravacao(), e);
    }
}

// --- Closing ---

void frmConfSistema::reject()
{
    // The pending integration flag is settled first; a refusal there keeps the window open before
    // any validation runs.
    if (m_alteracoes && !m_alteracoes->podeFechar()) return;
    if (PedidoFechar()) QDialog::reject();
}

bool frmConfSistema::PedidoFechar()
{
    // Marks that the removal has begun; from then on the handler below must end the program and
    // not just close the window.
    bool liberado = false;
    try {
        // Without a current body there is nothing to validate or save, so the run ends here.
        if (SessaoAtual().codigoOrgao.trimmed().isEmpty()) EncerraPrograma(0);
        // Valid data is saved without a question, and the window closes only if that save did not
        // fail.
        if (ValidaConfiguracao()) return GravaConfiguracao();
        // ValidaConfiguracao has already named the fault. Yes keeps the window open for more
        // typing; No leads to the question about removing the body.
        if (MsgBox(QStringLiteral("Foram encontrados erros na configuração do órgão.") + CrLf +
                       QStringLiteral("Deseja continuar com a digitação dos dados ?"),
                   Botoes::SimNao, Icone::Pergunta, TituloVadu) == Resposta::Sim)
            return false;
        if (MsgBox(QStringLiteral("Você optou por não digitar os dados agora. Deseja excluir o "
                                  "órgão cadastrado ?") +
                       CrLf + CrLf +
                       QStringLiteral("Esta operação irá apagar qualquer informação que tenha "
                                      "sido cadastrada."),
                   // Enter must not remove the body: No is the default button.
                   Botoes::SimNao, Icone::Pergunta, TituloVadu, Resposta::Nao) == Resposta::Nao)
            // Kept as typed, faults included; a save that failed keeps the window open.
            return GravaConfiguracao();

        // Session and folder are taken before the removal, because the message afterwards still
        // needs the path.
        const Sessao e = SessaoAtual();
        const QString pasta = CaminhoPrograma(e.caminhoDados);
        // Set before the call, so an exception halfway through the removal also counts as begun.
        liberado = true;
        const ResultadoRenomeacao r = RemoveOrgao(e, e.codigoOrgao, QDateTime::currentDateTime());
        if (r == ResultadoRenomeacao::SemPermissao)
            MsgBox(QStringLiteral("Não foi permitida a exclusão dos arquivos.") + CrLf +
                       QStringLiteral("Tente apagar a pasta ") + QDir::toNativeSeparators(pasta) +
                       QStringLiteral(" manualmente."),
                   Botoes::Ok, Icone::Critico, TituloFalha);
        MsgBox(QStringLiteral("O VADU precisa ser finalizado, por favor proceda com a reabertura"),
               Botoes::Ok, Icone::Exclamacao, TituloVadu);
        // Reached whether or not the files could be deleted: the session still refers to the body
        // that was just removed.
        EncerraPrograma(0);
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& ex) {
        MsgBox(NumeroEDescricao(ex), Botoes::Ok, Icone::Critico, TituloFalha);
        // Without its body database the program cannot go on.
        if (liberado) EncerraPrograma(0);
        // An error before the removal began lets the window close, so the user is not trapped in
        // it by a fault that keeps coming back.
        return true;
    }
}

void frmConfSistema::done(int resultado)
{
    // The base call comes first, so this window has already closed when the annexes window is
    // shown.
    QDialog::done(resultado);
    // Another body became current while the window was open.
    if (SessaoAtual().codigoOrgao != m_codigoNaCarga) {
        ExibeAnexosdoBim(parentWidget());
        if (QWidget* principal = JanelaPrincipal()) HabilitaMenuAnexos(*principal);
    }
}

// --- Another body ---

void frmConfSistema::cmdLoc_Click()
{
    const QString bodies = QStringLiteral("frmOrgaos");
    try {
        // Until the bodies window is available the registry says so, and the
        // program goes on as it was.
        if (!JanelaRegistrada(bodies)) {
            AbreJanela(bodies, ModoJanela::Modal);
            return;
        }
        // Taken before the bodies window opens. Compared with the code chosen there, it tells a
        // new body from an old one: with "A" and "B" listed before, "C" was created and "B" was
        // not.
        const QStringList antes = OrgaosNoComputador();
        AbreJanela(bodies, ModoJanela::Modal);
        // The settings window is where the run takes the body chosen: its database
        // opened under the run's database name.
        Sessao s = SessaoAtual();
        const std::optional<Banco> novo = AbreOrgaoEscolhido(s, Estado().NomeBanco);
        // No other body was chosen, so the session and the form stay as they are.
        if (!novo) return;
        // The old database is closed only now that the new one is open, so a failed opening leaves
        // the running session usable.
        s.banco.fecha();
        s.banco = *novo;
        // Must come before CarregaConfiguracao, which reads the current session; otherwise the
        // form would show the previous body's data.
        FixaSessao(s);
        CarregaConfiguracao();
        // No switch of body within a run: the next start takes the body chosen
        // there. The user is told, so that the end is no surprise.
        const QString codigo = SessaoAtual().codigoOrgao;
        // The form has just been reloaded, so this is the new body's name; a blank name falls back
        // to the code.
        AvisaReabertura(m_txtOrgao->text().trimmed().isEmpty() ? codigo
                                                               : m_txtOrgao->text().trimmed(),
                        !antes.contains(codigo.trimmed()));
        EncerraPrograma(0);
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& ex) {
        MostraErro(QStringLiteral("Erro ao tentar localizar órgão."), ex);
    }
}

// --- Last year's settings ---

void frmConfSistema::cmdImportar_Click()
{
    using namespace ConfiguracaoAnterior;
    // Runs first because it can change what the tests below look at: it may clear the session's
    // body code and it sets or clears m_caminhoAnterior.
    VerificaPastaPadrao();
    try {
        if (SessaoAtual().codigoOrgao.isEmpty()) {
            MostraMensagem(TextoSemOrgao);
            return;
        }
        // The path is empty when the default file was not found and the user cancelled the
        // selection.
        if (m_caminhoAnterior.trimmed().isEmpty()) {
            MostraMensagem(TextoSemCaminho());
            return;
        }
        // AbreBanco2005 has already shown the cause; this adds that the import stops.
        if (!AbreBanco2005()) {
            MostraMensagem(TextoNaoAbriu);
            return;
        }
        const ResultadoImportacao r = Importa(SessaoAtual(), m_bancoAnterior);
        // Either refusal returns before the form is reloaded, so what was typed stays on screen.
        if (r.recusa == Recusa::SemOrgao) {
            MsgBox(TextoOrgaoNaoIdentificado);
            return;
        }
        if (r.recusa == Recusa::OutroOrgao) {
            MsgBox(TextoOutroOrgao);
            return;
        }
        // Shows what the import wrote and replaces anything typed but not saved. The summary
        // follows, so the user reads it with the new data behind it.
        CarregaConfiguracao();
        MostraMensagem(r.resumo);
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro(TextoErroImportacao, e);
    }
}

void frmConfSistema::VerificaPastaPadrao()
{
    using namespace ConfiguracaoAnterior;
    try {
        const Sessao s = SessaoAtual();
        const LinhaOrgaoCad linha = LeOrgaoCad(s.bancoData, s.codigoOrgao);
        if (linha.linhas == 0) {
            // A body no longer listed: the run has none.
            Sessao semOrgao = s;
            // Clears the code in a copy and publishes it; cmdImportar_Click then finds no body and
            // stops with its own message.
            semOrgao.codigoOrgao.clear();
            FixaSessao(semOrgao);
            return;
        }
        // With several rows for one code, no folder can be singled out, so the path keeps its
        // earlier value.
        if (linha.linhas > 1) return;
        const QString padrao = CaminhoPadrao(linha.pastaDados);
        // An existing file in the default place is used without asking.
        if (!padrao.isEmpty() && QFileInfo(padrao).isFile()) {
            m_caminhoAnterior = padrao;
            return;
        }
        if (!padrao.isEmpty()) MsgBox(TextoPastaPadraoAusente(padrao));
        // Cleared before the selection, so a cancelled dialog does not leave the path of an
        // earlier import in use.
        m_caminhoAnterior.clear();
        SelecionaBancoAnterior();
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        MostraErro(TextoErroPastaPadrao(), e);
    }
}

void frmConfSistema::SelecionaBancoAnterior()
{
    using namespace ConfiguracaoAnterior;
    // Takes the installed selector if there is one, and the standard file dialog otherwise.
    const SeletorArquivo seletor = Seletor() ? Seletor() : SeletorArquivo(SeletorPadrao);
    const QString escolhido = seletor(this, TituloSelecao(), PastaInicialSelecao(), FiltroSelecao);
    if (escolhido.isEmpty()) return;
    try {
        // Made absolute, so the path still holds if the program's working folder changes before
        // the file is opened.
        m_caminhoAnterior = QFileInfo(escolhido).absoluteFilePath();
    } catch (const std::exception& e) {
        MsgBox(Descricao(e), Botoes::Ok, Icone::Exclamacao, TituloFalha);
    }
}

bool frmConfSistema::AbreBanco2005()
{
    try {
        // Closes the database of an earlier attempt before its handle is replaced. After a success
        // the new one stays open until the next import or the destructor.
        m_bancoAnterior.fecha();
        m_bancoAnterior = ConfiguracaoAnterior::AbreBancoAnterior(m_caminhoAnterior);
        return true;
    } catch (const ProgramaEncerrado&) {
        throw;
    } catch (const std::exception& e) {
        MsgBox(Descricao(e));
        // The caller learns of the failure from this answer, and m_bancoAnterior is left closed.
        return false;
    }
}
