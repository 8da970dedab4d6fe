/*
 * Lists the commitments that m_consulta returns for the two filter boxes and turns their raw
 * amounts into Moeda for display. The constructor sets up the filters and the columns and then
 * runs the first query, so the window opens already filled. The buttons, Enter and NovaConsulta()
 * all go through Consultar(), which reads the boxes afresh. Delivery of the chosen row depends on
 * anexo, which the opener sets after construction.
 */
#include "LocalizaEmpenho.h"

#include "platform/Banco.h"
#include "platform/Moeda.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

LocalizaEmpenho::LocalizaEmpenho(ConsultaEmpenhos consulta, int recebe, QWidget* pai)
    : JanelaConsulta(QStringLiteral("frmLocalizaEmpenho"), QStringLiteral("Localiza Empenho"),
                     QStringLiteral("&Ok"), pai, QStringLiteral("Grid")),
      m_consulta(std::move(consulta)), m_recebe(recebe)
{
    auto* filtros = new QGridLayout;
    m_txtCredor = CaixaNomeada(this, QStringLiteral("txtCredor"));
    m_txtEmpenho = CaixaNomeada(this, QStringLiteral("txtEmpenho"), 15);
    filtros->addWidget(new QLabel(QStringLiteral("Credor:"), this), 0, 0);
    filtros->addWidget(m_txtCredor, 0, 1);
    filtros->addWidget(new QLabel(QStringLiteral("Empenho:"), this), 1, 0);
    filtros->addWidget(m_txtEmpenho, 1, 1);
    filtros->addWidget(
        new QLabel(
            QStringLiteral("Para filtrar as informações pressione ENTER ou o botão CONSULTAR"),
            this),
        2, 0, 1, 2);
    areaFiltros()->addLayout(filtros);
    auto* consultar = Botao(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    auto* novo = Botao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Nova Consulta"));
    // Both are inserted at position 0, so the one inserted last, consultar, ends up first.
    areaBotoes()->insertWidget(0, novo);
    areaBotoes()->insertWidget(0, consultar);
    connect(consultar, &QPushButton::clicked, this, &LocalizaEmpenho::Consultar);
    connect(novo, &QPushButton::clicked, this, &LocalizaEmpenho::NovaConsulta);
    // The label promises Enter: it runs the query as the button does.
    for (QLineEdit* c : {m_txtCredor, m_txtEmpenho})
        connect(c, &QLineEdit::returnPressed, this, &LocalizaEmpenho::Consultar);

    ColunaGrade nota{.titulo = QStringLiteral("Número do Empenho"), .largura = 1500};
    ColunaGrade credor{.titulo = QStringLiteral("Credor"), .largura = 3000};
    ColunaGrade valor{.titulo = QStringLiteral("Valor"), .largura = 2000, .tipo = TipoValor::Valor};
    formataGrade({nota, credor, valor});
    defineErroLeitura(QStringLiteral("Erro Exibindo Dados"));
    Consultar();
    resize(620, 420);
}

void LocalizaEmpenho::Consultar()
{
    carrega([this] { return m_consulta(m_txtCredor->text(), m_txtEmpenho->text()); });
    // Amounts are kept in ten-thousandths: the value column shows them as amounts.
    MatrizGrid& m = matriz();
    // Rows count from 1 and columns from 0, so 2 is the value column. A raw 12345600 becomes
    // 1234,56, and a null stays blank. This must run once per load, since a second pass would
    // scale amounts already converted.
    for (int r = 1; r <= m.ultimaLinha(); ++r)
        if (!m.nulo(2, r))
            m.define(2, r, QVariant::fromValue(Moeda::deBruto(m.valor(2, r).toLongLong())));
    // The cells changed after carrega(), so the grid has to read the matrix again.
    grade()->releia();
}

void LocalizaEmpenho::NovaConsulta()
{
    m_txtCredor->clear();
    m_txtEmpenho->clear();
    Consultar();
}

bool LocalizaEmpenho::entregaLinha(int linha)
{
    if (anexo == m_recebe) return JanelaConsulta::entregaLinha(linha);
    return true;
}
