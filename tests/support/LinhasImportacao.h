#pragma once

#include <QByteArray>
#include <QList>
#include <initializer_list>
#include <utility>

// Lines of the generic import's annex files, built column by column.
// The header line of an annex file of the generic import.
inline QByteArray Cabecalho(int anexo, const QByteArray& periodo = "201604",
                            const QByteArray& orgao = "P001", const QByteArray& substitui = " ",
                            QByteArray tag = {})
{
    if (tag.isNull()) tag = "A" + QByteArray::number(anexo).rightJustified(2, '0') + "_201604";
    return (" " + tag.leftJustified(10, ' ') + periodo + substitui)
        .leftJustified(36, ' ')
        .append(orgao)
        .leftJustified(160, ' ');
}

// An amount of the files: hundredths in 14 digits, a minus sign in front.
inline QByteArray V(qint64 centavos)
{
    return centavos < 0 ? "-" + QByteArray::number(-centavos).rightJustified(13, '0')
                        : QByteArray::number(centavos).rightJustified(14, '0');
}

// A line of blanks with each text put at its column (counted from 1).
inline QByteArray L(std::initializer_list<std::pair<int, QByteArray>> partes, int tamanho = 300)
{
    QByteArray l(tamanho, ' ');
    for (const auto& [coluna, texto] : partes)
        l.replace(coluna - 1, texto.size(), texto);
    return l;
}

// Amounts one after another from a column.
inline QByteArray Vs(QList<qint64> valores)
{
    QByteArray r;
    for (qint64 v : valores)
        r += V(v);
    return r;
}
