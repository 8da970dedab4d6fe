#pragma once

#include "platform/Bimestre.h"

#include <QString>
#include <QStringList>

class Banco;

// The twelve month slots of the period: keys "MMAAAA" and names "MM/AAAA",
// oldest first. Throws Erro for no valid period.
struct MesesPeriodo
{
    QStringList chaves;
    QStringList nomes;
};
MesesPeriodo MesesDoPeriodo(const Bimestre& periodo);

// Rebuilds the Annex 03 report table for the open period: the catalogue lines of the
// sphere (and "EM"), their twelve months and updated forecast (0 where none is
// stored), in one transaction. Answers the month names for for_m1..for_m12.
// Throws Erro; the table keeps its previous rows after a failure.
QStringList PreparaRelatorioAnexo03(const Banco& banco, const Bimestre& aberto,
                                    const QString& esfera);
