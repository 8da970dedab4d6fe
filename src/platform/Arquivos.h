#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QLockFile;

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
// Writes what the system holds of the file to the disk (fsync), a step for the
// observer too. False on failure.
bool Sincroniza(const QString& caminho);
// Copies the files directly in a folder into another (created when missing).
bool CopiaPasta(const QString& origem, const QString& destino);
// Removes the files of a folder and then the folder. Refuses (false) a folder
// that is not inside `dentroDe`, so that nothing outside it is touched.
bool RemovePasta(const QString& pasta, const QString& dentroDe);
// Whether `caminho` lies inside the folder `pasta` (after resolving ".." and links).
bool DentroDe(const QString& caminho, const QString& pasta);
// Files directly in a folder, sorted by name ascending.
QStringList ArquivosDaPasta(const QString& pasta);

// The work files of one run of a long task (a restore): each name carries the
// run's own mark, and a lock in the temporary folder says while the run goes
// on, so that what a killed run left is told from what a running one writes.
// The files go, with what SQLite keeps beside them, when the run ends, or at
// the next RemoveTrabalhosInterrompidos after a kill.
class Trabalho
{
public:
    // Takes the run's lock in `temporarios` (made when missing). Throws Erro when it cannot.
    explicit Trabalho(const QString& temporarios);
    // Removes every file of the run in the folders it named, then frees the lock.
    ~Trabalho();
    Trabalho(const Trabalho&) = delete;
    Trabalho& operator=(const Trabalho&) = delete;

    // The run's file `base` in `pasta` ("base.<mark>.tmp"); the folder is
    // searched for the run's files at its end.
    QString arquivo(const QString& pasta, const QString& base);
    const QString& marca() const { return m_marca; }

private:
    QString m_temporarios;
    QString m_marca;
    QStringList m_pastas;
    std::unique_ptr<QLockFile> m_trava;
};
// Removes from `pastas` (and from `temporarios`) the files of every run whose
// lock in `temporarios` no running process holds, journals and partial copies
// included; those of a running run stay. Answers how many files went.
int RemoveTrabalhosInterrompidos(const QString& temporarios, const QStringList& pastas);

// Waits the given seconds while window events run, in short steps.
void Espera(double segundos);
// Replaces the wait (tests answer at once instead of sleeping); an empty
// function brings the real wait back.
void InstalaEspera(std::function<void(double segundos)> espera);

} // namespace Arquivos
