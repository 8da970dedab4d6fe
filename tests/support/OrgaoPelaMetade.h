#pragma once

#include "platform/Banco.h"

#include <QString>

// A body database that keeps only its settings and its periods (tabChave and
// tabControleMovimento, with their rows): every other table and view dropped,
// as a torn copy or a few tables saved apart leave it.
inline void DeixaSoConfiguracaoEBimestres(const QString& arquivo)
{
    Banco b = Banco::abre(arquivo);
    for (const QString& v : b.visoes())
        b.executa(QStringLiteral("DROP VIEW ") + Identificador(v));
    for (const QString& t : b.tabelas())
        if (t != QLatin1String("tabChave") && t != QLatin1String("tabControleMovimento"))
            b.executa(QStringLiteral("DROP TABLE ") + Identificador(t));
    b.fecha();
}
