#pragma once

#include <QList>
#include <QPair>
#include <QString>

// A statement written with "{marca}" marks in place of table and column names,
// each mark replaced by its name from a description (checked by Identificador):
// the statement keeps its shape and names no table of its own.
QString ComNomes(const QString& sql, const QList<QPair<QString, QString>>& nomes);
