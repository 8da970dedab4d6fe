#pragma once

#include "descriptions/Descricao.h"

// Annex 25, advances of funds: the advances and their accountings (keyed by
// their id, then the advance's), and the legal bases an advance names.
namespace Descricao25 {

enum class Nivel { Concessao, Prestacao };
const TabelaAnexo& Tabela(Nivel nivel);
inline const QString& TabelaConcessao()
{
    return Tabela(Nivel::Concessao).nome;
}
inline const QString& TabelaPrestacao()
{
    return Tabela(Nivel::Prestacao).nome;
}
const QString& TabelaBaseLegal();

// What each level's grid says when a step fails; an advance's test before its
// delete is worded as its insert.
const TextosErroRegistro& Erros(Nivel nivel);

} // namespace Descricao25
