#pragma once

#include "descriptions/Descricao.h"

// Annex 28, the vehicle fleet of the period: the three kinds of origin
// (acquisitions, leases, cessions), each keyed by its id, and the vehicles, each
// naming its origin by situation and id; five code tables the vehicles cite.
namespace Descricao28 {

const QString& Titulo();
// Value columns in the tables' order after the id and the period.
const TabelaAnexo& Aquisicoes();
const TabelaAnexo& Locacoes();
const TabelaAnexo& Cessoes();
const TabelaAnexo& Veiculos();

// A code table a vehicle cites: its table and key, the vehicle's column.
struct CodigoVeiculo
{
    QString tabela;
    QString chave;
    QString descricao;
    QString colunaVeiculo;
};
// Species, type, make and model, fuel and category, in that order.
const QList<CodigoVeiculo>& Codigos();

// Positions of the vehicle's value columns.
enum class Veiculo {
    Origem,
    Situacao,
    Processo,
    Especie,
    Tipo,
    MarcaModelo,
    Ano,
    Placa,
    Renavam,
    Combustivel,
    Tanque,
    Categoria
};

// What the origins' grids say when a step fails (the vehicles looked for
// before an origin's delete included).
const TextosErroRegistro& ErrosOrigens();

} // namespace Descricao28

// A statement with "{veiculos}", "{idVeiculo}", "{periodo}" and a mark for each
// of the vehicle's columns ("{idOrigem}", "{situacao}", "{processoOrigem}",
// "{idEspecie}", "{idTipo}", "{idMarcaModelo}", "{anoFabricacao}", "{placa}",
// "{renavam}", "{idCombustivel}", "{tanque}", "{idCategoria}") standing for the
// vehicles' names. Each statement is made once: call it on constant texts.
QString ComNomesAnexo28(const QString& sql);
