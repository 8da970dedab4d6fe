#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace Arquivos {

// Copies one file over the destination (no question asked); false on failure.
bool CopiaArquivo(const QString& origem, const QString& destino);

// Renames a file over the destination in one step: when the destination
// exists it is replaced atomically, so that a kill at any moment leaves either
// the old file or the new one under that name, never neither. False on failure
// (both files then stay as they were).
bool Renomeia(const QString& de, const QString& para);
// Removes a file; true when it is gone, also when it was never there.
bool Remove(const QString& caminho);
// Every Renomeia and Remove calls the observer first with what it is about to
// do. Tests install one that stops the process at a chosen step, as a kill
// would; an empty function removes it. Answers the previous observer.
using ObservadorPassos = std::function<void(const QString& passo)>;
ObservadorPassos InstalaObservadorPassos(ObservadorPassos observador);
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
