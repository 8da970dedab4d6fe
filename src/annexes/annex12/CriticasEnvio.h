#pragma once

#include "annexes/frames/Criticas.h"

// The submission's checks of this folder's annexes. Each reads the open period's
// rows and appends one row per fault; the folder's Registro.cpp puts them in the run.

// Annex 12: the three control tables (line-8 rows removed), the movement and
// the catalogue lines without movement.
void Critica12(ContextoCritica& c);
