#pragma once

#include "platform/Moeda.h"
#include "platform/Valores.h"

#include <QDate>
#include <QVariant>
#include <optional>

// A grid row's typed value read into a register's struct.
namespace ValoresRegistro {

// As the record checks read it: as the screen shows it.
inline QString Texto(const QVariant& v)
{
    if (v.isNull()) return {};
    if (v.metaType() == QMetaType::fromType<QDate>()) return FormataDataTela(v.toDate());
    if (v.metaType() == QMetaType::fromType<Moeda>()) return FormataValor(v.value<Moeda>());
    return v.toString().trimmed();
}

inline std::optional<Moeda> Valor(const QVariant& v)
{
    if (v.isNull()) return std::nullopt;
    return v.value<Moeda>();
}

} // namespace ValoresRegistro
