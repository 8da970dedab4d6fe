#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

class Banco;
struct Sessao;

// Backup and restore of the current body's database, and the exit flag that
// offers a backup when the program closes. The live database is copied with
// VACUUM INTO (never its open file) and packed as one gzip stream; a restore
// checks the whole file before the live database is touched.
namespace Backup {

inline const QString NomeArquivoBackup = QStringLiteral("BackupVadu.lrf");

// Whether the chosen path ends in the backup file name (letter case respected).
bool NomeBackupValido(const QString& caminho);
// The folder a typed location names (a folder, or a backup file's folder); empty
// when it names none that exists.
QString PastaDoLocal(const QString& local);

using Status = std::function<void(const QString&)>;

// Packs a compacted copy of the body database `banco` into `destino`. The packed
// file is written under a temporary name beside it, read back and checked
// against the copy it was packed from, and only then takes its name, in one
// rename over an earlier backup; sets the exit flag on. Throws Erro; after a failure or a kill
// nothing is left at `destino` but what was there before or the whole new backup.
void FazBackup(const Banco& banco, const QString& destino, const Status& status = {});

// What a restore answered.
struct Restauracao
{
    bool restaurado = false;
    QString motivo; // the refusal text, empty when restored or not confirmed
};

// What the backup holds, shown before anything is replaced.
struct DadosBackup
{
    QString orgao;     // the body's code
    QString nomeOrgao; // its description in the backup
    QString ano;       // the year of its latest period
    QDateTime data;    // when the backup file was written
};

// The checks of a backup file unpacked into `banco` (a closed file, only read):
// empty when it is a sound SQLite database with the settings, periods and
// bodies tables of a body database, of this year and of this body, else the
// refusal text (`codigoOrgao`: the current body). Its schema is not looked at
// further: the restore never takes it (Reconstrucao). Fills `dados` when given.
QString VerificaBancoRestaurado(const QString& banco, const QString& codigoOrgao,
                                DadosBackup* dados = nullptr);

// The question asked before the live database is replaced; true goes on.
using Confirmacao = std::function<bool(const DadosBackup&)>;
QString TextoConfirmacao(const DadosBackup& dados);

// Restores the session's body database from a backup file (the swap makes the
// new database the run's own, Inicializacao::TrocaBancoOrgao). The file is unpacked into a
// temporary database of the data folder (no more than the disk and a sane
// bound take) and checked; a new body database of this version is built beside
// it with the backup's rows and upgraded (Reconstrucao::Reconstroi); then
// `confirma` is asked, before anything is replaced; the swap is one rename of
// the new database over the live file, the previous database kept apart until
// the new one is open (Inicializacao::TrocaBancoOrgao). A refused or
// unconfirmed file leaves the live database as it was, byte for byte. Throws
// Erro when this version's scripts cannot be run, or when the swap itself
// fails, after putting the previous database back.
Restauracao Restaura(const Sessao& sessao, const QString& arquivo, const Status& status = {},
                     const Confirmacao& confirma = {});

// The exit flag of the settings row.
void AlteraBackupAtivo(const Banco& banco, bool ativo);

// Refusal texts.
QString TextoAnoAnterior();
QString TextoRecusa(const QString& motivo);

} // namespace Backup
