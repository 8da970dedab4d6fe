#pragma once

#include "annexes/frames/Formulas.h"
#include "platform/Bimestre.h"

#include <QString>
#include <QStringList>
#include <optional>

class Banco;

// The statement of the fiscal-management limits: thirteen lines, each with a
// value and its percentage of the current net revenue, gathered from what
// Annexes 03, 15 to 19 hold for the bimester and from the limits fixed by the
// body's code. It is stored in the table numbered 20 (DescricoesAnexos20e22.h).
// Line numbers are a stored format read by the check and the report.
namespace Anexo22 {

enum Coluna { Valor = 0, Percentual = 1, Colunas = 2 };
inline constexpr int Linhas = 13;
inline constexpr int LinhaRcl = 1;
inline constexpr int LinhaDtp = 2;
inline constexpr int LinhaMaximo = 3;
inline constexpr int LinhaPrudencial = 4;
inline constexpr int LinhaDcl = 5;
inline constexpr int LinhaLimiteDcl = 6;
inline constexpr int LinhaGarantias = 7;
inline constexpr int LinhaLimiteGarantias = 8;
inline constexpr int LinhaOperacoes = 9;
inline constexpr int LinhaAntecipacao = 10;
inline constexpr int LinhaLimiteOperacoes = 11;
inline constexpr int LinhaLimiteAntecipacao = 12;
inline constexpr int LinhaRestos = 13;

struct Contexto
{
    Bimestre bimReferencia;
    QString codigoOrgao;
    QString tipoMenu;
    QString pastaDados;
    bool anexo03Devido = false;
};

// The maximum and prudential limits of personnel spending by the body's code;
// empty for a code the table does not name (its percentages stay as they are).
struct LimitesPessoal
{
    Moeda maximo;
    Moeda prudencial;
};
std::optional<LimitesPessoal> LimitesDoOrgao(const QString& codigoOrgao);
// The Senate's limit of the consolidated net debt: 120 % for a municipal
// executive, 200 % for a state executive; empty for any other body.
std::optional<Moeda> LimiteDivida(const QString& codigoOrgao);
// The balance column of Annexes 16 and 17 the bimester reads. Menu types "A"
// and "F" report by quadrimester: the column of the last quadrimester the
// bimester has closed (the first up to bimester 03, the second in 04 and 05,
// the third in 06). A body that reports by semester (every other menu type,
// "B" too, whose Annex 16 and 17 windows have the two semesters) reads the
// second period in bimester 06, the first before.
int ColunaPeriodo(const QString& tipoMenu, const Bimestre& bimReferencia);
// 100 x parte / rcl to the whole number, halves to the even one (12,5 gives 12);
// zero for a revenue of zero or less.
Moeda PercentualInteiro(Moeda parte, Moeda rcl);

// The boxes of a statement never computed: zero, with the fixed percentages.
ValoresLinhas Iniciais();

struct Dados
{
    ValoresLinhas valores;
    // The annexes that have no row in the bimester: the lines they feed keep
    // what they hold, and the window says so.
    QStringList semMovimento;
};
// Computes the statement over what the boxes hold: a line whose source row is
// missing keeps its value. One reading per source table; nothing is written.
Dados Calcula(const Banco& banco, const Contexto& c, ValoresLinhas atuais);
// Replaces the bimester's thirteen rows by the values as the boxes show them
// (amount text), in one transaction.
void Grava(const Banco& banco, const Bimestre& bimReferencia, const ValoresLinhas& valores);
// The bimester's stored lines, read back; absent lines are absent.
ValoresLinhas Carrega(const Banco& banco, const Bimestre& bimReferencia);

} // namespace Anexo22
