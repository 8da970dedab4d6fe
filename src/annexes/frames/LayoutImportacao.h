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
    ValorRecusado(QString descricao, QString valor)
        : Erro(std::move(descricao)), m_valor(std::move(valor))
    {
    }
    const QString& valor() const { return m_valor; }

private:
    QString m_valor;
};
CamposLinha CortaLinha(QByteArrayView linha, const Layout& layout);

// SemCaixa (a text as SQLite's NOCASE compares it) is in platform/Banco.h.

// Digits in hundredths ("00000000012345" -> 123,45); blank -> zero. Anything
// else is read as a typed amount (LeValorDigitado of platform/Valores.h) and divided
// by 100; one it refuses (beyond the range, more than one comma) throws ValorRecusado
// with the reading's text ("Erro ao formatar valor.", "Valor Inválido.").
Moeda ValorImportado(const QString& campo);
// The usual form of the files' dates, "dd/MM/yyyy" of digits: the date it names
// (invalid when there is no such day); nothing for any other form.
std::optional<QDate> DataUsual(const QString& t);
// A date of the file as "dd/MM/yyyy" reads it; the usual form is read at once.
QDate DataDoArquivo(const QString& t);
// Digits in hundredths and nothing else: any other text throws (Erro).
Moeda CentavosImportados(const QString& campo);
