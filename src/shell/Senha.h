#pragma once

#include "platform/Mensagens.h"

#include <QString>
#include <optional>

class Banco;

// Passwords are kept only as salted PBKDF2-SHA256 digests, in one text:
// "pbkdf2$<iterations>$<salt in hex>$<digest in hex>". The salt is new for every
// digest, so two users with the same password get different texts; a typed
// password is compared with ConfereSenha, which reads the salt back. The clear
// password is never stored, logged or shown.

// The digest under which a password is stored (taken exactly as typed, case kept).
// The empty password gives the empty text, which no password matches.
QString CodificaSenha(const QString& senha);

// Whether the typed password is the one whose digest is stored. A stored text
// that is not a digest of ours (empty, clear text, damaged) matches nothing.
bool ConfereSenha(const QString& senha, const QString& armazenada);

// Outcome of the checks of the password change window.
enum class ResultadoTrocaSenha {
    Aceita,
    SenhaAtualErrada,     // focus the old password
    ConfirmacaoDiferente, // focus the new password
    SenhaCurta,           // focus the new password
    Falha                 // database error
};
struct RespostaTrocaSenha
{
    ResultadoTrocaSenha resultado = ResultadoTrocaSenha::Falha;
    std::optional<Caixa> aviso; // the refusal or the error
};

// The least length of a new password.
inline constexpr int TamanhoMinimoSenha = 4;

// Checks a password change for the stored user of the code, in order: the current
// password, the confirmation, the length. Answers the refusal or the error (the
// window shows it: ConfereTrocaSenha of shell/ui/Acesso.h); writes nothing (the
// users window stores the new password).
RespostaTrocaSenha AvaliaTrocaSenha(const Banco& banco, const QString& codigoUsuario,
                                    const QString& senhaAtual, const QString& senhaNova,
                                    const QString& confirmacao);
