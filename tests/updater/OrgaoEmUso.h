#pragma once

#include "platform/Banco.h"

#include <QString>

// A body database as the program leaves it once the body is set up: its
// settings row and its first period. The updater upgrades nothing less.
inline void PoeEmUso(const QString& arquivo, const QString& codigo)
{
    const Banco b = Banco::abre(arquivo);
    b.executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, backup) VALUES (?, 1)"),
              {codigo});
    b.executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, Situacao) VALUES "
                             "('201601', 'ABERTO')"));
}
