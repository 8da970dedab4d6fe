/*
 * Works out percentages in integers, a percentage being held in thousandths of a percent, so 60000
 * is 60%; products are widened to 128 bits before the rounding division.
 */
#include "Percentuais.h"

namespace Percentuais {

namespace {

// n / d rounded half away from zero.
qint64 divide(__int128 n, __int128 d)
{
    if (d < 0) {
        n = -n;
        d = -d;
    }
    // -7 / 2 truncates to -3 with remainder -1, and the tie moves it to -4.
    const __int128 q = n / d;
    const __int128 r = n % d;
    if (2 * (r < 0 ? -r : r) >= d)
        return qint64(n < 0 ? q - 1 : q + 1);
    return qint64(q);
}

} // namespace

// 51300 gives "51,3" and 60000 gives "60".
QString Texto(qint64 milesimos)
{
    const bool negativo = milesimos < 0;
    const qint64 m = negativo ? -milesimos : milesimos;
    QString r = QString::number(m / 1000);
    QString fracao = QStringLiteral("%1").arg(m % 1000, 3, 10, QLatin1Char('0'));
    while (fracao.endsWith(QLatin1Char('0')))
        fracao.chop(1);
    if (!fracao.isEmpty())
        r += QLatin1Char(',') + fracao;
    return negativo ? QLatin1Char('-') + r : r;
}

Moeda Aplica(Moeda valor, qint64 milesimos)
{
    return Moeda::deBruto(divide(__int128(valor.bruto()) * milesimos, 100000));
}

// A zero total answers zero instead of dividing.
Moeda De(Moeda parte, Moeda todo)
{
    if (todo.zero())
        return Moeda();
    return Moeda::deBruto(divide(__int128(parte.bruto()) * 100 * Moeda::Escala, todo.bruto()));
}

} // namespace Percentuais
