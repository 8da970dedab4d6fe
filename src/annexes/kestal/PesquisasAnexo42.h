#pragma once

#include <QString>

// Lookups of the rows the court's other program fills. Each reads the body database
// (Estado().BancoOrgao) at the call and writes nothing.

// The movement row of a budget unit; empty when none. A database failure reaches
// the caller.
QString RetornaIdMovimentoAPI(const QString& idUnidade);
// The movement row of an institutional classification (trimmed); 0 when the text is
// no number, nothing matches or the database fails.
qint64 RetornaIdMovimentoPorClassificacao(const QString& texto);
// Yes when exactly one responsible row links the person; no otherwise and on a
// database failure.
bool ExisteResponsavelAnexo42(const QString& idPessoa);
