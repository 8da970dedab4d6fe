#include "Percentual.h"

#include <cmath>
#include <limits>

namespace {

// numerador / denominador rounded half away from zero, in 128 bits: a
// percentage of large amounts passes 64 bits before the division. A quotient
// beyond the currency's range (a large part of a tiny base) is refused as a sum
// beyond it is, never cut into another amount.
qint64 divideArredondado(__int128 numerador, __int128 denominador)
{
    if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
    }
    __int128 q = numerador / denominador;
    const __int128 r = numerador % denominador;
    if (2 * (r < 0 ? -r : r) >= denominador) q += numerador < 0 ? -1 : 1;
    if (q > std::numeric_limits<qint64>::max() || q < std::numeric_limits<qint64>::min())
        throw ErroForaDoLimite(
            QStringLiteral("Moeda"), Moeda::ErroLimite,
            QStringLiteral("O percentual passa do limite de %1.").arg(QLatin1String(Moeda::Maior)));
    return qint64(q);
}

} // namespace

Moeda PercentualDe(Moeda parte, Moeda base)
{
    if (base.zero()) return Moeda();
    return Moeda::deBruto(
        divideArredondado(__int128(parte.bruto()) * 100 * Moeda::Escala, base.bruto()));
}

Moeda ParcelaPercentual(Moeda valor, Moeda percentual)
{
    return Moeda::deBruto(divideArredondado(__int128(valor.bruto()) * percentual.bruto(),
                                            __int128(100) * Moeda::Escala));
}

double PercentualArmazenado(Moeda percentual)
{
    return double(percentual.bruto()) / double(Moeda::Escala);
}

Moeda PercentualLido(double armazenado)
{
    return Moeda::deBruto(std::llround(armazenado * double(Moeda::Escala)));
}
