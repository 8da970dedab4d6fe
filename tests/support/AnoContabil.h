#pragma once

// A year of a body as an accountant fills it, annex by annex, through each
// annex's own save routine or its import from the fixtures of tests/e2e/dados:
// what the end-to-end test (tests/e2e/tst_anointeiro) walks with its checks and
// faults, and what the year's benchmarks (bench/CorpoAno.h) start their body from.
// Each step takes the session the run stands on (the body and the period the
// period change opened) once, and hands it to what it calls.

#include "annexes/annexes15and16/Anexo15.h"
#include "annexes/statements/Anexo17.h"
#include "platform/Moeda.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace AnoContabil {

// The amount an accountant types in a bimester: grows through the year.
Moeda FiguraDoBimestre(const QString& bim);
// A share of it, in per cent (a cell typed as a part of the figure).
Moeda ParteDaFigura(const QString& bim, qint64 porCento);
// The balance of earlier exercises the accountant types in Annex 20.
Moeda SaldoAnterior(const QString& bim);
Moeda Reais(qint64 r);

// The body's kind of menu.
QString TipoMenu();
Anexo15::Contexto Contexto15(const QString& bim);
// Annex 17's form is the window the body's menu item opens.
Anexo17::Forma Forma17();

// The fixtures of tests/e2e/dados, as the accounting system wrote them for
// bimester 01 of the body ("%1" in their names stands for the body's letter,
// "P" or "G"); the fillings import them on the bimester they fill.
// The fixtures of Annex 01.
inline const QString ReceitaAnexo01 = QStringLiteral("anexo01receita_%1.txt");
inline const QString DespesaAnexo01 = QStringLiteral("anexo01despesa_%1.txt");
inline const QString CadeiaAnexo14 = QStringLiteral("anexo14_%1.txt");
inline const QString FolhaAnexo27 = QStringLiteral("anexo27_%1.txt");

// Whether the body reaches the annex through the main window: its entry or its
// import item is enabled for the body and the open bimester (the state
// government has no item of the partnerships, Annex 39). An annex with neither
// item is filled through another's (Annex 02 through Annex 01's import).
bool AoAlcance(int anexo);

// "&Gravar Informações" of the generation window over the open period, with the
// folder `destino` chosen: the rows the problems window showed (none when it
// stayed shut), and whether the file reached the folder.
struct Geracao
{
    QStringList problemas;
    bool arquivo = false;
};
Geracao GeraPelaJanela(const QString& destino);

// What the accountant types once the first period is open (n = 1): the settings
// window's body and its three persons and the budget unit; and in every
// bimester the programme and project. Throws, saying which step failed.
void Cadastros(int n);

// The annexes Preenche fills, in the order in which what an annex reads is
// there before it.
const QList<int>& Ordem();
// Fills one annex in the open bimester `bim` as the accountant does, or gives
// back what a fault took from it: a statement loaded and saved with one amount
// of the bimester's size, one row of each register, the imports of Annexes 01,
// 14 and 27. Throws what the routine refuses.
void Preenche(int anexo, const QString& bim);

} // namespace AnoContabil
