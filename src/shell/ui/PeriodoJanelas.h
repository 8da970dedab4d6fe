#pragma once

#include "shell/Periodo.h"

// The period's loads as the windows run them: a failure is shown with its box.

// LePeriodoAberto, showing a failure after TextoErroPeriodos.
void CarregaPeriodoAberto();
// LeAnexosBimestre, showing a failure after TextoErroAnexos.
void CarregaAnexosBimestre();

namespace AnexosDoBimestre {
// MontaLista, showing its errors in their order.
QVector<AnexoDoBimestre> Lista();
} // namespace AnexosDoBimestre
