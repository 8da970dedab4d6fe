#pragma once

#include "platform/Moeda.h"
#include "platform/Valores.h"

#include <QDate>
#include <QVariant>
#include <optional>

// A grid row's cell read into a register's typed struct, once: the record checks
// and the store both take the struct. The cells are of their columns' kinds; a
// text that reached one is read through the screen readers of platform/Valores.h.
namespace ValoresRegistro {

inline QString Texto(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString().trimmed();
}

// Nothing when the cell is empty or holds no amount.
inline std::optional<Moeda> Valor(const QVariant& v)
{
    const QVariant lido = ValorNoTipo(TipoValor::Valor, v);
    if (lido.isNull() || lido.metaType() != QMetaType::fromType<Moeda>()) return std::nullopt;
    return lido.value<Moeda>();
}

// An invalid date when the cell is empty or holds no date.
inline QDate Data(const QVariant& v)
{
    return ValorNoTipo(TipoValor::Data, v).toDate();
}

// Nothing when the cell is empty or holds no whole number.
inline std::optional<qint64> Inteiro(const QVariant& v)
{
    const QVariant lido = ValorNoTipo(TipoValor::Inteiro, v);
    if (lido.isNull() || lido.metaType() != QMetaType::fromType<qint64>()) return std::nullopt;
    return lido.toLongLong();
}

} // namespace ValoresRegistro
