#pragma once

#include "platform/Moeda.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <limits>
#include <type_traits>

// A grid's or an array's columns named by an enum class of the window or its
// logic, numbered from 1 as the grid numbers them:
//   enum class Col { Codigo = 1, Descricao, Valor };
// Grade, BufferLinha and MatrizGrid all take the enum, so that a window and its
// logic address a column one way only.
template <typename E>
concept ColunaEnum = std::is_enum_v<E>;

// The row array behind an unbound grid, owned by the window that shows it.
// Indexed first by column and then by row: row 0 stays empty and rows 1 to n
// hold the rows in their order, so that the grid's row numbers index it
// directly. By enum, a column is the grid's column (Col::Codigo = 1 is the first
// entry); by int, entries count from 0 (the first is 0). A null field is a null
// value (isNull()).
// Reading or writing outside the array throws Erro (number 9), as the windows'
// handlers expect a failed read to reach their own error box.
class MatrizGrid
{
public:
    MatrizGrid() = default;
    // colunas fields, rows 0 to ultimaLinha (all empty).
    MatrizGrid(int colunas, int ultimaLinha);

    int colunas() const { return m_colunas; }
    // n: the number of the last row (0 when the array holds row 0 only).
    int ultimaLinha() const { return int(m_linhas.size()) - 1; }
    int quantidadeLinhas() const { return ultimaLinha(); }
    bool vazia() const { return ultimaLinha() < 1; }

    // Sizes the array to colunas by rows 0 to ultimaLinha; values inside the
    // new size are kept, new cells are empty (null).
    void redimensiona(int colunas, int ultimaLinha);
    // Back to row 0 only, keeping the number of columns.
    void limpa();

    QVariant valor(int coluna, int linha) const;
    void define(int coluna, int linha, const QVariant& valor);
    QVariant& operator()(int coluna, int linha);
    QVariant operator()(int coluna, int linha) const { return valor(coluna, linha); }
    // The value as text (a null value reads as "").
    QString texto(int coluna, int linha) const { return valor(coluna, linha).toString(); }
    bool nulo(int coluna, int linha) const { return valor(coluna, linha).isNull(); }

    // By the column's enum (the grid's numbering).
    template <ColunaEnum E> QVariant valor(E c, int linha) const { return valor(indice(c), linha); }
    template <ColunaEnum E> void define(E c, int linha, const QVariant& v)
    {
        define(indice(c), linha, v);
    }
    template <ColunaEnum E> QString texto(E c, int linha) const { return texto(indice(c), linha); }
    template <ColunaEnum E> bool nulo(E c, int linha) const { return nulo(indice(c), linha); }
    // Typed reads (a null or other value reads as zero, an invalid date, 0).
    template <ColunaEnum E> Moeda moeda(E c, int linha) const
    {
        return valor(c, linha).template value<Moeda>();
    }
    template <ColunaEnum E> QDate data(E c, int linha) const { return valor(c, linha).toDate(); }
    template <ColunaEnum E> qint64 inteiro(E c, int linha) const
    {
        return valor(c, linha).toLongLong();
    }
    // The array entry of a grid column.
    template <ColunaEnum E> static int indice(E c) { return int(c) - 1; }

    // One row's values in column order.
    QVariantList linha(int linha) const;
    void defineLinha(int linha, const QVariantList& valores);
    // Appends a row after the last (empty, or with the values given); answers its number.
    int adicionaLinha(const QVariantList& valores = {});
    // Removes a row: the later rows move up by one and the array loses its last row.
    void removeLinha(int linha);

private:
    static constexpr int SoLinha = std::numeric_limits<int>::min();
    void confere(int coluna, int linha) const;

    int m_colunas = 0;
    QVector<QVector<QVariant>> m_linhas{QVector<QVariant>()};
};
