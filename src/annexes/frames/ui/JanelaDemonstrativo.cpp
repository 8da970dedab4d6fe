#include "JanelaDemonstrativo.h"

#include "platform/ui/Formulario.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

JanelaDemonstrativo::JanelaDemonstrativo(const Definicao& definicao, const Tela& tela, QWidget* pai)
    : JanelaAnexo(definicao, pai)
{
    m_valores.resize(std::max(1, tela.conjuntos));
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(tela.nomeAbas);
    for (const GradeTela& t : tela.grades) {
        const int conjunto = qBound(0, t.valores, int(m_valores.size()) - 1);
        auto* g = new GradeDemonstrativo(&m_valores[conjunto], m_abas);
        g->setObjectName(t.nome);
        connect(g, &GradeDemonstrativo::antesDeGuardar, this,
                [this, conjunto](int campo, int indice, Moeda valor, bool& recusa) {
                    recusa = !aceitaValor(conjunto, campo, indice, valor);
                });
        m_grades << g;
    }
    if (tela.formataGrades) FormataGridsForm(*this);
    for (int i = 0; i < tela.grades.size(); ++i) {
        const GradeTela& t = tela.grades[i];
        GradeDemonstrativo* g = m_grades[i];
        g->defineAjuste(t.linhasMinimas);
        g->defineCampoInicial(t.campoInicial);
        g->defineColunas({.titulo = t.campo, .largura = t.larguraCampo},
                         {.titulo = t.descricao, .largura = t.larguraDescricao}, t.colunas,
                         t.campoFinal);
        if (t.alturaTitulos > 0) g->defineAlturaTitulos(t.alturaTitulos);
        connect(g, &GradeDemonstrativo::alterado, this, &JanelaDemonstrativo::aposDigitar);
        observa(g, t.guardaNaJanela);
    }
    for (const Aba& a : tela.abas) {
        QScrollArea* rolagem = nullptr;
        if (tela.rolagem) {
            rolagem = new QScrollArea(m_abas);
            rolagem->setWidgetResizable(true);
            rolagem->setFrameShape(QFrame::NoFrame);
        }
        auto* w = new QWidget(rolagem ? static_cast<QWidget*>(rolagem) : m_abas);
        auto* l = new QVBoxLayout(w);
        for (const Item& i : a.itens) {
            if (i.grade < 0 && i.simples) {
                auto* r = new QLabel(i.titulo, w);
                r->setWordWrap(true);
                l->addWidget(r);
            } else if (i.grade < 0) {
                l->addWidget(Cabecalho(w, i.titulo, i.nome));
            } else if (GradeDemonstrativo* g = grade(i.grade)) {
                g->setParent(w);
                l->addWidget(g, tela.grades[i.grade].peso);
            }
        }
        m_paginas << l;
        if (rolagem) rolagem->setWidget(w);
        m_abas->setTabToolTip(
            m_abas->addTab(rolagem ? static_cast<QWidget*>(rolagem) : w, a.legenda), a.dica);
    }
    if (tela.abas.size() == 1 && tela.abas.first().legenda.isEmpty()) m_abas->tabBar()->hide();
    corpo()->addWidget(m_abas);
}

void JanelaDemonstrativo::digitacaoPorCelula(int i, bool linhaCinza)
{
    if (GradeDemonstrativo* g = grade(i))
        g->defineDigitacao(
            [this, i](int linha, int coluna) { return celulaDigitada(i, linha, coluna); },
            linhaCinza);
}

void JanelaDemonstrativo::aposDigitar(int)
{
    somavalor();
}

bool JanelaDemonstrativo::aceitaValor(int conjunto, int campo, int indice, Moeda valor)
{
    // Copied set by set: the grids hold the sets' addresses, which a copy of the
    // list as a whole would move on the next write.
    QList<ValoresLinhas> antes;
    for (const ValoresLinhas& c : std::as_const(m_valores))
        antes << c;
    QVector<Moeda>& v = m_valores[conjunto][campo];
    if (v.size() <= indice) v.resize(indice + 1);
    v[indice] = valor;
    const bool aceito = SomaNoLimite([this] { totaliza(); });
    for (int i = 0; i < antes.size(); ++i)
        m_valores[i] = antes[i];
    // What the refused totals left half done (a result's words) is made again.
    if (!aceito) totaliza();
    return aceito;
}

void JanelaDemonstrativo::somavalor()
{
    totaliza();
    for (GradeDemonstrativo* g : m_grades)
        g->mostra();
}
