#pragma once

#include "platform/Erro.h"
#include "platform/Mensagens.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

class Banco;

// Login against the body database's users and the permission checks that
// guard the main window's choices. Nothing here shows a box: each check answers
// the box its window shows (shell/ui/Acesso.h runs them as the windows do).

// Whether a group's permission list (codes each followed by ";") grants the
// code: "P00;" grants every code; otherwise the code followed by ";" must be in
// the list, exact in case. An empty list grants nothing; a null one throws Erro
// (shown after TextoErroAcessoLiberado) and grants nothing.
inline const QString TextoErroAcessoLiberado = QStringLiteral("Erro em Acesso Liberado.");
bool PermissaoConcedida(const QString& codigo, const QVariant& permissoes);

// Whether the user's group grants the permission code ("P01".."P06"). The group's
// list is read from the database at every call. A refusal answers the "Acesso
// Negado" box; with no user, no group row or a group that does not exist the
// answer is no without a message. A failed read answers the error and its
// context alone; a null list the error after TextoErroAcessoLiberado, shown
// before the refusal. The caller opens its window on yes.
struct ResultadoPermissao
{
    bool liberado = false;
    std::optional<Caixa> aviso;
    std::optional<Erro> erro;
    QString contextoErro;
};
ResultadoPermissao AvaliaPermissao(const Banco& banco, const QString& usuario,
                                   const QString& codigo);

// Outcome of the name and password check of the login window.
enum class ResultadoLogin {
    Aceito,         // UsuarioAtual is set
    SemUsuario,     // focus the user name
    SemSenha,       // focus the password
    NaoReconhecido, // focus the user name; the window stays open
    Falha           // an error
};
struct RespostaLogin
{
    ResultadoLogin resultado = ResultadoLogin::Falha;
    std::optional<Caixa> aviso; // the refusal or the error
};

// Steps 1 to 6 of the login: checks the typed name and password against
// tabUsuarios of the body database and, when they match, makes the name (in
// upper case) the run's current user. Answers every refusal and error.
RespostaLogin AvaliaLogin(const Banco& banco, const QString& usuario, const QString& senha);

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
// The hooks installed (ConcluiLogin of shell/ui/Acesso.h runs them).
GanchosLogin GanchosLoginAtuais();

// Whether the body's settings row lacks the transparency-portal settings: the
// row exists and its link is an empty text, or both columns are null. No row:
// no. Throws ErroBanco on a database error.
bool FaltaConfiguracaoPortal(const Banco& banco, const QString& codigoOrgao);

// The developer password, a setting of vadu.ini ("Desenvolvedor/Senha"); empty
// when not set.
QString SenhaDesenvolvedor();
// The automatic login of developer mode is on only in developer mode with a
// developer password set.
bool LoginDesenvolvedorAtivo(bool modoDesenvolvedor);
