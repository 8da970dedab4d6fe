/*
 * Holds the names and columns of Annex 03 as function-local statics, each built at its first use
 * and handed out by reference, so that callers can keep the address.
 */
#include "DescricaoAnexo03.h"

namespace Descricao03 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("03 - Receita Corrente Líquida");
    return t;
}

const TabelaAnexo& Tabela()
{
    // Two keys, so a value belongs to one field in one month.
    static const TabelaAnexo t{QStringLiteral("tabAnexo03Movimento"),
                               {QStringLiteral("Campo"), QStringLiteral("AnoMes")},
                               {Coluna("Valor", "Valor")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    // The last name, Campo, is also the first key of Tabela().
    static const CatalogoAnexo c{QStringLiteral("tabAnexo03Campos"), QStringLiteral("esfera"), QStringLiteral("grupo"),
                                 false, QStringLiteral("Campo")};
    return c;
}

const QString& TabelaRelatorio()
{
    static const QString t = QStringLiteral("tabAnexo03Temp");
    return t;
}

} // namespace Descricao03
