#pragma once

#include "descriptions/Descricao.h"

#include <QPair>

// Annex 15, personnel spending: the statement rows keyed by the catalogue id of
// their line and, for a member of a consortium, its person; the consortium's
// member entities; a catalogue of lines in variants (body, municipality,
// consortium, consortium member). Amounts are kept in cents.
namespace Descricao15 {

const QString& Titulo();
// The value columns of Movimento(), in its order.
enum ColunaMovimento { Liquidadas = 0, Inscritas, Transferidos };
// Keys: the line's catalogue id, the consortium member's person (null on the
// body's own rows).
const TabelaAnexo& Movimento();
// The member entities: keyed by their row id; person, transferred and executed amounts.
const TabelaAnexo& Entes();
// Sections are the variants; the flag marks the total lines; the line is the order.
const CatalogoAnexo& Catalogo();
// Where rows of another classification wait while the annex is filtered (made when needed).
const QString& Filtrados();
// The annex's key among the explanatory notes.
const QString& NomeNota();
// Every name above and the few the statements need besides (the catalogue's and
// the rows' own ids, the movement's consortium link), by the mark a statement
// written for ComNomes uses: {movimento}, {campo}, {pessoa}, {liquidadas},
// {inscritas}, {transferidos}, {consorcio}, {idMovimento}, {periodo};
// {catalogo}, {idCatalogo}, {variante}, {ordenador}, {descricao}, {totalizador};
// {entes}, {idEnte}, {entePessoa}, {enteTransferido}, {enteExecutado}; {filtrados}.
const QList<QPair<QString, QString>>& Nomes();
// A statement written with those marks, the names in their place.
QString Sql(const QString& comMarcas);

} // namespace Descricao15

// Annex 16, consolidated net debt: lines 1 to 45 at the end of last year and
// of each quadrimester (or semester).
namespace Descricao16 {

const QString& Titulo();
const TabelaAnexo& Tabela();
// The flag marks the detail lines; lines without it are totals.
const CatalogoAnexo& Catalogo();
// Computed lines, in the order the statement computes them.
const QList<Formula>& Formulas();

} // namespace Descricao16
