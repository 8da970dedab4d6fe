#pragma once

#include <QString>

// Whether the body of that data folder (as OrgaosCad stores it) is one of the state
// bodies with an Annex 14 import layout of their own.
bool OrgaoEstadualExcecao(const QString& pastaDados);

// The key of the Annex 14 report of a tab of the Annex 14 window, in the tabs'
// order: commitments, liquidations, payments, commitment annulments,
// liquidation annulments, payment annulments; empty for any other tab (retentions).
QString ChaveRelatorioAnexo14(int aba);
