#pragma once

#include <functional>

class Grade;
class QObject;
class QString;

// Runs `apos` after each cell of the grid is taken (Grade::aposEdicao). When the
// sums it runs pass the currency's range, the amount typed is refused as the grid
// refuses any amount out of range: the cell takes back what it held, `apos` runs
// again over it and the grid says "Valor Inválido.". Any other error goes on.
void AposEdicaoNoLimite(Grade& grade, QObject* contexto, std::function<void(int)> apos);

// Says "Valor Inválido." for an amount a grid gave back, once the cell's editor
// has gone (as the grid says its other refusals).
void AvisaValorRecusado(QObject* grade);

// A window's step over what was typed (its totals, a figure worked out, a save).
// A failure shows `erro` in the error box with what failed, and answers false;
// a sum beyond the currency's range is no failure of the step: it goes on to the
// frame's hook above, which refuses the typed amount that caused it.
bool PassoDaEdicao(const QString& erro, const std::function<void()>& passo);
