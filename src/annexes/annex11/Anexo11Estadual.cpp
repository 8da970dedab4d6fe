#include "Anexo11Estadual.h"

#include "DerivacaoAnexo01.h"
#include "annexes/descriptions/DescricaoAnexo11.h"
#include "platform/Banco.h"

using namespace Anexo11;

namespace Anexo11Estadual {

namespace {

const QList<int> ValoresReceita{Inicial, Atualizada, AteBimestre};
const QList<int> ValoresDespesa{Inicial, Atualizada, AteBimestre, Liquidadas, Rpnp};

Secao S(const char* grade, int tipo, int primeiro, int ultimo, Leiaute leiaute, Semeadura semeadura,
        Fluxo fluxo = {})
{
    Secao s;
    s.grade = QString::fromLatin1(grade);
    s.tipos = tipo == 0 ? QList<int>{0, 1} : QList<int>{tipo};
    s.primeiro = primeiro;
    s.ultimo = ultimo;
    s.leiaute = leiaute;
    s.semeadura = semeadura;
    s.fluxo = std::move(fluxo);
    return s;
}

Anexo11::Forma Monta()
{
    const Fluxo valor{.fim = 3};
    Anexo11::Forma f;
    f.catalogo = Descricao11::CatalogoEstadual().tabela;
    f.resumo = {.aplicado = 106, .percentual = 107, .magisterio = 64, .percentualMagisterio = 79, .complementacao = 61};
    f.ultimaLinha = 123;
    f.inicialSempre = true;
    f.secoes = {
        S("GridRecEduca", 0, 1, 33, Leiaute::Receita, Semeadura::Nenhuma, Fluxo{.fim = 5, .pulos = {9, 15, 21, 27}}),
        S("GridDeducoesdeTransferenciasConstitucionais", 2, 34, 38, Leiaute::Receita, Semeadura::Nenhuma),
        S("GridOutraReceitas", 3, 39, 51, Leiaute::Receita, Semeadura::Nenhuma),
        S("GridRceitaFundeb", 4, 52, 63, Leiaute::Receita, Semeadura::Nenhuma),
        S("GridDespEduca", 5, 64, 70, Leiaute::Despesa, Semeadura::Nenhuma, Fluxo{.despesa = true, .pulos = {3}}),
        S("GridDeducoesFinsdeLimiteFUNDEB", 6, 71, 77, Leiaute::ValorUnico, Semeadura::Nenhuma,
          Fluxo{.fim = 3, .pulos = {3}}),
        S("GridIndicadoresFUNDEB", 7, 78, 81, Leiaute::ValorUnico, Semeadura::Nenhuma),
        S("GridContUtilizaRecExerSub", 8, 82, 83, Leiaute::ValorUnico, Semeadura::Nenhuma, valor),
        S("gridrecacoes", 9, 84, 84, Leiaute::Receita, Semeadura::Nenhuma),
        S("griddespacoes", 10, 85, 97, Leiaute::Despesa, Semeadura::Nenhuma, Fluxo{.despesa = true, .pulos = {3, 6}}),
        S("GridDeducoesConsFimLimiteConst", 11, 98, 107, Leiaute::ValorUnico, Semeadura::Externa, valor),
        S("GridDespCusteada", 12, 108, 113, Leiaute::Despesa, Semeadura::Faltantes, Fluxo{.despesa = true}),
        S("GridRestosaPagarInscritosDispoFinanRecImpostosVincEnsino", 13, 114, 116, Leiaute::Restos,
          Semeadura::Externa, Fluxo{.fim = 4}),
        S("GridFluxoFinanceirodosRecursosdoFUNDEB", 14, 117, 123, Leiaute::ValorUnico, Semeadura::Externa,
          Fluxo{.fim = 3, .pulos = {2}}),
    };
    f.secoes[1].calculada = true; // the transfers' deductions
    f.secoes[6].calculada = true; // the FUNDEB indicators
    f.secoes[7].todasLinhas = true;
    f.secoes[8].calculada = true; // 25 % of the net revenue
    for (int secao : {0, 2}) // the tax revenue, the additional revenue
        f.secoes[secao].acumulado = true;
    f.somaValores = &SomaValores;
    f.semeia = &PreencheGrid;
    f.textoLinha = [](int campo) -> QString {
        const int ano = 2016;
        switch (campo) {
        case 82:
            return QStringLiteral("20- RECURSOS RECEBIDOS DO FUNDEB EM %1 QUE NÃO FORAM UTILIZADOS").arg(ano - 1);
        case 83:
            return QStringLiteral("21- DESPESAS  CUSTEADAS COM O SALDO DO ITEM 20 ATÉ O 1º TRIMESTRE DE %1").arg(ano);
        case 117:
            return QStringLiteral("47- SALDO FINANCEIRO EM 31 DE DEZEMBRO %1").arg(ano - 1);
        default:
            return {};
        }
    };
    return f;
}

} // namespace

const Anexo11::Forma& Forma()
{
    static const Anexo11::Forma f = Monta();
    return f;
}

void SomaValorReceitasResultantedeImpostos(ValoresLinhas& v)
{
    Soma(v,
         {Linha(2, {3, 4, 5, 6, -7, 8, -9}), Linha(10, {11, 12, 13, 14, -15}), Linha(16, {17, 18, 19, 20, -21}),
          Linha(22, {23, 24, 25, 26, -27}), Linha(1, {2, 10, 16, 22}), Linha(28, {29, 30, 31, 32}),
          Linha(33, {1, 28})},
         ValoresReceita);
    Percentuais(v, 1, 33, Leiaute::Receita);
}

void SomaValorDeducoesdeTransfConstitucionais(ValoresLinhas& v)
{
    for (int c : ValoresReceita) {
        Define(v, 34, c, Parcela(0.25, V(v, 2, c) - (V(v, 8, c) - V(v, 9, c))));
        Define(v, 35, c, Parcela(0.5, V(v, 16, c)));
        Define(v, 36, c, Parcela(0.25, V(v, 31, c)));
    }
    Soma(v, {Linha(37, {34, 35, 36}), Linha(38, {33, -37})}, ValoresReceita);
    Percentuais(v, 34, 38, Leiaute::Receita);
}

void SomaValorReceitasAdicionaisFinanciamentoEnsino(ValoresLinhas& v)
{
    Soma(v, {Linha(40, {41, 42, 43, 44, 45, 46}), Linha(47, {48, 49})}, ValoresReceita);
    Percentuais(v, 39, 51, Leiaute::Receita);
}

void SomaValorReceitasdoFUNDEB(ValoresLinhas& v)
{
    for (int c : ValoresReceita) {
        Define(v, 53, c, Parcela(0.2, V(v, 2, c) - V(v, 34, c)));
        Define(v, 54, c, Parcela(0.2, V(v, 10, c)));
        Define(v, 55, c, Parcela(0.2, V(v, 16, c) - V(v, 35, c)));
        Define(v, 56, c, Parcela(0.2, V(v, 29, c)));
        Define(v, 57, c, Parcela(0.2, V(v, 30, c)));
        Define(v, 58, c, Parcela(0.2, V(v, 31, c) - V(v, 36, c)));
    }
    Soma(v, {Linha(52, {53, 54, 55, 56, 57, 58}), Linha(59, {60, 61, 62}), Linha(63, {60, -52})}, ValoresReceita);
    Percentuais(v, 52, 63, Leiaute::Receita);
}

void SomaDespesasFUNDEB(ValoresLinhas& v)
{
    Soma(v, {Linha(64, {65, 66}), Linha(67, {68, 69}), Linha(70, {64, 67})}, ValoresDespesa);
    Percentuais(v, 64, 70, Leiaute::Despesa);
}

void CalculaReceitaAcoesTipoMDE(ValoresLinhas& v)
{
    for (int c : ValoresReceita)
        Define(v, 84, c, Parcela(0.25, V(v, 38, c)));
    Percentuais(v, 84, 84, Leiaute::Receita);
}

void SomaValorDeducoesFinsdLimitedoFUNDEB(ValoresLinhas& v)
{
    Soma(v, {Linha(71, {72, 73}), Linha(74, {75, 76}), Linha(77, {71, 74})}, {AteBimestre});
}

void SomaValorIndicadoresdoFUNDEB(ValoresLinhas& v)
{
    IndicadoresFUNDEB(v, {.primeira = 78, .magisterio = 64, .outras = 67, .total = 70, .deducao60 = {72, 75},
                          .deducao40 = {73, 76}, .deducaoTotal = 77, .recebido = 59});
}

void SomaValorDespesasAcoesTipicasdeMDE(ValoresLinhas& v)
{
    Soma(v,
         {Linha(85, {86, 87}), Linha(88, {89, 90}), Linha(91, {92, 93}), Linha(97, {85, 88, 91, 94, 95, 96})},
         ValoresDespesa);
    Percentuais(v, 85, 97, Leiaute::Despesa);
}

void CalculaDeducoesConsFinsLimiteConst(ValoresLinhas& v)
{
    LimiteConstitucional(v, {.resultadoFundeb = 63, .primeira = 98, .total = 105, .aplicado = 106, .percentual = 107,
                             .receita = 38, .despesas = {97}});
}

void SomaOutrasDespesasCusteadasReceitasAdicionaisFinanEnsino(ValoresLinhas& v)
{
    Soma(v, {Linha(112, {108, 109, 110, 111}), Linha(113, {112, 97})}, ValoresDespesa);
    Percentuais(v, 108, 113, Leiaute::Despesa);
}

void SomaValorRestosaPagarInscritosDispoFinanRecImpostosVincEnsino(ValoresLinhas& v)
{
    Soma(v, {Linha(114, {115, 116})}, {AteBimestre, Cancelado});
}

void SomaValorFluxoFinaceirodosRecursosdoFUNDEB(ValoresLinhas& v)
{
    Soma(v, {Linha(119, {120, 121})}, {AteBimestre});
}

void SomaValores(ValoresLinhas& v)
{
    SomaValorReceitasResultantedeImpostos(v);
    SomaValorDeducoesdeTransfConstitucionais(v);
    SomaValorReceitasAdicionaisFinanciamentoEnsino(v);
    SomaValorReceitasdoFUNDEB(v);
    SomaDespesasFUNDEB(v);
    CalculaReceitaAcoesTipoMDE(v);
    SomaValorDeducoesFinsdLimitedoFUNDEB(v);
    SomaValorIndicadoresdoFUNDEB(v);
    SomaValorDespesasAcoesTipicasdeMDE(v);
    CalculaDeducoesConsFinsLimiteConst(v);
    SomaOutrasDespesasCusteadasReceitasAdicionaisFinanEnsino(v);
    SomaValorRestosaPagarInscritosDispoFinanRecImpostosVincEnsino(v);
    SomaValorFluxoFinaceirodosRecursosdoFUNDEB(v);
}

void PreencheGrid(const Banco& banco, const Anexo11::Forma& forma, const Contexto& ctx)
{
    const bool temPrincipais =
        banco.escalar(Anexo11::ComMovimento(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE {secaoCatalogo} <= 1"))
                          .arg(Identificador(forma.catalogo)))
            .toLongLong() > 0;
    if (temPrincipais && LinhasPrincipaisVisiveis(banco, forma.catalogo, ctx.bim) == 0) {
        // A new period: its lines start from the previous period's Inicial.
        const bool municipio = ctx.letra() == QLatin1Char('P');
        const int ultima = municipio ? (ctx.bimestre01() ? 0 : 111) : 108;
        for (int campo = 1; campo <= ultima; ++campo)
            banco.executa(Anexo11::ComMovimento(QStringLiteral("INSERT INTO {movimento} ({periodo}, {campo}, {inicial}, {atualizada}, "
                                         "{ateBimestre}, {percentual}) SELECT ?, ?, COALESCE((SELECT p.{inicial} FROM "
                                         "{movimento} p WHERE p.{periodo} = ? AND p.{campo} = ? ORDER BY "
                                         "p.rowid LIMIT 1), 0), 0, 0, 0 WHERE NOT EXISTS (SELECT 1 FROM "
                                         "{movimento} WHERE {periodo} = ? AND {campo} = ?)")),
                          {ctx.bim, campo, ctx.periodoAnterior(), campo, ctx.bim, campo});
    }
    SemeiaSecoes(banco, forma, ctx);
}

void importaanexo1(const Banco& banco, const QString& bim)
{
    Anexo11::importaanexo1(banco, Forma(), bim, true);
}

} // namespace Anexo11Estadual
