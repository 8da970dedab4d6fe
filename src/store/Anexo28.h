#pragma once

#include "platform/Banco.h"

#include <QString>
#include <optional>

// Annex 28, the vehicle fleet: the store of the four registers (acquisitions,
// leases, cessions and vehicles), the copy of the previous bimester's origins with
// their vehicles, and the record checks of the four kinds of row.
//
// Every routine works on the body database (Estado().BancoOrgao) and takes the
// row's texts as the grids show them, in the tables' column order: dates
// "dd/mm/yyyy", amounts "#,##0.00" with the decimal comma. A failing statement
// shows the error box with the routine's own text and answers false; the caller
// changes its row array only on true. The window shows the hourglass around them.

// Kinds of origin, as a vehicle's situacao keeps them.
namespace SituacaoVeiculo {
inline constexpr int Aquisicao = 1;
inline constexpr int Locacao = 2;
inline constexpr int Cessao = 3;
} // namespace SituacaoVeiculo

// --- Store ---------------------------------------------------------------------
// Ids come from the caller (ProximoCodigo of the table); the store never makes one.
// An update or delete whose id matches no row changes nothing and answers true.

bool InsereAquisicao(const QString& idAquisicao, const QString& bimReferencia,
                     const QString& processoOrigem, const QString& cnpj,
                     const QString& nomeContratado, const QString& dataAquisicao,
                     const QString& valorAquisicao);
// Writes cnpj, nomeContratado, dataAquisicao and valorAquisicao; the period and the
// process number stay as inserted.
bool AtualizaAquisicao(const QString& idAquisicao, const QString& bimReferencia,
                       const QString& processoOrigem, const QString& cnpj,
                       const QString& nomeContratado, const QString& dataAquisicao,
                       const QString& valorAquisicao);
// Refused, with a notice, while a vehicle of any period points at the acquisition.
bool ExcluiAquisicao(const QString& idAquisicao);

bool InsereLocacao(const QString& idLocacao, const QString& bimReferencia,
                   const QString& processoOrigem, const QString& cnpj, const QString& nomeLocatario,
                   const QString& dataContrato, const QString& inicioLocacao,
                   const QString& terminoLocacao, const QString& valorLocacao);
// Writes cnpj, nomeLocatario, the three dates and valorLocacao.
bool AtualizaLocacao(const QString& idLocacao, const QString& bimReferencia,
                     const QString& processoOrigem, const QString& cnpj,
                     const QString& nomeLocatario, const QString& dataContrato,
                     const QString& inicioLocacao, const QString& terminoLocacao,
                     const QString& valorLocacao);
bool ExcluiLocacao(const QString& idLocacao);

bool InsereCessao(const QString& idCessao, const QString& bimReferencia,
                  const QString& processoOrigem, const QString& cnpjCedente,
                  const QString& orgaoCedente, const QString& inicioCessao,
                  const QString& terminoCessao);
// Writes CNPJCedente, orgaoCedente, inicioCessao and terminoCessao, like the other
// two kinds write their party's number.
bool AtualizaCessao(const QString& idCessao, const QString& bimReferencia,
                    const QString& processoOrigem, const QString& cnpjCedente,
                    const QString& orgaoCedente, const QString& inicioCessao,
                    const QString& terminoCessao);
bool ExcluiCessao(const QString& idCessao);

bool InsereVeiculo(const QString& idVeiculo, const QString& idOrigem, const QString& bimReferencia,
                   const QString& situacao, const QString& processoOrigem, const QString& idEspecie,
                   const QString& idTipo, const QString& idMarcaModelo,
                   const QString& anoFabricacao, const QString& placa, const QString& renavam,
                   const QString& idCombustivel, const QString& tanque, const QString& idCategoria);
// Writes the vehicle's own columns (species to category); its origin, period,
// situation and process number stay as inserted.
bool AtualizaVeiculo(const QString& idVeiculo, const QString& idOrigem,
                     const QString& bimReferencia, const QString& situacao,
                     const QString& processoOrigem, const QString& idEspecie, const QString& idTipo,
                     const QString& idMarcaModelo, const QString& anoFabricacao,
                     const QString& placa, const QString& renavam, const QString& idCombustivel,
                     const QString& tanque, const QString& idCategoria);
bool ExcluiVeiculo(const QString& idVeiculo);

// --- Copy from the previous bimester ---------------------------------------------

// The period before the given one: bimester 01 goes back to bimester 06 of the year
// before ("201601" -> "201506"), any other one step ("201604" -> "201603").
QString BimestreAnteriorAnexo28(const QString& periodo);

// Every column of the vehicles with that origin, period and situation. On failure
// the error box, and no result.
std::optional<Consulta> LocalizaVeiculosOrigem(const QString& idOrigem,
                                               const QString& bimReferencia,
                                               const QString& situacao);

struct ResultadoCopiaAnexo28
{
    bool ok = true; // false: nothing was written (error box shown)
    int origensCopiadas = 0;
    int veiculosCopiados = 0;
    // Origins of the previous bimester whose process number the open bimester
    // already holds (an earlier copy, or typed again): left out with their vehicles.
    int origensJaExistentes = 0;
};

// Copy the previous bimester's origins of one kind into the open one, each under a
// new id with its vehicles (new ids, pointing at the copy). All or nothing. An
// origin whose process number the open bimester already holds for that kind is
// skipped, so that running the copy again adds nothing twice.
ResultadoCopiaAnexo28 ImportaAquisicoesBimestreAnterior();
ResultadoCopiaAnexo28 ImportaLocacoesBimestreAnterior();
ResultadoCopiaAnexo28 ImportaCessoesBimestreAnterior();

// --- Record checks ---------------------------------------------------------------
// Each empties Estado().MensagemValidacao, runs every test and answers true when none
// failed; otherwise the text is "Por favor, Informe corretamente: ", a carriage
// return and the items. A check that meets an error of its own shows the error box
// and answers false, leaving the items gathered until then (without the heading).

bool ValidaVeiculoAnexo28(const QString& idVeiculo, const QString& idOrigem,
                          const QString& bimReferencia, const QString& situacao,
                          const QString& processoOrigem, const QString& idEspecie,
                          const QString& idTipo, const QString& idMarcaModelo,
                          const QString& anoFabricacao, const QString& placa,
                          const QString& renavam, const QString& idCombustivel,
                          const QString& tanque, const QString& idCategoria);
bool ValidaAquisicaoAnexo28(const QString& idAquisicao, const QString& bimReferencia,
                            const QString& processoOrigem, const QString& cnpj,
                            const QString& nomeContratado, const QString& dataAquisicao,
                            const QString& valorAquisicao);
bool ValidaLocacaoAnexo28(const QString& idLocacao, const QString& bimReferencia,
                          const QString& processoOrigem, const QString& cnpj,
                          const QString& nomeLocatario, const QString& dataContrato,
                          const QString& inicioLocacao, const QString& terminoLocacao,
                          const QString& valorLocacao);
bool ValidaCessaoAnexo28(const QString& idCessao, const QString& bimReferencia,
                         const QString& processoOrigem, const QString& cnpjCedente,
                         const QString& orgaoCedente, const QString& inicioCessao,
                         const QString& terminoCessao);
