#pragma once

#include <QString>
#include <functional>
#include <optional>

class Banco;
struct Sessao;

// Routines of other subsystems that the shell calls (start-up, main window).
// Each is installed by the start-up when the code that does it is part of the
// program; a routine that is not installed is not pretended: calling it
// through Disponivel() (shell/ui/RotinasJanelas.h) shows plainly that it is not available yet.
struct RotinasExternas
{
    // Version and web services.
    std::function<void(bool modoDesenvolvedor)> LeVersaoXML;
    std::function<void(bool modoDesenvolvedor)> VerificaVersaoInstalada;
    std::function<void(const Sessao& sessao, const QString& nomeBanco)> VerificaVersao;
    std::function<void()> ExecutaAtualizador;
    // The court's services answer their failure in the user's words (empty when
    // all went well; an empty text is a failure that says no more).
    using Sincronizacao = std::function<std::optional<QString>(const Sessao&, const QString&)>;
    Sincronizacao SincronizaAnexo38; // (the session, the body parameter)
    Sincronizacao SincronizaAnexo42;
    // Of the session's open period: the caller loads it first.
    Sincronizacao SincronizaOpcionalidade;
    // Annex data services, over the body database the caller works on.
    std::function<qint64(const Banco&)> ContarPessoas;
    std::function<bool(const Banco&)> VerificaCadastroPessoas;
    // The windows' notice for a routine above that is not installed (of its description).
    std::function<void(const QString& descricao)> AvisaIndisponivel;
};

RotinasExternas& Rotinas();

// The notice for a routine that is not available yet.
QString TextoRotinaIndisponivel(const QString& descricao);
