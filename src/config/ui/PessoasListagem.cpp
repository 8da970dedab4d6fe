/*
 * Lets the user pick one person or manager from a list and hands the row back as a
 * PessoaEscolhida. The constructor adds a filter row above the grid and then runs Load, which
 * formats the grid and fills it through ListaInicial and PreencheGrid. Filtrar and LimparFiltro go
 * through PreencheGrid too, so there is one way from a query to the rows shown. Without
 * m_dosEmpenhos, nothing is loaded, filtered or chosen. SelecionaPessoaListagem wraps the window
 * for callers that want just the answer.
 */
#include "PessoasListagem.h"

#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Auxiliares.h"
#include "shell/Sessao.h"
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

} // namespace

PessoasListagem::PessoasListagem(QWidget* pai, int coluna, bool dosEmpenhos)
    : JanelaConsulta(QStringLiteral("PessoasListagem"), QStringLiteral("Seleção de pessoa"),
                     AparenciaConsulta{.textoOk = QStringLiteral("&Selecionar"),
                                       .nomeGrade = QStringLiteral("Grid"),
                                       .nomeOk = QStringLiteral("Command1"),
                                       .nomeFechar = QStringLiteral("Command2"),
                                       .textoFechar = QStringLiteral("&Cancelar"),
                                       .nomeMolduraGrade = QStringLiteral("Frame1"),
                                       .tituloBotoes = QStringLiteral("Ações")},
                     pai),
      m_dosEmpenhos(dosEmpenhos), m_coluna(coluna)
{
    auto* filtro = new QGroupBox(QStringLiteral("Filtrar por:"), this);
    m_combo1 = new QComboBox(filtro);
    m_combo1->setObjectName(QStringLiteral("Combo1"));
    m_combo1->setPlaceholderText(QStringLiteral("Selecione tipo"));
    m_combo1->addItems({QStringLiteral("Nome"), QStringLiteral("CPF ou CNPJ")});
    // Index -1 shows the placeholder and means that no filter type is chosen. It is set after the
    // entries go in, because filling an empty combo can select the first one.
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
    areaFiltros()->addWidget(filtro);

    auto* command5 = Botao(this, QStringLiteral("Command5"), QStringLiteral("&Nova pessoa"));
    // New persons are added in the person register, a window of its own.
    command5->setEnabled(false);
    areaBotoes()->insertWidget(0, command5);
    resize(600, 460);

    connect(command4, &QPushButton::clicked, this, &PessoasListagem::Filtrar);
    connect(command3, &QPushButton::clicked, this, &PessoasListagem::LimparFiltro);

    // Last step: Load writes to the grid and its group box, and reads m_dosEmpenhos and m_coluna,
    // so all of them must be set by now.
    Load();
}

void PessoasListagem::Load()
{
    if (!m_dosEmpenhos) return;
    try {
        FormataGrid();
        // molduraGrade() is non-null here because the constructor names the frame "Frame1";
        // without that name this call would fail.
        molduraGrade()->setTitle(m_coluna == ColunaCredor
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
        formataGrade({{.titulo = QStringLiteral("Documento"), .largura = 2200},
                      {.titulo = QStringLiteral("Nome"), .largura = 5000}});
        grade()->permiteExclusao(false);
        // The person's id rides along in a third, unshown entry of the array.
        matriz().redimensiona(int(Col::IdPessoa), 0);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar Formatar o Grid."));
    }
}

void PessoasListagem::PreencheGrid(const Pessoas::Comando& comando)
{
    try {
        Ampulheta ampulheta;
        Consulta c = SessaoAtual().banco.consulta(comando.sql, comando.parametros);
        CarregaGridMatriz(c, matriz());
    } catch (...) {
        MostraErro(QStringLiteral("Erro na exibição dos dados"));
        // Leaves before the row count is touched, so a failed query does not make the grid reread
        // a half-filled array.
        return;
    }
    // Goes through zero so that the grid sees a change even when the new list is as long as the
    // old one, for example 5, 0, 5.
    grade()->defineQuantidadeLinhas(0);
    grade()->defineQuantidadeLinhas(matriz().quantidadeLinhas());
}

void PessoasListagem::ListaInicial()
{
    PreencheGrid(m_coluna == ColunaCredor ? Pessoas::ConsultaListagemPessoas()
                                          : Pessoas::ConsultaListagemGestores());
}

void PessoasListagem::Filtrar()
{
    if (!m_dosEmpenhos) return;
    // Index 0 sends (true, false), index 1 sends (false, true), and no choice (-1) sends (false,
    // false).
    PreencheGrid(Pessoas::ConsultaListagemFiltro(m_text1->text(), m_combo1->currentIndex() == 0,
                                                 m_combo1->currentIndex() == 1));
}

void PessoasListagem::LimparFiltro()
{
    if (!m_dosEmpenhos) return;
    m_text1->clear();
    m_combo1->setCurrentIndex(-1);
    ListaInicial();
}

bool PessoasListagem::entregaLinha(int linha)
{
    // reject closes the window here; the false answer reports that no row was delivered, and
    // m_escolhida stays empty.
    if (!m_dosEmpenhos) {
        reject();
        return false;
    }
    Pessoas::PessoaEscolhida p;
    p.documento = matriz().texto(Col::Documento, linha);
    p.nome = matriz().texto(Col::Nome, linha);
    p.idPessoa = matriz().texto(Col::IdPessoa, linha);
    // Stored before the signal goes out, so a slot that calls escolhida() already finds the row.
    m_escolhida = p;
    Q_EMIT pessoaEscolhida(p);
    return true;
}

std::optional<Pessoas::PessoaEscolhida> SelecionaPessoaListagem(QWidget* pai, int coluna,
                                                                bool dosEmpenhos)
{
    PessoasListagem janela(pai, coluna, dosEmpenhos);
    Janelas::ExibeModal(janela);
    // The answer is copied out before the local window is destroyed; it is empty when the user
    // cancelled.
    return janela.escolhida();
}
