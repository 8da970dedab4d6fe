#pragma once

// Installs QDesktopServices as the opener of documents, pages and help
// (see platform/Desktop.h). The start-up calls it once.
void InstalaAbridorQt();

namespace Desktop {
// AbreArquivo, showing the notice TextoSemPrograma when nothing could open the file.
bool AbreArquivoOuAvisa(const QString& caminho);
} // namespace Desktop
