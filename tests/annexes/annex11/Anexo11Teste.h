#pragma once

#include "annexes/annex11/Anexo11.h"
#include "platform/Valores.h"

#include <QStringList>

// Statement values written as "campo.letra=reais;...", the letter naming the
// value: i Inicial, a Atualizada, b ateoBimestre, p Percentual, l settled,
// q settled percentage, r unprocessed commitments, c cancelled.
namespace Anexo11Teste {

inline int valorDaLetra(QChar letra)
{
    return int(QStringLiteral("iabplqrc").indexOf(letra));
}

inline ValoresLinhas le(const QString& texto)
{
    ValoresLinhas v = LinhasZeradas(1, 130, Anexo11::QuantidadeValores);
    for (const QString& parte : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString chave = parte.section(QLatin1Char('='), 0, 0);
        const int campo = chave.section(QLatin1Char('.'), 0, 0).toInt();
        const int valor = valorDaLetra(chave.section(QLatin1Char('.'), 1, 1).at(0));
        v[campo][valor] = LeValorInicial(parte.section(QLatin1Char('='), 1, 1)).value_or(Moeda());
    }
    return v;
}

// The named values of v, in the same form (amounts to four decimals, trailing zeros dropped).
inline QString mostra(const ValoresLinhas& v, const QString& molde)
{
    QStringList r;
    for (const QString& parte : molde.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString chave = parte.section(QLatin1Char('='), 0, 0);
        const int campo = chave.section(QLatin1Char('.'), 0, 0).toInt();
        const int valor = valorDaLetra(chave.section(QLatin1Char('.'), 1, 1).at(0));
        const qint64 b = ValorLinha(v, campo, valor).bruto();
        QString t = QString::number(double(b) / 10000.0, 'f', 4);
        while (t.contains(QLatin1Char('.')) &&
               (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.'))))
            t.chop(1);
        r << QStringLiteral("%1=%2").arg(chave, t);
    }
    return r.join(QLatin1Char(';'));
}

} // namespace Anexo11Teste
