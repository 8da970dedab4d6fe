#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace Arquivos {

// Copies one file over the destination (no question asked); false on failure.
bool CopiaArquivo(const QString& origem, const QString& destino);
// Copies the files directly in a folder into another (created when missing).
bool CopiaPasta(const QString& origem, const QString& destino);
// Removes the files of a folder and then the folder. Refuses (false) a folder
// that is not inside `dentroDe`, so that nothing outside it is touched.
bool RemovePasta(const QString& pasta, const QString& dentroDe);
// Whether `caminho` lies inside the folder `pasta` (after resolving ".." and links).
bool DentroDe(const QString& caminho, const QString& pasta);
// Files directly in a folder, sorted by name ascending.
QStringList ArquivosDaPasta(const QString& pasta);

// Waits the given seconds while window events run, in short steps.
void Espera(double segundos);
// Replaces the wait (tests answer at once instead of sleeping); an empty
// function brings the real wait back.
void InstalaEspera(std::function<void(double segundos)> espera);

} // namespace Arquivos
