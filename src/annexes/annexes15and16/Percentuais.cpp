#include "Percentuais.h"

#include "platform/Percentual.h"

namespace Percentuais {

namespace {

// numerador / denominador with halves to the even neighbour, in 128 bits: a
// large amount times ten thousand passes 64 bits.
qint64 divideAoPar(__int128 numerador, __int128 denominador)
{
    if (denominador < 0) {
        numerador = -numerador;
        denominador = -denominador;
    }
    __int128 q = numerador / denominador;
    __int128 r = numerador % denominador;
    if (r < 0) { // down to the floor, the remainder then from 0 up
        --q;
        r += denominador;
    }
    if (2 * r > denominador || (2 * r == denominador && q % 2 != 0)) ++q;
    return qint64(q);
}

} // namespace

qint64 CentavosAoPar(Moeda valor)
{
    return divideAoPar(valor.bruto(), Moeda::Escala / 100);
}

qint64 CentavosAoParDe(Moeda parte, Moeda todo)
{
    if (todo.zero()) return 0;
    // Centavos of a point: parte / todo x 100 x 100.
    return divideAoPar(__int128(parte.bruto()) * 100 * 100, todo.bruto());
}

QString Texto(qint64 milesimos)
{
    const bool negativo = milesimos < 0;
    const qint64 m = negativo ? -milesimos : milesimos;
    QString r = QString::number(m / 1000);
    QString fracao = QStringLiteral("%1").arg(m % 1000, 3, 10, QLatin1Char('0'));
    while (fracao.endsWith(QLatin1Char('0')))
        fracao.chop(1);
    if (!fracao.isEmpty()) r += QLatin1Char(',') + fracao;
    return negativo ? QLatin1Char('-') + r : r;
}

Moeda Aplica(Moeda valor, qint64 milesimos)
{
    // A thousandth of a point is ten ten-thousandths of a percentage.
    return ParcelaPercentual(valor, Moeda::deBruto(milesimos * 10));
}

Moeda De(Moeda parte, Moeda todo)
{
    return PercentualDe(parte, todo);
}

} // namespace Percentuais
