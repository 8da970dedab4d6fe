#pragma once

#include "annexes/frames/ArquivoImportacao.h"

// The Annex 27 file of the body's personnel system: posts (type 2), places (3),
// functional levels (4), staff (7) and payroll rows (8) of the open period, all
// in one transaction with the five replace questions; a refused line is logged
// ("FUNDEF" log) and the others are written.
ImportadorAnexo ImportadorAnexo27();

inline const QString RotuloAnexo27 = QStringLiteral("Importação para FUNDEB - ");
