#include "frmLocalizaPessoas.h"

#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Rotinas.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Col = Pessoas::ColunaLocalizacao;

std::function<void()>& impressaoOrgaos()
{
    static std::function<void()> f;
    return f;
}

} // namespace

void frmLocalizaPessoas::DefineImpressaoOrgaos(std::function<void()> imprime)
{
    impressaoOrgaos() = std::move(imprime);
}

frmLocalizaPessoas::frmLocalizaPessoas(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmLocalizaPessoas"));
    setWindowTitle(QStringLiteral("Pessoas"));

    m_cmbTipo = new QComboBox(this);
    m_cmbTipo->setObjectName(QStringLiteral("CmbTipoDocumento"));
    m_cmbTipo->addItems(Pessoas::EntradasTipo());
    m_txtDocumento = new QLineEdit(this);
    m_txtDocumento->setObjectName(QStringLiteral("txtDocumento"));
    m_txtNome = new QLineEdit(this);
    m_txtNome->setObjectName(QStringLiteral("txtNome"));
    m_checkOrdenador = new QCheckBox(QStringLiteral("É Ordenador e consta no Anexo 42"), this);
    m_checkOrdenador->setObjectName(QStringLiteral("CheckOrdenador"));
    m_grid = new Grade(this);
    m_grid->setObjectName(QStringLiteral("GridOrgaos"));

    auto* campos = new QFormLayout;
    campos->addRow(QStringLiteral("Tipo Documento:"), m_cmbTipo);
    campos->addRow(QStringLiteral("Número Documento:"), m_txtDocumento);
    campos->addRow(QStringLiteral("Nome:"), m_txtNome);
    campos->addRow(QString(), m_checkOrdenador);
    auto* cmdConsultar = Botao(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    auto* cmdNovo = Botao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Nova Consulta"));
    auto* cmdOk = Botao(this, QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    auto* cmdFechar = Botao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    auto* btnImprimir = Botao(this, QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"));
    auto* topo = new QHBoxLayout;
    topo->addLayout(campos, 1);
    auto* busca = new QVBoxLayout;
    busca->addWidget(cmdConsultar);
    busca->addWidget(cmdNovo);
    busca->addStretch();
    topo->addLayout(busca);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnImprimir);
    botoes->addStretch();
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdFechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(topo);
    layout->addWidget(m_grid, 1);
    layout->addLayout(botoes);
    resize(640, 480);

    connect(cmdConsultar, &QPushButton::clicked, this, &frmLocalizaPessoas::Consultar);
    connect(cmdNovo, &QPushButton::clicked, this, &frmLocalizaPessoas::NovaConsulta);
    connect(cmdOk, &QPushButton::clicked, this, &frmLocalizaPessoas::Escolhe);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnImprimir, &QPushButton::clicked, this, &frmLocalizaPessoas::Imprimir);
    connect(m_grid, &Grade::cliqueDuplo, this, &frmLocalizaPessoas::Escolhe);
    connect(m_grid, &Grade::leituraLinha, this,
            [this](int linha, BufferLinha& valores) { valores.copiaDaMatriz(m_linhas, linha); });

    Load();
}

void frmLocalizaPessoas::Load()
{
    try {
        FormataGridsForm(*this);
        FormataGrid();
        m_cmbTipo->setCurrentIndex(-1);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar carregar formulário."));
    }
}

void frmLocalizaPessoas::FormataGrid()
{
    try {
        m_grid->removeColunas();
        auto coluna = [this](const QString& titulo, int largura) {
            ColunaGrade c;
            c.titulo = titulo;
            c.largura = largura;
            c.visivel = largura > 0;
            c.editavel = false;
            return m_grid->adicionaColuna(c);
        };
        coluna(QStringLiteral("Documento Identificador"), 2200);
        coluna(QStringLiteral("Nome"), 5500);
        coluna(QStringLiteral("Tipo Documento Identificador"), 0);
        coluna(QStringLiteral("idPessoa"), 0);
        m_grid->permiteInclusao(false);
        m_grid->permiteExclusao(false);
        m_linhas.redimensiona(int(Col::IdPessoa), 0);
        m_grid->defineQuantidadeLinhas(0);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar Formatar o Grid."));
    }
}

void frmLocalizaPessoas::PreencheGrid(const Pessoas::Comando& comando)
{
    CarregaGridMatriz(comando.sql, m_linhas, *m_grid, comando.parametros);
}

void frmLocalizaPessoas::Consultar()
{
    m_grid->defineQuantidadeLinhas(0);
    Pessoas::Filtro f;
    if (m_cmbTipo->currentIndex() >= 0) f.tipo = m_cmbTipo->currentIndex();
    f.numero = m_txtDocumento->text();
    f.nome = m_txtNome->text();
    f.ordenador = m_checkOrdenador->isChecked();
    f.limite = Pessoas::LimiteLista;
    PreencheGrid(Pessoas::ConsultaLocalizacao(f));
}

void frmLocalizaPessoas::NovaConsulta()
{
    m_txtDocumento->clear();
    m_txtNome->clear();
    m_cmbTipo->setCurrentIndex(Pessoas::CPF);
    Consultar();
}

void frmLocalizaPessoas::Escolhe()
{
    try {
        const int linha = m_grid->linhaAtual();
        if (linha < 1 || linha > m_linhas.quantidadeLinhas())
            throw Erro(QStringLiteral("Nenhuma pessoa está selecionada na lista."));
        auto campo = [&](Col c) {
            const QString t = m_linhas.texto(int(c) - 1, linha);
            return t;
        };
        Pessoas::PessoaEscolhida p;
        p.documento = campo(Col::Documento);
        p.nome = campo(Col::Nome);
        p.tipo = campo(Col::CodigoTipo);
        p.idPessoa = campo(Col::IdPessoa);
        m_escolhida = p;
        Q_EMIT pessoaEscolhida(p);
        accept();
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao selecionar Pessoa."));
    }
}

void frmLocalizaPessoas::Imprimir()
{
    if (!Disponivel(impressaoOrgaos(),
                    QStringLiteral("A impressão da relação de órgãos jurisdicionados")))
        return;
    impressaoOrgaos()();
}

std::optional<Pessoas::PessoaEscolhida> LocalizaPessoa(QWidget* pai)
{
    frmLocalizaPessoas janela(pai);
    Janelas::ExibeModal(janela);
    return janela.escolhida();
}
