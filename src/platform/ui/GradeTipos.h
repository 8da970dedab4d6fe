#pragma once

#include "platform/MatrizGrid.h"
#include "platform/Moeda.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>
#include <optional>

// Types shared by the grid (Grade), its model and the windows that fill it.
// Grid columns are numbered from 1 as the windows' column tables number them;
// grid rows are numbered from 1, and the new-row line is Grade::LinhaNova (-1).

// Number format of a column. Padrao is "standard" ("#,##0.00", shown 1.234,56);
// Fixo is "fixed" ("0.00", shown 1234,56). Other values show as they are.
enum class FormatoColuna { Texto, Padrao, Fixo };

// Alignment of a column's cells (the amount columns' alignment code 2 is Direita).
enum class Alinhamento { Esquerda, Centro, Direita };

// An entry of a column's value list: the stored value and the text shown for it.
struct ItemLista
{
    QVariant valor{};
    QString texto{};
};

struct ColunaGrade
{
    QString titulo{};
    QString chave{};       // the column's key, as the windows name it ("c.Fonte")
    int largura = 1500;    // in twips (1440 to the inch); 0 hides the column
    int tamanhoMaximo = 0; // characters that can be typed; 0 for no limit
    FormatoColuna formato = FormatoColuna::Texto;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    bool visivel = true;
    bool editavel = true;       // switchable while the grid runs (Grade::defineEditavel)
    bool botao = false;         // a cell button; works also when the column is not editable
    bool caixaMarcacao = false; // a check box; the value is read as true/false
    QList<ItemLista> lista{};   // value list: the stored value is shown as its text
    QString estilo{};           // name of the cells' style (looked up without case)
    QVariant valorPadrao{};     // value of the column on a new row
};

// A named style. Unset colours keep the grid's default look.
struct EstiloGrade
{
    QColor fundo{};
    QColor frente{};
    bool negrito = false;
    bool sublinhado = false;
};

// The grey style of locked and computed cells: back colour 14737632 (#E0E0E0).
inline const QString EstiloCinza = QStringLiteral("Cinza");
inline const QColor CorCinza = QColor(224, 224, 224);

// Styles of one row: the row's own style and styles of single cells (by grid
// column). A cell's style wins over the row's, which wins over the column's.
struct FormatoLinha
{
    QString estilo{};
    QHash<int, QString> celulas{};
};

// The values of one grid row, by grid column (from 1). The grid hands it to the
// owner on a read (to fill), an add and an update (to store).
class BufferLinha
{
public:
    explicit BufferLinha(int colunas = 0) : m_valores(colunas) {}
    explicit BufferLinha(QVector<QVariant> valores) : m_valores(std::move(valores)) {}

    int colunas() const { return int(m_valores.size()); }
    // A column outside the row reads as an empty value and is ignored on writing.
    QVariant valor(int coluna) const { return m_valores.value(coluna - 1); }
    QString texto(int coluna) const { return valor(coluna).toString(); }
    void define(int coluna, const QVariant& v)
    {
        if (coluna >= 1 && coluna <= colunas()) m_valores[coluna - 1] = v;
    }
    const QVector<QVariant>& valores() const { return m_valores; }

    // Grid column c takes array column primeiraColunaMatriz + c - 1 of the row,
    // for the columns that both have (most windows: column c from cell c - 1).
    void copiaDaMatriz(const MatrizGrid& matriz, int linha, int primeiraColunaMatriz = 0);
    // The other way: array column primeiraColunaMatriz + c - 1 takes grid column c.
    void copiaParaMatriz(MatrizGrid& matriz, int linha, int primeiraColunaMatriz = 0) const;

private:
    QVector<QVariant> m_valores;
};

// What the owner answers before a row is deleted. With neither flag set the
// grid asks its own confirmation "Confirma a Exclusão da Linha ?".
struct PedidoExclusao
{
    bool cancelar = false;   // the row stays
    bool respondido = false; // the owner has asked (or needs no question): no grid question
};

// Amounts in the Brazilian screen form, used by the number formats of the grid.
QString FormataMoedaGrade(Moeda valor, bool agrupa = true);
// Reads an amount written "1.234,56" (points between thousands, comma before the
// decimals; "0.00" reads as zero as a Brazilian "0.00" does); empty when not an amount.
std::optional<Moeda> LeMoedaGrade(const QString& texto);
// The text a cell shows for a value in a number format.
QString TextoNumeroGrade(const QVariant& valor, FormatoColuna formato);
