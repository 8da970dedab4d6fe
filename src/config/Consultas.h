#pragma once

#include "platform/Banco.h"
#include "platform/Bimestre.h"
#include "platform/MatrizGrid.h"

#include <QString>
#include <QStringList>

// The lists behind the small lookup windows: the generic code lookup over the
// code tables of the annexes, the banks and the cities. All read the body
// database given; typed filters are bound values, never statement text.
namespace Consultas {

// The code tables that the generic lookup may list: those the annex descriptions
// register (RegistroDescricoes::tabelasConsulta).
const QStringList& TabelasConsultaGeral();
// The tables kept per period (listed for one period only).
bool TabelaPorPeriodo(const QString& tabela);

// Rows of a code table for the generic lookup: every column, in the order the
// database returns them. `periodo` restricts the tables kept per period; `anexo`
// names a range of codes the table registers (ignored by a table without it), and
// any other value lists all rows. A table not in TabelasConsultaGeral throws Erro.
Consulta ConsultaGeral(const Banco& banco, const QString& tabela, const Bimestre& periodo,
                       const QString& anexo);

// CodFebraban and nome of the banks, by CodFebraban; a code or a name typed
// (trimmed, non-blank) keeps the banks whose value holds it.
Consulta ConsultaBancos(const Banco& banco, const QString& codigo = {}, const QString& nome = {});

// idCidade and nome of the cities, by name; a name typed keeps those that hold it.
Consulta ConsultaCidades(const Banco& banco, const QString& nome = {});

// Replaces the array with the rows of the result (row 0 empty); a null field is
// a null value.
void CopiaParaMatriz(Consulta& consulta, MatrizGrid& matriz);

// Sorts rows 1..n of the array by one column (from 0), comparing as text
// without case; equal values keep their order.
void OrdenaMatriz(MatrizGrid& matriz, int coluna, bool descendente);

// The chosen row as the callers store it: code, "-" and description.
QString TextoEscolha(const QString& codigo, const QString& descricao);

} // namespace Consultas
