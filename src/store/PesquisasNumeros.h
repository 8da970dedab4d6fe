#pragma once

#include <QString>
#include <QVariant>
#include <optional>

// How the lookups, balances and record checks read numbers typed or stored as text:
// the body's number form (points between thousands, a decimal comma, blanks at both
// ends allowed). Kept apart so that every routine of the annex services agrees on
// what "a number" is.
namespace PesquisasNumeros {

// The number a text holds, or nothing when it holds none. Also reads numbers
// beyond the range of an amount (long receipt numbers).
std::optional<double> LeNumero(const QString& texto);
inline bool EhNumerico(const QString& texto)
{
    return LeNumero(texto).has_value();
}

// A sign and at most fifteen digits, nothing else (blanks at the ends taken off
// by the caller): the whole number they write.
std::optional<qint64> InteiroSimples(QStringView texto);
// An id written as plain digits (at most fourteen, blanks at both ends allowed), as
// IdParaConsulta reads it; nothing for any other text.
std::optional<qint64> IdSimples(const QString& texto);

// An id typed as text, ready to be bound: the whole number it holds, a value that
// matches no id when it holds a fraction, or nothing when it is not a number.
std::optional<QVariant> IdParaConsulta(const QString& texto);

} // namespace PesquisasNumeros
