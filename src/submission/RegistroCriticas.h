#pragma once

#include "annexes/frames/Criticas.h"

// Every check of the run in the order the run calls them: the general checks,
// the annex checks in run order (with the Annex 42 person check after Annex 14),
// the responsible persons and the removal of amendments without a period. The
// annexes' own come from their folders (annexes/registro/AnexosRegistrados.h).
const QVector<DefinicaoCritica>& RegistroCriticas();
// The entry of a check by name, or null.
const DefinicaoCritica* BuscaCritica(const QString& nome);
