/*
 * Builds a window of grids on tabs from the data in a Tela, and keeps their totals current. The
 * grids work on the value sets in m_valores, which several of them may share. An amount typed in a
 * grid goes through aposDigitar() to somavalor(), which totals and then shows every grid again.
 * JanelaAnexo handles loading, saving and pending edits for the grids registered with observa().
 */
#include "JanelaDemonstrativo.h"

#include "platform/ui/Formulario.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QLabel>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

JanelaDemonstrativo::JanelaDemonstrativo(const Sessao& sessaoAberta, const Definicao& definicao,
                                         const Tela& tela, QWidget* pai)
    : JanelaAnexo(sessaoAberta, definicao, pai)
{
    // Sized before any grid takes the address of a set; resizing it later could leave the grids
    // pointing at moved storage.
    m_valores.resize(std::max(1, tela.conjuntos));
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(tela.nomeAbas);
    for (const GradeTela& t : tela.grades) {
        // The set number is held within range: with two sets, 5 gives set 1 and -1 gives set 0.
        auto* g = new GradeDemonstrativo(
            &m_valores[qBound(0, t.valores, int(m_valores.size()) - 1)], m_abas);
        g->setObjectName(t.nome);
        m_grades << g;
    }
    // Runs when all the grids exist but before their columns are defined, so the settings of the
    // loop below are applied last.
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
        // A total beyond the currency's range: the amount that caused it is refused.
        connect(g, &GradeDemonstrativo::alterado, this, [this, g](int indice) {
            SomaOuDesfaz([&] { aposDigitar(indice); }, [g] { g->desfazUltima(); });
        });
        // Also enters the grid in the base window's list, whose rows in edit are written before a
        // save and cancelled before a reload.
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
                // The grids were created under m_abas, before the pages existed, and move to their
                // page here. Their peso is the stretch factor: weights 2 and 1 share the spare
                // height two to one.
                g->setParent(w);
                l->addWidget(g, tela.grades[i.grade].peso);
            }
        }
        m_paginas << l;
        if (rolagem) rolagem->setWidget(w);
        m_abas->setTabToolTip(
            m_abas->addTab(rolagem ? static_cast<QWidget*>(rolagem) : w, a.legenda), a.dica);
    }
    // A single tab without a caption would show an empty tab, so the bar goes and the page stands
    // alone.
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

// The index is not used here: whatever was typed, everything is totalled again.
void JanelaDemonstrativo::aposDigitar(int)
{
    somavalor();
}

void JanelaDemonstrativo::somaDepois()
{
    // Runs after the current event, and not at all if the database has closed by then.
    adia([this] { somavalor(); });
}

void JanelaDemonstrativo::somavalor()
{
    // Totals come first, so that the grids are shown with the new amounts.
    totaliza();
    for (GradeDemonstrativo* g : m_grades)
        g->mostra();
}
