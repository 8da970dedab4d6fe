#pragma once

#include "annexes/frames/Criticas.h"

// The submission's checks of this folder's annexes. Each reads the open period's
// rows and appends one row per fault; the folder's Registro.cpp puts them in the run.

// Annex 13: amendments of no period removed, then the open period's amendments
// (their contract, their dates) and the contracts of the year and of the period.
void Critica13(ContextoCritica& c);
// Removes the Annex 13 amendments without a period.
void LimpaAditivos13(ContextoCritica& c);
