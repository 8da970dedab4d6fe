#pragma once

#include <QString>

// The one rule for the name of a body's folder under the program folder, kept
// here so that the start-up, the bodies list, the migration and the updater
// all apply the same one.
namespace PastaOrgao {

// Why a text may not name a body's folder; empty when it may: letters and
// digits only, at least one, at most 255 bytes in UTF-8, and none of the
// program's own folders or files nor a device name of Windows (without case).
QString MotivoNomeInvalido(const QString& nome);

// The data folder of the bodies list row, trimmed, when it passes the rule and
// lies inside the program folder (links resolved); else empty, with the
// reason in `motivo`.
QString PastaDadosValida(const QString& pastaDados, QString* motivo = nullptr);

} // namespace PastaOrgao
