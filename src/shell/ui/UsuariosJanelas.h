#pragma once

#include "shell/Usuarios.h"

// The first administrator as the windows and the start-up make it.

// Shows the reason (its box) or the error box of a creation that made no user.
void MostraResultadoAdministrador(const ResultadoAdministrador& r);
// CriaAdministrador, showing those boxes.
bool SemeiaAdministrador(const Banco& banco);
