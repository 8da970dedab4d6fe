#pragma once

#include "annexes/frames/Criticas.h"

// The submission's checks of this folder's annexes. Each reads the open period's
// rows and appends one row per fault; the folder's Registro.cpp puts them in the run.

// Annex 21: the open period's transfers, amendments and executions.
void Critica21(ContextoCritica& c);
// Its entry in the run: titles, missing-movement texts, error policy.
const DefinicaoCritica& DefinicaoCritica21();
// Annex 25: the dates of the open bimester's accountings, then its advances.
void Critica25(ContextoCritica& c);
// Its entry in the run: titles, missing-movement texts, error policy.
const DefinicaoCritica& DefinicaoCritica25();
// Annex 26: the open bimester's accounts and their holders; removes the holder rows
// and accounts that break the rule that every account has a holder.
void Critica26(ContextoCritica& c);
// Its entry in the run: titles, missing-movement texts, error policy.
const DefinicaoCritica& DefinicaoCritica26();
