/*
 * Builds a window of amount boxes from the data in a Tela. The constructor lays out the fixed
 * labels and the pages, and hands each list of items to monta(), which turns it into one
 * MatrizValores and records it in m_matrizes. Reading, showing and finding boxes afterwards go
 * through that list, whichever page a matrix sits on. Typing marks the window altered through
 * JanelaAnexo, and totaliza() is hooked to every matrix.
 */
#include "JanelaCaixas.h"

#include "annexes/frames/Demonstrativo.h"

#include <QLabel>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

JanelaCaixas::JanelaCaixas(const Sessao& sessaoAberta, const Tela& tela, QWidget* pai)
    : JanelaAnexo(sessaoAberta, tela.definicao, pai)
{
    for (const auto& [nome, texto] : tela.rotulos) {
        auto* l = new QLabel(texto, this);
        l->setObjectName(nome);
        l->setAlignment(Qt::AlignCenter);
        corpo()->addWidget(l);
    }
    // Without the catalogue the lines still show their boxes.
    QHash<int, QString> legendas;
    if (tela.catalogo) {
        try {
            // A failed load leaves legendas empty, so a line that brings no caption of its own is
            // built with an empty one.
            legendas = CarregaLegendas(sessao().banco, *tela.catalogo);
        } catch (...) {
        }
    }
    if (!tela.nomeAbas.isEmpty()) {
        m_abas = new QTabWidget(this);
        m_abas->setObjectName(tela.nomeAbas);
    }
    for (const Pagina& p : tela.paginas) {
        // Without tabs every page is stacked straight into corpo(), and only its quadros, abaixo
        // and estica are read. Each page still adds an entry to m_paginas, so pagina(i) answers
        // corpo() for it.
        if (!m_abas) {
            m_paginas << corpo();
            for (const QList<Item>& q : p.quadros)
                corpo()->addWidget(monta(tela, q, legendas, this));
            if (p.abaixo) p.abaixo(corpo());
            if (p.estica) corpo()->addStretch(1);
            continue;
        }
        QScrollArea* rolagem = nullptr;
        if (p.rola) {
            rolagem = new QScrollArea(m_abas);
            rolagem->setWidgetResizable(true);
        }
        // A lone matrix with nothing above it and no stretch below becomes the scrolled widget
        // itself, with no page layout around it. The null entry keeps m_paginas in step with the
        // tab numbers, so pagina(i) answers null for this page.
        if (rolagem && p.quadros.size() == 1 && p.referencia.isEmpty() && !p.estica) {
            rolagem->setWidget(monta(tela, p.quadros.first(), legendas, rolagem));
            m_paginas << nullptr;
            m_abas->addTab(rolagem, p.aba);
            continue;
        }
        auto* w = new QWidget(rolagem ? static_cast<QWidget*>(rolagem) : m_abas);
        auto* l = new QVBoxLayout(w);
        if (!p.referencia.isEmpty()) {
            auto* r = new QLabel(p.referencia, w);
            r->setObjectName(p.nomeReferencia);
            l->addWidget(r);
        }
        for (const QList<Item>& q : p.quadros)
            l->addWidget(monta(tela, q, legendas, w));
        // The window's own controls go in before the stretch, so they stay right under the
        // matrices and the spare height falls below them.
        if (p.abaixo) p.abaixo(l);
        if (p.estica) l->addStretch(1);
        m_paginas << l;
        if (rolagem) rolagem->setWidget(w);
        m_abas->addTab(rolagem ? static_cast<QWidget*>(rolagem) : w, p.aba);
    }
    if (m_abas) {
        // Chosen once the tabs are in, since QTabWidget ignores an index it does not have yet.
        m_abas->setCurrentIndex(tela.abaInicial);
        corpo()->addWidget(m_abas, 1);
    }
}

std::function<JanelaCaixas::Tipo(int, int)> JanelaCaixas::TipoPor(bool (*digitada)(int, int))
{
    return [digitada](int campo, int coluna) {
        return digitada(campo, coluna) ? Tipo::Digitada : Tipo::Calculada;
    };
}

std::function<JanelaCaixas::Tipo(int, int)> JanelaCaixas::TipoPor(bool (*digitada)(int))
{
    // The column is ignored: all boxes of a line get the same kind.
    return
        [digitada](int campo, int) { return digitada(campo) ? Tipo::Digitada : Tipo::Calculada; };
}

MatrizValores* JanelaCaixas::monta(const Tela& tela, const QList<Item>& itens,
                                   const QHash<int, QString>& legendas, QWidget* pai)
{
    auto* m = new MatrizValores(tela.normaliza, pai, tela.caracteres);
    for (const Item& i : itens) {
        // Tested before the plain headings because a group heading also fills titulos and would
        // otherwise be taken for a whole row of them.
        if (i.colunasTitulo > 0) {
            m->adicionaTituloGrupo(i.titulos.value(0), i.colunaTitulo, i.colunasTitulo,
                                   i.nomesTitulos.value(0));
            continue;
        }
        if (!i.titulos.isEmpty()) {
            m->adicionaTitulos(i.titulos, i.nomesTitulos);
            continue;
        }
        const QString legenda = i.legenda.isEmpty() ? legendas.value(i.campo) : i.legenda;
        if (i.controles) {
            m->adicionaLinhaControles(legenda, i.controles(m));
            continue;
        }
        QStringList nomes = i.nomes;
        // With colunas = 3 the line asks for the names of columns 0, 1 and 2. Without Tela::nome
        // the list stays empty and the line is a caption alone.
        if (nomes.isEmpty() && tela.nome)
            for (int c = 0; c < tela.colunas; ++c)
                nomes << tela.nome(i.campo, c);
        QList<Tipo> tipos = i.tipos;
        if (tipos.isEmpty())
            for (int c = 0; c < nomes.size(); ++c)
                tipos << (tela.tipo ? tela.tipo(i.campo, c) : Tipo::Digitada);
        // Reached only by a line with neither boxes nor kinds; the list handed to the matrix is
        // thus never empty.
        if (tipos.isEmpty()) tipos << Tipo::Rotulo;
        bool digitada = false;
        // Only named boxes count, and the last kind serves the columns beyond the list. With names
        // "a", "", "b" and kinds Calculada, Digitada, column 1 has no box, column 2 takes
        // Digitada, and the caption is not bold unless negrito says so.
        for (int c = 0; c < nomes.size(); ++c)
            digitada =
                digitada || (!nomes[c].isEmpty() && tipos.value(c, tipos.last()) == Tipo::Digitada);
        m->adicionaLinha(i.campo, legenda, nomes, tipos, i.negrito.value_or(!digitada), i.recuada);
    }
    m->totalizaAoAlterar(this, [this] { totaliza(); });
    connect(m, &MatrizValores::digitado, this, &JanelaCaixas::marcaAlterado);
    m_matrizes << m;
    return m;
}

ValoresLinhas JanelaCaixas::leValores() const
{
    ValoresLinhas v;
    // Every matrix writes into the same v, so the result covers all pages, the hidden tabs
    // included.
    for (MatrizValores* m : m_matrizes)
        m->leValores(v);
    return v;
}

void JanelaCaixas::mostraValores(const ValoresLinhas& valores)
{
    for (MatrizValores* m : m_matrizes)
        m->mostraValores(valores);
}

QWidget* JanelaCaixas::caixa(int campo, int coluna) const
{
    // Searched in the order the matrices were built; null when none has the box, which habilita()
    // takes as nothing to do.
    for (MatrizValores* m : m_matrizes)
        if (QWidget* w = m->controle(campo, coluna)) return w;
    return nullptr;
}

void JanelaCaixas::habilita(int campo, int coluna, bool sim)
{
    if (QWidget* w = caixa(campo, coluna)) w->setEnabled(sim);
}
