#pragma once

#include <functional>

class Grade;
class QObject;

// Runs `apos` after each cell of the grid is taken (Grade::aposEdicao). When the
// sums it runs pass the currency's range, the amount typed is refused as the grid
// refuses any amount out of range: the cell takes back what it held, `apos` runs
// again over it and the grid says "Valor Inválido.". Any other error goes on.
void AposEdicaoNoLimite(Grade& grade, QObject* contexto, std::function<void(int)> apos);

// Says "Valor Inválido." for an amount a grid gave back, once the cell's editor
// has gone (as the grid says its other refusals).
void AvisaValorRecusado(QObject* grade);
