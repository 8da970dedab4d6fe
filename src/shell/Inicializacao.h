#pragma once

#include <QString>
#include <functional>

class Banco;
struct Sessao;

// The start-up's own routines: the date-format test, developer mode, the
// opening of the two databases and the backup flag.
namespace Inicializacao {

// Today's date in the short date form of the program's locale.
QString DataCurtaHoje();
// The date-format test on a rendered date: false when characters 1-2 read
// above 31, characters 4-5 above 12, or the trimmed text is shorter than 10.
bool FormatoDataValido(const QString& dataRenderizada);
QString MensagemFormatoData(const QString& dataRenderizada);

// Reads the developer file in pieces of 32 characters; switches developer
// mode on when the last piece is the developer code (a setting). Throws Erro
// when the file's length is not a whole number of pieces or it cannot be read.
bool VerificaModoDesenvolvedor(const QString& caminho);

// Windows that AbreBancos shows to have a body chosen.
struct EscolhaOrgao
{
    std::function<void()> assistente;  // no body set up: the set-up wizard
    std::function<void()> listaOrgaos; // two or more: the bodies list window
};

// Opens data.mdb, gets the body chosen and opens its database. Answers false
// after an error (already shown); ends the program when no body was chosen.
// What a body's set-up cut off is removed before the list is read
// (MontagemOrgao). The chosen data folder must pass the body folder rule
// (PastaOrgao), and what a replacement of the body database cut off is settled
// before it opens. A chosen body whose database is missing, empty, or without
// its settings row or any period is not opened: a message names it and says
// what to do, offers the set-up wizard (`assistente`), and the program ends.
bool AbreBancos(const EscolhaOrgao& escolha);
// Opens the chosen body's database as BancoOrgao. Throws on failure, also when
// the file is missing: only the creation of a body makes a new database.
void AbreBancoOrgao();

// The previous body database that a replacement keeps apart, in the data folder.
inline const QString NomeBancoAnterior = QStringLiteral("VaduOri.mdb");
QString CaminhoBancoAnterior();
// Replaces the body database by the closed database file `novo` (in the data
// folder). The new file must pass the integrity check, with no journal left
// beside it, and is written to the disk, before anything is touched (else
// Erro, the live database as it was). A copy of the previous one is kept apart first; the new file
// then takes the live name in one rename over it, so that a kill at any moment leaves a whole
// database there. `confere` runs on the new one once it is open; when opening or `confere` fails,
// the previous one is put back and open again, and the error goes on. The copy apart goes once all
// went well.
void TrocaBancoOrgao(const QString& novo, const std::function<void(const Banco&)>& confere);
// The program folder's folder of work files ("Temporarios").
QString PastaTemporarios();
// Removes what a restore cut off left: the work files of every restore no
// longer running, in the work-file folder and the body's data folder `pastaDados`,
// with their journals (and those of the names an earlier version used beside
// the body). Those of a running restore stay. Never fails: a file that cannot
// go now goes at the next call.
void RemoveRestauracoesInterrompidas(const QString& pastaDados);
// Settles what a replacement cut off left: with both there, the live one is
// kept when it opens (the copy apart goes); when the live one is missing or
// does not open, asks whether to put the copy back (a spoiled live file is
// kept aside as ".danificado").
void ConcluiTrocaInterrompida();
// Whether the body's settings ask for a backup at exit. BackupAtivo throws on a
// database error; the caller shows it after TextoErroBackup and takes no.
inline const QString TextoErroBackup = QStringLiteral("Erro Ativando Opção de Backup.");
bool BackupAtivo(const Banco& banco);

// The body parameter of the web synchronisations.
QString ParametroOrgaoWeb(const QString& pastaDados);
// Step of the start-up that refreshes the court's web data (when it answers), over
// the session the start-up opened; the period it reads again becomes the run's.
void AtualizaDadosWeb(Sessao sessao);

} // namespace Inicializacao
