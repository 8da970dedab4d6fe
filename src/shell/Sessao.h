#pragma once

#include "platform/Banco.h"
#include "platform/Bimestre.h"

#include <QString>
#include <array>

// What the logic works on: the body's database, the body, the open period and
// the user. A window builds it at its edge (SessaoAtual) and hands it down;
// the logic never reads the run state itself. A test makes one of its own.
struct Sessao
{
    Banco banco;     // the body's database
    Banco bancoData; // the bodies list of the program folder (data.mdb)
    QString codigoOrgao;
    QString descricaoOrgao;
    QString pastaDados;   // the body's folder as stored in OrgaosCad (not trimmed)
    QString caminhoDados; // "/" + trimmed folder + "/": relative to the program folder
    Bimestre periodo;     // the open period
    QString usuario;
    std::array<int, 45> anexosHabilitados{}; // 1 where the annex is due in the period
    QString periodicidadeRGF;
    bool modoDesenvolvedor = false;
    // The program folder the run chose: it belongs to the run, so making a session
    // the run's (FixaSessao) leaves the run's own.
    QString pastaPrograma;

    // "201603", the period's stored key; empty while no period is open.
    QString chavePeriodo() const { return periodo.chave(); }
    // A municipal body ("P" codes) as against a state one.
    bool municipal() const { return codigoOrgao.startsWith(QLatin1Char('P')); }
    // Full path of a file in the program folder.
    QString caminhoPrograma(const QString& relativo = {}) const;
    bool anexoDevido(int numero) const
    {
        return numero >= 0 && numero < int(anexosHabilitados.size()) &&
               anexosHabilitados[size_t(numero)] == 1;
    }
};

// The session of the run state as it stands: the one place a window, the
// start-up or the login turns the run state into what the logic is handed.
Sessao SessaoAtual();
// The other way: makes a session the run's, for the windows that open next (the
// login, the period change, a body's set-up; a test that drives windows).
void FixaSessao(const Sessao& sessao);
// The help's first page that the start-up found (empty before), for a window's
// request for help.
QString ArquivoAjudaAtual();
