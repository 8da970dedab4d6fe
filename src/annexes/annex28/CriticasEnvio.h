#pragma once

#include "annexes/frames/Criticas.h"

// The submission's checks of this folder's annexes. Each reads the open period's
// rows and appends one row per fault; the folder's Registro.cpp puts them in the run.

// Annex 28: the record checks of origins and vehicles, their dates, the vehicles'
// codes and origins of the period; the question when the period has no vehicle.
void Critica28(ContextoCritica& c);
// Its entry in the run: titles, missing-movement texts, error policy.
const DefinicaoCritica& DefinicaoCritica28();
