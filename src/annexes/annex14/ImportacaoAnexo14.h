#pragma once

#include "annexes/frames/ArquivoImportacao.h"

// The Annex 14 file: commitments (type 1), reinforcements (7), liquidations (2),
// payments (3), the annulments of each level (4, 5, 6) and the payments of a body
// kept as a company (8). Every row goes through the chain's one writer, so a line
// that would break one of its bounds is logged and not stored. A type 8 line of a
// body not yet kept as a company offers the switch; once made, the run starts
// again from the first line.
ImportadorAnexo ImportadorAnexo14();

// The head of the log lines of a record type ("EMPENHO - Num. Linha : " ...).
QString RotuloAnexo14(QChar tipo);
