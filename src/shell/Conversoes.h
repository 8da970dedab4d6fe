#pragma once

#include "platform/Erro.h"
#include "platform/Moeda.h"
#include "platform/Valores.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

// Conversions between what the user types and what the program keeps: money in
// the Brazilian form ("2.580,75"), dates as dd/mm/yyyy, the period key and a few
// small text helpers. None depends on the machine's locale; none touches a database.

// Money ---------------------------------------------------------------------

// LeValor, LeValorInicial, LeValorDigitado, ConvertePontoDecimal, FormataValor,
// FormataValorDigitado and LeData are in platform/Valores.h.

// Whether the number fits in a signed 32-bit integer from above (no lower bound).
bool ValidaLimiteLong(double numero);

// Dates and periods -----------------------------------------------------------

// A typed date in the screen form dd/MM/yyyy ("5/3/2016" -> "05/03/2016"). Blank:
// the empty text. Before 1900 or not a date: a notice and today's date.
// FormataDataDigitada answers the notice (empty when none); the windows' FormataData
// (shell/ui/AuxiliaresForm.h) shows it.
struct DataDigitada
{
    QString texto;
    QString aviso;
};
DataDigitada FormataDataDigitada(const QString& texto);
// Empty, or a date whose characters 7 to 10 hold a year from 1900 on.
bool ValidaData(const QString& texto);
// Exactly dd/mm/yyyy, a real date, a year not before the exercise year minus five.
bool ValidaDataExercicio(const QString& texto);
// "12" -> "12/", "12/05" -> "12/05/"; any other length: the empty text (no change).
QString InsereBarraData(const QString& texto);
// Screen form of the period to its key: "012016" -> "201601".
QString FormataBimReferencia(const QString& periodoTela);
// Period key to its screen form: "201601" -> "012016".
QString FormataBimestreTela(const QString& chave);

// Text helpers ----------------------------------------------------------------

QString ValorOuPadrao(const QString& texto, const QString& padrao);
// A database field as text; a null field is the empty text.
QString RetornaTextoCampo(const QVariant& campo);
QString SomenteNumeros(const QString& texto);
// Pads with zeros up to the length; a longer text is never cut.
QString CompletaZerosEsquerda(const QString& texto, qint16 tamanho);
QString CompletaZerosDireita(const QString& texto, qint16 tamanho);
// The one stored form of a programme or project code: a code of one to four digits
// gets zeros on the left up to five; any other text stays as it is (a check refuses it).
QString CodigoProgramatico(const QString& codigo);
// Apostrophes become the acute accent (or the backquote), as the stored texts keep them.
QString TrocaApostrofoAgudo(const QString& texto);
QString TrocaApostrofoCrase(const QString& texto);
