#pragma once

#include "platform/Erro.h"
#include "platform/Moeda.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// The one reading and writing of amounts, dates and whole numbers between the
// screen (Brazilian forms: "1.234,56", dd/MM/yyyy) and the typed values the
// program keeps (Moeda, QDate, qint64, text; a null value for nothing). Grid
// cells, text boxes, loaders and the logic all go through these.

// The kinds of value a grid column or a form field holds.
enum class TipoValor {
    Texto,      // QString
    Valor,      // Moeda, shown "#,##0.00"
    Inteiro,    // qint64
    Data,       // QDate, shown dd/MM/yyyy
    Percentual, // Moeda (the percentage itself: 12,5 is 12,5%), shown "#,##0.00"
};

// --- Amounts ---
// Strict reading of a whole text as a Brazilian amount (points between thousands
// ignored, comma before the decimals, blanks at both ends allowed), rounded half
// away from zero to four decimals. Empty when not an amount or beyond the range.
std::optional<Moeda> LeValor(const QString& texto);
// More than one decimal comma: no amount, whatever reader takes the text. The amount
// keys turn a typed point into the comma, so "120.000,00" arrives as "120,000,00";
// the readers refuse it as "Valor Inválido." rather than stop at the second comma
// and keep 120,00, a thousand times too small.
bool VirgulasDemais(const QString& texto);
// Reads the number at the start of a text with a decimal POINT ("2580.89abc"):
// blanks anywhere are skipped, then an optional sign, digits and one point; the
// first other character ends it, no number at the start is zero. Empty beyond the range.
std::optional<Moeda> LeValorInicial(const QString& texto);
// Drops every point and turns every comma into a point ("2.580,89" -> "2580.89").
// The caller's variable is rewritten and also returned.
QString ConvertePontoDecimal(QString& texto);
// Reads a typed amount: the text goes through ConvertePontoDecimal (the caller's
// variable keeps that form) and the number at its start is read, blanks ignored;
// a text that does not begin with a number reads as 0 ("12,50abc" -> 12.5,
// "R$ 10,00" -> 0). Beyond the range of an amount ("Erro ao formatar valor.") and
// with more than one comma ("120,000,00", VirgulasDemais: "Valor Inválido.") the
// reading answers the error and its context, the value 0; the windows' ConverteValor
// (shell/ui/AuxiliaresForm.h) shows them in the error box.
struct LeituraValor
{
    Moeda valor;
    std::optional<Erro> erro;
    QString contextoErro;
};
LeituraValor LeValorDigitado(QString& texto);
// The screen form "#,##0.00" ("2.580,50"), rounded half away from zero to
// centavos; without points between thousands ("0.00") when agrupa is false.
QString FormataValor(Moeda valor, bool agrupa = true);
// A typed amount text in that screen form ("2580,5" -> "2.580,50"), read by LeValor.
// Blank: the empty text. No value for a text that is no amount: the windows' FormataValorTela
// (shell/ui/AuxiliaresForm.h) shows "Valor Inválido." with ErroTipos() and takes "0,00".
std::optional<QString> FormataValorDigitado(const QString& texto);
// The error a text that is not a value of its kind reports, as the boxes show it.
Erro ErroTipos();

// --- Whole numbers ---
// A text of ASCII digits alone (1 to 18 of them) as its number; empty for anything
// else (sign, blank, empty, longer): the quick reading of the usual form, the
// caller reads the rest with its own general reader.
std::optional<qint64> LeDigitos(QStringView texto);
// Appends the number as QString::number writes it.
void AcrescentaNumero(QString& texto, qint64 numero);
// The screen form "#,##0" of a whole number ("250.000").
QString FormataInteiro(qint64 numero);

// --- Dates ---
// Reads a date typed day first: d/m/yyyy or d/m/yy (also with "-" or "." between
// day, month and year), or yyyy-mm-dd as the database keeps it, each optionally
// followed by a time of day. Two-digit years 00-29 are 2000-2029, 30-99 1930-1999.
std::optional<QDate> LeData(const QString& texto);
QString FormataDataTela(const QDate& data); // dd/MM/yyyy; empty for an invalid date

// --- Typed values ---
// A stored field (as the database gives it) as the value of its kind: amounts
// and percentages kept as integers of ten-thousandths become Moeda, dates kept as
// "yyyy-MM-dd ..." text become QDate, whole numbers qint64, text QString. A null
// field, and a field that is not of the kind, is a null value.
QVariant ValorDoCampo(TipoValor tipo, const QVariant& campo);
// The other way, for binding: Moeda as ten-thousandths, QDate as "yyyy-MM-dd".
QVariant CampoDoValor(const QVariant& valor);
// What the user typed, read as the kind: an empty text is a null value; empty
// (std::nullopt) when the text is not a value of the kind.
std::optional<QVariant> LeTexto(TipoValor tipo, const QString& texto);
// A value as the screen shows it. A value already of the kind is formatted; a
// text is read first (LeTexto); anything else shows as it is. Null: empty text.
QString TextoDoValor(TipoValor tipo, const QVariant& valor, bool agrupa = true);
// The value brought to its kind where that is unambiguous (a text that reads as
// one, a whole number for Inteiro); else left as it is.
QVariant ValorNoTipo(TipoValor tipo, const QVariant& valor);
