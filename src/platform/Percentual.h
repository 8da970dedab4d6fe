#pragma once

#include "Moeda.h"

// Percentages and rates are exact Moeda values of the percentage itself (12,5
// is 12,5 %), to four decimals, with one rounding: half away from zero, to the
// ten-thousandth. Windows, checks and reports compute them here.

// 100 x parte / base, rounded; zero for a zero base.
Moeda PercentualDe(Moeda parte, Moeda base);
// The given percentage of a value (a limit of a base), rounded.
Moeda ParcelaPercentual(Moeda valor, Moeda percentual);

// The stored form of the tables that keep percentages as REAL numbers of
// percent, and back: the stored number is read to the ten-thousandth.
double PercentualArmazenado(Moeda percentual);
Moeda PercentualLido(double armazenado);
