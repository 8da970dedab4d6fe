#pragma once

#include "platform/Banco.h"

#include <QStringList>

// Every row of every table of a database, table by table in rowid order, one
// text per row: for comparing two databases row for row.
inline QStringList ConteudoBanco(const Banco& b)
{
    QStringList linhas;
    QStringList tabelas = b.tabelas();
    tabelas.sort();
    for (const QString& t : tabelas) {
        if (t.startsWith(QLatin1String("sqlite_"))) continue;
        Consulta c = b.consulta(QStringLiteral("SELECT * FROM ") + Identificador(t) +
                                QStringLiteral(" ORDER BY rowid"));
        for (; !c.eof(); c.proximo()) {
            QStringList campos{t};
            for (int i = 0; i < c.colunas(); ++i)
                campos << (c.valor(i).isNull() ? QStringLiteral("<nulo>") : c.valor(i).toString());
            linhas << campos.join(QLatin1Char('|'));
        }
    }
    return linhas;
}
