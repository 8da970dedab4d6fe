#pragma once

#include "annexes/frames/Criticas.h"

// The submission's checks of this folder's annexes. Each reads the open period's
// rows and appends one row per fault; the folder's Registro.cpp puts them in the run.

// Annex 20: only whether the period has its balances row (the table numbered 22).
void Critica20(ContextoCritica& c);
// Annex 22 (the table numbered 20): blank values of every period stored as zero,
// then percentages above 100, lines outside the catalogue and, when Annex 03 is
// due, the stored revenue against its twelve months.
void Critica22(ContextoCritica& c);
