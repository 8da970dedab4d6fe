#pragma once

#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVector>
#include <limits>

// The row array behind an unbound grid, owned by the window that shows it.
// Indexed first by column (from 0) and then by row: row 0 stays empty and rows
// 1 to n hold the rows in their order, so that the grid's row numbers index it
// directly. A null field is kept as the text "NULO".
// Reading or writing outside the array throws Erro (number 9), as the windows'
// handlers expect a failed read to reach their own error box.
class MatrizGrid
{
public:
    static inline const QString Nulo = QStringLiteral("NULO");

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
    // The value as text ("NULO" stays "NULO"; a null value reads as "").
    QString texto(int coluna, int linha) const { return valor(coluna, linha).toString(); }
    // True for a stored "NULO" and for a cell never written.
    bool nulo(int coluna, int linha) const;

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
