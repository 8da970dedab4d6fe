#pragma once

#include "JanelaAnexo.h"
#include "MatrizValores.h"

#include <QHash>
#include <QList>
#include <functional>
#include <optional>

class QLabel;
class QTabWidget;

// A box statement given as data: its pages (tabs, or the one page without
// tabs), each an amount matrix or several one under the other, each matrix a
// list of items (rows of headings, lines of boxes, lines of the window's own
// controls). A line's caption is the catalogue's unless the item gives one;
// its boxes are named and typed (typed, locked in grey, a computed label) by
// the annex's rules (Tela::nome, Tela::tipo) unless the item names them.
// Typing marks the window altered; leaving a typed box calls totaliza(). The
// life cycle is JanelaAnexo's: a window gives its screen, its load and save and
// its totals, and what its rules add, said in its code.
class JanelaCaixas : public JanelaAnexo
{
    Q_OBJECT
public:
    using Tipo = MatrizValores::Tipo;
    // A line of the window's own controls: made under the matrix (pai), in
    // their columns; their names are how the window finds them.
    using Controles = std::function<QList<QWidget*>(QWidget* pai)>;

    struct Item
    {
        QStringList titulos{};      // a row of headings (the first over the captions)
        QStringList nomesTitulos{}; // their names, where they have one
        // A single heading (titulos' first) over `colunasTitulo` columns from
        // colunaTitulo (1: the first after the captions).
        int colunaTitulo = 0;
        int colunasTitulo = 0;
        int campo = 0;       // else a line: its number
        QString legenda{};   // its caption; empty: the catalogue's
        QStringList nomes{}; // its boxes' names (empty: no box); none: Tela::nome per column
        QList<Tipo> tipos{}; // their kinds (the last for the rest); none: Tela::tipo
        // Bold caption; unset: bold when the line has no typed box.
        std::optional<bool> negrito{};
        bool recuada = false; // its caption indented under the line above
        Controles controles{};
    };
    // A row of headings, named where names are given.
    static Item Titulos(const QStringList& textos, const QStringList& nomes = {})
    {
        return {.titulos = textos, .nomesTitulos = nomes};
    }
    struct Pagina
    {
        QString aba{};        // the tab's caption
        QString referencia{}; // a caption above the boxes (the legal reference)
        QString nomeReferencia{};
        QList<QList<Item>> quadros{}; // one matrix each, one under the other
        bool rola = false;  // the page scrolls (a lone matrix without stretch scrolls itself)
        bool estica = true; // a stretch below the matrices
        // The window's own controls below the matrices, made as the page is
        // built, so that they take their place in the tab order.
        std::function<void(QVBoxLayout* pagina)> abaixo{};
    };
    struct Tela
    {
        JanelaAnexo::Definicao definicao;
        QList<Pagina> paginas{};
        // Where the captions come from; none: the items give them.
        const CatalogoAnexo* catalogo = nullptr;
        // The boxes of a line: how many columns, each one's name (empty: none) and kind.
        int colunas = 1;
        std::function<QString(int campo, int coluna)> nome{};
        std::function<Tipo(int campo, int coluna)> tipo{};
        // The characters a typed box takes, and how its text becomes its amount.
        QString caracteres = QStringLiteral("[-0-9.,]*");
        MatrizValores::Normaliza normaliza = &ValorDigitado;
        // The tabs' name where the pages are tabs (none: one page, no tabs); the tab shown first.
        QString nomeAbas{};
        int abaInicial = 0;
        QList<QPair<QString, QString>> rotulos{}; // fixed labels above, centred (name, text)
    };

    // What most statements type: digits and the comma, no sign, two decimals at most.
    static QString SemSinal() { return QStringLiteral("[0-9.]*(,[0-9]{0,2})?"); }
    // The kinds of a line's boxes by the annex's rule of typed lines or cells: the rest is
    // computed.
    static std::function<Tipo(int, int)> TipoPor(bool (*digitada)(int campo, int coluna));
    static std::function<Tipo(int, int)> TipoPor(bool (*digitada)(int campo));

    explicit JanelaCaixas(const Sessao& sessao, const Tela& tela, QWidget* pai = nullptr);

protected:
    // As a typed box is left (by default nothing: a statement computed elsewhere).
    virtual void totaliza() {}

    // The amounts of every matrix, and showing them on every matrix.
    ValoresLinhas leValores() const;
    void mostraValores(const ValoresLinhas& valores);
    // A line's box (the first matrix that has it), and locking or opening it.
    QWidget* caixa(int campo, int coluna) const;
    void habilita(int campo, int coluna, bool sim);
    // The layout of a page (a tab, or the window's body), where a window adds its own controls.
    QVBoxLayout* pagina(int i) const { return m_paginas.value(i); }
    QTabWidget* abas() const { return m_abas; }

private:
    MatrizValores* monta(const Tela& tela, const QList<Item>& itens,
                         const QHash<int, QString>& legendas, QWidget* pai);

    QList<MatrizValores*> m_matrizes;
    QList<QVBoxLayout*> m_paginas;
    QTabWidget* m_abas = nullptr;
};
