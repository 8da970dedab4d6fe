#pragma once

#include <QString>

// Annex 21, voluntary transfers, their amendments and their executions: the
// names of its tables that the window and the check read, kept here alone.
namespace DescricaoAnexo21 {

inline const QString TabelaConvenio = QStringLiteral("tabAnexo21Movimento");
inline const QString TabelaAditivo = QStringLiteral("tabAnexo21Aditivos");
inline const QString TabelaExecucao = QStringLiteral("tabAnexo21Execucao");

} // namespace DescricaoAnexo21
