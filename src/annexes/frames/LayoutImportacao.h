#pragma once

#include "platform/Erro.h"
#include "platform/Moeda.h"

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QVector>
#include <optional>

// The layout of an import file's lines: their fields, how a field's text
// becomes a value, and the values cut from one line.

// What a field holds, as the run reads it before the line is written: an amount
// is read in its layout's form whatever the annex does with it. Blanks are an
// amount not informed, which the annex's writer takes or refuses.
enum class FormaCampo : quint8 {
    Texto,
    Valor, // in hundredths (ValorDoLayout)
    Reais, // in reais, a decimal comma if any (ValorEmReais)
};

// One field of a record: start column, width (0: to the end of the line), and
// whether blanks are cut off.
struct CampoLayout
{
    QString nome;
    int inicio = 1;
    int tamanho = 1;
    bool apara = true;
    bool trocaApostrofo = false;     // each ' becomes a backtick, after the trim
    bool codigoProgramatico = false; // a programme or project code, in its stored form
    FormaCampo forma = FormaCampo::Texto;
};
using Layout = QVector<CampoLayout>;
// The values cut from one line, by field name. A line has a score of fields,
// each read a few times: kept side by side and sought by name.
class CamposLinha
{
public:
    void reserve(qsizetype n) { m_campos.reserve(n); }
    // A name given again stands for the field from then on, as a hash's insert.
    void insert(const QString& nome, QString valor) { m_campos.append({nome, std::move(valor)}); }
    // The field's value; the null text when the line has no such field.
    QString value(const QString& nome) const;
    // The same for a name the reader spells as a literal: no text is made to seek it.
    QString value(QLatin1StringView nome) const;
    bool contains(const QString& nome) const { return acha(nome) != nullptr; }
    qsizetype size() const { return m_campos.size(); }
    // The name of the field last read by value(), whose value a writer converts
    // as it reads it: the field a failed conversion names. Empty before any.
    QString ultimoLido() const { return m_ultimo ? m_ultimo->first : QString(); }
    // The name of the first field holding exactly this text; empty when none does.
    QString campoComValor(const QString& valor) const;

private:
    const std::pair<QString, QString>* acha(const QString& nome) const;
    const std::pair<QString, QString>* acha(QLatin1StringView nome) const;
    QList<std::pair<QString, QString>> m_campos;
    mutable const std::pair<QString, QString>* m_ultimo = nullptr;
};

// Thrown by a reader of a field whose text is no value of its kind (an amount
// that is not a number, a blank key): the run's failure then names the line
// and the field that holds `valor`.
class ValorRecusado : public Erro
{
public:
    ValorRecusado(QString descricao, QString valor, QString campo = {})
        : Erro(std::move(descricao)), m_valor(std::move(valor)), m_campo(std::move(campo))
    {
    }
    const QString& valor() const { return m_valor; }
    // The field's name, when the reader knows it; else it is sought by its value.
    const QString& campo() const { return m_campo; }

private:
    QString m_valor;
    QString m_campo;
};

// Thrown for a detail line that is no record of the file's layout (a blank
// line): the run stops at it.
class LinhaForaDoLayout : public Erro
{
public:
    using Erro::Erro;
};
CamposLinha CortaLinha(QByteArrayView linha, const Layout& layout);
// The layout with the named fields read as amounts in hundredths (FormaCampo::Valor).
Layout ComValores(Layout layout, const QStringList& nomes);

// SemCaixa (a text as SQLite's NOCASE compares it) is in platform/Banco.h.

// The one reading of an amount of every import file, in the layout's form: digits
// in hundredths, a sign before them if any, blanks around ("00000000012345" is
// 123,45; "-0000000000025" is -0,25). Anything else (a point, a comma, a letter,
// a blank field) throws ValorRecusado saying what the form is: a file is never
// read by a guess at what its writer meant.
Moeda ValorDoLayout(const QString& campo);
// The same, where blanks are an amount not informed: zero.
Moeda ValorImportado(const QString& campo);
// An amount in reais, for the layouts that carry one so: digits, a decimal comma
// and up to four decimals if any, a sign before them ("1500,50"). Anything else,
// a thousands point or a blank field too, throws ValorRecusado.
Moeda ValorEmReais(const QString& campo);
// Every amount field of a cut line, not blank, read in its form, in the layout's
// order: the first that is not of its form throws ValorRecusado naming it.
void ConfereValores(const CamposLinha& campos, const Layout& layout);
// The usual form of the files' dates, "dd/MM/yyyy" of digits: the date it names
// (invalid when there is no such day); nothing for any other form.
std::optional<QDate> DataUsual(const QString& t);
// A date of the file as "dd/MM/yyyy" reads it; the usual form is read at once.
QDate DataDoArquivo(const QString& t);
// ValorDoLayout under the name the register imports read their amounts by.
Moeda CentavosImportados(const QString& campo);
