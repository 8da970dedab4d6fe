#pragma once

#include <QString>

class Banco;

// Lookups of the rows the court's other program fills, on the body database they
// are handed; none writes.
namespace Anexo42 {

// The movement row of a budget unit; empty when none. A database failure reaches
// the caller.
QString RetornaIdMovimentoAPI(const Banco& banco, const QString& idUnidade);
// The movement row of an institutional classification (trimmed); 0 when the text is
// no number, nothing matches or the database fails.
qint64 RetornaIdMovimentoPorClassificacao(const Banco& banco, const QString& texto);
// Yes when exactly one responsible row links the person; no otherwise and on a
// database failure.
bool ExisteResponsavel(const Banco& banco, const QString& idPessoa);

} // namespace Anexo42
