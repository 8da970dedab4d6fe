#pragma once

#include "platform/Banco.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace Atualizacao {

// The reference database's alias while a body is upgraded.
inline const QString Referencia = QStringLiteral("ref");

// What the upgrade of one body has at hand and what it tells: the body
// database (with the reference database attached), the step being run, whose
// name goes into a failure report, and one line per change made.
struct Contexto
{
    Banco banco;
    QString pastaPrograma;
    QString etapa;
    QStringList feitos;
    // Columns ("table.column", lower case) whose values a step has carried
    // elsewhere: the rebuild of their table may drop them.
    QStringList transferidas;
    std::function<void()> eventos; // lets window events run between steps

    void inicia(const QString& nomeEtapa)
    {
        etapa = nomeEtapa;
        if (eventos) eventos();
    }
    void registra(const QString& texto) { feitos << etapa + QStringLiteral(": ") + texto; }
    // What was left as it was on purpose (rows in use, columns holding data).
    QStringList notas;
    void anota(const QString& texto) { notas << etapa + QStringLiteral(": ") + texto; }
    // Runs a statement; a statement that changed rows is recorded with the text.
    qint64 altera(const QString& sql, const QVariantList& parametros, const QString& texto)
    {
        const qint64 n = banco.executa(sql, parametros);
        if (n > 0) registra(texto.arg(n));
        return n;
    }
};

} // namespace Atualizacao
