#pragma once

#include "platform/Bimestre.h"
#include "platform/Moeda.h"

#include <QString>

class Banco;

// What the budget summary reads of Annex 39 (public-private partnerships): the
// sum of the current exercise's column over the period's expense rows, the
// net-current-revenue row (id 0) apart. presente is false when the period has
// no expense row. The Annex 39 store writes the rows; this only reads them.
struct DespesasPpp
{
    bool presente = false;
    Moeda exercicio;
};
DespesasPpp DespesasPppDoPeriodo(const Banco& banco, const Bimestre& bimReferencia);
