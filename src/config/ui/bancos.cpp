/*
 * Lists the banks in the shared lookup frame and filters them by code and name. The constructor
 * shows the full list; Consultar reruns the query with the two boxes, and NovaConsulta empties
 * them and goes through Consultar. A chosen row arrives in entrega, which turns it into the text
 * the opener reads from selecionado.
 */
#include "bancos.h"

#include "config/Consultas.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

bancos::bancos(QWidget* pai)
    : JanelaConsulta(QStringLiteral("bancos"), QStringLiteral("Bancos"), QStringLiteral("&Ok"), pai)
{
    m_txtCodigo = new QLineEdit(this);
    m_txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    m_txtBanco = new QLineEdit(this);
    m_txtBanco->setObjectName(QStringLiteral("txtBanco"));
    auto* cmdConsultar = Botao(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    auto* cmdNovo = Botao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Nova Consulta"));
    auto* dica = new QLabel(
        QStringLiteral("Para filtrar as informações pressione ENTER ou o botão CONSULTAR"), this);
    dica->setObjectName(QStringLiteral("lblDica"));

    auto* filtros = new QGridLayout;
    auto* rotCodigo = new QLabel(QStringLiteral("Código:"), this);
    rotCodigo->setBuddy(m_txtCodigo);
    auto* rotBanco = new QLabel(QStringLiteral("Banco:"), this);
    rotBanco->setBuddy(m_txtBanco);
    filtros->addWidget(rotCodigo, 0, 0);
    filtros->addWidget(m_txtCodigo, 0, 1);
    filtros->addWidget(cmdConsultar, 0, 2);
    filtros->addWidget(rotBanco, 1, 0);
    filtros->addWidget(m_txtBanco, 1, 1);
    filtros->addWidget(cmdNovo, 1, 2);
    areaFiltros()->addLayout(filtros);
    areaFiltros()->addWidget(dica);

    connect(cmdConsultar, &QPushButton::clicked, this, &bancos::Consultar);
    connect(cmdNovo, &QPushButton::clicked, this, &bancos::NovaConsulta);
    // Enter in either box does the same as the button, as the hint label promises.
    connect(m_txtCodigo, &QLineEdit::returnPressed, this, &bancos::Consultar);
    connect(m_txtBanco, &QLineEdit::returnPressed, this, &bancos::Consultar);
    // A deletion asked in the grid is confirmed by the grid and then dropped:
    // the lookup never removes a bank.
    connect(grade(), &Grade::exclusao, this, [](int, bool& falhou) { falhou = true; });

    try {
        // The columns are set before the rows are loaded, since the rows are read by the columns'
        // kinds.
        formataGrade(QStringLiteral("Código"), QStringLiteral("Banco"));
        carrega([] { return Consultas::ConsultaBancos(SessaoAtual().banco); });
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao tentar carregar formulário."), e);
    }
}

void bancos::Consultar()
{
    // Empties the grid first, so rows of the previous filter do not stay on screen while the new
    // query runs or if it fails.
    grade()->defineQuantidadeLinhas(0);
    const QString codigo = m_txtCodigo->text();
    const QString nome = m_txtBanco->text();
    // The filter texts are captured by value, so the function does not depend on the boxes or on
    // these locals.
    carrega(
        [codigo, nome] { return Consultas::ConsultaBancos(SessaoAtual().banco, codigo, nome); });
}

void bancos::NovaConsulta()
{
    // Both boxes must be empty before Consultar reads them, or the old filter would apply again.
    m_txtCodigo->clear();
    m_txtBanco->clear();
    Consultar();
}

void bancos::entrega(const QString& codigo, const QString& descricao)
{
    // Stays available after the window closes, for as long as the opener keeps the object.
    selecionado = Consultas::TextoEscolha(codigo, descricao);
}
