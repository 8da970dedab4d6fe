#pragma once

#include "Criticas.h"

// The checks of the annexes of this version, and of the responsible
// persons. Each reads the open period's rows (Annex 14: every period up to the
// open one) and appends one row per fault.

// Annex 01: revenue lines and sources, then expenditure lines, sources,
// institutional codes, subfunctions, programmes and projects.
void Critica01(ContextoCritica& c);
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
// Annex 10: movement and catalogue one to one, then the values each line uses.
void Critica10(ContextoCritica& c);
// Annex 17: lines outside the catalogue, else a period without rows.
void Critica17(ContextoCritica& c);
// Annex 18: lines outside the catalogue; else a period without rows, or the two
// amounts of every row.
void Critica18(ContextoCritica& c);
// Annex 19: a period without rows, or the description and section of every row.
void Critica19(ContextoCritica& c);
// Annex 24: a municipal legislature's period without its row.
void Critica24(ContextoCritica& c);
// Annex 20: only whether the period has its balances row (the table numbered 22).
void Critica20(ContextoCritica& c);
// Annex 22 (the table numbered 20): blank values of every period stored as zero,
// then percentages above 100, lines outside the catalogue and, when Annex 03 is
// due, the stored revenue against its twelve months.
void Critica22(ContextoCritica& c);
// Annex 11: foreign lines of any period, catalogue lines without movement.
void Critica11(ContextoCritica& c);
// Annex 12: the three control tables (line-8 rows removed), the movement and
// the catalogue lines without movement.
void Critica12(ContextoCritica& c);
// Annex 13: amendments of no period removed, then the open period's amendments
// (their contract, their dates) and the contracts of the year and of the period.
void Critica13(ContextoCritica& c);
// The Annex 14 chain: orphan repairs, commitments, liquidations, payments,
// balances, receipts and annulments.
void Critica14(ContextoCritica& c);
// Annex 21: the open period's transfers, amendments and executions.
void Critica21(ContextoCritica& c);
// Annex 25: the dates of the open bimester's accountings, then its advances.
void Critica25(ContextoCritica& c);
// Annex 26: the open bimester's accounts and their holders; removes the holder rows
// and accounts that break the rule that every account has a holder.
void Critica26(ContextoCritica& c);
// Annex 15: rows of another classification, lines without movement, the RCL
// against Annex 03 and the stored percentage of the DTP.
void Critica15(ContextoCritica& c);
// Annex 16: completes the period's lines, reports lines outside the catalogue
// and the limit lines that do not follow the RCL line.
void Critica16(ContextoCritica& c);
// Annex 27: the staff and code registers of the open period, then its payroll
// (and, for dates and CPFs, the payroll of every period).
void Critica27(ContextoCritica& c);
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
// Annex 39: the period without any row (revenue or expense).
void Critica39(ContextoCritica& c);
// Annex 31: each line's values and its percentages against its years, then the
// catalogue lines no period carries.
void Critica31(ContextoCritica& c);
// Annex 28: the record checks of origins and vehicles, their dates, the vehicles'
// codes and origins of the period; the question when the period has no vehicle.
void Critica28(ContextoCritica& c);
void CriticaResponsaveis(ContextoCritica& c);
