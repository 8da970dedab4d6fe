#pragma once

#include <QString>

// Copies a file, or the files of a folder named with a wildcard ("<folder>/*.*",
// "<folder>/*.mdb"; a backslash also separates), replacing what is there without
// asking. A file goes into the destination folder when that exists, else to the
// destination path; the files of a wildcard go into the destination folder, which
// is created when missing, and subfolders are left out. On failure the answer is
// false: what was copied before the failure stays. Shows nothing: the caller's
// window shows the box TextoFalhaCopia (title TituloFalhaCopia, critical icon),
// as CopiaArquivos of shell/ui/AuxiliaresForm.h does.
bool TentaCopiaArquivos(const QString& origem, const QString& destino);
inline const QString TextoFalhaCopia = QStringLiteral("Operação de cópia falhou.");
inline const QString TituloFalhaCopia = QStringLiteral("Erro");
