/*
 * Builds the lookup windows for funding sources, institutional units and programme projects. The
 * base class lays out the filter boxes and buttons and runs a search, while each derived
 * constructor adds its own filters, closes the filter area, formats the grid and then loads the
 * opening rows. Later searches reach the derived window through the virtual busca(), and the
 * result goes to the grid through carrega(). The calls follow that order because adicionaFiltro
 * and concluiFiltros share one grid layout and carrega needs a grid that is already formatted.
 */
#include "ConsultasClassificacao.h"

#include "classification/Seletores.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

ConsultaClassificacao::ConsultaClassificacao(const QString& nome, const QString& titulo,
                                             QWidget* pai)
    : JanelaConsulta(nome, titulo, QStringLiteral("&Ok"), pai)
{
    m_grade = new QGridLayout;
    areaFiltros()->addLayout(m_grade);
    // The lookup never removes a row of the register.
    connect(grade(), &Grade::exclusao, this, [](int, bool& falhou) { falhou = true; });
}

// Each call takes the next layout row from m_filtros, so the boxes appear in the order in which
// they are added: label in column 0, box in column 1. The box is also kept in m_caixas, which lets
// &Nova Consulta clear it.
QLineEdit* ConsultaClassificacao::adicionaFiltro(const QString& nome, const QString& legenda)
{
    auto* caixa = new QLineEdit(this);
    caixa->setObjectName(nome);
    auto* rotulo = new QLabel(legenda, this);
    rotulo->setBuddy(caixa);
    const int linha = m_filtros++;
    m_grade->addWidget(rotulo, linha, 0);
    m_grade->addWidget(caixa, linha, 1);
    connect(caixa, &QLineEdit::returnPressed, this, &ConsultaClassificacao::Consultar);
    m_caixas << caixa;
    return caixa;
}

void ConsultaClassificacao::concluiFiltros(bool novaConsulta)
{
    auto* cmdConsultar = Botao(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    // The buttons use column 2, beside the first two filter rows, so they never collide with the
    // labels and boxes in columns 0 and 1.
    m_grade->addWidget(cmdConsultar, 0, 2);
    connect(cmdConsultar, &QPushButton::clicked, this, &ConsultaClassificacao::Consultar);
    if (novaConsulta) {
        auto* cmdNovo = Botao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Nova Consulta"));
        m_grade->addWidget(cmdNovo, 1, 2);
        connect(cmdNovo, &QPushButton::clicked, this, [this] {
            // Clearing the boxes starts no search by itself, so the search is run once, after the
            // last box is empty.
            for (QLineEdit* c : m_caixas)
                c->clear();
            Consultar();
        });
    }
    auto* dica = new QLabel(
        QStringLiteral("Para filtrar as informações pressione ENTER ou o botão CONSULTAR"), this);
    dica->setObjectName(QStringLiteral("lblDica"));
    areaFiltros()->addWidget(dica);
}

void ConsultaClassificacao::Consultar()
{
    // The old rows go before the search starts, so they are not left on screen beside new filters.
    grade()->defineQuantidadeLinhas(0);
    // busca() is pure virtual here and is reached only from a user's action, after the derived
    // window is built; that is why the opening load sits in the derived constructors.
    carrega([this] { return busca(); });
}

frmAnexo01_Fonte::frmAnexo01_Fonte(QWidget* pai)
    : ConsultaClassificacao(QStringLiteral("frmAnexo01_Fonte"),
                            QStringLiteral("Consulta Fonte de Recursos"), pai)
{
    m_txtCodigo = adicionaFiltro(QStringLiteral("txtCodigo"), QStringLiteral("Fonte:"));
    adicionaFiltro(QStringLiteral("txtOrgao"), QStringLiteral("Descrição:"));
    concluiFiltros(false);
    formataGrade(QStringLiteral("Fonte"), QStringLiteral("Descrição"));
    carrega([] { return Seletores::FontesInicial(SessaoAtual()); });
}

Consulta frmAnexo01_Fonte::busca()
{
    return Seletores::FontesBusca(SessaoAtual(), m_txtCodigo->text());
}

frmAnexo01_institucional::frmAnexo01_institucional(QWidget* pai)
    : ConsultaClassificacao(QStringLiteral("frmAnexo01_institucional"),
                            QStringLiteral("Consulta Classificação Institucional"), pai)
{
    m_txtCodigo = adicionaFiltro(QStringLiteral("txtCodigo"), QStringLiteral("Classificação:"));
    m_txtOrgao = adicionaFiltro(QStringLiteral("txtOrgao"), QStringLiteral("Descrição:"));
    concluiFiltros(false);
    formataGrade(QStringLiteral("Codigo"), QStringLiteral("Descrição"));
    carrega([] { return Seletores::UnidadesInicial(SessaoAtual().banco); });
}

Consulta frmAnexo01_institucional::busca()
{
    return Seletores::UnidadesBusca(SessaoAtual().banco, m_txtCodigo->text(), m_txtOrgao->text());
}

frmAnexo01_Programatica::frmAnexo01_Programatica(QWidget* pai)
    : ConsultaClassificacao(QStringLiteral("frmAnexo01_Programatica"),
                            QStringLiteral("Cadastro Codigo Programática"), pai)
{
    m_txtPrograma =
        adicionaFiltro(QStringLiteral("txtCodPrograma"), QStringLiteral("Cod. Programa:"));
    m_txtProjeto = adicionaFiltro(QStringLiteral("txtCodProjeto"), QStringLiteral("Cod. Projeto:"));
    m_txtOrgao = adicionaFiltro(QStringLiteral("txtOrgao"), QStringLiteral("Descricao:"));
    concluiFiltros(true);
    formataGrade(QStringLiteral("Codigo Programa"), QStringLiteral("Codigo Atividade"));
    grade()->defineLargura(1, 1600);
    grade()->defineLargura(2, 1600);
    grade()->adicionaColuna(
        {.titulo = QStringLiteral("Descrição"), .largura = 6000, .editavel = false});
    // Grid columns count from 1 and the result's columns from 0, so grid column 3 shows result
    // column 2. This handler is connected before the first load so that the opening rows get their
    // description too.
    connect(grade(), &Grade::leituraLinha, this, [this](int linha, BufferLinha& valores) {
        valores.define(3, matriz().valor(2, linha));
    });
    carrega([] { return Seletores::ProgramasInicial(SessaoAtual()); });
    resize(700, 420);
}

Consulta frmAnexo01_Programatica::busca()
{
    return Seletores::ProgramasBusca(SessaoAtual(), m_txtPrograma->text(), m_txtProjeto->text(),
                                     m_txtOrgao->text());
}

// In this window the two arguments are the first two columns, so descricao carries the project
// code. The description is taken from result column 2 of the current row, and the three values
// leave through escolhaProjeto.
void frmAnexo01_Programatica::entrega(const QString& codigo, const QString& descricao)
{
    const int linha = grade()->linhaAtual();
    try {
        Q_EMIT escolhaProjeto(codigo, descricao, matriz().texto(2, linha));
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao selecionar Projeto/Atividade."));
    }
}
