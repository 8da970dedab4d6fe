#include "PessoasListagem.h"

#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Auxiliares.h"
#include "shell/Estado.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

using Col = Pessoas::ColunaListagem;
const QString CodigoAnexo14 = QStringLiteral("06");

} // namespace

PessoasListagem::PessoasListagem(QWidget* pai, int coluna) : QDialog(pai), m_coluna(coluna)
{
    setObjectName(QStringLiteral("PessoasListagem"));
    setWindowTitle(QStringLiteral("Seleção de pessoa"));

    auto* filtro = new QGroupBox(QStringLiteral("Filtrar por:"), this);
    m_combo1 = new QComboBox(filtro);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setPlaceholderText(QStringLiteral("Selecione tipo"));
    m_combo1->addItems({QStringLiteral("Nome"), QStringLiteral("CPF ou CNPJ")});
    m_combo1->setCurrentIndex(-1);
    m_text1 = new QLineEdit(filtro);
    m_text1->setObjectName(QStringLiteral("Text1"));
    auto* command4 = Botao(filtro, QStringLiteral("Command4"), QString());
    command4->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    command4->setToolTip(QStringLiteral("Filtrar"));
    auto* command3 = Botao(filtro, QStringLiteral("Command3"), QString());
    command3->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
    command3->setToolTip(QStringLiteral("Limpar filtro aplicado"));
    auto* lf = new QHBoxLayout(filtro);
    lf->addWidget(m_combo1);
    lf->addWidget(m_text1, 1);
    lf->addWidget(command4);
    lf->addWidget(command3);

    auto* acoes = new QGroupBox(QStringLiteral("Ações"), this);
    auto* command5 = Botao(acoes, QStringLiteral("Command5"), QStringLiteral("&Nova pessoa"));
    // New persons are added in the person register, a window of its own.
    command5->setEnabled(false);
    auto* command2 = Botao(acoes, QStringLiteral("Command2"), QStringLiteral("&Cancelar"));
    auto* command1 = Botao(acoes, QStringLiteral("Command1"), QStringLiteral("&Selecionar"));
    auto* la = new QHBoxLayout(acoes);
    la->addWidget(command5);
    la->addStretch();
    la->addWidget(command2);
    la->addWidget(command1);

    m_frame1 = new QGroupBox(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    m_grid = new Grade(m_frame1);
    m_grid->setObjectName(QStringLiteral("Grid"));
    auto* lg = new QVBoxLayout(m_frame1);
    lg->addWidget(m_grid);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(filtro);
    layout->addWidget(m_frame1, 1);
    layout->addWidget(acoes);
    resize(600, 460);

    connect(command4, &QPushButton::clicked, this, &PessoasListagem::Filtrar);
    connect(command3, &QPushButton::clicked, this, &PessoasListagem::LimparFiltro);
    connect(command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(command1, &QPushButton::clicked, this, &PessoasListagem::Selecionar);
    connect(m_grid, &Grade::cliqueDuplo, this, &PessoasListagem::Selecionar);
    connect(m_grid, &Grade::leituraLinha, this,
            [this](int linha, BufferLinha& valores) { valores.copiaDaMatriz(m_linhas, linha); });

    Load();
}

void PessoasListagem::Load()
{
    m_chamadaAnexo14 = Estado().CodigoChamada == CodigoAnexo14;
    if (!m_chamadaAnexo14) return;
    try {
        FormataGridsForm(*this);
        FormataGrid();
        m_frame1->setTitle(m_coluna == ColunaCredor
                               ? QStringLiteral("Selecione a pessoa (Física ou Jurídica)")
                               : QStringLiteral("Selecione o gestor responsável"));
        ListaInicial();
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao carregar lista de Pessoas Físicas/Jurídicas."));
    }
}

void PessoasListagem::FormataGrid()
{
    try {
        m_grid->removeColunas();
        for (const auto& [titulo, largura] : {std::pair{QStringLiteral("Documento"), 2200},
                                              std::pair{QStringLiteral("Nome"), 5000}}) {
            ColunaGrade c;
            c.titulo = titulo;
            c.largura = largura;
            c.editavel = false;
            m_grid->adicionaColuna(c);
        }
        m_grid->permiteInclusao(false);
        m_grid->permiteExclusao(false);
        m_linhas.redimensiona(int(Col::IdPessoa), 0);
        m_grid->defineQuantidadeLinhas(0);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar Formatar o Grid."));
    }
}

void PessoasListagem::PreencheGrid(const Pessoas::Comando& comando)
{
    try {
        Ampulheta ampulheta;
        Consulta c = Estado().BancoOrgao.consulta(comando.sql, comando.parametros);
        CarregaGridMatriz(c, m_linhas);
    } catch (...) {
        MostraErro(QStringLiteral("Erro na exibição dos dados"));
        return;
    }
    m_grid->defineQuantidadeLinhas(0);
    m_grid->defineQuantidadeLinhas(m_linhas.quantidadeLinhas());
}

void PessoasListagem::ListaInicial()
{
    PreencheGrid(m_coluna == ColunaCredor ? Pessoas::ConsultaListagemPessoas()
                                          : Pessoas::ConsultaListagemGestores());
}

void PessoasListagem::Filtrar()
{
    if (!m_chamadaAnexo14) return;
    PreencheGrid(Pessoas::ConsultaListagemFiltro(m_text1->text(), m_combo1->currentIndex() == 0,
                                                 m_combo1->currentIndex() == 1));
}

void PessoasListagem::LimparFiltro()
{
    if (!m_chamadaAnexo14) return;
    m_text1->clear();
    m_combo1->setCurrentIndex(-1);
    ListaInicial();
}

void PessoasListagem::Selecionar()
{
    const int linha = m_grid->linhaAtual();
    if (m_chamadaAnexo14 && linha >= 1 && linha <= m_linhas.quantidadeLinhas()) {
        Pessoas::PessoaEscolhida p;
        p.documento = m_linhas.texto(Col::Documento, linha);
        p.nome = m_linhas.texto(Col::Nome, linha);
        p.idPessoa = m_linhas.texto(Col::IdPessoa, linha);
        m_escolhida = p;
        Q_EMIT pessoaEscolhida(p);
        accept();
        return;
    }
    reject();
}

std::optional<Pessoas::PessoaEscolhida> SelecionaPessoaListagem(QWidget* pai, int coluna)
{
    PessoasListagem janela(pai, coluna);
    Janelas::ExibeModal(janela);
    return janela.escolhida();
}
