#pragma once

#include <QString>
#include <QVariant>

// A column and the value a write gives it.
struct ColunaValor
{
    QString coluna;
    QVariant valor;
};
