/*
 * Computes, loads and saves the nominal-result statement, a grid of 22 lines by three reference
 * dates. Both Carrega and Grava pass through Totaliza, so computed lines come from the formula
 * list and not from what was stored or passed in. The remaining functions serve the screen: column
 * captions, which lines are typed, when the target opens and how typed amounts are read.
 */
#include "Anexo05.h"

#include "platform/Bimestre.h"

#include "annexes/statements/descricao/DescricoesDemonstrativos.h"

#include <QDate>

namespace Anexo05 {

const TabelaMovimento& Tabela()
{
    static const TabelaMovimento t = TabelaMovimento::De(Descricao05::Tabela(), 1, LinhaMeta);
    return t;
}

const QList<Formula>& Formulas()
{
    static const QList<Formula> f{
        {2, {{3}, {4}, {5, -1}}, -1, true},
        {6, {{1}, {2, -1}}},
        {11, {{12}, {13}}},
        {14, {{15}, {16}, {17}, {18, -1}}},
        {19, {{11}, {14, -1}}},
        {9, {{6}, {7}, {8, -1}}},
        {21, {{19}, {20, -1}}},
        {LinhaResultado, {}, 0},
        {LinhaResultado, {{9, 1, 2}, {9, -1, 1}}, 1},
        {LinhaResultado, {{9, 1, 2}, {9, -1, 0}}, 2},
        {LinhaMeta, {}, 0},
        {LinhaMeta, {}, 1},
    };
    return f;
}

bool Digitada(int campo)
{
    // These are the lines up to 21 that have no formula; a line that gains one must leave this
    // list.
    switch (campo) {
    case 1:
    case 3:
    case 4:
    case 5:
    case 7:
    case 8:
    case 12:
    case 13:
    case 15:
    case 16:
    case 17:
    case 18:
    case 20:
        return true;
    default:
        return false;
    }
}

QStringList TitulosColunas(const Bimestre& bimReferencia)
{
    const int ano = bimReferencia.ano();
    const int bim = bimReferencia.numero();
    static const char* const meses[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                        "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    const auto fim = [](int a, int mes) {
        return QStringLiteral("Em %1 de %2 %3")
            .arg(QDate(a, mes, 1).daysInMonth())
            .arg(QLatin1String(meses[mes - 1]))
            .arg(a);
    };
    const QString a = fim(ano - 1, 12);
    // Bimester 3 ends in month 6, so in 2024 the captions are 31 Dez 2023, 30 Abr 2024 and 30 Jun
    // 2024. The bound keeps the month a valid index into the names.
    const int mesAtual = qBound(1, bim, 6) * 2;
    // In bimester 1 the previous bimester ended in December of last year, so b repeats a;
    // subtracting would give month 0.
    const QString b = mesAtual == 2 ? a : fim(ano, mesAtual - 2);
    return {a, b, fim(ano, mesAtual)};
}

bool MetaEditavel(const Bimestre& bimReferencia, const QString& tipoMenu)
{
    const int bim = bimReferencia.numero();
    return (bim == 1 && tipoMenu != QLatin1String("C")) || bim == 3;
}

Moeda NormalizaDigitado(const QString& texto)
{
    const Moeda v = ValorDigitado(texto);
    // A typed "-1.500,00" becomes 1.500,00.
    return v < Moeda() ? -v : v;
}

void Totaliza(ValoresLinhas& valores)
{
    for (int campo = 1; campo <= LinhaMeta; ++campo)
        valores[campo].resize(Colunas);
    AplicaFormulas(Formulas(), valores, Colunas);
}

ValoresLinhas Carrega(const Banco& banco, const Bimestre& bimReferencia)
{
    ValoresLinhas v = CarregaMovimento(banco, Tabela(), bimReferencia);
    Totaliza(v);
    return v;
}

void Grava(const Banco& banco, const Bimestre& bimReferencia, ValoresLinhas valores)
{
    Totaliza(valores);
    GravaMovimento(banco, Tabela(), bimReferencia, valores);
}

} // namespace Anexo05
