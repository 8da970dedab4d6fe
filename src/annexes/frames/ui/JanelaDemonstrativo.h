#pragma once

#include "GradeDemonstrativo.h"
#include "JanelaAnexo.h"

#include <QList>

class QTabWidget;
class QVBoxLayout;

// A statement window given as data: its tabs, each with its headings and
// grids, top to bottom; each grid's amount columns and which of the window's
// value sets it shows. The grids are statement grids (catalogue lines by line
// number, grey locked lines); every typed cell reaches the values at once, the
// window's totals hook runs and every grid shows again. The life cycle is
// JanelaAnexo's; a window gives its screen, its load and save, its totals and,
// where it has them, the boxes it adds to a tab (said in its code). A screen of
// one tab without a caption shows no tab bar. Where cells of a line take typing
// one by one, the window locks them (celulaDigitada).
class JanelaDemonstrativo : public JanelaAnexo
{
    Q_OBJECT
public:
    struct GradeTela
    {
        QString nome;
        QString descricao; // the caption of the line column
        int larguraDescricao = 4000;
        QList<ColunaDemonstrativo> colunas;
        int valores = 0; // the value set the grid shows
        QString campo = QStringLiteral("Campo");
        int larguraCampo = 0; // the line number column, hidden unless given
        // False when each typed cell is stored at once (only a row in edit is pending).
        bool guardaNaJanela = true;
        QString campoFinal{}; // a last column with the line number again
        // The layout of long captions (GradeDemonstrativo::defineAjuste), 0: none.
        int linhasMinimas = 0;
        int peso = 1; // the grid's share of its tab's height
        int alturaTitulos =
            0; // a fixed header height, in twips (GradeDemonstrativo::defineAlturaTitulos)
        bool campoInicial = true; // false: no line number column first
    };
    // A heading (grade < 0) or a grid of a tab.
    struct Item
    {
        QString titulo{};
        int grade = -1;
        QString nome{};       // the heading's name, where one is known
        bool simples = false; // a heading in plain letters at the left
    };
    struct Aba
    {
        QString legenda;
        QList<Item> itens;
        QString dica{}; // what the tab holds, where two tabs share a caption
    };
    struct Tela
    {
        QString nomeAbas = QStringLiteral("SSTab1");
        QList<GradeTela> grades;
        QList<Aba> abas;
        int conjuntos = 1; // how many value sets the grids share
        // A tab whose grids need more height than the screen gives scrolls, so
        // that the commands below the tabs stay in sight.
        bool rolagem = false;
        bool formataGrades = false; // the grids take the forms' grid look (FormataGridsForm)
    };

    explicit JanelaDemonstrativo(const Sessao& sessao, const Definicao& definicao, const Tela& tela,
                                 QWidget* pai = nullptr);

    GradeDemonstrativo* grade(int i) const { return m_grades.value(i); }
    // Recomputes (the totals hook) and shows every grid again.
    void somavalor();
    // somavalor once the event under way has ended (a row just written shows its
    // recomputed values once the grid has let it go); nothing once the program
    // has closed the body's database.
    void somaDepois();

protected:
    // The window's formulas over its values.
    virtual void totaliza() {}
    // A typed value reached the values (indice: its value index, -1 a whole
    // row): by default the totals run and every grid shows again.
    virtual void aposDigitar(int indice);
    // Where a grid's cells are locked one by one: whether a cell (row, grid
    // column) takes typing. Called only for grids given to digitacaoPorCelula.
    virtual bool celulaDigitada(int /*grade*/, int /*linha*/, int /*coluna*/) const { return true; }
    void digitacaoPorCelula(int grade, bool linhaCinza = true);
    ValoresLinhas& valores(int conjunto = 0) { return m_valores[conjunto]; }
    // The layout of a tab's page, where a window adds its own boxes.
    QVBoxLayout* pagina(int aba) const { return m_paginas.value(aba); }
    QTabWidget* abas() const { return m_abas; }

private:
    QList<ValoresLinhas> m_valores;
    QList<GradeDemonstrativo*> m_grades;
    QList<QVBoxLayout*> m_paginas;
    QTabWidget* m_abas = nullptr;
};
