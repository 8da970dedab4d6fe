#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// What the upgrade of one body did.
struct ResultadoOrgao
{
    bool ok = true;
    QString etapa;      // the step that failed
    QString erro;       // its number, " - " and its description
    QStringList feitos; // one line per change made
    QStringList notas;  // what was left as it was on purpose
};

// Brings one body database to the structure and reference rows of the
// reference database (CriaBancoReferencia): missing tables, columns, indexes
// and views, tables rebuilt with their rows where a column changed, reference
// rows replaced by key, and the corrections of older data. All of it in one
// transaction: on any failure nothing of it stays, and the result names the
// step. A missing database file is a failure (it is never created here), and
// so is a body that is no body in use: an empty file, a database without
// tables, without its settings row, without any period or without any other of
// the tables every body has (TabelasOrgao), and a body stamped by a later
// version of the program; it is left as it was.
ResultadoOrgao AtualizaBancoOrgao(const QString& arquivoBanco, const QString& arquivoReferencia,
                                  const QString& pastaPrograma,
                                  const std::function<void()>& eventos = {});
