#pragma once

#include "annexes/frames/Criticas.h"

#include <QtGlobal>

// The general checks of every run, before and after the annex checks. They read
// the open period from the run state; those that repair the live body database
// do each repair in one transaction.

// Annex rows that name a person missing from the register: one row at most,
// naming the registers concerned.
void VerificaPessoasMovimentos(ContextoCritica& c);
// Removes the persons that no table of the body names; warns first when the
// register holds more than 10000 persons. Answers how many were removed.
qint64 LimpaPessoasSemUso(const Banco& banco);
void limpaPessoas(ContextoCritica& c);
// Re-points the open period's commitments to the open period's source rows;
// for a municipal body removes the unused municipal sources and reports the
// incomplete ones.
void CriticaFontes(ContextoCritica& c);
void CriticaInstitucional(ContextoCritica& c);
// Removes the projects without programme and pads the codes to five
// characters, then reports what is still missing.
void CriticaProgramatica(ContextoCritica& c);
// The responsible persons of the body and of the open period.
void CriticaResponsaveis(ContextoCritica& c);

// The warning of the body check when the database holds another body's data
// (known to tabOrgaos); empty when it may generate. Throws ErroBanco.
QString VerificaOrgao();
// Why the body cannot generate at all: no settings row, or a body code that
// tabOrgaos does not know. Empty when it can. Throws ErroBanco.
QString ImpedimentoGeracao();
