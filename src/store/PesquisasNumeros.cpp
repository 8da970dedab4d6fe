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
    // Most are whole numbers of a few digits (ids, codes): exact as doubles, read
    // without the text below.
    if (const auto inteiro = InteiroSimples(v); inteiro && v.size() <= 15)
        return v.front() == u'-' && *inteiro == 0 ? -0.0 : double(*inteiro);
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

std::optional<qint64> InteiroSimples(QStringView v)
{
    qsizetype i = !v.isEmpty() && (v.front() == u'-' || v.front() == u'+') ? 1 : 0;
    if (i == v.size() || v.size() - i > 15) return std::nullopt;
    qint64 r = 0;
    for (; i < v.size(); ++i) {
        const char16_t ch = v[i].unicode();
        if (ch < u'0' || ch > u'9') return std::nullopt;
        r = r * 10 + (ch - u'0');
    }
    return v.front() == u'-' ? -r : r;
}

std::optional<qint64> IdSimples(const QString& texto)
{
    const QStringView v = QStringView(texto).trimmed();
    if (v.isEmpty() || v.size() > 14 || v.front() == u'-' || v.front() == u'+') return std::nullopt;
    return InteiroSimples(v);
}

std::optional<QVariant> IdParaConsulta(const QString& texto)
{
    // Ids are plain digits nearly always; fourteen of them fit an amount whole.
    if (const auto id = IdSimples(texto)) return QVariant(qlonglong(*id));
    if (!EhNumerico(texto)) return std::nullopt;
    const auto valor = LeValor(texto);
    // Too large for an amount, or with decimals: no id can equal it.
    if (!valor || valor->bruto() % Moeda::Escala != 0) return QVariant(-0.5);
    return QVariant(qlonglong(valor->bruto() / Moeda::Escala));
}

} // namespace PesquisasNumeros
