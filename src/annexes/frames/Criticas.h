#pragma once

#include "Problemas.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <exception>
#include <functional>

class Banco;
struct Sessao;

// What a run of the checks asks and tells the user as it goes, supplied by the
// window that runs it (all set): the boxes show in the order the checks reach them.
struct DialogoCriticas
{
    // The missing-movement question (its whole text); true goes on without the row.
    std::function<bool(const QString& pergunta)> prossegue;
    // A check failed: the context text of its error box and the fault.
    std::function<void(const QString& contexto, const std::exception& erro)> falha;
    // A check's warning (its text and title), told before it goes on.
    std::function<void(const QString& texto, const QString& titulo)> aviso;
};

// What a check works on: the body database, the session (open period, body,
// due annexes) and the problems list it appends to. A check never touches a
// widget; a fault it cannot handle is thrown and the run deals with it.
struct ContextoCritica
{
    const Banco& banco;
    const Sessao& sessao;
    ListaProblemas& problemas;
    // The run's questions and error boxes, as the window that runs it shows them.
    DialogoCriticas dialogo;
};

using RotinaCritica = std::function<void(ContextoCritica&)>;

// When a check of the run takes part.
enum class Quando {
    Sempre,      // every run, whatever annexes are due
    AnexoDevido, // only when its annex is due in the open period
    ComInternet, // every run in which the court's site answers
};

// How a check reports an annex without movement in the open period.
enum class FormaMovimento {
    Nenhuma,
    Linha,    // the missing-movement row at once
    Pergunta, // the question first; the row only on No
};

inline const QString ProblemaMovimentoPadrao = QStringLiteral("Movimento do Anexo não informado.");
inline const QString SolucaoMovimentoPadrao = QStringLiteral("Digitar informações do Anexo.");
inline const QString PerguntaProsseguir =
    QStringLiteral("Deseja prosseguir com a geração dos dados ?");
// Context of the error box of a failure that ends the whole run.
inline const QString TextoErroGeracao = QStringLiteral("Erro ao Gerar arquivo.");

// One check of the run, as the registry lists it.
struct DefinicaoCritica
{
    QString nome;  // as "Critica06", "CriticaFontes"
    int anexo = 0; // the due flag it follows; 0 for the general checks
    Quando quando = Quando::AnexoDevido;
    QStringList titulos; // the annex titles of its rows
    FormaMovimento movimento = FormaMovimento::Nenhuma;
    QString perguntaMovimento; // question line of the question form
    QString tituloMovimento;   // title of the missing-movement row (first title when empty)
    QString problemaMovimento = ProblemaMovimentoPadrao;
    QString solucaoMovimento = SolucaoMovimentoPadrao;
    QString textoErro;        // context of its error box
    bool erroEncerra = false; // its failure ends the run (error box TextoErroGeracao)
    RotinaCritica rotina;     // empty while the check is not part of this version

    bool disponivel() const { return static_cast<bool>(rotina); }
    QString tituloLinhaMovimento() const;
};

// An annex's check as the run lists it: named "CriticaNN", following the annex's
// due flag, with its titles and, when `textoErro` is empty, "Erro ao Criticar
// Anexo NN" as the context of its error box.
DefinicaoCritica CriticaDoAnexo(int numero, QStringList titulos, FormaMovimento movimento,
                                RotinaCritica rotina = {}, QString textoErro = {});
// The same check asking `pergunta` before its missing-movement row.
DefinicaoCritica ComPergunta(DefinicaoCritica d, const QString& pergunta);
// A check of every run, whatever annexes are due; an empty `textoErro` makes its
// failure end the run.
DefinicaoCritica CriticaGeral(const char* nome, RotinaCritica rotina, QString textoErro = {});

// Texts of the row that stands for a due annex whose check this version lacks:
// no file can be written until that check is part of the program.
inline const QString ProblemaCriticaAusente =
    QStringLiteral("A verificação deste anexo ainda não está disponível nesta versão do VADU.");
inline const QString SolucaoCriticaAusente = QStringLiteral(
    "Atualizar o VADU para uma versão que verifique este anexo antes de gerar o arquivo.");
// Texts of the row added when a check fails: the body was not verified.
inline const QString ProblemaCriticaComErro =
    QStringLiteral("A verificação não pôde ser concluída: ");
inline const QString SolucaoCriticaComErro =
    QStringLiteral("Corrigir o problema indicado na mensagem de erro e gerar o arquivo novamente.");

// The missing-movement report of a check: the row form adds its row; the
// question form asks through the run's dialogue and adds the row on No.
// Answers whether a row was added.
bool InformaMovimentoAusente(const DefinicaoCritica& critica, ContextoCritica& contexto);

struct ResultadoCriticas
{
    bool encerrada = false;  // a failure ended the run before its end
    int criticasComErro = 0; // checks that failed and were passed over
    QStringList executadas;  // names of the checks that ran, in order
};

// Runs the checks of the registry that take part in this run, in order,
// appending their rows to the list. `conexao` is asked once, at the Annex 42
// person check, whether the court's site answers. A check that fails has the
// dialogue show its error box, adds a row saying so and the run goes on; one whose
// failure ends the run has it show "Erro ao Gerar arquivo." and nothing after it runs.
ResultadoCriticas ExecutaCriticas(const Sessao& sessao, ListaProblemas& problemas,
                                  const std::function<bool()>& conexao,
                                  const QVector<DefinicaoCritica>& registro,
                                  const DialogoCriticas& dialogo);
