#pragma once

#include "platform/Banco.h"

#include <QString>
#include <QStringList>
#include <array>

// The run's import mark while the set-up wizard imports bodies (EstadoExecucao::ModoImportacao).
inline const QString ModoImportacaoOrgaos = QStringLiteral("importacao");

// The state of the run: the current body, its databases, the open period, the
// logged-in user and the annexes due. Read and written only by the start-up, the
// login, the window edge (shell/Sessao.h) and the windows where the run takes
// another body (scripts/camadas.sh lists them); the logic is handed a Sessao.
struct EstadoExecucao
{
    QString PastaPrograma; // the program folder (absolute, no trailing separator)
    bool ModoDesenvolvedor = false;
    QString NomeBanco;
    Banco BancoData;
    Banco BancoOrgao;
    QString CodigoOrgao;
    QString PastaDados;   // as stored in OrgaosCad (not trimmed)
    QString CaminhoDados; // "/" + trimmed folder + "/": relative to the program folder
    QString DescricaoOrgao;
    QString BimReferenciaAtual;
    QString BimestreAtual;
    QString UsuarioAtual;
    std::array<int, 45> AnexosHabilitados{};
    QString PeriodicidadeRGF;
    bool ErroAPI = false;
    QStringList FalhasAPI; // one line a failed service of the court's API: its name, why
    bool SemOrgaos = false;
    QString ArquivoAjuda;
    QString CodigoChamada;
    QString ModoImportacao;       // ModoImportacaoOrgaos while the set-up wizard imports bodies
    bool NovoOrgaoCriado = false; // a body was set up in this run (last year's data follow it)
};

EstadoExecucao& Estado();
// Back to the values of a program that has just started (tests use it).
void ReiniciaEstado();
