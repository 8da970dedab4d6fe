#pragma once

#include "descriptions/Descricao.h"

// The fiscal-management statements of Annexes 17 to 19: guarantees (lines 1 to
// 18, four balances), credit operations (lines 1 to 37, two amounts, line 17
// once per operation type) and cash availability (free rows in three sections).

// Annex 17, guarantees and counter-guarantees.
namespace Descricao17 {
const QString& Titulo();
const TabelaAnexo& Tabela();
// The catalogue: its section column (1 guarantees, 2 counter-guarantees) and captions.
const CatalogoAnexo& Catalogo();
} // namespace Descricao17

// Annex 18, credit operations: keyed by line and operation type (line 17 only).
namespace Descricao18 {
const QString& Titulo();
const TabelaAnexo& Tabela();
const CatalogoAnexo& Catalogo();
// The operation-type column (the second key).
QString ColunaTipo();
} // namespace Descricao18

// Annex 19, cash availability and unpaid commitments: free rows of a period,
// numbered by ID, in three sections (Tipo 1 tied resources, 2 untied, 3 the
// total of availabilities and the body's own pension scheme), each with its
// total row (TipoTotalizador set).
namespace Descricao19 {
const QString& Titulo();
// Value columns: Tipo, Descricao, the eight amounts, TipoTotalizador.
const TabelaAnexo& Tabela();
inline constexpr int ColunaTipo = 0;
inline constexpr int ColunaDescricao = 1;
inline constexpr int PrimeiroValor = 2;
inline constexpr int Valores = 8;
inline constexpr int ColunaTotalizador = 10;
// The description of the total row of a section (1 to 3), and of the pension-scheme row.
QString DescricaoTotal(int tipo);
const QString& DescricaoRegime();
// What the check appends to a missing description: the section the row is in.
QString TextoSecao(const QVariant& tipo);
} // namespace Descricao19
