#pragma once

#include "shell/Ajuda.h"

// The help's and the documents' requests as the windows make them: each shows
// the boxes of a request that opened nothing.

// Shows those boxes.
void MostraAvisoAjuda(const AvisoAjuda& aviso);
// Opens the page of the context; without one, the help's first page (as ExibeAjuda).
void ExibeAjudaContexto(int contexto);
// Opens the help's first page; a missing help, or none to open it, is told in a box.
void ExibeAjuda();

// Opens a document (the manual, the Annex 28 instructions) with the desktop's
// handler. A missing file says so plainly, no handler for it shows the error
// box; both answer false. The handler decides how the file opens: every caller
// asks for read-only, which the desktop cannot be told, so the flag is taken and
// not passed on.
bool AbreDocumentoWord(const QString& caminho, bool somenteLeitura = true);
bool ExibeManual();
