#pragma once

#include "Descricao.h"

#include <QList>

// Every table and line catalogue the annex descriptions hold, annex by annex:
// what a reader that walks all annexes (a schema check, a listing) goes through.
QList<const TabelaAnexo*> TabelasDescritas();
QList<const CatalogoAnexo*> CatalogosDescritos();
