#pragma once

#include <QString>
#include <functional>

// Backup and restore of the current body's database, and the exit flag that
// offers a backup when the program closes. The live database is copied with
// VACUUM INTO (never its open file) and packed as one gzip stream; a restore
// checks the whole file before the live database is touched.
namespace Backup {

inline const QString NomeArquivoBackup = QStringLiteral("BackupVadu.lrf");

// Whether the chosen path ends in the backup file name (letter case respected).
bool NomeBackupValido(const QString& caminho);

using Status = std::function<void(const QString&)>;

// Packs a compacted copy of the open body database into `destino`. The packed
// file is written under a temporary name beside it, read back and checked, and
// only then takes its name; sets the exit flag on. Throws Erro; after a failure
// nothing is left at `destino` but what was there before.
void FazBackup(const QString& destino, const Status& status = {});

// What a restore answered.
struct Restauracao
{
    bool restaurado = false;
    QString motivo; // the refusal text, empty when restored
};

// The checks of a backup file unpacked into `banco` (a closed file): empty when
// it is a sound body database of this program, of this year and of this body,
// else the refusal text.
QString VerificaBancoRestaurado(const QString& banco);

// Restores the body database from a backup file. The file is unpacked into a
// temporary database of the data folder and checked before anything is
// replaced; the previous database is kept until the new one is in place and
// open. A refused file leaves the live database as it was. Throws Erro only
// when the swap itself fails, after putting the previous database back.
Restauracao Restaura(const QString& arquivo, const Status& status = {});

// The exit flag of the settings row.
void AlteraBackupAtivo(bool ativo);

// Refusal texts.
QString TextoAnoAnterior();
QString TextoRecusa(const QString& motivo);

} // namespace Backup
