#pragma once

#include "annexes/frames/RegistroAnexos.h"

// Every annex folder's checks, imports and summary lines, gathered once from the
// folders' Registro.cpp (the build lists the folders): the checks in run order,
// the imports by menu number, the summary lines by annex.
const RegistroAnexos& AnexosRegistrados();
