#pragma once

#include <QString>

// Annex 25, advances of funds and their accountings: the names of its tables and
// columns that the window, the check and the import read, kept here alone.
namespace DescricaoAnexo25 {

inline const QString TabelaConcessao = QStringLiteral("tabAnexo25Movimento");
inline const QString TabelaPrestacao = QStringLiteral("tabAnexo25PrestacaoContas");
inline const QString TabelaBaseLegal = QStringLiteral("tabAnexo25BaseLegal");

} // namespace DescricaoAnexo25
