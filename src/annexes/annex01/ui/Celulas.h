#pragma once

#include "platform/Moeda.h"

#include <QVariant>

// Amount cells of the Annex 01 grids hold an amount (as loaded or computed) or
// the text the user typed ("2.750,40"); text that is no number counts as 0. A
// typed text read through ConverteValor (shell/ui/AuxiliaresForm.h) shows its error box
// here, in the window.
Moeda MoedaCelula(const QVariant& valor);
inline QVariant CelulaMoeda(Moeda m)
{
    return QVariant::fromValue(m);
}
