#pragma once

#include "annexes/frames/Criticas.h"

// The submission's checks of this folder's annexes. Each reads the open period's
// rows and appends one row per fault; the folder's Registro.cpp puts them in the run.

// The Annex 14 chain: orphan repairs, commitments, liquidations, payments,
// balances, receipts and annulments.
void Critica14(ContextoCritica& c);
// Its entry in the run: titles, missing-movement texts, error policy.
const DefinicaoCritica& DefinicaoCritica14();
// Ordering persons of Annex 14 that the court's Annex 42 data does not know.
void verificaPessoas42(ContextoCritica& c);
