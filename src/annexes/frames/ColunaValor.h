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

// The columns of a write, in order.
inline QStringList NomesDe(const QVector<ColunaValor>& colunas)
{
    QStringList n;
    n.reserve(colunas.size());
    for (const ColunaValor& c : colunas)
        n << c.coluna;
    return n;
}

// The values of a write, in order, to bind.
inline QVariantList ValoresDe(const QVector<ColunaValor>& colunas)
{
    QVariantList v;
    v.reserve(colunas.size());
    for (const ColunaValor& c : colunas)
        v << c.valor;
    return v;
}
