#pragma once

#include "annexes/frames/Criticas.h"

// The submission's checks of this folder's annexes. Each reads the open period's
// rows and appends one row per fault; the folder's Registro.cpp puts them in the run.

// Annex 11: foreign lines of any period, catalogue lines without movement.
void Critica11(ContextoCritica& c);
