#pragma once

#include "shell/Login.h"
#include "shell/Senha.h"

#include <QString>
#include <QVariant>

class Banco;

// The login's and the password change's checks as the windows run them: each runs
// its check (shell/Login.h, shell/Senha.h) and shows the box the check answered.

// PermissaoConcedida; a null list shows "Erro em Acesso Liberado." and grants nothing.
bool AcessoLiberado(const QString& codigo, const QVariant& permissoes);

// Whether the logged-in user's group grants the permission code ("P01".."P06"),
// read from the session's body database at every call. A refusal shows "Acesso
// Negado"; with no user, no group row or a group that does not exist the answer
// is no without a message. The caller opens its window on yes.
bool VerificaPermissao(const QString& codigo);

// Steps 1 to 6 of the login (AvaliaLogin on the session's body database); shows
// every refusal and error.
ResultadoLogin ConfereLogin(const QString& usuario, const QString& senha);

// Steps 8 to 11 of a login that succeeded: the status bar, the due annexes, the
// annex menus and, when the transparency-portal settings are missing, the
// settings window (the hooks of DefineGanchosLogin). A window whose hook is not
// installed says that it is not available yet. An error shows its description
// and stops the steps.
void ConcluiLogin();

// AvaliaTrocaSenha, showing the refusal or the error.
ResultadoTrocaSenha ConfereTrocaSenha(const Banco& banco, const QString& codigoUsuario,
                                      const QString& senhaAtual, const QString& senhaNova,
                                      const QString& confirmacao);
