#pragma once

#include "descriptions/Descricao.h"

// Annex 21, voluntary transfers: the agreements, their amendments and their
// executions, each row keyed by its id and a child tied to its agreement's.
namespace Descricao21 {

// Keys: the row's id, then the agreement's (none for an agreement). Columns in
// the table's order, the period aside.
enum class Nivel { Convenio, Aditivo, Execucao };
const TabelaAnexo& Tabela(Nivel nivel);
inline const QString& TabelaConvenio()
{
    return Tabela(Nivel::Convenio).nome;
}
inline const QString& TabelaAditivo()
{
    return Tabela(Nivel::Aditivo).nome;
}
inline const QString& TabelaExecucao()
{
    return Tabela(Nivel::Execucao).nome;
}

// What each level's grid says when a step fails (a transfer's test before its
// delete included).
const TextosErroRegistro& Erros(Nivel nivel);

} // namespace Descricao21
