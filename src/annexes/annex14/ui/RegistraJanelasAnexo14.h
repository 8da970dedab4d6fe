#pragma once

#include "annexes/frames/ArquivoImportacao.h"

// The Annex 14 window, its import window and the commitment lookup, by the names their callers use.
void RegistraJanelasAnexo14();

// The Annex 14 importer of the import window: on the session it is handed, the
// company-mode questions of a type 8 line asked as boxes.
ImportadorAnexo ImportadorJanelaAnexo14(const Sessao& sessao);
