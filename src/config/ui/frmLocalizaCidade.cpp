#include "frmLocalizaCidade.h"

#include "config/Consultas.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Sessao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

frmLocalizaCidade::frmLocalizaCidade(QWidget* pai)
    : JanelaConsulta(QStringLiteral("frmLocalizaCidade"), QStringLiteral("Consulta à Cidades"),
                     QStringLiteral("&Ok"), pai)
{
    m_txtCidade = new QLineEdit(this);
    m_txtCidade->setObjectName(QStringLiteral("txtCidade"));
    auto* cmdConsultar = Botao(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    auto* cmdNovo = Botao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Nova Consulta"));
    auto* dica = new QLabel(
        QStringLiteral("Para filtrar as informações pressione ENTER ou o botão CONSULTAR"), this);
    dica->setObjectName(QStringLiteral("lblDica"));
    auto* rotulo = new QLabel(QStringLiteral("Cidade:"), this);
    rotulo->setBuddy(m_txtCidade);

    auto* linha = new QHBoxLayout;
    linha->addWidget(rotulo);
    linha->addWidget(m_txtCidade, 1);
    linha->addWidget(cmdConsultar);
    linha->addWidget(cmdNovo);
    areaFiltros()->addLayout(linha);
    areaFiltros()->addWidget(dica);
    defineErroLeitura(QStringLiteral("Erro Carregando Grid de Cidades"));

    connect(cmdConsultar, &QPushButton::clicked, this, &frmLocalizaCidade::Consultar);
    connect(cmdNovo, &QPushButton::clicked, this, &frmLocalizaCidade::NovaConsulta);
    // The hint offers Enter as well as the button.
    connect(m_txtCidade, &QLineEdit::returnPressed, this, &frmLocalizaCidade::Consultar);
    connect(grade(), &Grade::exclusao, this, [](int, bool& falhou) { falhou = true; });

    formataGrade(QStringLiteral("Código da Cidade"), QStringLiteral("Cidade"));
    Consultar();
}

void frmLocalizaCidade::Consultar()
{
    const QString nome = m_txtCidade->text();
    carrega([nome] { return Consultas::ConsultaCidades(SessaoAtual().banco, nome); });
}

void frmLocalizaCidade::NovaConsulta()
{
    m_txtCidade->clear();
    Consultar();
}
