#pragma once

#include "annexes/frames/Demonstrativo.h"
#include "platform/Bimestre.h"

#include <QStringList>

// The primary-result statement: revenue lines 1 to 24, expenditure lines 25 to
// 40, the result line 41 (words, with their signs stored), line 42 and the
// target line 43. Line numbers are a stored format read by the check and the
// summary; amounts are kept as text with the decimal comma.
namespace Anexo06 {

// Value indexes: the movement table's columns in order.
enum Indice {
    DotacaoAtualizada = 0, // updated forecast (revenue) or appropriation
    ReceitaExercicio,
    ReceitaExercicioAnt,
    DEExercicio,
    DEExercicioAnt,
    DLExercicio,
    DLExercicioAnt,
    IRPExercicio,
    IRPExercicioAnt,
    Colunas
};

inline constexpr int LinhaReceitaTotal = 24;
inline constexpr int LinhaDespesaTotal = 40;
inline constexpr int LinhaResultado = 41;
inline constexpr int Linha42 = 42;
inline constexpr int LinhaMeta = 43;

enum Secao { Receita = 1, Despesa = 2 };

const TabelaMovimento& Tabela();
const CatalogoDemonstrativo& Catalogo();
// Revenue and expenditure computed lines, in the order the statement computes them.
const QList<Formula>& Formulas();

// The sign of each compared pair (1 surplus, -1 deficit, zero counting as deficit).
struct Sinais
{
    int dotacao = -1;
    int exercicio = -1;
    int exercicioAnt = -1;
};

// Recomputes in place: the computed lines, then the result line's signs.
Sinais Totaliza(ValoresLinhas& valores);
// The words of the result line by value index ("Superávit ", "Superávit",
// "Déficit", "-") for the signs of the comparisons.
QHash<int, QString> PalavrasResultado(const ValoresLinhas& valores);

// The target box opens in bimester 01 for menu types "A" and "G", and in bimester 03.
bool MetaEditavel(const Bimestre& bimReferencia, const QString& tipoMenu);

struct Dados
{
    QList<LinhaDemonstrativo> receita;
    QList<LinhaDemonstrativo> despesa;
    QList<LinhaDemonstrativo> resultado;
    ValoresLinhas valores;
    Moeda meta;
};

// Gives the period a zero row for every catalogue line it lacks (one
// transaction), then reads the lines and values, recomputed.
Dados Carrega(const Banco& banco, const Bimestre& bimReferencia, const QString& tipoMenu);
// The target shown for the period: in bimester 01 its own; from bimester 03 on the
// revision saved in bimester 03 when it is not zero; else bimester 01's, else bimester 03's.
// The same for every menu type (the type only opens the box).
Moeda MetaDoPeriodo(const Banco& banco, const Bimestre& bimReferencia,
                    const QString& tipoMenu = {});
// Recomputes, then replaces the period's rows of lines 1 to 43 in one transaction.
void Grava(const Banco& banco, const Bimestre& bimReferencia, ValoresLinhas valores, Moeda meta);

// Catalogue rows that repeat a line number and caption: one of each repetition
// is removed, in one transaction; answers how many were removed.
int ExcluiCamposDuplicados(const Banco& banco);
int ContaCamposDuplicados(const Banco& banco);

} // namespace Anexo06
