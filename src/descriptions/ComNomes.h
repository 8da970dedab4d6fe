#pragma once

#include <QHash>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>

// A statement written with "{marca}" marks in place of table and column names,
// each mark replaced by its name from a description (checked by Identificador):
// the statement keeps its shape and names no table of its own.
QString ComNomes(const QString& sql, const QList<QPair<QString, QString>>& nomes);

// The same over one fixed list of names, each statement made once: the
// statements of an import run once per line.
class NomesFixos
{
public:
    explicit NomesFixos(QList<QPair<QString, QString>> nomes) : m_nomes(std::move(nomes)) {}
    QString operator()(const QString& sql) const;

private:
    QList<QPair<QString, QString>> m_nomes;
    mutable QMutex m_trava;
    mutable QHash<QString, QString> m_feitos;
};
