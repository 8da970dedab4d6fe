#pragma once

#include "shell/Periodo.h"

// The period's loads as the windows run them, on the run's session, which they
// then make the run's (FixaSessao): a failure is shown with its box.

// LePeriodoAberto, showing a failure after TextoErroPeriodos (the run's period
// then stays as it was).
void CarregaPeriodoAberto();
// LeAnexosBimestre, showing a failure after TextoErroAnexos (the run keeps what
// was read before it).
void CarregaAnexosBimestre();

namespace AnexosDoBimestre {
// MontaLista on the run's session, showing its errors in their order.
QVector<AnexoDoBimestre> Lista();
} // namespace AnexosDoBimestre
