#pragma once

#include "Contexto.h"

// Corrections of stored data that older versions left behind. Each one
// changes only rows that still need it, so that a second run changes nothing,
// and none deletes or renumbers what a user typed.
// These repairs, and those of Referencias, write the annex tables' names
// themselves rather than reading the annex descriptions: they speak of the
// structures older versions left, which a description of today need not keep.
namespace Atualizacao {

// Programme and project codes of one to four digits get leading zeros up to
// five, in the registers and in the expenditure rows that name them alike.
// Longer, empty and non-numeric codes stay as they are.
void CompletaCodigosProgramaticos(Contexto& c);
// A liquidation recorded against a reinforcement commitment moves to the
// commitment reinforced (same process, note and unit, not a reinforcement),
// when there is exactly one such commitment.
void RemoveLiquidacoesDeReforcos(Contexto& c);
// Every state funding source gets its period row in each bimester of the year.
void AtualizaFontes(Contexto& c);
// A municipal funding source without any period row gets one for the first bimester.
void CompletaFontesMunicipais(Contexto& c);

} // namespace Atualizacao
