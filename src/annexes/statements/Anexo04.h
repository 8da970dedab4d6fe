#pragma once

#include "annexes/frames/Demonstrativo.h"
#include "platform/Bimestre.h"

#include <QMap>

// The statement of the pension scheme's revenue and expenditure. Revenue-style
// lines (revenue 1-24, 26, 27; contributions 47-55; assets 56-59; intra-budget
// revenue 60-79, 81; budget reserve 86) live in the revenue table, expense
// lines (28-46, intra-budget 82-85) in the expense table (DescricaoAnexo04.h). Line numbers
// are a stored format read by the check, the summary and other annexes.
namespace Anexo04 {

enum IndiceReceita {
    Inicial = 0,
    Atualizada,
    NoBimestre,
    AteBimestre,
    AteBimestreAnterior,
    ColunasReceita
};
enum IndiceDespesa {
    DotacaoInicial = 0,
    DotacaoAtualizada,
    EmpenhadasExercicio,
    EmpenhadasAnterior,
    LiquidadasExercicio,
    LiquidadasAnterior,
    InscritasExercicio,
    InscritasAnterior,
    ColunasDespesa
};
// Sections of the catalogue (tipocampo).
enum Secao {
    Receita = 1,
    Despesa = 2,
    Aporte = 3,
    Bens = 4,
    ReceitaIntra = 5,
    DespesaIntra = 6,
    Reserva = 7
};

inline constexpr int LinhaReceitaTotal = 27;
inline constexpr int LinhaDespesaTotal = 45;
inline constexpr int LinhaResultado = 46;
inline constexpr int LinhaReserva = 86;

const TabelaMovimento& TabelaReceita();
const TabelaMovimento& TabelaDespesa();
const CatalogoDemonstrativo& Catalogo();
// The computed lines of the revenue-style and of the expense tables, in order.
const QList<Formula>& FormulasReceita();
const QList<Formula>& FormulasDespesa();

// The bimester in which the initial forecast and appropriation are typed:
// "03" for the menu types "C" and "D", else "01".
QString BimestreBase(const QString& tipoMenu);
bool InicialEditavel(const Bimestre& bimReferencia, const QString& tipoMenu);

// Recomputes every total, and the result line (revenue total less expense
// total) in the columns that have one; the others hold zero.
void Totaliza(ValoresLinhas& receita, ValoresLinhas& despesa);

struct Dados
{
    QMap<int, QList<LinhaDemonstrativo>> secoes;
    ValoresLinhas receita;
    ValoresLinhas despesa;
};

// Gives the period a zero row for each line it lacks (one transaction), reads
// the lines and values, takes the initial values of the base bimester outside
// it, and recomputes.
Dados Carrega(const Banco& banco, const Bimestre& bimReferencia, const QString& tipoMenu);
// Recomputes, then replaces the period's rows of both tables in one transaction.
void Grava(const Banco& banco, const Bimestre& bimReferencia, ValoresLinhas receita,
           ValoresLinhas despesa);

// The amount boxes of lines 56-59 (a, b, c: in the bimester, up to it this
// year and last year) as columns 0-2 of their lines, and of line 86 (the
// reserve, kept as last year's column) as column 0; and back.
ValoresLinhas Caixas(const ValoresLinhas& receita);
void DefineCaixas(ValoresLinhas& receita, const ValoresLinhas& caixas);

} // namespace Anexo04
