#pragma once

#include "platform/Banco.h"

#include <QHash>
#include <QString>

// The ids of the rows a replace removes, by each row's key: a row the file brings
// again goes back under its old id, so the rows of other annexes that name it
// (the Annex 14 commitments name the period's sources and projects) stay linked.
struct IdsAnteriores
{
    QHash<QString, qint64> ids;

    // Reads them from a statement whose columns are the key and the id.
    void le(const Banco& banco, const QString& sql, const QVariantList& parametros);
    // The old id of a key when no row of the table holds it now; 0 otherwise.
    qint64 livre(const Banco& banco, const QString& tabela, const QString& colunaId,
                 const QString& chave) const;
};
