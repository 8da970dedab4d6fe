#include "Percentuais.h"

#include "platform/Percentual.h"

namespace Percentuais {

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
    // A thousandth of a point is ten ten-thousandths of a percentage.
    return ParcelaPercentual(valor, Moeda::deBruto(milesimos * 10));
}

Moeda De(Moeda parte, Moeda todo)
{
    return PercentualDe(parte, todo);
}

} // namespace Percentuais
