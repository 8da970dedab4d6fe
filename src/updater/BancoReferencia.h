#pragma once

#include "platform/Banco.h"

#include <QString>

// The body database of this version, built from the program folder's script
// folders as the program builds a new body (every CreateTable file, then every
// Insert file), into a file of its own. The upgrade of every body reads its
// structure and its reference rows from there, so that the updater and the
// program never disagree on what a body database holds.
//
// Throws Erro, naming the script file and line, when a script fails.
Banco CriaBancoReferencia(const QString& pastaPrograma, const QString& arquivo);
