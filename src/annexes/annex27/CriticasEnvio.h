#pragma once

#include "annexes/frames/Criticas.h"

// The submission's checks of this folder's annexes. Each reads the open period's
// rows and appends one row per fault; the folder's Registro.cpp puts them in the run.

// Annex 27: the staff and code registers of the open period, then its payroll
// (and, for dates and CPFs, the payroll of every period).
void Critica27(ContextoCritica& c);
