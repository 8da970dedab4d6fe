#pragma once

#include "Criticas.h"

#include "descriptions/Descricao.h"

#include <QVariant>
#include <functional>

class Consulta;

// Shared steps of the checks that hold an annex's movement table against its
// line catalogue and test the values of its rows.

// The remedy of the rows that ask to type an annex's values.
inline const QString SolucaoDigitarAnexo = QStringLiteral("Digitar informações do Anexo.");
// The remedy of a value present but unreadable (no closing full stop).
inline const QString SolucaoVerificarAnexo = QStringLiteral("Verificar informações do Anexo.");

// Adds the missing-movement row under the title.
void MovimentoAusente(ContextoCritica& c, const QString& titulo);

// Rows of a movement table whose line is not in its catalogue, of
// the open period or of every period; `excecoes` are lines never reported. One
// row "Campo: N - Foi digitado um movimento para um campo inválido." each;
// answers how many.
enum class Periodos { Aberto, Todos };
int CamposInvalidos(ContextoCritica& c, const QString& titulo, const TabelaAnexo& movimento,
                    const CatalogoAnexo& catalogo, Periodos periodos = Periodos::Aberto,
                    const QList<int>& excecoes = {});

// A value is missing when null or an empty text (a zero is a value).
bool ValorAusente(const QVariant& v);

// The null and not-a-number tests of one value: the first that applies adds its
// row. Answers whether a row was added.
struct TextosValor
{
    QString nulo;        // problem when null
    QString naoNumerico; // problem when present and not an amount
    QString solucaoNulo = SolucaoDigitarAnexo;
    QString solucaoNaoNumerico = SolucaoVerificarAnexo;
};
bool TestaValor(ContextoCritica& c, const QString& titulo, const QVariant& v,
                const TextosValor& textos);

// A check text of a description with each "{Coluna}" replaced by the row's value.
QString TextoDaLinha(const QString& modelo, const Consulta& linha);

// The rules an annex adds to the common loop over a table: `primeiro` runs
// first, before the period's rows are read (a repair of the table, checks of
// every period); `antes` runs once before the rows when the period has any;
// `pula` exempts a column of a row; `linha` runs the annex's own tests of a row
// before its values; `ordem` is the order the columns are tested in (empty: the
// description's). `ausente` gives a row's own text for a missing value of a
// column, in place of the column's texts: the value is then tested only for
// being missing (null or an empty text), and not at all where the text is
// empty. `semNegativo` says that a column of a row may not be negative: the
// first negative value gives the table's negative row, once, after the rows.
// With `catalogo` the rows are read with their line's catalogue description
// (DescricaoDoCatalogo), and with `soCatalogadas` only rows whose line is in it.
struct RegrasTabela
{
    std::function<void()> primeiro{};
    std::function<void()> antes{};
    std::function<bool(const Consulta& linha, int coluna)> pula{};
    std::function<void(const Consulta& linha)> linha{};
    QList<int> ordem{};
    std::function<QString(const Consulta& linha, int coluna)> ausente{};
    std::function<bool(const Consulta& linha, int coluna)> semNegativo{};
    const CatalogoAnexo* catalogo = nullptr;
    bool soCatalogadas = false;
};

// The catalogue description of a row read by CriticaTabela with a catalogue.
QString DescricaoDoCatalogo(const Consulta& linha);

// The common loop of a movement check over its annex description: the period's
// rows of the table; none gives the missing-movement row (the table's texts, or
// the common ones); in each row, every column the description gives texts for is
// tested for a missing value and for one that is not an amount. The rows' title
// is the table's, or `titulo`. Answers whether the period had rows.
bool CriticaTabela(ContextoCritica& c, const QString& titulo, const TabelaAnexo& tabela,
                   const RegrasTabela& regras = {});
