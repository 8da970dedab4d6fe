#pragma once

#include "Erro.h"

#include <QtGlobal>
#include <compare>
#include <limits>

// A currency amount: a signed 64-bit count of ten-thousandths. Never a double.
class Moeda
{
public:
    static constexpr qint64 Escala = 10000;

    constexpr Moeda() = default;
    static constexpr Moeda deBruto(qint64 bruto)
    {
        Moeda m;
        m.m_bruto = bruto;
        return m;
    }
    static constexpr Moeda deInteiro(qint64 unidades) { return deBruto(unidades * Escala); }
    // Centavos: 1234 -> 12,34. A count beyond the range (a field of more than
    // 16 digits can be) is refused with Erro, never wrapped into another amount.
    static constexpr Moeda deCentavos(qint64 centavos)
    {
        constexpr qint64 Fator = Escala / 100;
        if (centavos > std::numeric_limits<qint64>::max() / Fator ||
            centavos < std::numeric_limits<qint64>::min() / Fator)
            throw Erro(QStringLiteral("Moeda"), 6,
                       QStringLiteral("Valor fora do limite: %1 centavos.").arg(centavos));
        return deBruto(centavos * Fator);
    }

    constexpr qint64 bruto() const { return m_bruto; }
    // Rounded half away from zero to whole centavos. Quotient and remainder
    // first, so that nothing overflows at either end of the range.
    constexpr qint64 centavos() const
    {
        const qint64 quociente = m_bruto / 100; // towards zero
        const qint64 resto = m_bruto % 100;     // the sign of m_bruto
        return resto >= 50 ? quociente + 1 : (resto <= -50 ? quociente - 1 : quociente);
    }
    constexpr bool zero() const { return m_bruto == 0; }

    constexpr Moeda operator+(Moeda o) const { return deBruto(m_bruto + o.m_bruto); }
    constexpr Moeda operator-(Moeda o) const { return deBruto(m_bruto - o.m_bruto); }
    constexpr Moeda operator-() const { return deBruto(-m_bruto); }
    constexpr Moeda& operator+=(Moeda o)
    {
        m_bruto += o.m_bruto;
        return *this;
    }
    constexpr Moeda& operator-=(Moeda o)
    {
        m_bruto -= o.m_bruto;
        return *this;
    }
    constexpr auto operator<=>(const Moeda&) const = default;

private:
    qint64 m_bruto = 0;
};
