#include "frmLocalizaOrgaos.h"

#include "config/Consultas.h"
#include "platform/Desktop.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Estado.h"
#include "shell/ui/AuxiliaresForm.h"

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

frmLocalizaOrgaos::frmLocalizaOrgaos(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmLocalizaOrgaos"));
    setWindowTitle(QStringLiteral("Órgãos"));

    m_txtOrgao = new QLineEdit(this);
    m_txtOrgao->setObjectName(QStringLiteral("txtOrgao"));
    m_txtCodigo = new QLineEdit(this);
    m_txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    auto* dica = new QLabel(
        QStringLiteral("Para filtrar as informações pressione ENTER ou o botão CONSULTAR"), this);
    dica->setObjectName(QStringLiteral("lbls(2)"));
    auto* cmdConsultar = Botao(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    auto* cmdNovo = Botao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Nova Consulta"));
    m_grade = new Grade(this);
    m_grade->setObjectName(QStringLiteral("GridOrgaos"));
    m_grade->permiteInclusao(false);
    auto* cmdOk = Botao(this, QStringLiteral("cmdOk"), QStringLiteral("&Ok"));
    auto* cmdFechar = Botao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    auto* cmdAtualizar = Botao(this, QStringLiteral("cmdAtualizar"), QStringLiteral("&Atualizar Cadastro"));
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

    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {cmdAtualizar, cmdHtml, btnImprimir})
        botoes->addWidget(b);
    botoes->addStretch(1);
    botoes->addWidget(cmdOk);
    botoes->addWidget(cmdFechar);
    auto* progresso = new QHBoxLayout;
    progresso->addWidget(m_barra, 1);
    progresso->addWidget(m_lblTotal);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(filtros);
    layout->addWidget(dica);
    layout->addWidget(m_grade, 1);
    layout->addLayout(progresso);
    layout->addLayout(botoes);
    resize(720, 480);

    connect(cmdConsultar, &QPushButton::clicked, this, &frmLocalizaOrgaos::Consultar);
    connect(cmdNovo, &QPushButton::clicked, this, &frmLocalizaOrgaos::NovaConsulta);
    connect(m_txtOrgao, &QLineEdit::returnPressed, this, &frmLocalizaOrgaos::Consultar);
    connect(m_txtCodigo, &QLineEdit::returnPressed, this, &frmLocalizaOrgaos::Consultar);
    connect(cmdOk, &QPushButton::clicked, this, &frmLocalizaOrgaos::Escolhe);
    connect(m_grade, &Grade::cliqueDuplo, this, &frmLocalizaOrgaos::Escolhe);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdAtualizar, &QPushButton::clicked, this, &frmLocalizaOrgaos::Atualizar);
    connect(cmdHtml, &QPushButton::clicked, this, &frmLocalizaOrgaos::RelatorioHTML);
    connect(btnImprimir, &QPushButton::clicked, this, &frmLocalizaOrgaos::Imprimir);
    connect(m_grade, &Grade::leituraLinha, this, [this](int linha, BufferLinha& v) {
        try {
            v.copiaDaMatriz(m_matriz, linha);
        } catch (const Erro& e) {
            MostraErro(QStringLiteral("Erro na Exibição dos Dados"), e);
        }
    });
    // A row deleted in the grid leaves the window's list only; no table changes.
    connect(m_grade, &Grade::exclusao, this, [this](int linha, bool& falhou) {
        try {
            m_matriz.removeLinha(linha);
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
    try {
        m_grade->removeColunas();
        m_grade->adicionaColuna(
            {.titulo = QStringLiteral("Sigla LRF"), .largura = 1200, .editavel = false});
        m_grade->adicionaColuna(
            {.titulo = QStringLiteral("Código do Órgão"), .largura = 2400, .editavel = false});
        m_grade->adicionaColuna(
            {.titulo = QStringLiteral("Nome do Órgão"), .largura = 6000, .editavel = false});
        m_grade->defineQuantidadeLinhas(0);
    } catch (const Erro& e) {
        MostraErro(QStringLiteral("Erro ao tentar Formatar o Grid."), e);
    }
}

void frmLocalizaOrgaos::PreencheGrid(const QString& sigla, const QString& nome)
{
    Ampulheta ampulheta;
    try {
        Consulta c = ListaOrgaos::ConsultaOrgaos(Estado().BancoData, sigla, nome);
        if (c.eof()) return;
        MatrizGrid nova;
        Consultas::CopiaParaMatriz(c, nova);
        m_matriz = nova;
        m_grade->defineQuantidadeLinhas(m_matriz.quantidadeLinhas());
        m_grade->defineLinhaAtual(1);
    } catch (const Erro& e) {
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"), e);
    }
}

void frmLocalizaOrgaos::Consultar()
{
    m_matriz.limpa();
    m_grade->defineQuantidadeLinhas(0);
    PreencheGrid(m_txtCodigo->text(), m_txtOrgao->text());
}

void frmLocalizaOrgaos::NovaConsulta()
{
    m_txtOrgao->clear();
    m_txtCodigo->clear();
    Consultar();
}

void frmLocalizaOrgaos::Escolhe()
{
    const int linha = m_grade->linhaAtual();
    if (linha < 1 || linha > m_matriz.quantidadeLinhas()) return;
    try {
        m_sigla = m_matriz.texto(0, linha);
        m_codigo = m_matriz.texto(1, linha);
        m_nome = m_matriz.texto(2, linha);
    } catch (const Erro& e) {
        MostraErro(QStringLiteral("Erro ao selecionar órgão."), e);
        return;
    }
    m_escolhido = true;
    accept();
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
        caminho = ListaOrgaos::GravaRelatorioHTML(Estado().BancoData);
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
    MsgBox(QStringLiteral("A impressão da relação de órgãos jurisdicionados ainda não está "
                          "disponível nesta versão."),
           Botoes::Ok, Icone::Informacao);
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
