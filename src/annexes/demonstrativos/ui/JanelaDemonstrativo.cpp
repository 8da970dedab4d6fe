/*
 * Builds a statement window from a Tela description: the grids first, then the tab pages that take
 * them in by index. Several grids may show the same set of values, so an edit in one leads through
 * aposDigitar to somavalor, which recomputes the totals and redraws every grid.
 */
#include "JanelaDemonstrativo.h"

#include "platform/ui/Formulario.h"

#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

JanelaDemonstrativo::JanelaDemonstrativo(const Definicao& definicao, const Tela& tela, QWidget* pai)
    : JanelaAnexo(definicao, pai)
{
    // Sized before the grids take the addresses of its elements; a later resize could leave them
    // dangling. With two sets, an index of 5 is held to 1.
    m_valores.resize(std::max(1, tela.conjuntos));
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(tela.nomeAbas);
    for (const GradeTela& t : tela.grades) {
        auto* g = new GradeDemonstrativo(&m_valores[qBound(0, t.valores, int(m_valores.size()) - 1)], m_abas);
        g->setObjectName(t.nome);
        g->defineColunas({.titulo = t.campo, .largura = t.larguraCampo},
                         {.titulo = t.descricao, .largura = t.larguraDescricao}, t.colunas);
        connect(g, &GradeDemonstrativo::alterado, this, &JanelaDemonstrativo::aposDigitar);
        observa(g, t.guardaNaJanela);
        m_grades << g;
    }
    for (const Aba& a : tela.abas) {
        auto* w = new QWidget(m_abas);
        auto* l = new QVBoxLayout(w);
        for (const Item& i : a.itens) {
            if (i.grade < 0) {
                l->addWidget(Cabecalho(w, i.titulo, i.nome));
            } else if (GradeDemonstrativo* g = grade(i.grade)) {
                // The page becomes the grid's parent; an index that finds no grid adds nothing.
                g->setParent(w);
                l->addWidget(g, 1);
            }
        }
        m_paginas << l;
        m_abas->addTab(w, a.legenda);
    }
    if (tela.abas.size() == 1 && tela.abas.first().legenda.isEmpty())
        m_abas->tabBar()->hide();
    corpo()->addWidget(m_abas);
}

void JanelaDemonstrativo::aposDigitar(int)
{
    somavalor();
}

void JanelaDemonstrativo::somavalor()
{
    totaliza();
    for (GradeDemonstrativo* g : m_grades)
        g->mostra();
}
