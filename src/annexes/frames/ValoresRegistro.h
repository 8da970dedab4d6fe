#pragma once

#include "platform/Banco.h"
#include "platform/Moeda.h"
#include "platform/Valores.h"

#include <QDate>
#include <QVariant>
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

// Nothing when the cell is empty or holds no whole number.
inline std::optional<qint64> Inteiro(const QVariant& v)
{
    const QVariant lido = ValorNoTipo(TipoValor::Inteiro, v);
    if (lido.isNull() || lido.metaType() != QMetaType::fromType<qint64>()) return std::nullopt;
    return lido.toLongLong();
}

// A stored amount or whole number as a register lists it: nothing for an empty field.
inline std::optional<Moeda> ValorGuardado(const QVariant& campo)
{
    return Valor(ValorDoCampo(TipoValor::Valor, campo));
}
inline std::optional<qint64> InteiroGuardado(const QVariant& campo)
{
    return Inteiro(ValorDoCampo(TipoValor::Inteiro, campo));
}

} // namespace ValoresRegistro

// A date of a register's typed row: the date (invalid: none) or, where the field
// holds a text, that text as it stands (an import keeps a file's date it could not
// read, for the user to see and mend), read as a date where it reads as one.
class DataRegistro
{
public:
    DataRegistro() = default;
    DataRegistro(QDate data) : m_data(data) {}

    // A stored field: the date the database's own form names, any other text as it stands.
    static DataRegistro DoCampo(const QVariant& campo)
    {
        return DaCelula(ValoresRegistro::DataGuardada(campo));
    }
    // A date an import read for a field: a date, or the database's own form of one,
    // as that date; any other text as it stands (null: none).
    static DataRegistro DoArquivo(const QVariant& lido)
    {
        if (lido.isNull()) return {};
        if (lido.typeId() == QMetaType::QDate) return DataRegistro(lido.toDate());
        const QString texto = lido.toString();
        const QDate d = DiaDoBanco(texto);
        if (d.isValid() && TextoDataBanco(d) == texto) return DataRegistro(d);
        DataRegistro r;
        r.m_texto = texto;
        return r;
    }
    // A cell of a date column: its date, or the text it holds read as a date.
    static DataRegistro DaCelula(const QVariant& celula)
    {
        DataRegistro d(ValoresRegistro::Data(celula));
        if (!celula.isNull() && celula.typeId() != QMetaType::QDate) d.m_texto = celula.toString();
        return d;
    }

    bool isValid() const { return m_data.isValid(); }
    QDate data() const { return m_data; }
    // A text that reads as no date: a row that holds one is not written over it.
    bool ilegivel() const
    {
        return !m_data.isValid() && !m_texto.value_or(QString()).trimmed().isEmpty();
    }
    // As its cell shows it.
    QVariant celula() const
    {
        if (m_texto) return *m_texto;
        return m_data.isValid() ? QVariant(m_data) : QVariant();
    }

private:
    QDate m_data{};
    std::optional<QString> m_texto{};
};

namespace ValoresRegistro {

// The refusal of a row one of whose dates is still a text that reads as no date:
// written, the text would be lost without a word.
inline const QString MsgDataIlegivel = QStringLiteral("Data Inválida.");
inline bool TemDataIlegivel(std::initializer_list<DataRegistro> datas)
{
    for (const DataRegistro& d : datas)
        if (d.ilegivel()) return true;
    return false;
}

} // namespace ValoresRegistro
