/*
 * Loads, totals and stores the six lines that set credit-operation revenue against net capital
 * spending. Carrega takes the period's stored lines and turns to sums read from Annex 01 when
 * there are none. Neither path computes totals, so Totaliza has to run before the balances and the
 * result are read; Grava runs it itself before writing. The arithmetic sits as data in Formulas,
 * while Apurado and LinhaExcedida only read the lines handed to them.
 */
#include "Anexo08.h"

#include "annexes/statements/descricao/DescricoesDemonstrativos.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "platform/Banco.h"

namespace Anexo08 {

const TabelaMovimento& Tabela()
{
    static const TabelaMovimento t = TabelaMovimento::De(Descricao08::Tabela(), 1, LinhaResultado);
    return t;
}

const QList<Formula>& Formulas()
{
    static const QList<Formula> f{
        // Line 1 has only a, c (realised) and d.
        {1, {}, E},
        {1, {}, B},
        {1, {{1, 1, A}, {1, -1, C}}, D},
        {2, {{2, 1, A}, {2, -1, E}}, D},
        {3, {{3, 1, A}, {3, -1, E}}, D},
        {4, {{4, 1, A}, {4, -1, E}}, D},
        {5, {{2}, {4, -1}, {3, -1}}},
        {LinhaResultado, {{1, 1, A}, {5, -1, A}}, A},
        {LinhaResultado, {{1, 1, C}, {5, -1, E}}, E},
        {LinhaResultado, {}, B},
        {LinhaResultado, {}, C},
        {LinhaResultado, {{1, 1, D}, {5, -1, D}}, D},
    };
    return f;
}

Moeda Apurado(const ValoresLinhas& valores, int campo)
{
    return ValorLinha(valores, campo, campo == LinhaReceita ? C : E);
}

int LinhaExcedida(const ValoresLinhas& valores)
{
    // Equal cells pass: only a strictly larger c counts.
    for (int campo = 1; campo <= 4; ++campo)
        if (ValorLinha(valores, campo, A) < ValorLinha(valores, campo, C)) return campo;
    return 0;
}

ValoresLinhas DoAnexo01(const Banco& banco, const Bimestre& bimReferencia)
{
    ValoresLinhas v = LinhasZeradas(1, LinhaResultado, Colunas);
    for (Consulta c = banco.consulta(ComTabelasAnexo01(QStringLiteral(
                                         "SELECT {previstoAtualizado}, {realizadoExercicio} FROM "
                                         "{receita} WHERE {periodo} = ? AND "
                                         "substr({codigoReceita}, 1, 2) = '21'")),
                                     {bimReferencia.chave()});
         !c.eof(); c.proximo()) {
        v[1][A] += EmCentavos(c.moeda(Descricao01::Receita().coluna(1)));
        v[1][C] += EmCentavos(c.moeda(Descricao01::Receita().coluna(3)));
    }
    for (Consulta c = banco.consulta(
             ComTabelasAnexo01(QStringLiteral("SELECT {dotAtualizada}, {liqExercicio} FROM "
                                              "{despesa} WHERE {periodo} = ? AND "
                                              "{categoriaDespesa} = '4'")),
             {bimReferencia.chave()});
         !c.eof(); c.proximo()) {
        v[2][A] += EmCentavos(c.moeda(Descricao01::Despesa().coluna(2)));
        v[2][B] += EmCentavos(c.moeda(Descricao01::Despesa().coluna(6)));
    }
    return v;
}

ValoresLinhas Carrega(const Banco& banco, const Bimestre& bimReferencia)
{
    ValoresLinhas v = CarregaMovimento(banco, Tabela(), bimReferencia);
    // This test has to precede the loop below, whose indexing inserts the absent lines and would
    // leave the map non-empty.
    if (v.isEmpty()) return DoAnexo01(banco, bimReferencia);
    for (int campo = 1; campo <= LinhaResultado; ++campo)
        v[campo].resize(Colunas);
    return v;
}

void Totaliza(ValoresLinhas& valores)
{
    for (int campo = 1; campo <= LinhaResultado; ++campo)
        valores[campo].resize(Colunas);
    AplicaFormulas(Formulas(), valores, Colunas);
}

void Grava(const Banco& banco, const Bimestre& bimReferencia, ValoresLinhas valores)
{
    Totaliza(valores);
    GravaMovimento(banco, Tabela(), bimReferencia, valores);
}

} // namespace Anexo08
