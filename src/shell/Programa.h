#pragma once

#include <QString>

// What the program is: its files' names, its exercise and its version. Fixed for a
// build, so any layer reads them; the run state of a body is elsewhere (Estado.h).

// The body database's file name: one spelling, used everywhere.
inline const QString NomeBancoPadrao = QStringLiteral("Vadu.mdb");
// The bodies list in the program folder.
inline const QString NomeBancoData = QStringLiteral("data.mdb");
// The exercise year of this build, and the one before it.
inline constexpr int AnoExercicio = 2016;
inline constexpr int AnoAnterior = AnoExercicio - 1;
inline const QString TituloVadu = QStringLiteral("VADU Coleta 2016");
// The program's own version: major, minor, revision.
inline constexpr int VersaoMaior = 1;
inline constexpr int VersaoMenor = 52;
inline constexpr int VersaoRevisao = 0;
// "1.52.0": the stamp kept in the body database.
QString VersaoPrograma();
