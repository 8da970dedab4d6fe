/*
 * Holds the titles and table descriptions of the two statements as function-local statics, built
 * at the first call and handed out by reference. Because the objects live until the program ends,
 * the registry can keep their addresses and the windows can read table names from them.
 */
#include "DescricoesAnexos20e22.h"

namespace Descricao20 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("20 - Demonstrativo Simplificado do RREO");
    return t;
}

const TabelaAnexo& Saldos()
{
    static const TabelaAnexo t{
        QStringLiteral("tabAnexo22Movimento"),
        {},
        {Coluna("SaldoExercicioAnteNoBim", "Saldo de Exercicios Anteriores - No Bimestre"),
         Coluna("SaldoExercicioAnteAteBim", "Saldo de Exercicios Anteriores - Até o Bimestre")}};
    return t;
}

const TabelaAnexo& Relatorio()
{
    // The lambda runs once, at the first call, and fills the column list from section sizes
    // instead of 111 written-out names.
    static const TabelaAnexo t = [] {
        TabelaAnexo r{QStringLiteral("tabAnexo22Temp")};
        // The name is section followed by position with no separator: section 7 gives "71" to
        // "744", section 10 "101" to "1015". Names stay distinct because section 1 stops at 8; an
        // eleventh figure there would be "111", already the first of section 11.
        const auto secao = [&r](int s, int quantas) {
            for (int i = 1; i <= quantas; ++i)
                r.colunas << ColunaAnexo{QString::number(s) + QString::number(i), TipoValor::Texto};
        };
        for (const auto& [s, n] : {std::pair{1, 8},
                                   {2, 8},
                                   {3, 4},
                                   {4, 1},
                                   {5, 6},
                                   {6, 6},
                                   {7, 44},
                                   {8, 6},
                                   {9, 4},
                                   {10, 15},
                                   {11, 4},
                                   {12, 3},
                                   {13, 2}})
            secao(s, n);
        return r;
    }();
    return t;
}

} // namespace Descricao20

namespace Descricao22 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("22 - Relatório de Gestão Fiscal");
    return t;
}

const QString& TituloRcl()
{
    static const QString t = QStringLiteral("22 - Relatório de Gestão Fiscal / 03 - RCL");
    return t;
}

const TabelaAnexo& Tabela()
{
    // The two value columns stand in the order that ColunaValor (0) and ColunaPercentual (1)
    // index, so they move together with those constants.
    static const TabelaAnexo t{QStringLiteral("tabAnexo20Movimento"),
                               {QStringLiteral("Campo")},
                               {Coluna("Valor", "VALOR", TipoValor::Texto),
                                Coluna("Percent", "% SOBRE RCL", TipoValor::Texto)},
                               QStringLiteral("BimReferencia"),
                               true};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    static const CatalogoAnexo c{QStringLiteral("tabAnexo20Campos"),
                                 {},
                                 QStringLiteral("Grupo"),
                                 true,
                                 QStringLiteral("Campo"),
                                 QStringLiteral("Descricao")};
    return c;
}

} // namespace Descricao22
