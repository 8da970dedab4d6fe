#pragma once

#include "annexes/frames/LinhasResumo.h"

#include <QString>
#include <QVector>

struct Sessao;

// The summary of a submission: one or more totals for every annex due in the open
// period, kept in tabResumo of the body database (the rows of the last run only).

// The rows of the open period's summary, in the order of the due annexes. Reads
// only; throws ErroBanco.
QVector<LinhaResumoEnvio> CalculaResumo(const Sessao& sessao);
// Rebuilds tabResumo with those rows in one transaction (a failure leaves the
// previous summary in place). Answers the rows. Throws ErroBanco.
QVector<LinhaResumoEnvio> GeraResumo(const Sessao& sessao);
