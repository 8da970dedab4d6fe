#pragma once

#include "annexes/frames/Demonstrativo.h"
#include "platform/Bimestre.h"

#include <QList>
#include <QString>

// The consolidated-net-debt statement: 45 lines, four balances each (the end of
// the previous exercise and up to the end of each quadrimester, or of each
// semester when the body reports by semester, the third column then zero).
// Line 13 is the period's RCL as Annex 15 stored it (its line 12); lines 16
// and 17 are the Senate limit and the alert limit over that RCL.
namespace Anexo16 {

enum Indice { SaldoExercAnt = 0, SaldoAte1Quad, SaldoAte2Quad, SaldoAte3Quad, Colunas };

inline constexpr int TotalLinhas = 45;
inline constexpr int LinhaRcl = 13;
inline constexpr int LinhaLimite = 16;
inline constexpr int LinhaAlerta = 17;
inline constexpr int LinhaSemNegativo = 43;

const TabelaMovimento& Tabela();
const CatalogoDemonstrativo& Catalogo();
// Sums and differences, in the order the statement computes them.
const QList<Formula>& Formulas();

// The general form serves menu types "A" and "F"; every other type has the other form.
bool FormaGeral(const QString& tipoMenu);
// Rates over the RCL, in thousandths of a point.
inline constexpr qint64 PercentualSenado = 120000;
qint64 PercentualAlerta(const QString& tipoMenu);
bool Semestral(const QString& periodicidadeRgf);

// One tab of the window: its grid's name, caption and lines, and what a save
// says when it fails on them.
struct Secao
{
    const char* grade;
    const char* aba;
    int primeira;
    int ultima;
    const char* erroGravacao;
};
const QList<Secao>& Secoes();
// Lines the user types; the others are computed, or (line 19) kept as stored.
bool Digitada(int campo);

// Recomputes every computed line: the sums, the percentages of the RCL (zero
// for a zero RCL or a negative result) and the two limits; a semestral body's
// third column of the limits is zero.
void Totaliza(ValoresLinhas& valores, const QString& tipoMenu, const QString& periodicidadeRgf);

// The Annex 15 RCL (line 12) of the period; zero without one.
Moeda RclAnexo15(const Banco& banco, const Bimestre& periodo);

struct Dados
{
    QList<LinhaDemonstrativo> linhas;
    ValoresLinhas valores;
};

// Gives the period its missing lines at zero (one transaction), then reads the
// lines, puts the Annex 15 RCL on line 13 and recomputes.
Dados Carrega(const Banco& banco, const Bimestre& periodo, const QString& tipoMenu,
              const QString& periodicidadeRgf);
// What a failed save says before anything is inserted.
inline const QString ErroExclusao = QStringLiteral("Erro ao excluir os registros anteriores.");
// Recomputes, then replaces the period's 45 rows in one transaction: the old
// rows go, then each section's lines are inserted. etapa, where given, holds
// the text of the step under way (ErroExclusao, then each section's
// erroGravacao), so that a failure, which undoes everything, says where it stopped.
void Grava(const Banco& banco, const Bimestre& periodo, ValoresLinhas valores,
           const QString& tipoMenu, const QString& periodicidadeRgf, QString* etapa = nullptr);

} // namespace Anexo16
