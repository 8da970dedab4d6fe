#pragma once

#include <QString>

class Banco;

// Probes of the Annex 14 registers, for the entry checks and the imports.

// Whether the commitment already has a liquidation with that document number.
bool ExisteLiquidacao(const Banco& b, const QString& idEmpenho, const QString& numeroDocumento);

// Whether a commitment with these keys is already recorded. The budget unit is its
// eleven-character code; the commitment type its letter ("O", "G", "E", "R") or its
// code. Commitments of type id 4 never count.
bool ExisteEmpenho(const Banco& b, const QString& numeroProcesso, const QString& idTipoProcedimento,
                   const QString& notaEmpenho, const QString& codigoUnidadeOrcamentaria,
                   const QString& tipoEmpenho);
