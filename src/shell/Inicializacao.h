#pragma once

#include <QString>
#include <functional>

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
    std::function<void()> assistente;   // no body set up: the set-up wizard
    std::function<void()> listaOrgaos;  // two or more: the bodies list window
};

// Opens data.mdb, gets the body chosen and opens its database. Answers false
// after an error (already shown); ends the program when no body was chosen.
bool AbreBancos(const EscolhaOrgao& escolha);
// Opens the chosen body's database as BancoOrgao. Throws on failure.
void AbreBancoOrgao();
// Whether the body's settings ask for a backup at exit.
bool VerificaBackupAtivo();

// The body parameter of the web synchronisations.
QString ParametroOrgaoWeb(const QString& pastaDados);
// Step of the start-up that refreshes the court's web data (when it answers).
void AtualizaDadosWeb();

} // namespace Inicializacao
