#pragma once

#include "Descricao.h"

#include <QList>

// Every table and line catalogue the annex descriptions hold, annex by annex:
// what a reader that walks all annexes (a schema check, a listing) goes through.
QList<const TabelaAnexo*> TabelasDescritas();
QList<const CatalogoAnexo*> CatalogosDescritos();

// The table whose rows of a period say that an annex has data in it (Annex 01:
// its expenditure; Annex 14: its commitments); null for an annex not described.
const TabelaAnexo* TabelaDoAnexo(int anexo);
