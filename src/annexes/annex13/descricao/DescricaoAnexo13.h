#pragma once

#include "descriptions/Descricao.h"

// Annex 13, the register of administrative contracts and their amendments:
// rows of every period of the year, each keyed by the database's counter; an
// amendment hangs on its contract by the contract's key.
namespace Descricao13 {

const QString& TituloContratos();
const QString& TituloAditivos();
// Columns: process, Annex 38 receipt and contract numbers, value, the four
// dates and the contracted person's id.
const TabelaAnexo& Contratos();
// Columns: term number, purpose, legal basis code, value and the four dates.
const TabelaAnexo& Aditivos();
// The amendment's column holding its contract's key.
const QString& ColunaContrato();
// The legal bases an amendment cites: table, code and description columns.
const QString& TabelaBaseLegal();
const QString& CodigoBaseLegal();
const QString& DescricaoBaseLegal();

// The value columns of both tables, by position.
enum class Contrato {
    Processo,
    Recibo,
    Numero,
    Valor,
    Inicio,
    Termino,
    Assinatura,
    Publicacao,
    Pessoa
};
enum class Aditivo { Termo, Objetivo, Fundamento, Valor, Inicio, Termino, Assinatura, Publicacao };

// What the contracts' and the amendments' grids say when a step fails.
const TextosErroRegistro& ErrosContratos();
const TextosErroRegistro& ErrosAditivos();

} // namespace Descricao13
