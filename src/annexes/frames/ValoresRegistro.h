#pragma once

#include "platform/Banco.h"
#include "platform/Moeda.h"
#include "platform/Valores.h"

#include <QDate>
#include <QVariant>
#include <QVector>
#include <initializer_list>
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

// A stored date as the grid keeps it: the date the database's own form names; any
// other text (an import keeps a file's date it could not read) as it stands, for
// the user to see and mend.
inline QVariant DataGuardada(const QVariant& campo)
{
    if (campo.isNull()) return {};
    const QDateTime d = DataDoBanco(campo);
    return d.isValid() ? QVariant(d.date()) : QVariant(campo.toString());
}

// The refusal of a row one of whose date cells still holds a text that reads as
// no date: written, the text would be lost without a word.
inline const QString MsgDataIlegivel = QStringLiteral("Data Inválida.");
template <typename E>
bool TemDataIlegivel(const QVector<QVariant>& linha, std::initializer_list<E> colunas)
{
    for (const E c : colunas) {
        const QVariant v = linha.value(int(c) - 1);
        if (!Texto(v).isEmpty() && !Data(v).isValid()) return true;
    }
    return false;
}

// Nothing when the cell is empty or holds no whole number.
inline std::optional<qint64> Inteiro(const QVariant& v)
{
    const QVariant lido = ValorNoTipo(TipoValor::Inteiro, v);
    if (lido.isNull() || lido.metaType() != QMetaType::fromType<qint64>()) return std::nullopt;
    return lido.toLongLong();
}

} // namespace ValoresRegistro
