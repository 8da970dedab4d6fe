#pragma once

#include "annexes/frames/Criticas.h"

// The submission's checks of this folder's annexes. Each reads the open period's
// rows and appends one row per fault; the folder's Registro.cpp puts them in the run.

// The checks of the annexes of this version, and of the responsible
// persons. Each reads the open period's rows (Annex 14: every period up to the
// open one) and appends one row per fault.
// Annex 01: revenue lines and sources, then expenditure lines, sources,
// institutional codes, subfunctions, programmes and projects.
void Critica01(ContextoCritica& c);
