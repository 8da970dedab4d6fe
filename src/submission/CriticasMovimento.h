#pragma once

#include "Criticas.h"

#include <QVariant>

// Shared steps of the checks that hold an annex's movement table against its
// line catalogue and test the values of its rows.

// The remedy of the rows that ask to type an annex's values.
inline const QString SolucaoDigitarAnexo = QStringLiteral("Digitar informações do Anexo.");
// The remedy of a value present but unreadable (no closing full stop).
inline const QString SolucaoVerificarAnexo = QStringLiteral("Verificar informações do Anexo.");

// Adds the missing-movement row under the title.
void MovimentoAusente(ContextoCritica& c, const QString& titulo);

// Rows of a movement table whose line (`Campo`) is not in its catalogue, of
// the open period or of every period; `excecoes` are lines never reported. One
// row "Campo: N - Foi digitado um movimento para um campo inválido." each;
// answers how many.
enum class Periodos { Aberto, Todos };
int CamposInvalidos(ContextoCritica& c, const QString& titulo, const QString& movimento,
                    const QString& catalogo, Periodos periodos = Periodos::Aberto,
                    const QList<int>& excecoes = {});

// A value is missing when null or an empty text (a zero is a value).
bool ValorAusente(const QVariant& v);

// The null and not-a-number tests of one value: the first that applies adds its
// row. Answers whether a row was added.
struct TextosValor
{
    QString nulo;          // problem when null
    QString naoNumerico;   // problem when present and not an amount
    QString solucaoNulo = SolucaoDigitarAnexo;
    QString solucaoNaoNumerico = SolucaoVerificarAnexo;
};
bool TestaValor(ContextoCritica& c, const QString& titulo, const QVariant& v,
                const TextosValor& textos);
