#pragma once

#include "ChavesDaExecucao.h"
#include "RegistroLivre.h"
#include "ValoresRegistro.h"
#include "descriptions/Descricao.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "platform/Moeda.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

// The one writer of a register table: a typed row's fields bound to the table's
// columns by name, so that the window's saves and the import write the same
// columns the same way. The binding is held against the table's description when
// the writer is made: a described column the row does not give, or a field bound
// to a column the description does not have, makes every write refuse with a text
// naming the column, before anything is written (a value short would otherwise go
// in as NULL without a word).
//
// The columns a row gives are the description's value columns and its keys after
// the first; the first key (the row's id) and the period column are the store's,
// but for a table keyed by what the row holds (a code register's code), where the
// row gives its first key too.

// One field of the row: the column it goes to and the value bound for it; a field
// kept in its column's form is also read back into a row (le).
template <typename T> struct CampoEscrito
{
    QString coluna;
    std::function<QVariant(const T&)> valor;
    std::function<void(T&, const QVariant&)> le{};
};

namespace EscritaRegistro {

// What a binding lacks or has too much against the description; empty when it
// matches it column for column.
QString Confere(const TabelaAnexo& tabela, const QStringList& colunasDaLinha,
                bool chaveDaLinha = false);
// The columns a row of the table gives, in the description's order.
QStringList ColunasDaLinha(const TabelaAnexo& tabela, bool chaveDaLinha = false);

// The values as the tables keep them: a text never null, a date in the database's
// form (a text that reads as none as it stands, for the user to mend), an amount
// or whole number not given as null (or as zero, where the column keeps zero).
QVariant Texto(const QString& texto);
QVariant Data(const DataRegistro& data);
QVariant Valor(const std::optional<Moeda>& valor);
QVariant ValorOuZero(const std::optional<Moeda>& valor);
QVariant Inteiro(const std::optional<qint64>& valor);
// A measure that is no amount (a tank's litres); not given: null.
QVariant Medida(const std::optional<double>& valor);
// The id of another row (the one a child hangs on, a code the row cites): none (0)
// is null.
QVariant Referencia(qint64 id);

// Field makers for a row's binding.
// A value already in the form its column keeps (a free-row register's as stored).
template <typename T> CampoEscrito<T> Campo(const char* coluna, QVariant T::*campo)
{
    return {QString::fromLatin1(coluna), [campo](const T& l) { return l.*campo; },
            [campo](T& l, const QVariant& v) { l.*campo = v; }};
}
template <typename T> CampoEscrito<T> Texto(const char* coluna, QString T::*campo)
{
    return {QString::fromLatin1(coluna), [campo](const T& l) { return Texto(l.*campo); }};
}
template <typename T> CampoEscrito<T> Data(const char* coluna, DataRegistro T::*campo)
{
    return {QString::fromLatin1(coluna), [campo](const T& l) { return Data(l.*campo); }};
}
template <typename T> CampoEscrito<T> Valor(const char* coluna, std::optional<Moeda> T::*campo)
{
    return {QString::fromLatin1(coluna), [campo](const T& l) { return Valor(l.*campo); }};
}
template <typename T>
CampoEscrito<T> ValorOuZero(const char* coluna, std::optional<Moeda> T::*campo)
{
    return {QString::fromLatin1(coluna), [campo](const T& l) { return ValorOuZero(l.*campo); }};
}
template <typename T> CampoEscrito<T> Inteiro(const char* coluna, std::optional<qint64> T::*campo)
{
    return {QString::fromLatin1(coluna), [campo](const T& l) { return Inteiro(l.*campo); }};
}
template <typename T> CampoEscrito<T> Medida(const char* coluna, std::optional<double> T::*campo)
{
    return {QString::fromLatin1(coluna), [campo](const T& l) { return Medida(l.*campo); }};
}
template <typename T> CampoEscrito<T> Referencia(const char* coluna, qint64 T::*campo)
{
    return {QString::fromLatin1(coluna), [campo](const T& l) { return Referencia(l.*campo); }};
}

// The statements of a write, every value bound.
void Insere(const Banco& banco, const QString& tabela, const Colunas& colunas);
void Atualiza(const Banco& banco, const QString& tabela, const Colunas& colunas,
              const QString& chave, const QVariant& id);
void Exclui(const Banco& banco, const QString& tabela, const QString& chave, const QVariant& id);
// Whether any row of the table has this value in the column.
bool TemLinhas(const Banco& banco, const QString& tabela, const QString& coluna,
               const QVariant& valor);

} // namespace EscritaRegistro

template <typename T> class EscritorRegistro
{
public:
    // chaveDaLinha: the row gives the table's first key (its code) as well.
    EscritorRegistro(const TabelaAnexo& tabela, QList<CampoEscrito<T>> campos,
                     bool chaveDaLinha = false)
        : m_tabela(tabela), m_campos(std::move(campos))
    {
        QStringList nomes;
        for (const CampoEscrito<T>& c : m_campos)
            nomes << c.coluna;
        m_falta = EscritaRegistro::Confere(m_tabela, nomes, chaveDaLinha);
    }

    const TabelaAnexo& tabela() const { return m_tabela; }

    // The row's columns, less those named (a write that keeps them as they stand).
    Colunas colunas(const T& linha, const QStringList& semEstas = {}) const
    {
        confere();
        Colunas r;
        r.reserve(m_campos.size());
        for (const CampoEscrito<T>& c : m_campos)
            if (!semEstas.contains(c.coluna, Qt::CaseInsensitive))
                r.append({c.coluna, c.valor(linha)});
        return r;
    }

    // A new row under the id given, of the period given, with every column the row gives.
    void insere(const Banco& banco, const QVariant& id, const QVariant& periodo,
                const T& linha) const
    {
        Colunas todas{{m_tabela.campo(), id}, {m_tabela.periodo, periodo}};
        todas << colunas(linha);
        EscritaRegistro::Insere(banco, m_tabela.nome, todas);
    }

    // A new row of the period given, with every column the row gives (its key among them).
    void insereLinha(const Banco& banco, const QVariant& periodo, const T& linha) const
    {
        Colunas todas{{m_tabela.periodo, periodo}};
        todas << colunas(linha);
        EscritaRegistro::Insere(banco, m_tabela.nome, todas);
    }

    // Rewrites the row of the id, but for the columns kept as they were inserted.
    void atualiza(const Banco& banco, const QVariant& id, const T& linha,
                  const QStringList& mantidas = {}) const
    {
        EscritaRegistro::Atualiza(banco, m_tabela.nome, colunas(linha, mantidas), m_tabela.campo(),
                                  id);
    }

    void exclui(const Banco& banco, const QVariant& id) const
    {
        EscritaRegistro::Exclui(banco, m_tabela.nome, m_tabela.campo(), id);
    }

    // The import's write: the period's row of these key columns (the row's values,
    // and the keys given that are no column of the row: a parent's) has its other
    // columns rewritten, or the row is added. Answers its id.
    qint64 grava(ChavesDaExecucao& execucao, const QStringList& chaves, const T& linha,
                 const Colunas& outrasChaves = {}) const
    {
        confere();
        // The keys in the order given: the run's sets are kept by their columns.
        Colunas k, v;
        for (const QString& chave : chaves) {
            const CampoEscrito<T>* c = campo(chave);
            if (!c) throw Erro(QStringLiteral("A linha não tem a coluna %1.").arg(chave));
            k.append({c->coluna, c->valor(linha)});
        }
        for (const CampoEscrito<T>& c : m_campos)
            if (!chaves.contains(c.coluna, Qt::CaseInsensitive))
                v.append({c.coluna, c.valor(linha)});
        k << outrasChaves;
        return execucao.grava(m_tabela.nome, m_tabela.periodo, k, v);
    }

    // A free-row register's row (its values as stored, by its fields) as this
    // writer's row, each field read by its column's name: a column the register's
    // fields lack is refused naming it.
    T lida(const QList<CampoRegistro>& campos, const QVector<QVariant>& gravados) const
    {
        confere();
        T r{};
        for (const CampoEscrito<T>& c : m_campos) {
            if (!c.le)
                throw Erro(QStringLiteral("A coluna %1 não se lê do registro.").arg(c.coluna));
            c.le(r, CampoGravado(campos, gravados, c.coluna));
        }
        return r;
    }
    // The register's writes through this writer (DefinicaoRegistro::escrita).
    std::function<Colunas(const QVector<QVariant>&)>
    escritaDoRegistro(const QList<CampoRegistro>& campos) const
    {
        return [e = *this, campos](const QVector<QVariant>& gravados) {
            return e.colunas(e.lida(campos, gravados));
        };
    }

private:
    const CampoEscrito<T>* campo(const QString& coluna) const
    {
        for (const CampoEscrito<T>& c : m_campos)
            if (c.coluna.compare(coluna, Qt::CaseInsensitive) == 0) return &c;
        return nullptr;
    }
    void confere() const
    {
        if (!m_falta.isEmpty()) throw Erro(m_falta);
    }

    TabelaAnexo m_tabela;
    QList<CampoEscrito<T>> m_campos;
    QString m_falta;
};
