#pragma once

#include "shell/MontagemOrgao.h"

#include <QString>
#include <exception>
#include <functional>

struct ResultadoAdministrador; // shell/Usuarios.h

class Banco;

// Creation of a body database from the script folders of the program folder,
// and the recreation of missing tables from them.

// Where the progress of a creation is shown (the bodies window, or the third
// page of the set-up wizard while it imports bodies).
class ProgressoCriacao
{
public:
    virtual ~ProgressoCriacao() = default;
    virtual void mostraQuadro() = 0;               // Frame1 shown
    virtual void status(const QString& texto) = 0; // lblStatus
    virtual void parcial(int feito) = 0;           // lblParcial
    virtual void total(int total) = 0;             // lblTotal
    virtual void barra(int valor) = 0;             // ProgressBar1
};

// Registers the progress targets; null unregisters.
void DefineProgressoOrgaos(ProgressoCriacao* p);
void DefineProgressoAssistente(ProgressoCriacao* p);

// What a creation does once the database is complete: start the updater and
// refresh the published bodies list. The bodies-list refresh is installed by
// the window that owns it; without one, the creation says that it could not run.
using AtualizacaoListaOrgaos = std::function<void(const QString& origem)>;
void DefineAtualizacaoListaOrgaos(AtualizacaoListaOrgaos f);

namespace Orgaos {

// How a creation speaks: the error box of a context (a failed script, a check
// that finds one unlogged), the system's notice, and the warning titled with the
// year's program name. None: quiet.
struct AvisosCriacao
{
    std::function<void(const QString& contexto, const std::exception& erro)> erro;
    std::function<void(const QString& texto)> mensagem;
    std::function<void(const QString& texto)> alerta;
    // The first administrator's reason or error, when the creation made no user.
    std::function<void(const ResultadoAdministrador& r)> administrador;
    // The set-up wizard is importing bodies: its page shows the progress (else
    // the bodies window does), and the body's folder is not made the run's.
    bool importacao = false;
    // Told the body's data folder once its database is built, outside an import:
    // the caller makes it the run's.
    std::function<void(const QString& pastaDados)> pastaPronta;
};
// The message boxes of the program: AvisosCriacaoCaixas (provisioning/ui).

inline const QString TipoDDL = QStringLiteral("DDL");
// The table of the scripts run, which the creation makes before the scripts.
inline const QString DDLAuxiliarBanco = QStringLiteral(
    "CREATE TABLE [AuxiliarBanco]([id] INTEGER PRIMARY KEY AUTOINCREMENT NOT NULL, [versao] "
    "varchar(10) NULL, [tipoSQL] varchar(3) NULL,  [numero] varchar(5) NULL )");
inline const QString TipoDML = QStringLiteral("DML");

// Builds the body database of the data folder (relative to the program folder):
// every CreateTable script, then every Insert script, then the check. On a failed
// check the body is removed and the program ends (does not return). Then starts
// the updater, waits five seconds and refreshes the bodies list.
// The body is listed in `bancoData` (the run's bodies list), which the failure
// path takes it off.
bool CriaBancoOrgao(const Banco& bancoData, const QString& pastaDados, const AvisosCriacao& avisos);

// Steps of the creation up to the check (no updater, no wait, no refresh).
// On a failed check takes the failure path (removes the body and ends the program).
bool EstruturaBancoOrgao(const Banco& bancoData, const QString& pastaDados,
                         const AvisosCriacao& avisos);
// The same in the folder `pasta` (relative to the program folder) where the body
// of the data folder `pastaDados` is being built: shown under that name, and on
// a failed check nothing is taken off the bodies list (the body is not on it).
bool EstruturaBancoOrgao(const QString& pasta, const QString& pastaDados,
                         const AvisosCriacao& avisos);

// A failed script is told to `avisos` and the folder goes on.
void ExecutaScriptsSQL(const QString& pasta, const QString& tipo, const AvisosCriacao& avisos);
bool VerificaScriptsSQL(const QString& pasta, const QString& tipo, const AvisosCriacao& avisos);
int ContarArquivosTipo(const QString& pasta, const QString& terminacao);
int ContarLinhasArquivo(const QString& arquivo);
void Aguarda(double segundos);
// Creates in `banco` the tables of the folder's scripts whose names hold `filtro`
// and that it lacks.
void CriaTabelasFaltantes(const Banco& banco, const QString& pasta, const QString& filtro,
                          const AvisosCriacao& avisos);

// Reads a script file as the program does: lines split at CR, CRLF or LF,
// decoded as UTF-8 when the bytes are valid UTF-8, else as Windows-1252.
// Throws Erro when the file cannot be read or holds not even one line.
QStringList LeLinhasScript(const QString& arquivo);
QString RemoveMarcaBOM(QString linha);
// The statement of a CreateTable file: its lines joined with nothing between
// them, the byte-order mark removed from the first one only.
QString JuntaLinhasDDL(const QStringList& linhas);
// The saved-query name of a script file, or the empty text when it is a table file.
QString NomeVisao(const QString& nomeArquivo);

// Starts the updater of the program folder, detached; throws Erro when it is missing.
void IniciaAtualizador();

// What follows a database built for a body once the body is listed: the updater
// started (or the user told that it is missing), a five-second wait, and the
// published bodies list refreshed into every listed body.
void ConcluiCriacao(const AvisosCriacao& avisos);

// A body set up whole or not at all (the bodies window's OK, the wizard's
// migration). It is built in a folder of its own beside the data folders
// (MontagemOrgao::PastaMontagem): the template files, the database from the
// scripts, then `completa`; the folder is then renamed into place and the body
// listed in OrgaosCad as the last step, and only then ConcluiCriacao runs. A
// kill before the end leaves the list and the data folder as they were; the
// next start removes what the step left (MontagemOrgao::ConcluiMontagensInterrompidas).
struct NovoOrgao
{
    QString codigo;     // Codigo_Lrf
    QString pastaDados; // Pasta_Dados, as listed
    // Builds the body database from the scripts in the folder given (relative to
    // the program folder), which already holds the template files. Empty: the
    // program's own creation (EstruturaBancoOrgao's).
    std::function<bool(const QString& pasta)> criaBanco;
    // Writes into the body database at the path what the body lacks beyond the
    // scripts (its settings row, persons, first period) and what the step brings
    // (last year's data). False when it failed and said so; other failures throw.
    std::function<bool(const QString& banco)> completa;
    // What follows once a body built anew is listed. Empty: ConcluiCriacao.
    std::function<void()> conclui;
};
enum class ResultadoMontagem {
    Falhou,     // `completa` answered false: nothing changed
    Montado,    // built anew (in place of a folder that held no body, if one was there)
    Completado, // the folder held a body's database: completed there, then listed
};
// The folder already there decides: none, an empty one, or one whose database
// is missing or holds no table is built anew; one whose database has the tables
// is completed where it is (`completa` writes only what is missing); one whose
// database does not open or lacks the settings tables is refused with an Erro
// that says what to do. `encontrada`: what the folder held. The body is listed
// in `bancoData`, the program folder's bodies list.
ResultadoMontagem MontaOrgao(const Banco& bancoData, const NovoOrgao& novo,
                             const AvisosCriacao& avisos,
                             MontagemOrgao::Situacao* encontrada = nullptr);

// The settings row and the first period (the year's first bimester, open since
// today) that a body created from the published list starts with, each written
// when the database has none, in one transaction.
void ConfiguracaoInicial(const Banco& banco, const QString& codigo);

} // namespace Orgaos

namespace Orgaos {
// Runs a file of one statement a line (blank lines skipped) on a database, in
// one transaction; throws on the first failure. Builds the bodies list.
void ExecutaArquivoLinhas(const Banco& banco, const QString& arquivo);
} // namespace Orgaos
