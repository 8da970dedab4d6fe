/*
 * Turns a row's typed fields into bound values and runs the INSERT, UPDATE and DELETE statements
 * that store them. The header's writer template calls the column check once, when it is built, and
 * keeps the text it returns; the value converters run later, per row. Table and column names go
 * into the SQL text through Identificador, while values travel as parameters. No state is kept
 * here between calls.
 */
#include "EscritaRegistro.h"

namespace EscritaRegistro {

QStringList ColunasDaLinha(const TabelaAnexo& tabela, bool chaveDaLinha)
{
    QStringList r = tabela.nomes();
    if (chaveDaLinha && !tabela.chaves.isEmpty()) r.prepend(tabela.chaves.at(0));
    for (qsizetype i = 1; i < tabela.chaves.size(); ++i)
        r << tabela.chaves.at(i);
    return r;
}

// Compares in both directions, ignoring case, and returns at the first mismatch, so a missing
// column is reported before a surplus one.
QString Confere(const TabelaAnexo& tabela, const QStringList& colunasDaLinha, bool chaveDaLinha)
{
    const QStringList descritas = ColunasDaLinha(tabela, chaveDaLinha);
    for (const QString& c : descritas)
        if (!colunasDaLinha.contains(c, Qt::CaseInsensitive))
            return QStringLiteral("A linha não tem a coluna %1 da tabela %2.").arg(c, tabela.nome);
    for (const QString& c : colunasDaLinha)
        if (!descritas.contains(c, Qt::CaseInsensitive))
            return QStringLiteral("A coluna %1 não é da tabela %2.").arg(c, tabela.nome);
    return {};
}

QVariant Texto(const QString& texto)
{
    return texto.isNull() ? QVariant(QStringLiteral("")) : QVariant(texto);
}

// An unreadable date goes back as its original cell text, so saving the row does not erase it;
// only a date neither valid nor unreadable becomes null.
QVariant Data(const DataRegistro& data)
{
    if (data.isValid()) return TextoDataBanco(data.data());
    if (data.ilegivel()) return data.celula();
    return {};
}

QVariant Valor(const std::optional<Moeda>& valor)
{
    return valor ? QVariant::fromValue(*valor) : QVariant();
}

QVariant ValorOuZero(const std::optional<Moeda>& valor)
{
    return QVariant::fromValue(valor.value_or(Moeda()));
}

QVariant Inteiro(const std::optional<qint64>& valor)
{
    return valor ? QVariant(*valor) : QVariant();
}

QVariant Medida(const std::optional<double>& valor)
{
    return valor ? QVariant(*valor) : QVariant();
}

QVariant Referencia(qint64 id)
{
    return id == 0 ? QVariant() : QVariant(id);
}

namespace {

QStringList Nomes(const Colunas& colunas)
{
    QStringList r = NomesDe(colunas);
    for (QString& n : r)
        n = Identificador(n);
    return r;
}

} // namespace

void Insere(const Banco& banco, const QString& tabela, const Colunas& colunas)
{
    banco.executa(
        QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(Identificador(tabela), Nomes(colunas).join(QStringLiteral(", ")),
                 QStringList(colunas.size(), QStringLiteral("?")).join(QStringLiteral(", "))),
        ValoresDe(colunas));
}

// The id is appended last because its placeholder, in the WHERE, comes last. Columns A and B give
// "SET A = ?, B = ? WHERE key = ?". At least one column is needed, or the SET clause is malformed.
void Atualiza(const Banco& banco, const QString& tabela, const Colunas& colunas,
              const QString& chave, const QVariant& id)
{
    QVariantList v = ValoresDe(colunas);
    v << id;
    banco.executa(QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?")
                      .arg(Identificador(tabela), Nomes(colunas).join(QStringLiteral(" = ?, ")),
                           Identificador(chave)),
                  v);
}

void Exclui(const Banco& banco, const QString& tabela, const QString& chave, const QVariant& id)
{
    banco.executa(QStringLiteral("DELETE FROM %1 WHERE %2 = ?")
                      .arg(Identificador(tabela), Identificador(chave)),
                  {id});
}

// Selects the constant 1, so a null result can only mean no row matched. A null value matches
// nothing, since SQL's = is never true for NULL.
bool TemLinhas(const Banco& banco, const QString& tabela, const QString& coluna,
               const QVariant& valor)
{
    return !banco
                .escalar(QStringLiteral("SELECT 1 FROM %1 WHERE %2 = ? LIMIT 1")
                             .arg(Identificador(tabela), Identificador(coluna)),
                         {valor})
                .isNull();
}

} // namespace EscritaRegistro
