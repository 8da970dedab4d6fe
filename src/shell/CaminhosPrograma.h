#pragma once

#include <QString>

// Paths in the program folder the start-up chose (the run state's PastaPrograma).
// The folder belongs to the run: the start-up, the windows and the routines that
// keep the program folder's own files (the bodies list, the scripts, the settings)
// read it here; scripts/camadas.sh lists who may. Logic handed a session reads it
// there (Sessao::caminhoPrograma).

// Full path of the file `relativo` (leading separators aside) in `pasta`; the
// folder itself when it is empty.
QString CaminhoNaPasta(const QString& pasta, const QString& relativo);
// Full path of a file in the program folder.
QString CaminhoPrograma(const QString& relativo = {});
// Full path of the current body's database file.
QString CaminhoBancoOrgao();
