#pragma once

#include "Erro.h"

#include <QtGlobal>
#include <compare>
#include <limits>

// A sum or difference of amounts beyond the currency's range. A window refuses the
// value that caused it; any other error goes on as it was.
class ErroForaDoLimite : public Erro
{
public:
    using Erro::Erro;
};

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

    // Sums and differences beyond the range are refused with ErroForaDoLimite (ErroLimite),
    // never wrapped into another amount.
    constexpr Moeda operator+(Moeda o) const
    {
        Moeda r;
        if (__builtin_add_overflow(m_bruto, o.m_bruto, &r.m_bruto)) foraDoLimite();
        return r;
    }
    constexpr Moeda operator-(Moeda o) const
    {
        Moeda r;
        if (__builtin_sub_overflow(m_bruto, o.m_bruto, &r.m_bruto)) foraDoLimite();
        return r;
    }
    constexpr Moeda operator-() const { return Moeda() - *this; }
    constexpr Moeda& operator+=(Moeda o) { return *this = *this + o; }
    constexpr Moeda& operator-=(Moeda o) { return *this = *this - o; }
    constexpr auto operator<=>(const Moeda&) const = default;

    // The number of the Erro of a sum beyond the range, and the largest amount
    // as the texts that refuse one give it.
    static constexpr long ErroLimite = 7;
    static constexpr const char* Maior = "922.337.203.685.477,58";

private:
    [[noreturn]] static void foraDoLimite()
    {
        throw ErroForaDoLimite(
            QStringLiteral("Moeda"), ErroLimite,
            QStringLiteral("A soma dos valores passa do limite de %1.").arg(QLatin1String(Maior)));
    }

    qint64 m_bruto = 0;
};
