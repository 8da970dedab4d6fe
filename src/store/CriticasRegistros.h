#pragma once

#include <QString>
#include <QStringList>

struct Convenio;
struct AditivoConvenio;
struct ExecucaoConvenio;
struct ConcessaoAnexo25;
struct PrestacaoContasAnexo25;

// Record checks of the registers of Annexes 13, 21 and 25, and of the Annex 01 and
// Annex 09 grid rows, with the one lookup of the Annex 14 procurement types that the
// Annex 14 checks share.
//
// Action codes: "I" a row being written, "A" accepted like "I", "E" a row being
// deleted. Two kinds of answer:
// - a text of faults, empty when the row may be written (Annexes 01, 09 and 13); a
//   check that meets an error of its own shows the error box and answers the error's
//   description, so that the window refuses the row;
// - true or false with the fault list left in Estado().MensagemValidacao, headed by
//   "Por favor, Informe corretamente: " and a carriage return (Annexes 21 and 25).
//   These take the typed row the store takes (store/Anexo21.h, store/Anexo25.h): a
//   date not given is an invalid one, an amount or a term not given is empty.

// --- Annex 13 ---

// Empty for "I", "A" and "E" (blanks around allowed); otherwise the fault.
QString ValidaCodigoAcao(const QString& acao);
// Amendment rows: only the action code is judged.
QString ValidaLicitacaoAnexo13(const QString& acao, const QStringList& valores = {});
// Contract rows. For "I" and "A" the answer names only the last failing field; for
// "E" it refuses while amendments point at the contract. `outro` is not judged.
QString ValidaContratoAnexo13(const QString& acao, const QString& numeroProcessoDespesa,
                              const QString& numeroReciboAnexo38, const QString& numeroContrato,
                              const QString& valorContrato, const QString& inicioVigencia,
                              const QString& terminoVigencia, const QString& dataAssinatura,
                              const QString& dataPublicacao, const QString& idContrato,
                              const QString& outro = {});

// --- Annex 21 ---

bool ValidaConvenioAnexo21(const Convenio& convenio);
bool ValidaAditivoAnexo21(const AditivoConvenio& aditivo);
bool ValidaExecucaoAnexo21(const ExecucaoConvenio& execucao);

// --- Annex 25 ---

bool ValidaConcessaoAnexo25(const ConcessaoAnexo25& concessao);
bool ValidaPrestacaoAnexo25(const PrestacaoContasAnexo25& prestacao);

// --- Annex 14 procurement types ---

// Whether the procurement type requires the delivery of the procurement documents;
// false when no type has the id. A failing read, an id that is no whole number and
// a type whose flag is missing throw to the caller.
bool ExigeEntregaLicitacao(const QString& idTipoProcedimento);

// --- Annexes 01 and 09 ---

// Only "A" and "I" are judged; the period and the sequence are not.
QString ValidaAnexo09(const QString& acao, const QString& bimReferencia, const QString& seq,
                      const QString& exercicio, const QString& recValor, const QString& despValor,
                      const QString& resultadoValor, const QString& saldoFinanceiroExercicio);
// A programme of the open bimester; "A" and "I" also refuse a code it already has.
QString ValidaProgramaAnexo01(const QString& acao, const QString& codigo, const QString& descricao);
// A funding source of the open bimester: "A" and "I" refuse a source already linked
// in it (the municipal or the state register, by the body's sphere); "E" refuses a
// source that the bimester's revenue lines use.
QString ValidaFonteAnexo01(const QString& acao, const QString& codigo, const QString& descricao);
