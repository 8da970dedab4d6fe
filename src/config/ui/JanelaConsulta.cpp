#include "JanelaConsulta.h"

#include "config/Consultas.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

JanelaConsulta::JanelaConsulta(const QString& nome, const QString& titulo, const QString& textoOk,
                               QWidget* pai)
    : QDialog(pai)
{
    setObjectName(nome);
    setWindowTitle(titulo);

    m_grade = new Grade(this);
    m_grade->setObjectName(QStringLiteral("GridEX1"));
    m_grade->permiteInclusao(false);
    m_filtros = new QVBoxLayout;
    m_botoes = new QHBoxLayout;
    m_botoes->addStretch(1);
    auto* cmdOk = Botao(this, QStringLiteral("cmdOk"), textoOk);
    auto* cmdFechar = Botao(this, QStringLiteral("cmdFechar"), QStringLiteral("&Fechar"));
    m_botoes->addWidget(cmdOk);
    m_botoes->addWidget(cmdFechar);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_filtros);
    layout->addWidget(m_grade, 1);
    layout->addLayout(m_botoes);
    resize(560, 420);

    connect(cmdOk, &QPushButton::clicked, this, &JanelaConsulta::escolhe);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grade, &Grade::cliqueDuplo, this, &JanelaConsulta::escolhe);
    connect(m_grade, &Grade::leituraLinha, this, [this](int linha, BufferLinha& valores) {
        try {
            valores.define(1, m_matriz.valor(0, linha));
            valores.define(2, m_matriz.valor(1, linha));
        } catch (const Erro& e) {
            MostraErro(m_erroLeitura, e);
        }
    });
    FormataGridsForm(*this);
    CentralizaForm(*this);
}

void JanelaConsulta::formataGrade(const QString& coluna1, const QString& coluna2,
                                  const QString& erroFormato)
{
    try {
        m_grade->removeColunas();
        m_grade->adicionaColuna({.titulo = coluna1, .largura = 1800, .editavel = false});
        m_grade->adicionaColuna({.titulo = coluna2, .largura = 5500, .editavel = false});
        m_grade->defineQuantidadeLinhas(0);
    } catch (const Erro& e) {
        MostraErro(erroFormato, e);
    }
}

void JanelaConsulta::carrega(const std::function<Consulta()>& consulta)
{
    Ampulheta ampulheta;
    try {
        Consulta c = consulta();
        MatrizGrid nova;
        Consultas::CopiaParaMatriz(c, nova);
        // The array always has the two listed columns, even for an empty table.
        if (nova.colunas() < 2) nova.redimensiona(2, nova.ultimaLinha());
        m_matriz = nova;
        m_grade->defineQuantidadeLinhas(0);
        m_grade->defineQuantidadeLinhas(m_matriz.quantidadeLinhas());
        if (m_matriz.quantidadeLinhas() > 0) m_grade->defineLinhaAtual(1);
    } catch (const Erro& e) {
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"), e);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"), e);
    }
}

void JanelaConsulta::entrega(const QString&, const QString&) {}

void JanelaConsulta::escolhe()
{
    const int linha = m_grade->linhaAtual();
    if (linha < 1 || linha > m_matriz.quantidadeLinhas()) return;
    try {
        m_codigo = m_matriz.texto(0, linha);
        m_descricao = m_matriz.texto(1, linha);
    } catch (const Erro& e) {
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"), e);
        return;
    }
    m_escolhido = true;
    entrega(m_codigo, m_descricao);
    Q_EMIT escolha(m_codigo, m_descricao);
    accept();
}
