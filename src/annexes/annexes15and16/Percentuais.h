#pragma once

#include "platform/Moeda.h"

#include <QString>

// Percentages of the fiscal limits, exact: a rate is held in thousandths of a
// point (54 % is 54000, 2,142 % is 2142). Every product and quotient is rounded
// once, half away from zero, to the four decimals of an amount; the window, the
// check and the report read the same figures.
namespace Percentuais {

// The rate's text as the catalogue captions carry it: decimal comma, only the
// decimals it needs ("54", "51,3", "2,142", "0").
QString Texto(qint64 milesimos);

// The amount times the rate.
Moeda Aplica(Moeda valor, qint64 milesimos);

// parte / todo x 100 as an amount (54.25 for 54,25 %); zero when todo is zero.
Moeda De(Moeda parte, Moeda todo);

// Two percentages (or amounts) agree when they are the same in whole centavos.
inline bool Iguais(Moeda a, Moeda b)
{
    return a.centavos() == b.centavos();
}

// The personnel-spending check rounds its percentages with halves to the even
// neighbour: a value in whole centavos so rounded, and parte / todo x 100 in
// whole centavos of a point, rounded once so (zero when todo is zero).
qint64 CentavosAoPar(Moeda valor);
qint64 CentavosAoParDe(Moeda parte, Moeda todo);

} // namespace Percentuais
