#pragma once

#include <QString>

// Error logs of the import windows: one line a call, appended, stamped with the
// local date and time "[dd/mm/yyyy hh:nn]" and ended by CR LF. The file is opened
// and closed at each call, so it can be read between calls. A log that cannot be
// written (its folder missing, say) is skipped without a word.

// "[stamp] - Arquivo : <data file> - Erro : <text>"
void GravaLogErroImportacao(const QString& arquivoLog, const QString& arquivoDados,
                            const QString& texto);
// "[stamp] - <text>"
void GravaLog(const QString& arquivoLog, const QString& texto);
