#pragma once

#include "platform/Moeda.h"

#include <QString>

// Small sums and labels that annex windows, an importer and a report share. They
// read the body database and the run state and write nothing.

// Row label of the Annex 12 tables of unpaid commitments, counted back from the
// exercise year: kind 2 commitments inscribed, 3 cancelled or prescribed, 4 minimum
// percentage not met. Empty for rows and kinds without a label. A row text that is
// no number throws to the caller.
QString RetornaDescricaoLinhaAnexo12(const QString& linha, qint16 tipo);

// Sum over the revenue lines of the period whose code begins with the prefix:
// 1 ValorPrevistoInicial, 2 ValorPrevistoAtualizado, 3 ValorRealizadoBimestre,
// 4 ValorRealizadoExercicio; 0 for no line and for any other choice. A failing
// read throws to the caller.
Moeda SomaReceitaAnexo1R(const QString& bimReferencia, const QString& prefixo, qint16 soma);

// Total of the periods before the open one: with "1" (read as a number) the realised
// revenue of that revenue code and funding source; with exactly "11" the accumulated
// value of that Annex 11 line (the source is not used); 0 otherwise. A failure
// shows "Erro ao formatar valor." and answers 0.
Moeda SomaBimestresAnteriores(const QString& codigo, const QString& fonte, const QString& anexo);

// Line 3 of the Annex 03 total rows of the open bimester ("tot" and its two digits);
// 0 when there is none. A total row without a value throws to the caller.
Moeda RetornaTotalAnexo03();

// n + 1 as a 16-bit number; beyond that range it throws (overflow) to the caller.
qint16 IncrementaInteiro(qint32 n);
// Always false; a value beyond the 16-bit range throws (overflow) to the caller.
bool EhInteiro(qint32 n);
