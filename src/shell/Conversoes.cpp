/*
 * Turns typed text into the forms the program keeps, and back, without storing anything. Dates are
 * parsed by LeData and then held to limits that differ by function: a fixed year 1900, or a year
 * relative to AnoExercicio. The text helpers return new strings and leave their arguments
 * unchanged.
 */
#include "Conversoes.h"

#include "platform/Mensagens.h"
#include "shell/Programa.h"

#include <algorithm>
#include <limits>

namespace {

bool ehDigito(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// The leading whole number of a text, blanks skipped; 0 when there is none.
qint64 leInteiroInicial(const QString& texto)
{
    const auto m = LeValorInicial(texto);
    if (!m) return std::numeric_limits<qint64>::max();
    // The raw amount counts fractions of a unit, so the division by the scale leaves the whole
    // part.
    return m->bruto() / Moeda::Escala;
}

QString hojeNaTela()
{
    return QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
}

} // namespace

bool ValidaLimiteLong(double numero)
{
    return !(numero > 2147483647.0);
}

DataDigitada FormataDataDigitada(const QString& texto)
{
    if (texto.trimmed().isEmpty()) return {};
    const auto data = LeData(texto);
    if (!data) return {hojeNaTela(), QStringLiteral("Data Inválida.")};
    // A notice always comes with today's date as the text, so the field is left holding a valid
    // date.
    if (*data < QDate(1900, 1, 1))
        return {hojeNaTela(), QStringLiteral("A Data não pode ser Antes de 1900.")};
    return {data->toString(QStringLiteral("dd/MM/yyyy")), QString()};
}

bool ValidaData(const QString& texto)
{
    if (texto.isEmpty()) return true;
    if (!LeData(texto)) return false;
    // The year is taken by position, so a short form fails even though LeData reads it: "5/3/2016"
    // yields "16" here, which is below 1900.
    const QString ano = texto.mid(6, 4);
    return !ano.isEmpty() && leInteiroInicial(ano) >= 1900;
}

bool ValidaDataExercicio(const QString& texto)
{
    if (texto.size() != 10) return false;
    for (int i = 0; i < 10; ++i) {
        // Positions 2 and 5 must be slashes and the other eight ASCII digits, which is what lets
        // the conversions below work by fixed offsets.
        const bool barra = i == 2 || i == 5;
        if (barra ? texto.at(i) != QLatin1Char('/') : !ehDigito(texto.at(i))) return false;
    }
    const QStringView v(texto);
    const int dia = v.mid(0, 2).toInt();
    const int mes = v.mid(3, 2).toInt();
    const int ano = v.mid(6, 4).toInt();
    if (dia < 1 || dia > 31 || mes < 1 || mes > 12 || ano < AnoExercicio - 5) return false;
    // The ranges above still let 31/02 through; the calendar check refuses it.
    return QDate(ano, mes, dia).isValid();
}

QString InsereBarraData(const QString& texto)
{
    if (texto.size() == 2 || texto.size() == 5) return texto + QLatin1Char('/');
    return QString();
}

QString FormataBimReferencia(const QString& periodoTela)
{
    // The year goes first so that keys compared as text fall in time order.
    return periodoTela.mid(2, 4) + periodoTela.mid(0, 2);
}

QString FormataBimestreTela(const QString& chave)
{
    return chave.mid(4, 2) + chave.mid(0, 4);
}

QString ValorOuPadrao(const QString& texto, const QString& padrao)
{
    return texto.isEmpty() ? padrao : texto;
}

QString RetornaTextoCampo(const QVariant& campo)
{
    return campo.isNull() ? QString() : campo.toString();
}

QString SomenteNumeros(const QString& texto)
{
    QString r;
    for (QChar c : texto)
        if (ehDigito(c)) r += c;
    return r;
}

QString CompletaZerosEsquerda(const QString& texto, qint16 tamanho)
{
    if (texto.size() >= tamanho) return texto;
    // The early return keeps the count positive: "12" to length 5 gets three zeros, "00012".
    return QString(tamanho - texto.size(), QLatin1Char('0')) + texto;
}

QString CodigoProgramatico(const QString& codigo)
{
    // The empty text is excluded by hand because all_of is true for it, and it would become
    // "00000".
    const bool digitos = !codigo.isEmpty() && std::all_of(codigo.cbegin(), codigo.cend(), ehDigito);
    return digitos ? CompletaZerosEsquerda(codigo, 5) : codigo;
}

QString CompletaZerosDireita(const QString& texto, qint16 tamanho)
{
    if (texto.size() >= tamanho) return texto;
    return texto + QString(tamanho - texto.size(), QLatin1Char('0'));
}

QString TrocaApostrofoAgudo(const QString& texto)
{
    return QString(texto).replace(QLatin1Char('\''), QChar(0x00B4));
}

QString TrocaApostrofoCrase(const QString& texto)
{
    return QString(texto).replace(QLatin1Char('\''), QLatin1Char('`'));
}
