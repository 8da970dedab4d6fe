#include "PesquisasNumeros.h"

#include "shell/Conversoes.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace PesquisasNumeros {

std::optional<double> LeNumero(const QString& texto)
{
    // Read by hand: the record checks ask this of every field of a year's rows.
    // The form is a sign, digits with thousands points, then a comma and digits.
    const QStringView v = QStringView(texto).trimmed();
    const qsizetype n = v.size();
    qsizetype i = 0;
    std::string numero;
    numero.reserve(size_t(n) + 3);
    if (i < n && (v[i] == QLatin1Char('+') || v[i] == QLatin1Char('-'))) {
        if (v[i] == QLatin1Char('-')) numero.push_back('-');
        ++i;
    }
    const size_t inicio = numero.size();
    for (; i < n && v[i] != QLatin1Char(','); ++i) {
        const char16_t ch = v[i].unicode();
        if (ch == u'.') continue;
        if (ch < u'0' || ch > u'9') return std::nullopt;
        numero.push_back(char(ch));
    }
    const bool semInteiros = numero.size() == inicio;
    if (semInteiros) numero.push_back('0');
    numero.push_back('.');
    bool semDecimais = true;
    if (i < n) {
        for (++i; i < n; ++i) {
            const char16_t ch = v[i].unicode();
            if (ch < u'0' || ch > u'9') return std::nullopt;
            numero.push_back(char(ch));
            semDecimais = false;
        }
    }
    if (semInteiros && semDecimais) return std::nullopt;
    if (semDecimais) numero.push_back('0');
    double valor = 0;
    const char* fim = numero.data() + numero.size();
    const auto [ate, erro] = std::from_chars(numero.data(), fim, valor);
    if (erro != std::errc() || ate != fim || !std::isfinite(valor)) return std::nullopt;
    return valor;
}

std::optional<QVariant> IdParaConsulta(const QString& texto)
{
    // Ids are plain digits nearly always; fourteen of them fit an amount whole.
    const QStringView v = QStringView(texto).trimmed();
    if (!v.isEmpty() && v.size() <= 14 &&
        std::all_of(v.begin(), v.end(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; }))
        return QVariant(qlonglong(v.toLongLong()));
    if (!EhNumerico(texto)) return std::nullopt;
    const auto valor = LeValor(texto);
    // Too large for an amount, or with decimals: no id can equal it.
    if (!valor || valor->bruto() % Moeda::Escala != 0) return QVariant(-0.5);
    return QVariant(qlonglong(valor->bruto() / Moeda::Escala));
}

} // namespace PesquisasNumeros
