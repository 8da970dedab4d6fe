#pragma once

#include "descriptions/Descricao.h"

// The statements of Annexes 05, 07 to 10: one period table each (Annex 07's and
// 09's rows typed one by one), with their line catalogues.

// Annex 05, the nominal result: lines 1 to 22 at three reference dates.
namespace Descricao05 {
const QString& Titulo();
const TabelaAnexo& Tabela();
const CatalogoAnexo& Catalogo();
} // namespace Descricao05

// Annex 07, unpaid commitments by power and body: free rows keyed by power and
// sequence, the body's name and twelve amounts.
namespace Descricao07 {
const QString& Titulo();
const TabelaAnexo& Tabela();
// The powers the rows refer to, and their key.
const QString& TabelaPoderes();
const QString& ChavePoderes();
} // namespace Descricao07

// Annex 08, capital expenditure: lines 1 to 6, five amounts.
namespace Descricao08 {
const QString& Titulo();
const TabelaAnexo& Tabela();
const CatalogoAnexo& Catalogo();
} // namespace Descricao08

// Annex 09, the pension projection: free rows keyed by sequence, one a year.
namespace Descricao09 {
const TabelaAnexo& Tabela();
} // namespace Descricao09

// Annex 10, the sale of assets: lines 1 to 12, columns A to G.
namespace Descricao10 {
const QString& Titulo();
const TabelaAnexo& Tabela();
const CatalogoAnexo& Catalogo();
} // namespace Descricao10
