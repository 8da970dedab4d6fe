#include "JanelaConsulta.h"

#include "config/Consultas.h"
#include "platform/Banco.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

JanelaConsulta::JanelaConsulta(const QString& nome, const QString& titulo, const QString& textoOk,
                               QWidget* pai, const QString& nomeGrade)
    : JanelaConsulta(nome, titulo, AparenciaConsulta{.textoOk = textoOk, .nomeGrade = nomeGrade},
                     pai)
{
}

JanelaConsulta::JanelaConsulta(const QString& nome, const QString& titulo,
                               const AparenciaConsulta& aparencia, QWidget* pai)
    : QDialog(pai)
{
    setObjectName(nome);
    setWindowTitle(titulo);

    QWidget* lugarGrade = this;
    if (!aparencia.nomeMolduraGrade.isEmpty()) {
        m_moldura = new QGroupBox(this);
        m_moldura->setObjectName(aparencia.nomeMolduraGrade);
        lugarGrade = m_moldura;
    }
    m_grade = new Grade(lugarGrade);
    m_grade->setObjectName(aparencia.nomeGrade);
    m_grade->permiteInclusao(false);
    m_filtros = new QVBoxLayout;
    QWidget* lugarBotoes = this;
    QGroupBox* caixaBotoes = nullptr;
    if (!aparencia.tituloBotoes.isEmpty()) {
        caixaBotoes = new QGroupBox(aparencia.tituloBotoes, this);
        lugarBotoes = caixaBotoes;
        m_botoes = new QHBoxLayout(caixaBotoes);
    } else {
        m_botoes = new QHBoxLayout;
    }
    m_botoes->addStretch(1);
    auto* cmdOk = Botao(lugarBotoes, aparencia.nomeOk, aparencia.textoOk);
    auto* cmdFechar = Botao(lugarBotoes, aparencia.nomeFechar, aparencia.textoFechar);
    m_botoes->addWidget(cmdOk);
    m_botoes->addWidget(cmdFechar);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(m_filtros);
    if (m_moldura) {
        auto* lg = new QVBoxLayout(m_moldura);
        lg->addWidget(m_grade);
        layout->addWidget(m_moldura, 1);
    } else {
        layout->addWidget(m_grade, 1);
    }
    if (caixaBotoes)
        layout->addWidget(caixaBotoes);
    else
        layout->addLayout(m_botoes);
    resize(560, 420);

    connect(cmdOk, &QPushButton::clicked, this, &JanelaConsulta::escolhe);
    connect(cmdFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_grade, &Grade::cliqueDuplo, this, &JanelaConsulta::escolhe);
    m_grade->installEventFilter(this);
    connect(m_grade, &Grade::leituraLinha, this, [this](int linha, BufferLinha& valores) {
        try {
            valores.copiaDaMatriz(m_matriz, linha);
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

void JanelaConsulta::formataGrade(const QList<ColunaGrade>& colunas, const QString& erroFormato)
{
    try {
        m_grade->removeColunas();
        for (ColunaGrade c : colunas) {
            c.visivel = c.visivel && c.largura > 0;
            c.editavel = false;
            m_grade->adicionaColuna(c);
        }
        m_matriz.redimensiona(int(colunas.size()), 0);
        m_grade->defineQuantidadeLinhas(0);
    } catch (const Erro& e) {
        MostraErro(erroFormato, e);
    }
}

void JanelaConsulta::carregaSql(const QString& sql, const QVariantList& parametros)
{
    CarregaGridMatriz(sql, m_matriz, *m_grade, parametros);
}

void JanelaConsulta::carrega(const std::function<Consulta()>& consulta, bool manterSeVazia)
{
    Ampulheta ampulheta;
    try {
        Consulta c = consulta();
        if (manterSeVazia && c.eof()) return;
        MatrizGrid nova;
        Consultas::CopiaParaMatriz(c, nova);
        // The array always has the listed columns, even for an empty table.
        const int colunas = qMax(2, m_grade->quantidadeColunas());
        if (nova.colunas() < colunas) nova.redimensiona(colunas, nova.ultimaLinha());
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

bool JanelaConsulta::entregaLinha(int linha)
{
    try {
        m_codigo = m_matriz.texto(0, linha);
        m_descricao = m_matriz.texto(1, linha);
    } catch (const Erro& e) {
        MostraErro(QStringLiteral("Erro na Exibição dos Dados"), e);
        return false;
    }
    entrega(m_codigo, m_descricao);
    Q_EMIT escolha(m_codigo, m_descricao);
    return true;
}

void JanelaConsulta::escolhe()
{
    const int linha = m_grade->linhaAtual();
    if (linha < 1 || linha > m_matriz.quantidadeLinhas()) {
        semEscolha();
        return;
    }
    if (!entregaLinha(linha)) return;
    m_escolhido = true;
    accept();
}

bool JanelaConsulta::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_grade && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) &&
            !(tecla->modifiers() & ~Qt::KeypadModifier)) {
            escolhe();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
