/*
 * Describes the revenue and expense tables of the annexes and turns {placeholders} in SQL into
 * their real names. Each description lists its key columns and then its amount columns, and other
 * code reaches both by position, so their order is part of the contract. ComTabelasAnexo01 gathers
 * these positions under readable names, and queries written with those names need no change when a
 * column is renamed here.
 */
#include "DescricaoAnexo01.h"

#include "descriptions/ComNomes.h"

namespace {

// The names are read as Latin-1, one byte per character, so they should be kept to plain ASCII in
// the source.
QStringList nomes(std::initializer_list<const char*> l)
{
    QStringList r;
    for (const char* n : l)
        r << QString::fromLatin1(n);
    return r;
}

} // namespace

namespace Descricao01 {

// Amount positions 0 to 3 are used outside this function as well: the summary of Annex 01 reads
// position 2, and SomaPorPrefixo turns its choice 1 to 4 into 0 to 3. A column inserted in the
// middle would silently redirect those sums.
const TabelaAnexo& Receita()
{
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held by callers.
    static const TabelaAnexo t{QStringLiteral("tabReceitaMovimento"),
                               nomes({"Codigo_tabReceitaCodigo", "FonteRecursos"}),
                               {Coluna("ValorPrevistoInicial", "Previsão inicial"),
                                Coluna("ValorPrevistoAtualizado", "Previsão atualizada"),
                                Coluna("ValorRealizadoBimestre", "Realizada no bimestre"),
                                Coluna("ValorRealizadoExercicio", "Realizada até o bimestre")}};
    return t;
}

// The eleven keys together identify an expense line and are addressed as 0 to 10. The additional
// credits at position 1 push the later amounts along: liquidated in the bimester is position 5,
// the one that the Annex 01 summary adds up.
const TabelaAnexo& Despesa()
{
    static const TabelaAnexo t{
        QStringLiteral("tabDespesaMovimento"),
        nomes({"Codigo_tabDespesaCategoriaEconomica", "Codigo_tabDespesaGrupoDespesa",
               "Codigo_tabDespesaModalidadeAplicacao", "Codigo_tabDespesaElementoDespesa",
               "Codigo_tabDespesaDesdobramentoDespesa", "Codigo_FontedeRecursos",
               "Codigo_ClassInstitucional", "Codigo_Funcao", "Codigo_SubFuncao", "Codigo_Programa",
               "Codigo_Atividade"}),
        {Coluna("ValorDotInicial", "Dotação inicial"),
         Coluna("ValorCredAdcionais", "Créditos adicionais"),
         Coluna("ValorDotAtualizada", "Dotação atualizada"),
         Coluna("ValorEmpBimestre", "Empenhada no bimestre"),
         Coluna("ValorEmpExercicio", "Empenhada até o bimestre"),
         Coluna("ValorLiqBimestre", "Liquidada no bimestre"),
         Coluna("ValorLiqExercicio", "Liquidada até o bimestre"),
         Coluna("ValorPagoExercicio", "Paga até o bimestre"),
         Coluna("ValorRPNP", "Inscrita em restos a pagar não processados")}};
    return t;
}

} // namespace Descricao01

namespace Descricao02 {

// There is no column for additional credits here, so positions differ from Descricao01::Despesa:
// liquidated in the bimester is 4, not 5. An index must not be carried over from one table to the
// other.
const TabelaAnexo& Despesa()
{
    static const TabelaAnexo t{
        QStringLiteral("tabDespFuncMovimento"),
        nomes({"Codigo_FontedeRecursos", "Codigo_ClassInstitucional", "Codigo_Programa",
               "Codigo_Atividade", "Codigo_tabDespFuncFuncao", "Codigo_tabDespFuncSubFuncao",
               "Codigo_TipoOrcamento"}),
        {Coluna("ValorDotInicial", "Dotação inicial"),
         Coluna("ValorDotAtualizada", "Dotação atualizada"),
         Coluna("ValorEmpBimestre", "Empenhada no bimestre"),
         Coluna("ValorEmpExercicio", "Empenhada até o bimestre"),
         Coluna("ValorLiqBimestre", "Liquidada no bimestre"),
         Coluna("ValorLiqExercicio", "Liquidada até o bimestre"),
         Coluna("ValorPagoExercicio", "Paga até o bimestre"),
         Coluna("ValorRPNP", "Inscrita em restos a pagar não processados")}};
    return t;
}

} // namespace Descricao02

// Replaces the placeholders only; marks such as %1 are filled by callers on the result. For
// example, {previstoInicial} stands for ValorPrevistoInicial, position 0 of the revenue amounts. A
// new placeholder has to be entered in this list before a query can use it.
QString ComTabelasAnexo01(const QString& sql)
{
    const TabelaAnexo& r = Descricao01::Receita();
    const TabelaAnexo& d = Descricao01::Despesa();
    const TabelaAnexo& f = Descricao02::Despesa();
    // Static, so the list is built once, on the first call, and reused by every later query. Each
    // entry must agree with the position in its description: after a key or column is moved there,
    // the index here has to follow, or the SQL stays valid but reads another column. {periodo}
    // comes from the expense table yet is also used in the revenue queries, so both tables must
    // give their period column the same name.
    static const NomesFixos nomes({{QStringLiteral("receita"), r.nome},
                                   {QStringLiteral("despesa"), d.nome},
                                   {QStringLiteral("despfunc"), f.nome},
                                   {QStringLiteral("programaDespFunc"), f.chaves.at(2)},
                                   {QStringLiteral("atividadeDespFunc"), f.chaves.at(3)},
                                   {QStringLiteral("funcaoDespFunc"), f.chaves.at(4)},
                                   {QStringLiteral("subfuncaoDespFunc"), f.chaves.at(5)},
                                   {QStringLiteral("liqBimestreDespFunc"), f.coluna(4)},
                                   {QStringLiteral("codigoReceita"), r.chaves.at(0)},
                                   {QStringLiteral("fonteReceita"), r.chaves.at(1)},
                                   {QStringLiteral("previstoInicial"), r.coluna(0)},
                                   {QStringLiteral("previstoAtualizado"), r.coluna(1)},
                                   {QStringLiteral("realizadoBimestre"), r.coluna(2)},
                                   {QStringLiteral("realizadoExercicio"), r.coluna(3)},
                                   {QStringLiteral("dotInicial"), d.coluna(0)},
                                   {QStringLiteral("dotAtualizada"), d.coluna(2)},
                                   {QStringLiteral("empBimestre"), d.coluna(3)},
                                   {QStringLiteral("empExercicio"), d.coluna(4)},
                                   {QStringLiteral("liqBimestre"), d.coluna(5)},
                                   {QStringLiteral("liqExercicio"), d.coluna(6)},
                                   {QStringLiteral("pagoExercicio"), d.coluna(7)},
                                   {QStringLiteral("rpnpDespesa"), d.coluna(8)},
                                   {QStringLiteral("credAdicionais"), d.coluna(1)},
                                   {QStringLiteral("periodo"), d.periodo},
                                   {QStringLiteral("categoriaDespesa"), d.chaves.at(0)},
                                   {QStringLiteral("grupoDespesa"), d.chaves.at(1)},
                                   {QStringLiteral("modalidadeDespesa"), d.chaves.at(2)},
                                   {QStringLiteral("elementoDespesa"), d.chaves.at(3)},
                                   {QStringLiteral("desdobramentoDespesa"), d.chaves.at(4)},
                                   {QStringLiteral("fonteDespesa"), d.chaves.at(5)},
                                   {QStringLiteral("institucionalDespesa"), d.chaves.at(6)},
                                   {QStringLiteral("funcaoDespesa"), d.chaves.at(7)},
                                   {QStringLiteral("subfuncaoDespesa"), d.chaves.at(8)},
                                   {QStringLiteral("programaDespesa"), d.chaves.at(9)},
                                   {QStringLiteral("atividadeDespesa"), d.chaves.at(10)}});
    return nomes(sql);
}
