/*
 * Shows one code table in a grid and lets the user narrow it by text. The constructor builds the
 * filter row, shapes the two columns and runs the first search. The button, the Enter key and the
 * reset then all end in Consultar, which hands the query to carrega. entregaLinha decides whether
 * a chosen row is passed on, by the public field anexo, which the opener must set to 28
 * beforehand.
 */
#include "frmAnexo28Codigo.h"

#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Sessao.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmAnexo28Codigo::frmAnexo28Codigo(const Anexo28::ListaCodigo& lista, QWidget* pai)
    : JanelaConsulta(
          lista.janela, lista.titulo,
          AparenciaConsulta{.textoOk = QStringLiteral("&Ok"), .nomeGrade = QStringLiteral("Grid")},
          pai),
      m_lista(lista)
{
    m_texto = CaixaNomeada(this, lista.caixa);
    auto* rotulo = new QLabel(lista.rotulo, this);
    rotulo->setObjectName(QStringLiteral("lbls(0)"));
    rotulo->setBuddy(m_texto);
    auto* dica = new QLabel(
        QStringLiteral("Para filtrar as informações pressione ENTER ou o botão CONSULTAR"), this);
    dica->setObjectName(QStringLiteral("lbls(2)"));
    auto* cmdConsultar = Botao(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    auto* cmdNovo = Botao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Nova Consulta"));
    auto* filtros = new QGridLayout;
    filtros->addWidget(rotulo, 0, 0);
    filtros->addWidget(m_texto, 0, 1);
    filtros->addWidget(cmdConsultar, 0, 2);
    filtros->addWidget(cmdNovo, 0, 3);
    areaFiltros()->addLayout(filtros);
    areaFiltros()->addWidget(dica);
    resize(640, 440);

    connect(cmdConsultar, &QPushButton::clicked, this, &frmAnexo28Codigo::Consultar);
    connect(cmdNovo, &QPushButton::clicked, this, &frmAnexo28Codigo::NovaConsulta);
    connect(m_texto, &QLineEdit::returnPressed, this, &frmAnexo28Codigo::Consultar);
    // The list only shows its table: a delete asked in the grid removes nothing.
    connect(grade(), &Grade::exclusao, this, [](int, bool& falhou) { falhou = true; });

    // A failure in either step is shown in a box and goes no further, so the window is still
    // constructed.
    try {
        FormataGrid();
        Consultar();
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao tentar carregar formulário."), e);
    }
}

void frmAnexo28Codigo::FormataGrid()
{
    // The code column wide enough for its caption ("Cód. Marca/Modelo").
    formataGrade({{.titulo = m_lista.tituloCodigo, .largura = 1800},
                  {.titulo = m_lista.tituloDescricao, .largura = 6200}});
}

void frmAnexo28Codigo::Consultar()
{
    // The old rows go first, so they cannot be taken for the answer to the new text.
    grade()->defineQuantidadeLinhas(0);
    const QString texto = m_texto->text();
    // The closure owns copies of list and text, so it touches neither the window nor its text box
    // when it runs.
    const Anexo28::ListaCodigo lista = m_lista;
    carrega([lista, texto] { return Anexo28::ConsultaCodigos(SessaoAtual().banco, lista, texto); });
}

void frmAnexo28Codigo::NovaConsulta()
{
    // Clearing the box does not emit returnPressed, so the search has to be asked for explicitly.
    m_texto->clear();
    Consultar();
}

bool frmAnexo28Codigo::entregaLinha(int linha)
{
    // The base class is not called here, so no choice is handed over, yet the caller still gets
    // true.
    if (anexo != 28) return true;
    return JanelaConsulta::entregaLinha(linha);
}
