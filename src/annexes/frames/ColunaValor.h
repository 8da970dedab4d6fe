#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

// A column and the value a write gives it.
struct ColunaValor
{
    QString coluna;
    QVariant valor;
};

// One member of each column of a write, in order.
template <typename T>
QList<T> DeCadaColuna(const QVector<ColunaValor>& colunas, T ColunaValor::*membro)
{
    QList<T> r;
    r.reserve(colunas.size());
    for (const ColunaValor& c : colunas)
        r << c.*membro;
    return r;
}

// The columns of a write, in order.
inline QStringList NomesDe(const QVector<ColunaValor>& colunas)
{
    return DeCadaColuna(colunas, &ColunaValor::coluna);
}

// The values of a write, in order, to bind.
inline QVariantList ValoresDe(const QVector<ColunaValor>& colunas)
{
    return DeCadaColuna(colunas, &ColunaValor::valor);
}
