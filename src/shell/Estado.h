#pragma once

#include "platform/Banco.h"

#include <QString>
#include <QStringList>
#include <array>

// The body database's file name: one spelling, used everywhere.
inline const QString NomeBancoPadrao = QStringLiteral("Vadu.mdb");
// The bodies list in the program folder.
inline const QString NomeBancoData = QStringLiteral("data.mdb");
// The exercise year of this build, and the one before it.
inline constexpr int AnoExercicio = 2016;
inline constexpr int AnoAnterior = AnoExercicio - 1;
inline const QString TituloVadu = QStringLiteral("VADU Coleta 2016");
// The program's own version: major, minor, revision.
inline constexpr int VersaoMaior = 1;
inline constexpr int VersaoMenor = 52;
inline constexpr int VersaoRevisao = 0;
// "1.52.0": the stamp kept in the body database.
QString VersaoPrograma();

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

// Full path of a file in the program folder.
QString CaminhoPrograma(const QString& relativo = {});
// Full path of the current body's database file.
QString CaminhoBancoOrgao();
