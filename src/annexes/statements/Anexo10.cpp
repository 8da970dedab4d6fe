/*
 * Builds, totals and stores the twelve lines on asset-sale revenue, its use and the balance left
 * to apply. Carrega starts from the Annex 01 sums, lays the stored lines over them and hands the
 * outcome to Totaliza, so what it returns is already computed. Grava totals again before writing,
 * since the caller may have changed typed cells in between. TipoCampo, ColunasDaLinha and Digitada
 * give the shape of each line and have to agree with Formulas about which cells are computed.
 */
#include "Anexo10.h"

#include "annexes/statements/descricao/DescricoesDemonstrativos.h"

#include "annexes/annex01/descricao/DescricaoAnexo01.h"
#include "platform/Banco.h"

namespace Anexo10 {

const TabelaMovimento& Tabela()
{
    static const TabelaMovimento t = TabelaMovimento::De(Descricao10::Tabela(), 1, LinhaSaldo);
    return t;
}

int TipoCampo(int campo)
{
    return campo <= 3 ? 1 : (campo < LinhaSaldo ? 2 : 3);
}

int ColunasDaLinha(int campo)
{
    return TipoCampo(campo) == 2 ? Colunas : 3;
}

bool Digitada(int campo, int coluna)
{
    switch (campo) {
    case 2:
    case 3:
        return coluna == A || coluna == B;
    case 6:
    case 7:
    case 8:
    case 10:
    case 11:
        // Columns A to F are typed on the detail lines; G is left out because a formula computes
        // it.
        return coluna <= F;
    case LinhaSaldo:
        return coluna == A;
    default:
        return false;
    }
}

const QList<Formula>& Formulas()
{
    static const QList<Formula> f = [] {
        QList<Formula> r;
        // Lines without columns D to G keep them at zero.
        for (int campo : {1, 2, 3, LinhaSaldo})
            for (int c = D; c <= G; ++c)
                r.append(Formula{campo, {}, c});
        r.append(Formula{1, {{2, 1, A}, {3, 1, A}}, A});
        r.append(Formula{1, {{2, 1, B}, {3, 1, B}}, B});
        for (int campo : {1, 2, 3})
            r.append(Formula{campo, {{campo, 1, A}, {campo, -1, B}}, C});
        r.append(Formula{5, {{6}, {7}, {8}}});
        r.append(Formula{9, {{10}, {11}}});
        r.append(Formula{4, {{5}, {9}}});
        for (int campo = 4; campo <= 11; ++campo)
            r.append(Formula{campo, {{campo, 1, A}, {campo, -1, D}, {campo, -1, F}}, G});
        r.append(Formula{LinhaSaldo, {{1, 1, B}, {4, -1, D}, {4, -1, F}}, B});
        r.append(Formula{LinhaSaldo, {{LinhaSaldo, 1, A}, {LinhaSaldo, 1, B}}, C});
        return r;
    }();
    return f;
}

ValoresLinhas DoAnexo01(const Banco& banco, const Bimestre& bimReferencia)
{
    ValoresLinhas v = LinhasZeradas(1, LinhaSaldo, Colunas);
    for (Consulta c = banco.consulta(ComTabelasAnexo01(QStringLiteral(
                                         "SELECT {codigoReceita}, {previstoAtualizado}, "
                                         "{realizadoExercicio} FROM {receita} WHERE "
                                         "{periodo} = ? AND substr({codigoReceita}, 1, 2) = '22'")),
                                     {bimReferencia.chave()});
         !c.eof(); c.proximo()) {
        const QString prefixo = c.texto(0).left(3);
        const int campo =
            prefixo == QLatin1String("221") ? 2 : (prefixo == QLatin1String("222") ? 3 : 0);
        // Codes that start with "22" but continue with neither 1 nor 2 count in no line.
        if (!campo) continue;
        v[campo][A] += EmCentavos(c.moeda(Descricao01::Receita().coluna(1)));
        v[campo][B] += EmCentavos(c.moeda(Descricao01::Receita().coluna(3)));
    }
    for (Consulta c = banco.consulta(
             ComTabelasAnexo01(QStringLiteral("SELECT {dotAtualizada}, {liqExercicio} FROM "
                                              "{despesa} WHERE {periodo} = ? AND "
                                              "{grupoDespesa} = '6'")),
             {bimReferencia.chave()});
         !c.eof(); c.proximo()) {
        v[8][A] += EmCentavos(c.moeda(Descricao01::Despesa().coluna(2)));
        v[8][C] += EmCentavos(c.moeda(Descricao01::Despesa().coluna(6)));
    }
    return v;
}

ValoresLinhas Carrega(const Banco& banco, const Bimestre& bimReferencia)
{
    ValoresLinhas v = DoAnexo01(banco, bimReferencia);
    const ValoresLinhas gravados = CarregaMovimento(banco, Tabela(), bimReferencia);
    // A stored line replaces the whole Annex 01 line, zeros included; the two are never added or
    // merged by column. Once a line is stored, later changes in Annex 01 no longer reach it
    // through here.
    for (auto it = gravados.constBegin(); it != gravados.constEnd(); ++it)
        if (it.key() >= 1 && it.key() <= LinhaSaldo) v[it.key()] = it.value();
    Totaliza(v);
    return v;
}

void Totaliza(ValoresLinhas& valores)
{
    // erase already returns the next element, so the iterator advances by hand only past a kept
    // line. The loop after it creates the missing lines, and the formulas then find all twelve at
    // full width.
    for (auto it = valores.begin(); it != valores.end();)
        it = it.key() >= 1 && it.key() <= LinhaSaldo ? std::next(it) : valores.erase(it);
    for (int campo = 1; campo <= LinhaSaldo; ++campo)
        valores[campo].resize(Colunas);
    AplicaFormulas(Formulas(), valores, Colunas);
}

void Grava(const Banco& banco, const Bimestre& bimReferencia, ValoresLinhas valores)
{
    Totaliza(valores);
    GravaMovimento(banco, Tabela(), bimReferencia, valores);
}

} // namespace Anexo10
