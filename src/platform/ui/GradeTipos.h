#pragma once

#include "platform/MatrizGrid.h"
#include "platform/Moeda.h"
#include "platform/Teclas.h"
#include "platform/Valores.h"

#include <QColor>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariant>
#include <QVector>
#include <utility>

// Types shared by the grid (Grade), its model and the windows that fill it.
// Grid columns are numbered from 1 as the windows' column tables number them
// (name them with an enum class, see ColunaEnum); grid rows are numbered from 1,
// and the new-row line is Grade::LinhaNova (-1).

// Alignment of a column's cells; Padrao puts numbers right and the rest left.
enum class Alinhamento { Padrao, Esquerda, Centro, Direita };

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
    // What the cells hold: Texto QString, Valor and Percentual Moeda, Inteiro
    // qint64, Data QDate; an empty cell is a null value. The editor takes only the
    // keys of the kind and hands the owner the value read, never the typed text.
    TipoValor tipo = TipoValor::Texto;
    bool agrupa = true; // amounts: "#,##0.00" (1.234,56); false for "0.00" (1234,56)
    Alinhamento alinhamento = Alinhamento::Padrao;
    bool visivel = true;
    bool editavel = true;       // switchable while the grid runs (Grade::defineEditavel)
    bool botao = false;         // a cell button; works also when the column is not editable
    bool caixaMarcacao = false; // a check box; the value is read as true/false
    QList<ItemLista> lista{};   // value list: the stored value is shown as its text
    QString estilo{};           // name of the cells' style (looked up without case)
    QVariant valorPadrao{};     // value of the column on a new row
};

// A named style. Unset colours keep the grid's default look. A locking style
// makes the rows and cells it is given to locked (see Grade's locks).
struct EstiloGrade
{
    QColor fundo{};
    QColor frente{};
    bool negrito = false;
    bool sublinhado = false;
    bool bloqueia = false;
};

// The grey style of locked and computed cells: back colour 14737632 (#E0E0E0).
// Every grid knows it, and it always locks where a row or a cell is given it.
inline const QString EstiloCinza = QStringLiteral("Cinza");
inline const QColor CorCinza = QColor(224, 224, 224);

// Styles and locks of one row: the row's own style and styles of single cells
// (by grid column). A cell's style wins over the row's, which wins over the
// column's. A row or cell is locked when it is listed here or when the row's or
// the cell's style locks.
struct FormatoLinha
{
    QString estilo{};
    QHash<int, QString> celulas{};
    bool bloqueada = false;
    QSet<int> celulasBloqueadas{};
};

// The values of one grid row, by grid column (from 1), or by the column's enum.
// The grid hands it to the owner on a read (to fill), an add and an update (to store).
class BufferLinha
{
public:
    explicit BufferLinha(int colunas = 0) : m_valores(colunas) {}
    explicit BufferLinha(QVector<QVariant> valores) : m_valores(std::move(valores)) {}

    int colunas() const { return int(m_valores.size()); }
    // A column outside the row reads as a null value and is ignored on writing.
    QVariant valor(int coluna) const { return m_valores.value(coluna - 1); }
    QString texto(int coluna) const { return valor(coluna).toString(); }
    void define(int coluna, const QVariant& v)
    {
        if (coluna >= 1 && coluna <= colunas()) m_valores[coluna - 1] = v;
    }
    template <ColunaEnum E> QVariant valor(E c) const { return valor(int(c)); }
    template <ColunaEnum E> QString texto(E c) const { return texto(int(c)); }
    template <ColunaEnum E> void define(E c, const QVariant& v) { define(int(c), v); }
    // Typed reads (a null or other value reads as zero, an invalid date, 0).
    template <ColunaEnum E> Moeda moeda(E c) const { return valor(c).template value<Moeda>(); }
    template <ColunaEnum E> QDate data(E c) const { return valor(c).toDate(); }
    template <ColunaEnum E> qint64 inteiro(E c) const { return valor(c).toLongLong(); }
    const QVector<QVariant>& valores() const { return m_valores; }

    // The row of an array addressed by the same enum: grid column c takes the
    // array's entry for c (MatrizGrid's enum numbering), for the columns both have.
    void copiaDaMatriz(const MatrizGrid& matriz, int linha);
    void copiaParaMatriz(MatrizGrid& matriz, int linha) const;

private:
    QVector<QVariant> m_valores;
};

// The row a confirmation is about to write, as the grid hands it to the row's check:
// its number (-1, Grade::LinhaNova, for the new row), its values by grid column and
// the texts its cells show. A check reads this row, never the grid's current cells:
// whatever way the user leaves a row, this is the row being written.
class LinhaConfirmada : public BufferLinha
{
public:
    LinhaConfirmada(int linha, BufferLinha valores, QVector<QString> textos)
        : BufferLinha(std::move(valores)), m_linha(linha), m_textos(std::move(textos))
    {
    }
    int linha() const { return m_linha; }
    bool nova() const { return m_linha == -1; }
    // A cell's text as the grid shows it (a list's text, a formatted amount or date).
    QString texto(int coluna) const { return m_textos.value(coluna - 1); }
    template <ColunaEnum E> QString texto(E c) const { return texto(int(c)); }

private:
    int m_linha;
    QVector<QString> m_textos;
};

// What the owner answers before a row is deleted. With neither flag set the
// grid asks its own confirmation "Confirma a Exclusão da Linha ?".
struct PedidoExclusao
{
    bool cancelar = false;   // the row stays
    bool respondido = false; // the owner has asked (or needs no question): no grid question
};
