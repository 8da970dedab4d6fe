#pragma once

#include "annexes/frames/Movimento.h"
#include "platform/Bimestre.h"

#include <QStringList>

// Credit operations: lines 1 to 37, each with two amounts (A "No Quadrimestre"
// or the value, B "Até o Quadrimestre" or its percentage of the revenue). Line
// 17 is kept once per operation type (0 to 4); line 16 adds the five. Lines 28
// to 37 measure the operations against the current net revenue (line 28 A,
// from Annex 03) and its limits: 16 % in general, 90 % of it as the alert, 7 %
// for revenue anticipation.
namespace Anexo18 {

enum Coluna { A = 0, B };
inline constexpr int Colunas = 2;
inline constexpr int Linhas = 37;
inline constexpr int LinhaTipos = 17;
inline constexpr int LinhaRcl = 28;
inline constexpr int Tipos = 5;

const TabelaAnexo& Tabela();
// The operation types of line 17, in code order.
const QStringList& TiposDeOperacao();
// The tab of a line: 1 lines 1 to 17, 2 lines 18 to 27, 3 lines 28 to 37.
int Aba(int campo);
// Whether the user types the line's column.
bool Digitada(int campo, int coluna);
// Line 28 has no second box.
bool TemColuna(int campo, int coluna);

struct Dados
{
    // Lines 1 to 37; line 17 holds the pair of the chosen type.
    ValoresLinhas valores;
    // Line 17's pair per type (index 0 to 4).
    QVector<QVector<Moeda>> tipos = QVector<QVector<Moeda>>(Tipos, QVector<Moeda>(Colunas));
    // The type shown: the one of the period's first line-17 row, else 0.
    int tipo = 0;
};

// The period's stored rows, the Annex 03 revenue in line 28 where the period
// has it, recomputed.
Dados Carrega(const Banco& banco, const Bimestre& bimReferencia);
// Puts the chosen type's pair in line 17 and recomputes every other line.
void Totaliza(Dados& dados);
// Recomputes, then writes every line of the period (line 17 once per type),
// updating the rows that stand and inserting the missing ones, in one transaction.
void Grava(const Banco& banco, const Bimestre& bimReferencia, Dados dados);

} // namespace Anexo18
