/*
 * Describes the partnership statement as two separate tables, the expense rows with their year
 * columns and the numbered balance lines, together with the catalogue, sums and error texts that
 * go with them. The column order set here is a contract with the index constants of the header,
 * which address values by position. Each accessor fills its object once, on the first call, and
 * then shares it by reference.
 */
#include "DescricaoAnexo39.h"

namespace Descricao39 {

const QString& Titulo()
{
    static const QString t = QStringLiteral("39 - Demonstrativo das Parcerias Público Privadas");
    return t;
}

const TabelaAnexo& Despesas()
{
    // A lambda fills the table because the year columns come from a loop, while the finished
    // static can still be const.
    static const TabelaAnexo t = [] {
        TabelaAnexo d{QStringLiteral("tabAnexo39Movimento"),
                      {QStringLiteral("idDespesa")},
                      {Coluna("despesa", "Despesas Contratadas", TipoValor::Texto)}};
        // Appends ano0 to ano10 after despesa, which holds value index 0, so year k sits where
        // IndiceAno(k) looks for it: ano1 at index 2.
        for (int k = 0; k < Anos; ++k)
            d.colunas << ColunaAnexo{QStringLiteral("ano%1").arg(k)};
        return d;
    }();
    return t;
}

const QString& DescricaoReceita()
{
    static const QString s = QStringLiteral("Receita Corrente Liquida(RCL)");
    return s;
}

const TabelaAnexo& Saldos()
{
    // The columns stand in the order of IndiceSaldo; moving one without the enum would make the
    // formulas add the wrong amounts.
    static const TabelaAnexo t{QStringLiteral("tabAnexo39MovimentoAtivo"),
                               {QStringLiteral("Campo")},
                               {Coluna("SaldoAnoAnterior", "SALDO DO EXERCICIO ANTERIOR (a)"),
                                Coluna("NoBimestre", "No Bimestre"),
                                Coluna("ateoBimestre", "Até o Bimestre (b)"),
                                Coluna("SaldoTotal", "Saldo Total")}};
    return t;
}

const CatalogoAnexo& Catalogo()
{
    // Grupo marks the lines the body types; the others are totals.
    static const CatalogoAnexo c{
        QStringLiteral("tabAnexo39Campos"), {}, QStringLiteral("Grupo"), true};
    return c;
}

const QList<Formula>& Formulas()
{
    static const QList<Formula> f = [] {
        QList<Formula> r;
        // The row totals come first: with 100 in SaldoAnoAnterior and 20 in AteOBimestre,
        // SaldoTotal becomes 120. NoBimestre stays out of the sum.
        for (int l = 1; l <= UltimaLinhaAtivos; ++l)
            r << Formula{l, {{l, 1, SaldoAnoAnterior}, {l, 1, AteOBimestre}}, SaldoTotal};
        r << Formula{1, {{2}, {3}, {4}}} << Formula{5, {{6}, {7}, {8}}}
          << Formula{10, {{5}, {9, -1}}} << Formula{11, {{12}, {13}, {14}}}
          << Formula{15, {{16}, {17}}};
        return r;
    }();
    return f;
}

const TextosErroRegistro& ErrosDespesas()
{
    // Designated initialisers must keep the order in which the struct declares its members.
    // Inclusion and update share one text.
    static const TextosErroRegistro e{.carga = QStringLiteral("Erro Preenchendo Grid"),
                                      .exibicao = QStringLiteral("Erro Preenchendo Dados"),
                                      .inclusao = QStringLiteral("Erro Adicionando Dados no Grid"),
                                      .atualizacao =
                                          QStringLiteral("Erro Adicionando Dados no Grid"),
                                      .exclusao = QStringLiteral("Erro Deletando Item")};
    return e;
}

} // namespace Descricao39
