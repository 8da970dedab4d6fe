#pragma once

#include "annexes/frames/ValoresRegistro.h"
#include "platform/MatrizGrid.h"
#include "platform/ui/Grade.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVector>
#include <functional>
#include <initializer_list>
#include <optional>

// How a register's grid holds its typed row (one struct a row, as its store gives
// and takes it): each grid column bound to the field it shows, and its cell read
// back into that field. The frame converts once between the grid's cells and the
// struct (GradesRegistros::Rotinas, the row's check); the annex names no cell by
// its position. The bindings of a kind of field are in CampoDe.
template <typename T> struct CampoLinha
{
    int coluna = 0; // the grid column, from 1
    std::function<QVariant(const T& linha)> mostra;
    // The cell read into the row; none for a column only shown (a total).
    std::function<void(T& linha, const QVariant& celula)> le{};
};

template <typename T> class LinhaTipada
{
public:
    LinhaTipada(std::initializer_list<CampoLinha<T>> campos) : m_campos(campos) {}
    // Bindings put together (the columns several grids start with, and each one's own).
    explicit LinhaTipada(QList<CampoLinha<T>> campos) : m_campos(std::move(campos)) {}

    // The row as the grid's cells hold it, one value a column from column 1.
    QVector<QVariant> Celulas(const T& linha) const
    {
        QVector<QVariant> r;
        for (const CampoLinha<T>& c : m_campos) {
            if (r.size() < c.coluna) r.resize(c.coluna);
            r[c.coluna - 1] = c.mostra(linha);
        }
        return r;
    }
    // The row of the cells that `celula` gives by column.
    T Le(const std::function<QVariant(int coluna)>& celula) const
    {
        T r{};
        for (const CampoLinha<T>& c : m_campos)
            if (c.le) c.le(r, celula(c.coluna));
        return r;
    }
    T Le(const QVector<QVariant>& celulas) const
    {
        return Le([&celulas](int coluna) { return celulas.value(coluna - 1); });
    }
    // The row a confirmation hands its check.
    T Le(const BufferLinha& linha) const { return Le(linha.valores()); }
    // The grid's current row as typed (while it is edited), or its stored row
    // `linha` (from 1).
    T Le(const Grade& g) const
    {
        return Le([&g](int coluna) { return g.valor(coluna); });
    }
    T Le(const Grade& g, int linha) const
    {
        return Le([&g, linha](int coluna) { return g.valor(linha, coluna); });
    }

private:
    QList<CampoLinha<T>> m_campos;
};

// A column bound to a field, by the field's kind: shown as the cell holds it and
// read back as the record checks and the store take it (ValoresRegistro).
namespace CampoDe {

// A text: read without the blanks at its ends.
template <ColunaEnum E, typename T> CampoLinha<T> Texto(E coluna, QString T::*campo)
{
    return {int(coluna),
            [campo](const T& l) { return (l.*campo).isNull() ? QVariant() : QVariant(l.*campo); },
            [campo](T& l, const QVariant& v) { l.*campo = ValoresRegistro::Texto(v); }};
}

// A text kept as the cell holds it, blanks and all: a store that has always kept
// its texts so and finds its rows by them (a bank account's agency and number).
template <ColunaEnum E, typename T> CampoLinha<T> TextoComoDigitado(E coluna, QString T::*campo)
{
    return {int(coluna), [campo](const T& l) { return QVariant(l.*campo); },
            [campo](T& l, const QVariant& v) { l.*campo = v.toString(); }};
}

// An amount that may be missing (an empty cell).
template <ColunaEnum E, typename T> CampoLinha<T> Valor(E coluna, std::optional<Moeda> T::*campo)
{
    return {
        int(coluna),
        [campo](const T& l) { return l.*campo ? QVariant::fromValue(*(l.*campo)) : QVariant(); },
        [campo](T& l, const QVariant& v) { l.*campo = ValoresRegistro::Valor(v); }};
}

// A whole number that may be missing.
template <ColunaEnum E, typename T> CampoLinha<T> Inteiro(E coluna, std::optional<qint64> T::*campo)
{
    return {int(coluna),
            [campo](const T& l) { return l.*campo ? QVariant(*(l.*campo)) : QVariant(); },
            [campo](T& l, const QVariant& v) { l.*campo = ValoresRegistro::Inteiro(v); }};
}

// An id or a code (0: none), shown as the number it is.
template <ColunaEnum E, typename T> CampoLinha<T> Numero(E coluna, qint64 T::*campo)
{
    return {int(coluna), [campo](const T& l) { return QVariant(l.*campo); },
            [campo](T& l, const QVariant& v) { l.*campo = v.toLongLong(); }};
}

// A date that may be a stored text (DataRegistro).
template <ColunaEnum E, typename T> CampoLinha<T> Data(E coluna, DataRegistro T::*campo)
{
    return {int(coluna), [campo](const T& l) { return (l.*campo).celula(); },
            [campo](T& l, const QVariant& v) { l.*campo = DataRegistro::DaCelula(v); }};
}

// A date of a cell that only ever holds a date (invalid: none).
template <ColunaEnum E, typename T> CampoLinha<T> Data(E coluna, QDate T::*campo)
{
    return {int(coluna),
            [campo](const T& l) { return (l.*campo).isValid() ? QVariant(l.*campo) : QVariant(); },
            [campo](T& l, const QVariant& v) { l.*campo = v.toDate(); }};
}

// A column only shown, worked out from the row (a total).
template <typename T, ColunaEnum E, typename F> CampoLinha<T> Calculado(E coluna, F mostra)
{
    return {int(coluna), mostra};
}

// A field shown otherwise than kept (a number with its points).
template <typename T, ColunaEnum E, typename M, typename L>
CampoLinha<T> Proprio(E coluna, M mostra, L le)
{
    return {int(coluna), mostra, le};
}

} // namespace CampoDe
