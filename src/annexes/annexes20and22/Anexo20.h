#pragma once

#include "platform/Bimestre.h"
#include "platform/Moeda.h"

#include <QMap>
#include <QString>
#include <QStringList>

class Banco;

// The simplified budget-execution summary of a bimester: every figure taken
// from what the other annexes hold for it (Annex 01's lines, Annexes 03 to 12
// and 39), through those annexes' own readings, and the balance of earlier
// exercises the user types. Figures are named as the window's cells
// ("lblrreo1b(1)", "txt1b4"); the report row keeps each in a column of its
// own (DescricoesAnexos20e22.h: the numbers of the two annexes cross).
namespace Anexo20 {

using Figuras = QMap<QString, Moeda>;

// The cells of the report row, in the order of its columns ("11" ... "132").
const QStringList& CelulasDoRelatorio();
// The two balance boxes (the bimester's, hidden, and the one typed) and the targets.
inline const QString SaldoNoBimestre = QStringLiteral("txt1a4");
inline const QString SaldoAteBimestre = QStringLiteral("txt1b4");
inline const QString MetaNominal = QStringLiteral("txtrreo5a");
inline const QString MetaPrimaria = QStringLiteral("txtrreo6a");
// The fixed base of the Union's complement to the FUNDEB.
inline constexpr qint64 BaseComplementacao = 3000000;

struct Contexto
{
    Bimestre bimReferencia;
    QString codigoOrgao;
    QString esfera;
    QString tipoMenu;
};

// The education minimum: 18 % for a state executive ("G"), 25 % for any other.
QString MinimoEnsino(const QString& codigoOrgao);
// The health minimum the summary shows: 12 % for a body of the state sphere
// ("E"), 15 % for any other, an empty sphere included.
Moeda MinimoSaude(const QString& esfera);

struct Resumo
{
    Figuras figuras; // every cell of the report row
    // The annexes with no row in the bimester: their figures show 0,00, and the
    // window says so.
    QStringList semMovimento;
};
// Reads every source, one reading per table, and computes the derived cells.
// Nothing is written.
Resumo Carrega(const Banco& banco, const Contexto& c);
// The deficit or surplus of both columns, from the revenue realised, the
// balances and the spending liquidated as the figures hold them.
void CalculaResultado(Figuras& f);

// Replaces the bimester's report row by the figures, in one transaction.
void GravaRelatorio(const Banco& banco, const Bimestre& bimReferencia, const Figuras& f);
// Stores the bimester's balances and its report row together, in one transaction.
void Grava(const Banco& banco, const Bimestre& bimReferencia, const Figuras& f);
// The bimester's report row as stored (empty when it has none).
Figuras CarregaRelatorio(const Banco& banco, const Bimestre& bimReferencia);

} // namespace Anexo20
