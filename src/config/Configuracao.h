#pragma once

#include "platform/Banco.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <optional>

struct Sessao;

// The body's settings on this machine: the settings row tabChave and the three
// persons responsible for the open period, as the settings window shows them.
// The window copies its controls into a FormConfiguracao and back; everything
// that reads, checks or writes the body database happens here, on the
// session's databases. The routines answer their failures; the window shows them.
namespace Configuracao {

// Fixed entries of the window's lists, in their order.
const QStringList& ListaUF();
const QStringList& ListaFuncao();
const QStringList& ListaEstadoCivil();
// The court's own state: the body's state box falls back on it when emptied.
inline const QString UFPadrao = QStringLiteral("RN");
inline const QString LegendaJanela = QStringLiteral("Configuração do Sistema");
// The birth-date box as it shows when empty.
inline const QString DataVazia = QStringLiteral("__/__/____");
inline const QString MascaraCGC = QStringLiteral("@@.@@@.@@@/@@@@-@@");
inline const QString MascaraCPF = QStringLiteral("@@@.@@@.@@@-@@");

// Places the characters into the "@" positions of the mask from the right; "@"
// positions left over show a blank, characters left over stand at the left.
QString AplicaMascara(const QString& texto, const QString& mascara);
// The digits of the text in the CGC mask (empty text stays empty).
QString FormataCGC(const QString& texto);

// The entry a drop-down list ends on when asked for a text: none for an empty
// text, else the first entry that contains it (case-sensitive), else the
// current one.
QString SelecionaEntrada(const QStringList& lista, const QString& texto, const QString& atual);

enum class OpcaoPortal { Nenhuma, Sim, Nao };

// One person tab. Documento is the identity card (column ID of the head of the
// body and of the person filling in, RG of the accountant). Funcao is the list
// entry of the head of the body, free text for the person filling in.
// DataNascimento and EstadoCivil belong to the accountant, Profissao too.
struct Responsavel
{
    QString Nome, Funcao, Profissao, CPF, Documento, Email, Telefone, Celular;
    QString DataNascimento; // as the masked box shows it: "dd/mm/yyyy", or empty
    QString EstadoCivil;
    QString Logradouro, Complemento, CEP, Bairro, Cidade, UF;
};

// Everything the settings window shows. List selections hold the entry's text,
// empty when none is selected.
struct FormConfiguracao
{
    QString Legenda = LegendaJanela;
    QString Cod, Orgao;
    QString CGC, Endereco, Complemento, Bairro, Cidade, CEP, UF;
    OpcaoPortal Portal = OpcaoPortal::Nenhuma;
    QString LinkPortal;
    bool LinkVisivel = false;
    bool Backup = false;
    bool IntegradoSet = false;
    bool QuadroArquivos = false; // the proof-file frame of tab 5 is enabled
    Responsavel Informacao, Preenchimento, Contabilidade;
    // The load set the body database's settings row and first period up: the
    // run has a body now (the window makes the session the run's).
    bool PrimeiraConfiguracao = false;
};

// --- Load ---
// A failure of the load: the error box's context and the error, shown in order
// (the error box: the context, then the error).
struct FalhaCarga
{
    QString contexto;
    std::exception_ptr erro;
};
using FalhasCarga = QList<FalhaCarga>;

// Empties the form as a fresh load starts from (the body's code and name, the
// portal, the check boxes and the frame stay as they are).
void LimpaCampos(FormConfiguracao& f);
// Fills the form from the body database. A body database without a settings
// row gets one, with the first period of the year: the session then takes that
// period and the body's description, and f.PrimeiraConfiguracao is set.
// Answers its failures (each person's load goes on after its own); with no body
// database open it does nothing.
FalhasCarga CarregaConfiguracao(Sessao& s, FormConfiguracao& f);
FalhasCarga CarregaResponsavelInformacao(const Sessao& s, FormConfiguracao& f);
FalhasCarga CarregaResponsavelPreenchimento(const Sessao& s, FormConfiguracao& f);
FalhasCarga CarregaResponsavelContabilidade(const Sessao& s, FormConfiguracao& f);

// --- Validation ---
enum class Aba {
    Orgao = 0,
    Informacao = 1,
    Preenchimento = 2,
    Contabilidade = 3,
    Integracao = 4,
    Arquivos = 5
};
inline const QString TituloFalha = QStringLiteral("Erro");

struct FalhaValidacao
{
    QString mensagem;
    std::optional<Aba> aba; // the tab to select; none: the tab stays
    QString foco;           // object name of the control that takes the focus, its text selected
};
// The first fault of the form, in the order the window checks them; none when
// it may be saved. Reads the body database (permitted unit codes, the
// accountant flag of the body); `falha` hears of a flag that could not be read.
std::optional<FalhaValidacao>
ProcuraFalha(const Sessao& s, const FormConfiguracao& f,
             const std::function<void(const QString& contexto, const std::exception& erro)>& falha);

// --- Save ---
enum class ResultadoGravacao {
    Gravado,    // settings row and persons
    SemPeriodo, // the settings row only: no open or reopened period (TextoSemPeriodo)
    Falhou,     // nothing written (the error box, TextoErroGravacao)
};
inline const QString TextoSemPeriodo = QStringLiteral(
    "Os dados do órgão foram gravados, mas os responsáveis não: não há movimento aberto ou "
    "reaberto. Abra um movimento em Controle de Movimento e grave a configuração novamente.");
// The text of the save's error box.
QString TextoErroGravacao();
// Writes the settings row and, under the session's open period, the three
// persons, all in one transaction. Throws on a failure (nothing written); a
// save without period answers SemPeriodo, whose notice the window shows.
ResultadoGravacao GravaConfiguracao(const Sessao& s, const FormConfiguracao& f);

// The steps of the save button after the save. Each throws on failure.
// Opens data.mdb again, for the window to make it the run's bodies list; then
// whether its OrgaosCad is empty.
Banco ReabreBancoData();
bool SemOrgaosCadastrados(const Banco& bancoData);
QString TextoPerguntaImportacao();
void GravaIntegradoSet(const Banco& banco, bool integrado);
inline const QString TextoSalvo = QStringLiteral("Configurações Salvas com Sucesso.");

// --- Another body ---
// Opens the database `nomeBanco` (empty: NomeBancoPadrao) of the body that the
// bodies window made the session's (its data folder), which the window makes the
// run's body database; none when no body was chosen. Throws Erro for a data
// folder that is no plain name or a missing file.
std::optional<Banco> AbreOrgaoEscolhido(const Sessao& s, const QString& nomeBanco);

// --- Removal of the body from this machine ---
// A name that may become a folder of the program folder: letters and digits only.
bool NomePastaSimples(const QString& nome);
// The data folder's name in CaminhoDados ("/PASTA/" -> "PASTA").
QString PastaDeCaminho(const QString& caminhoDados);
// The new name of a removed data folder: "PASTA_ddmmyyyy_hhmmss".
QString NomePastaRemovida(const QString& pasta, const QDateTime& quando);

enum class ResultadoRenomeacao { Renomeada, SemPermissao, FalhaAcesso };
// Releases the session's body database, moves its data folder aside under the
// dated name and deletes the body's row from the session's OrgaosCad. Only
// folders of the program folder are touched. Database failures throw (the body
// database is then already closed).
ResultadoRenomeacao RemoveOrgao(const Sessao& s, const QString& codigo, const QDateTime& quando);

} // namespace Configuracao
