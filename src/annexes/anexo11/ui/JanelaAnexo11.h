#pragma once

#include "annexes/anexo11/Anexo11.h"
#include "annexes/demonstrativos/ui/JanelaAnexo.h"

#include <QList>
#include <QString>
#include <QStringList>

class Grade;
class QTabWidget;

// The Annex 11 window of either form: the tabs with their headings and grids,
// one grid per section of the form. Typed rows go into the statement's values
// by line number, every section is recomputed and the grids read again; the
// save writes the period, and the life cycle is JanelaAnexo's.
// frmAnexo11_mun and frmAnexo11_Gov give the forms and their screens.
class JanelaAnexo11 : public JanelaAnexo
{
    Q_OBJECT
public:
    // A value column of a grid, in the layout's order.
    struct Coluna
    {
        QString titulo{};
        int largura = 1500;
        int maximo = 15;
        bool agrupa = true; // "#,##0.00"; false: "0.00"
    };
    struct GradeTela
    {
        QString descricao{};
        int largura = 4000;
        QList<Coluna> colunas{};
    };
    // A tab: its headings (label name and text) and grids (section index), top to bottom.
    struct Item
    {
        QString rotulo{};
        QString texto{};
        int secao = -1;
    };
    struct Aba
    {
        QString legenda{};
        QList<Item> itens{};
        // What the tab holds, where two tabs share a caption.
        QString dica{};
    };
    struct Tela
    {
        QString nome;
        QList<Aba> abas;
        QList<GradeTela> grades; // one per section, in the form's order
        // Grids whose percentage cell shows, while a line is typed, its amount up
        // to the bimester with the earlier bimesters' (the sum puts the
        // percentage back when the line is written).
        QStringList acumuladas{};
    };

    JanelaAnexo11(const Anexo11::Forma& forma, const Tela& tela, QWidget* pai = nullptr);

    Grade* grade(const QString& nome) const;
    const Anexo11::Dados& dados() const { return m_dados; }

protected:
    void carregaDados() override;
    bool gravaDados() override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void FormataGrid(int secao, const GradeTela& g);
    void ligaGrade(int secao);
    // The line texts take the width the value columns leave, as far as they need it.
    void ajustaDescricao(Grade* grade);
    // Every grid reads its rows again, but for a grid whose row is still in edit
    // (other than the one writing): its typing is kept until it commits.
    void releiaTudo(const Grade* escrevendo = nullptr);
    Anexo11::Contexto contexto() const;

    // The hook of the grids that show the running amount while a line is typed.
    void mostraAcumulado(Grade* g, int secao);

    const Anexo11::Forma& m_forma;
    QStringList m_acumuladas;
    Anexo11::Contexto m_ctx;
    Anexo11::Dados m_dados;
    QTabWidget* m_abas = nullptr;
    QList<Grade*> m_grades;
    QList<int> m_largurasDescricao; // the design width of each grid's text column
};
