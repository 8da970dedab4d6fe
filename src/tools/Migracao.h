#pragma once

#include "platform/Banco.h"
#include "platform/MatrizGrid.h"

#include <QString>
#include <QStringList>
#include <exception>
#include <functional>

#include "shell/Sessao.h"

struct ResultadoAdministrador; // shell/Usuarios.h

// Bringing the bodies of the previous year's installation (a program folder of
// this program) into this one: reading its bodies list, and migrating each chosen
// body - registration, database from the scripts, settings, responsible persons,
// first period and the carry-over of last year's annex data.
namespace Migracao {

// Columns of the bodies matrix of the wizard's second page (row 0 unused).
enum class ColOrgao { Marca = 1, Codigo, Nome, Pasta };
// Columns of the chosen-bodies list of the third page.
enum class ColEscolhido { Codigo = 1, Nome, Pasta };

// "201601": the new year's first bimester; "201506": last year's closing one.
QString PrimeiroBimestre();
QString BimestreFinalAnterior();
// The version stamp written into a migrated settings row ("52.0" for 1.52.0).
QString RevisaoMigracao();

// --- The previous installation's bodies list ---

// Where the previous installation's data.mdb is by default: in the folder of the
// setting "Instalacao/PastaAnterior" of vadu.ini (ConfiguracaoAnterior).
QString ListaAnteriorPadrao();
// The notice shown when no bodies list is found there.
QString TextoSemInstalacaoPadrao();
QString TituloSelecaoLista();
QString FiltroSelecaoLista();

// Opens the previous bodies list. Throws Erro when the file does not exist (so
// that no empty database is created in its place) or cannot be opened.
Banco AbreListaAnterior(const QString& caminho);
// The bodies standing both in OrgaosCad and in Orgaos of the previous list, in
// OrgaosCad's order: matrix rows 1..n, ticks empty. Throws on a failure (the
// matrix is then left empty).
void CarregaOrgaosAnteriores(const Banco& lista, MatrizGrid& matriz);

// Whether the body code is still published in this installation's Orgaos.
bool OrgaoDisponivel(const Banco& bancoData, const QString& codigo);
QString TextoOrgaoIndisponivel(const QString& nome);

// The ticked rows of the bodies matrix, in order: code, name, folder.
MatrizGrid OrgaosEscolhidos(const MatrizGrid& matriz);

// --- One body ---

struct CaminhosOrgao
{
    QString pastaAnterior; // folder of the previous installation
    QString bancoAnterior; // the body's database there
    QString pastaNova;     // the body's folder in this program folder
    QString bancoNovo;     // its database
};
// The folder of the previous installation is the folder of the chosen list,
// whatever the file is called.
CaminhosOrgao Caminhos(const QString& listaAnterior, const QString& pastaDados);
// A data folder name read from the previous list (trimmed): the bodies list's
// own rule (ListaOrgaos::NomePastaValido), so that neither path can leave its
// installation folder nor reach one of the program's own folders.
bool PastaValida(const QString& pastaDados);

// How a migration speaks: the error box of a context, the system's notice, a
// plain box with the program's title (the carry-over's) and the creation's
// warning (Orgaos::AvisosCriacao).
struct AvisosMigracao
{
    std::function<void(const QString& contexto, const std::exception& erro)> erro;
    std::function<void(const QString& texto)> mensagem;
    std::function<void(const QString& texto)> aviso;
    std::function<void(const QString& texto)> alerta;
    // The creation's boxes of the first administrator (Orgaos::AvisosCriacao).
    std::function<void(const ResultadoAdministrador& r)> administrador;
};

// What a step works in, and what it found. The wizard's page builds it from the
// run at its edge before each step and makes what it found the run's afterwards.
struct ExecucaoMigracao
{
    // The bodies list, the run's body (closed around a step that writes its
    // file) and its open period, which the carry-over gets.
    Sessao sessao;
    bool semOrgaos = false;   // no body is listed in the run: none is open in it
    bool orgaoCriado = false; // a step of the run has had a new body database created
    // Opens the run's body again once a step has closed it.
    std::function<void()> reabreOrgao;
    // How the creation of a body shows its progress and hands its folder back
    // (Orgaos::AvisosCriacao's importacao and pastaPronta).
    bool importacao = false;
    std::function<void(const QString& pastaDados)> pastaPronta;
};

// What the migration calls in other parts of the program. Empty members mean that
// the routine is not available in this build; the migration then says so.
struct Ganchos
{
    // Builds the body database from the scripts in the folder (relative to the
    // program folder) where the body is being built, which already holds the
    // template files. Empty: Orgaos::EstruturaBancoOrgao.
    std::function<bool(const QString& pasta)> criaBanco;
    // Carries last year's annex data from the previous body database into the new
    // one in its own transaction; tells its own errors to `avisos`; true when
    // committed. Defaults to ImportaAnoAnterior with the step's orgaoCriado and
    // the session's open period.
    std::function<bool(const QString& bancoAnterior, const QString& bancoNovo,
                       const ExecucaoMigracao& execucao, const AvisosMigracao& avisos)>
        transporte;
    // What follows once a body built anew is listed (the updater, the bodies list
    // refresh). Empty: Orgaos::ConcluiCriacao.
    std::function<void()> conclui;
};
Ganchos& GanchosMigracao();
// Back to the defaults (tests use it).
void RestauraGanchos();

// Migrates one body (Orgaos::MontaOrgao): a new one is built whole beside the
// data folders and listed last; one whose folder holds its database gets what it
// lacks (settings, persons, first period) and last year's data, then is listed.
// Tells `avisos` its errors (context "Erro Importando Dados") and notices as they
// come; answers true when everything landed. A body that fails leaves nothing
// behind: no new folder, and OrgaosCad as it was before the step. Sets
// `execucao.orgaoCriado` once a new body database is created (never clears it).
bool ImportarDados(ExecucaoMigracao& execucao, const QString& codigo, const QString& pastaDados,
                   const QString& listaAnterior, const AvisosMigracao& avisos);

// The folder of the last body whose folder a step created; empty until then.
QString OrgaoEmCriacao();
// Back to a run's start (tests use it).
void ReiniciaMigracao();

// "Orgãos Importados com Sucesso:" ... "Orgãos Que Apresentaram Problemas ..."
QString ResumoImportacao(const QStringList& importados, const QStringList& problemas);

} // namespace Migracao
