#include "Anexo17.h"

#include "Anexo03.h"
#include "annexes/statements/descricao/DescricoesAnexos17a19.h"
#include "platform/Bimestre.h"
#include "platform/Percentual.h"

namespace Anexo17 {

namespace {

const Moeda PercentualLimite = Moeda::deCentavos(2200);
const Moeda PercentualAlerta = Moeda::deCentavos(9000);

} // namespace

int Colunas(Forma forma)
{
    return forma == Forma::Geral ? 4 : 3;
}

const TabelaMovimento& Tabela(Forma forma)
{
    static const TabelaMovimento geral = TabelaMovimento::De(Descricao17::Tabela(), 1, Linhas);
    static const TabelaMovimento dois = [] {
        TabelaMovimento t = TabelaMovimento::De(Descricao17::Tabela(), 1, Linhas);
        // The two-period form has no third balance: the column holds no value.
        t.gravaColuna = [](int, int coluna) { return coluna != D; };
        return t;
    }();
    return forma == Forma::Geral ? geral : dois;
}

int TipoCampo(int campo)
{
    return campo <= LinhaAlerta ? 1 : 2;
}

bool Digitada(int campo)
{
    switch (campo) {
    case 2:
    case 3:
    case 5:
    case 6:
    case LinhaRcl:
    case 13:
    case 14:
    case 16:
    case 17:
        return true;
    default:
        return false;
    }
}

int ColunaRcl(Forma forma, const Bimestre& bimReferencia)
{
    const int n = bimReferencia.numero();
    if (forma == Forma::DoisPeriodos) return n == 3 ? B : -1;
    // Bimesters 2, 4 and 6 halve to 1, 2 and 3, which are the values of B, C and D.
    return n == 2 || n == 4 || n == 6 ? n / 2 : -1;
}

void Totaliza(ValoresLinhas& valores, Forma forma)
{
    const int colunas = Colunas(forma);
    for (auto it = valores.begin(); it != valores.end();)
        it = it.key() >= 1 && it.key() <= Linhas ? std::next(it) : valores.erase(it);
    // In the two-period form this also cuts off a stored column D.
    for (int campo = 1; campo <= Linhas; ++campo)
        valores[campo].resize(colunas);
    static const QList<Formula> somas = {
        {1, {{2}, {3}}},    {4, {{5}, {6}}},          {12, {{13}, {14}}},
        {15, {{16}, {17}}}, {LinhaTotal, {{1}, {4}}}, {18, {{12}, {15}}},
    };
    AplicaFormulas(somas, valores, colunas);
    for (int c = 0; c < colunas; ++c) {
        // These lines depend on the finished sums, so they follow the formulas. Revenue of 1000000
        // gives a limit of 220000 and an alert of 198000; a total of 50000 is 5 %.
        const Moeda rcl = valores[LinhaRcl][c];
        valores[LinhaLimite][c] = ParcelaPercentual(rcl, PercentualLimite);
        valores[LinhaAlerta][c] = ParcelaPercentual(valores[LinhaLimite][c], PercentualAlerta);
        valores[LinhaPercentual][c] =
            rcl > Moeda() ? PercentualDe(valores[LinhaTotal][c], rcl) : Moeda();
    }
}

Dados Carrega(const Banco& banco, const Bimestre& bimReferencia, Forma forma)
{
    Dados d;
    d.valores = CarregaMovimento(banco, Tabela(forma), bimReferencia);
    Totaliza(d.valores, forma);
    const int coluna = ColunaRcl(forma, bimReferencia);
    if (coluna >= 0)
        if (const std::optional<Moeda> rcl = Anexo03::Rcl(banco, bimReferencia)) {
            d.valores[LinhaRcl][coluna] = *rcl;
            d.colunaRcl = coluna;
        }
    Totaliza(d.valores, forma);
    return d;
}

void Grava(const Banco& banco, const Bimestre& bimReferencia, Forma forma, ValoresLinhas valores)
{
    Totaliza(valores, forma);
    GravaMovimento(banco, Tabela(forma), bimReferencia, valores);
}

} // namespace Anexo17
