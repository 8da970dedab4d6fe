#pragma once

#include "annexes/frames/Criticas.h"

// The submission's checks of this folder's annexes. Each reads the open period's
// rows and appends one row per fault; the folder's Registro.cpp puts them in the run.

// Annex 02 rows and their settled total against the Annex 01 expenditure.
void Critica02(ContextoCritica& c);
// Annex 03: repairs month keys and zero rows of the open period, then the lines
// against the catalogue and the body's sphere.
void Critica03(ContextoCritica& c);
// Annex 04: revenue and expense values, and lines outside the catalogue.
void Critica04(ContextoCritica& c);
// Annex 05: lines outside the catalogue, missing movement, negative values.
void Critica05(ContextoCritica& c);
// Annex 06: catalogue lines without movement, the nine values of each line,
// lines outside the catalogue.
void Critica06(ContextoCritica& c);
// Annex 07: the eleven values of every row of the open period.
void Critica07(ContextoCritica& c);
// Annex 08: lines outside the catalogue, then the values each line uses.
void Critica08(ContextoCritica& c);
// Annex 09: only whether the open period has rows (the question form).
void Critica09(ContextoCritica& c);
// Its entry in the run: titles, missing-movement texts, error policy.
const DefinicaoCritica& DefinicaoCritica09();
// Annex 10: movement and catalogue one to one, then the values each line uses.
void Critica10(ContextoCritica& c);
// Annex 17: lines outside the catalogue, else a period without rows.
void Critica17(ContextoCritica& c);
// Annex 18: lines outside the catalogue; else a period without rows, or the two
// amounts of every row.
void Critica18(ContextoCritica& c);
// Annex 19: a period without rows, or the description and section of every row.
void Critica19(ContextoCritica& c);
// Annexes 29, 30, 32, 33 and 36: the period's movement, then the catalogue lines no period carries.
void Critica29(ContextoCritica& c);
void Critica30(ContextoCritica& c);
void Critica32(ContextoCritica& c);
void Critica33(ContextoCritica& c);
void Critica36(ContextoCritica& c);
// Annex 34: the catalogue lines no period carries, the period's movement, then
// each row's line number and its three years.
void Critica34(ContextoCritica& c);
// Annex 35: only whether the period has rows.
void Critica35(ContextoCritica& c);
// Annex 37: each row's risk, measures and their values.
void Critica37(ContextoCritica& c);
// Annex 31: each line's values and its percentages against its years, then the
// catalogue lines no period carries.
void Critica31(ContextoCritica& c);
