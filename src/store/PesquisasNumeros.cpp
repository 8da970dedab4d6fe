#include "PesquisasNumeros.h"

#include "shell/Conversoes.h"

#include <QRegularExpression>
#include <cmath>

namespace PesquisasNumeros {

std::optional<double> LeNumero(const QString& texto)
{
    static const QRegularExpression forma(QStringLiteral("^([+-]?)([0-9.]*)(?:,([0-9]*))?$"));
    const auto r = forma.match(texto.trimmed());
    if (!r.hasMatch()) return std::nullopt;
    QString inteiros = r.captured(2);
    inteiros.remove(QLatin1Char('.'));
    const QString decimais = r.captured(3);
    if (inteiros.isEmpty() && decimais.isEmpty()) return std::nullopt;
    bool ok = false;
    const double numero = (r.captured(1) + (inteiros.isEmpty() ? QStringLiteral("0") : inteiros) +
                           QLatin1Char('.') + (decimais.isEmpty() ? QStringLiteral("0") : decimais))
                              .toDouble(&ok);
    if (!ok || !std::isfinite(numero)) return std::nullopt;
    return numero;
}

std::optional<QVariant> IdParaConsulta(const QString& texto)
{
    if (!EhNumerico(texto)) return std::nullopt;
    const auto valor = LeValor(texto);
    // Too large for an amount, or with decimals: no id can equal it.
    if (!valor || valor->bruto() % Moeda::Escala != 0) return QVariant(-0.5);
    return QVariant(qlonglong(valor->bruto() / Moeda::Escala));
}

} // namespace PesquisasNumeros
