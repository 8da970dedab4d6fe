#pragma once

#include <QString>
#include <QUrl>
#include <functional>

// Documents, pages and help open with the desktop's own handler. The logic layer
// only asks; the windows layer installs the real opener at start (InstalaAbridorQt
// in platform/ui/DesktopQt.h), and tests install one that records what was asked,
// so that nothing really opens while they run.
namespace Desktop {

// Opens the address; false when nothing could open it.
using Abridor = std::function<bool(const QUrl&)>;

// Installs the opener; answers the previous one. An empty one leaves none: every
// request then answers false.
Abridor InstalaAbridor(Abridor abridor);

bool Abre(const QUrl& endereco);
// A local file by its path.
bool AbreArquivo(const QString& caminho);
// What the user is told when nothing could open the file, with its path (a log
// or page offered by a question must not just stay shut); the window shows it
// with the exclamation icon.
QString TextoSemPrograma(const QString& caminho);
// AbreArquivoOuAvisa (platform/ui/DesktopQt.h) shows it.

} // namespace Desktop
