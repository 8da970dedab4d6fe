#pragma once

#include "platform/Mensagens.h"

#include <QString>
#include <QUrl>
#include <exception>
#include <functional>

struct Sessao;

// Versions of the program: the stamp of the program version kept in every body
// database (and the start of the updater after a change), and the check of the
// version the court publishes on its download area against the installed one.
//
// The start-up and the main window call these through Rotinas() (shell/Rotinas.h),
// handing them the run's values and the program's boxes.

// How the version routines speak: the caller's boxes, each shown as given (a
// question's answer goes back), and the error box of a context. None: quiet,
// and a question is answered No.
struct AvisosVersao
{
    std::function<Resposta(const QString& texto, Botoes, Icone, const QString& titulo)> caixa;
    std::function<void(const QString& contexto, const std::exception& erro)> erro;
};
// The message boxes of the program: AvisosVersaoCaixas (provisioning/ui).

// ---- Database version stamp and updater start ----

// Compares the open body's stamp (tabChave.RevisaoAtual) with VersaoPrograma().
// No settings row: writes one and goes on. Empty stamp: stamps the open body and
// starts the updater. Another stamp: stamps every body of OrgaosCad and starts the
// updater. The updater is looked for before anything is stamped, and the stamps
// written are put back when it cannot be started or a body cannot be stamped, so
// that the next start tries again. Ends the program when the updater started.
// Does nothing in developer mode. The session's body; `nomeBanco` names the
// database file of every listed body's folder (empty: NomeBancoPadrao).
void VerificaVersaoOrgao(const Sessao& sessao, const QString& nomeBanco,
                         const AvisosVersao& avisos);

// Starts the updater of the program folder (no arguments, not waited for), waits
// five seconds with window events running and ends the program. When the updater
// is missing it says so and returns, so that the program goes on.
void IniciaAtualizacao(const AvisosVersao& avisos);

// The updater's file in the program folder.
QString CaminhoAtualizador();
// The notice for a missing updater: the databases were not upgraded.
QString MensagemAtualizadorAusente();

// ---- Published version and installer ----

// Reads the installed version (on Windows "Version" under HKEY_LOCAL_MACHINE,
// "SOFTWARE\Orbemar\VADU 2016"; elsewhere "Instalacao/Versao" of vadu.ini) and,
// when there is one, runs VerificaVersaoWeb with it. Quiet on every failure.
// Does nothing in developer mode.
void ConfereVersaoInstalada(bool modoDesenvolvedor, const AvisosVersao& avisos);
// The installed version text, or the empty text when none is recorded.
QString VersaoInstalada();

// First look at the published version; on a newer one, or on any failure, the
// offer (which looks once more).
void VerificaVersaoWeb(const QString& instalada, const AvisosVersao& avisos);

// Fetches the published version again and, when it is newer, asks whether to
// download it; Yes opens the installer's address in the browser and ends the
// program. Quiet on every failure.
void OfereceNovaVersao(const QString& instalada, const AvisosVersao& avisos);

// True when the published version is newer than the installed one. Identical
// texts are false at once; a text that is not three 16-bit whole numbers joined
// by points throws Erro.
bool VersaoMaisNova(const QString& instalada, const QString& publicada);

// The published version file and the installer on the download area (setting
// "Tribunal/AreaDownload" of vadu.ini); an empty address when it is not set.
QUrl EnderecoVersaoPublicada();
QUrl EnderecoInstalador(const QString& versaoPublicada);
// One GET of the version file; the answer's body, trimmed, whatever its status.
// Throws ErroWeb when the request fails or the download area is not set.
QString BuscaVersaoPublicada();

// The bodies-list version: LeVersaoArquivoXML on OrgaosVADU.xml of the program
// folder (the start-up uses only its box for a missing or unreadable file).
// Does nothing in developer mode.
void ConfereVersaoXML(bool modoDesenvolvedor, const AvisosVersao& avisos);
// The text of the first child of the root named VERSAO (in any case), or the empty
// text with the reason when the file cannot be read or parsed.
struct LeituraVersaoXML
{
    QString versao;
    QString falha;
};
LeituraVersaoXML LeVersaoDoArquivoXML(const QString& arquivo);
// The same, the reason of a failure shown in a box (Ok, the program's title).
QString LeVersaoArquivoXML(const QString& arquivo, const AvisosVersao& avisos);
