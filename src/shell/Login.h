#pragma once

#include <QString>
#include <QVariant>
#include <functional>

class Banco;

// Login against the body database's users and the permission checks that
// guard the main window's choices.

// Whether a group's permission list (codes each followed by ";") grants the
// code: "P00;" grants every code; otherwise the code followed by ";" must be in
// the list, exact in case. An empty list grants nothing; a null one is an error
// ("Erro em Acesso Liberado.") and grants nothing.
bool AcessoLiberado(const QString& codigo, const QVariant& permissoes);

// Whether the logged-in user's group grants the permission code ("P01".."P06").
// The group's list is read from the body database at every call. A refusal shows
// "Acesso Negado" here; with no user, no group row or a group that does not
// exist the answer is no without a message. The caller opens its window on yes.
bool VerificaPermissao(const QString& codigo);

// Outcome of the name and password check of the login window.
enum class ResultadoLogin {
    Aceito,         // UsuarioAtual is set
    SemUsuario,     // focus the user name
    SemSenha,       // focus the password
    NaoReconhecido, // focus the user name; the window stays open
    Falha           // an error, already shown
};

// Steps 1 to 6 of the login: checks the typed name and password against
// tabUsuarios of the body database and, when they match, makes the name (in
// upper case) the run's current user. Shows every refusal and error itself.
ResultadoLogin ConfereLogin(const QString& usuario, const QString& senha);

// The logoff: the run has no current user any more.
void EncerraLogin();

// What the rest of the program does after a login. The main window installs
// them; the login runs them in this order once the window has closed.
struct GanchosLogin
{
    // Writes the status bar: panel 1 (the program folder) and panel 2 ("Usuário: " + name).
    std::function<void(const QString& painel1, const QString& painel2)> EscreveStatus;
    // Shows the due-annexes window modally, unless it is already visible.
    std::function<void()> ExibeAnexosBimestre;
    // Enables the annex menus for the annexes due.
    std::function<void()> HabilitaMenuAnexos;
    // Shows the body's settings window modally.
    std::function<void()> ExibeConfSistema;
};
// Installs the hooks (replacing all four); answers the previous ones.
GanchosLogin DefineGanchosLogin(GanchosLogin ganchos);

// Steps 8 to 11 of a login that succeeded: the status bar, the due annexes, the
// annex menus and, when the transparency-portal settings are missing, the
// settings window. A window whose hook is not installed says that it is not
// available yet. An error shows its description and stops the steps.
void ConcluiLogin();

// Whether the body's settings row lacks the transparency-portal settings: the
// row exists and its link is an empty text, or both columns are null. No row:
// no. Throws ErroBanco on a database error.
bool FaltaConfiguracaoPortal(const Banco& banco, const QString& codigoOrgao);

// The developer password, a setting of vadu.ini ("Desenvolvedor/Senha"); empty
// when not set.
QString SenhaDesenvolvedor();
// The automatic login of developer mode is on only in developer mode with a
// developer password set.
bool LoginDesenvolvedorAtivo();
