#include "frmLocalizaOrgaos.h"

#include "AtualizacaoOrgaos.h"

#include "config/Consultas.h"
#include "platform/Desktop.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/ExecutaRelatorio.h"

#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

enum class Col { Sigla = 1, Codigo, Nome };

} // namespace

frmLocalizaOrgaos::frmLocalizaOrgaos(QWidget* pai)
    : JanelaConsulta(QStringLiteral("frmLocalizaOrgaos"), QStringLiteral("Órgãos"),
                     QStringLiteral("&Ok"), pai, QStringLiteral("GridOrgaos"))
{
    m_txtOrgao = CaixaNomeada(this, QStringLiteral("txtOrgao"));
    m_txtCodigo = CaixaNomeada(this, QStringLiteral("txtCodigo"));
    auto* dica = new QLabel(
        QStringLiteral("Para filtrar as informações pressione ENTER ou o botão CONSULTAR"), this);
    dica->setObjectName(QStringLiteral("lbls(2)"));
    auto* cmdConsultar = Botao(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    auto* cmdNovo = Botao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Nova Consulta"));
    auto* cmdAtualizar =
        Botao(this, QStringLiteral("cmdAtualizar"), QStringLiteral("&Atualizar Cadastro"));
    auto* cmdHtml = Botao(this, QStringLiteral("cmdRelatorioHTML"), QStringLiteral("&HTML"));
    auto* btnImprimir = Botao(this, QStringLiteral("btnImprimir"), QStringLiteral("Imprimir"));
    m_lblTotal = new QLabel(this);
    m_lblTotal->setObjectName(QStringLiteral("lblTotal"));
    m_lblTotal->hide();
    m_barra = new QProgressBar(this);
    m_barra->setObjectName(QStringLiteral("ProgressBar1"));
    m_barra->hide();

    auto* filtros = new QGridLayout;
    auto* rotOrgao = new QLabel(QStringLiteral("Órgão:"), this);
    rotOrgao->setBuddy(m_txtOrgao);
    auto* rotSigla = new QLabel(QStringLiteral("Sigla:"), this);
    rotSigla->setBuddy(m_txtCodigo);
    filtros->addWidget(rotOrgao, 0, 0);
    filtros->addWidget(m_txtOrgao, 0, 1);
    filtros->addWidget(cmdConsultar, 0, 2);
    filtros->addWidget(rotSigla, 1, 0);
    filtros->addWidget(m_txtCodigo, 1, 1);
    filtros->addWidget(cmdNovo, 1, 2);
    areaFiltros()->addLayout(filtros);
    areaFiltros()->addWidget(dica);
    int i = 0;
    for (QWidget* w :
         std::initializer_list<QWidget*>{cmdAtualizar, cmdHtml, btnImprimir, m_barra, m_lblTotal})
        areaBotoes()->insertWidget(i++, w, w == m_barra ? 1 : 0);
    resize(720, 480);

    connect(cmdConsultar, &QPushButton::clicked, this, &frmLocalizaOrgaos::Consultar);
    connect(cmdNovo, &QPushButton::clicked, this, &frmLocalizaOrgaos::NovaConsulta);
    connect(m_txtOrgao, &QLineEdit::returnPressed, this, &frmLocalizaOrgaos::Consultar);
    connect(m_txtCodigo, &QLineEdit::returnPressed, this, &frmLocalizaOrgaos::Consultar);
    connect(cmdAtualizar, &QPushButton::clicked, this, &frmLocalizaOrgaos::Atualizar);
    connect(cmdHtml, &QPushButton::clicked, this, &frmLocalizaOrgaos::RelatorioHTML);
    connect(btnImprimir, &QPushButton::clicked, this, &frmLocalizaOrgaos::Imprimir);
    // A row deleted in the grid leaves the window's list only; no table changes.
    connect(grade(), &Grade::exclusao, this, [this](int linha, bool& falhou) {
        try {
            matriz().removeLinha(linha);
        } catch (const Erro&) {
            falhou = true;
        }
    });

    try {
        FormataGridsForm(*this);
        FormataGrid();
        PreencheGrid({}, {});
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao tentar carregar formulário."), e);
    }
    CentralizaForm(*this);
}

void frmLocalizaOrgaos::FormataGrid()
{
    formataGrade({{.titulo = QStringLiteral("Sigla LRF"), .largura = 1200},
                  {.titulo = QStringLiteral("Código do Órgão"), .largura = 2400},
                  {.titulo = QStringLiteral("Nome do Órgão"), .largura = 6000}});
}

void frmLocalizaOrgaos::PreencheGrid(const QString& sigla, const QString& nome)
{
    // An empty answer leaves the list as it was.
    carrega(
        [sigla, nome] { return ListaOrgaos::ConsultaOrgaos(SessaoAtual().bancoData, sigla, nome); },
        true);
}

void frmLocalizaOrgaos::Consultar()
{
    matriz().limpa();
    grade()->defineQuantidadeLinhas(0);
    PreencheGrid(m_txtCodigo->text(), m_txtOrgao->text());
}

void frmLocalizaOrgaos::NovaConsulta()
{
    m_txtOrgao->clear();
    m_txtCodigo->clear();
    Consultar();
}

bool frmLocalizaOrgaos::entregaLinha(int linha)
{
    try {
        m_sigla = matriz().texto(Col::Sigla, linha);
        m_codigo = matriz().texto(Col::Codigo, linha);
        m_nome = matriz().texto(Col::Nome, linha);
    } catch (const Erro& e) {
        MostraErro(QStringLiteral("Erro ao selecionar órgão."), e);
        return false;
    }
    return true;
}

void frmLocalizaOrgaos::Atualizar()
{
    // The buttons stay off while the refresh lets window events run.
    const QList<QPushButton*> botoes = findChildren<QPushButton*>();
    QList<QPushButton*> desligados;
    for (QPushButton* b : botoes)
        if (b->isEnabled()) {
            b->setEnabled(false);
            desligados << b;
        }
    // The window's own refresh asks before the tables change.
    AtualizaOrgao(QString(), this);
    for (QPushButton* b : desligados)
        b->setEnabled(true);
}

void frmLocalizaOrgaos::RelatorioHTML()
{
    QString caminho;
    try {
        caminho = ListaOrgaos::GravaRelatorioHTML(SessaoAtual().bancoData);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao gerar a relação de órgãos em HTML."), e);
        return;
    }
    if (!Desktop::AbreArquivo(caminho))
        MsgBox(QStringLiteral("Não foi possível abrir a página ") +
                   QDir::toNativeSeparators(caminho) +
                   QStringLiteral(". Abra o arquivo pelo navegador."),
               Botoes::Ok, Icone::Exclamacao);
}

void frmLocalizaOrgaos::Imprimir()
{
    ImprimeOrgaosJurisdicionados(this);
}

void frmLocalizaOrgaos::mostraTotal(bool sim)
{
    m_lblTotal->setVisible(sim);
}
void frmLocalizaOrgaos::texto(const QString& t)
{
    m_lblTotal->setText(t);
}
void frmLocalizaOrgaos::mostraBarra(bool sim)
{
    m_barra->setVisible(sim);
}
void frmLocalizaOrgaos::faixa(int minimo, int maximo)
{
    m_barra->setRange(minimo, maximo);
}
void frmLocalizaOrgaos::valor(int v)
{
    m_barra->setValue(v);
}
// The new list is shown before the success box, with the filters typed.
void frmLocalizaOrgaos::concluido()
{
    Consultar();
}
