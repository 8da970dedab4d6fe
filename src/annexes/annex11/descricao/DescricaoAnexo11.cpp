/*
 * Holds the table, column and catalogue names of Annex 11 in one place. Each function returns a
 * reference to a local static, built on the first call, so callers may keep the reference or its
 * address.
 */
#include "DescricaoAnexo11.h"

namespace Descricao11 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("11 - Demonstrativo das Despesas com MDE");
    return t;
}

// Other code addresses these columns by position, so their order must not change alone: the
// import's {0, 1, 2, 6, 3, 4, 5, 7} reads RPNP (6) before Percentual (3).
const TabelaAnexo& Movimento()
{
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo11Movimento"),
        {QStringLiteral("Campo")},
        {Coluna("Inicial", "Previsão inicial"), Coluna("Atualizada", "Previsão atualizada"),
         Coluna("ateoBimestre", "Até o bimestre"), Coluna("Percentual", "%", TipoValor::Percentual),
         Coluna("DespesasLiquidadasAteoBimestre", "Despesas liquidadas até o bimestre"),
         Coluna("DespesasLiquidadasPercentual", "%", TipoValor::Percentual),
         Coluna("RPNP", "Inscritas em restos a pagar não processados"),
         Coluna("Cancelado", "Cancelado")}};
    return t;
}

// Not among Movimento()'s columns, so code walking that list does not meet it; importaanexo1 adds
// it by name on request.
const QString& ColunaNoBimestre()
{
    static const QString t = QStringLiteral("NoBimestre");
    return t;
}

const CatalogoAnexo& CatalogoEstadual()
{
    static const CatalogoAnexo c{QStringLiteral("tabAnexo11Campos"),
                                 QStringLiteral("TIPOMOVIMENTO")};
    return c;
}

const CatalogoAnexo& CatalogoMunicipal()
{
    static const CatalogoAnexo c{QStringLiteral("tabAnexo11MunCampos"),
                                 QStringLiteral("TIPOMOVIMENTO")};
    return c;
}

const CatalogoAnexo& CatalogoMunicipalOutros()
{
    static const CatalogoAnexo c{QStringLiteral("tabAnexo11Campos_06"),
                                 QStringLiteral("TIPOMOVIMENTO")};
    return c;
}

} // namespace Descricao11
