#pragma once

#include "annexes/frames/Criticas.h"

// The submission's checks of this folder's annexes. Each reads the open period's
// rows and appends one row per fault; the folder's Registro.cpp puts them in the run.

// Annex 15: rows of another classification, lines without movement, the RCL
// against Annex 03 and the stored percentage of the DTP.
void Critica15(ContextoCritica& c);
// Annex 16: completes the period's lines, reports lines outside the catalogue
// and the limit lines that do not follow the RCL line.
void Critica16(ContextoCritica& c);
