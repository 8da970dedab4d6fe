#pragma once

#include "Descricao.h"

#include <QList>

// Every table and line catalogue the annex descriptions hold, annex by annex:
// what a reader that walks all annexes (a schema check, a listing) goes through.
QList<const TabelaAnexo*> TabelasDescritas();
QList<const CatalogoAnexo*> CatalogosDescritos();
// The period column of the described table of that name (case ignored); empty
// for a table no description holds or one without period.
QString PeriodoDaTabela(const QString& tabela);

// The table whose rows of a period say that an annex has data in it (Annex 01:
// its expenditure; Annex 14: its commitments); null for an annex not described.
const TabelaAnexo* TabelaDoAnexo(int anexo);

// A column of an annex row that names a person of the register: its table, the
// condition on the rows the person check asks of ("t." the row's alias; empty:
// every row) and the caption that check gives it. In the check's order: Annex
// 13's contracts, Annex 14's levels, Annex 15's consortium members, Annex 26's
// responsible persons.
struct ColunaPessoaAnexo
{
    QString tabela;
    QString coluna;
    QString condicao{};
    QString rotulo{};
};
const QList<ColunaPessoaAnexo>& ColunasPessoa();
