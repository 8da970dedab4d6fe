#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace Arquivos {

// Renames a file over the destination in one step: when the destination
// exists it is replaced atomically, so that a kill at any moment leaves either
// the old file or the new one under that name, never neither. False on failure
// (both files then stay as they were).
bool Renomeia(const QString& de, const QString& para);
// Removes a file; true when it is gone, also when it was never there.
bool Remove(const QString& caminho);
// Every Renomeia, Remove and CopiaArquivo calls the observer first with what
// it is about to do; when it answers false the step fails as a refused rename,
// delete or copy would. Tests install one that stops the process at a chosen step, as a kill
// would, or fails it; an empty function removes it. Answers the previous observer.
using ObservadorPassos = std::function<bool(const QString& passo)>;
ObservadorPassos InstalaObservadorPassos(ObservadorPassos observador);
// Copies one file over the destination (no question asked): into a file of its
// own beside the destination (CopiaParcial), then renamed over it by Renomeia,
// so that a kill at any moment leaves the old file or the whole new one under
// the destination's name. Each copy is a step for the observer too. False on
// failure (the destination then stays as it was).
bool CopiaArquivo(const QString& origem, const QString& destino);
// The name a copy to `destino` is written under before its rename.
QString CopiaParcial(const QString& destino);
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
