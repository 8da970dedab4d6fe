#pragma once

#include "Criticas.h"

// The checks of the annexes built in this version, and of the responsible
// persons. Each reads the open period's rows (Annex 14: every period up to the
// open one) and appends one row per fault.

// Annex 01: revenue lines and sources, then expenditure lines, sources,
// institutional codes, subfunctions, programmes and projects.
void Critica01(ContextoCritica& c);
// Annex 02 rows and their settled total against the Annex 01 expenditure.
void Critica02(ContextoCritica& c);
// The Annex 14 chain: orphan repairs, commitments, liquidations, payments,
// balances, receipts and annulments.
void Critica14(ContextoCritica& c);
void CriticaResponsaveis(ContextoCritica& c);
