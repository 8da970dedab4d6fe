/*
 * Reads CREATE statements and column lists from a database's catalogue and takes the statements
 * apart as text. TextoNormalizado gives the form in which two definitions are compared, and
 * ItensDaTabela cuts a CREATE TABLE into columns and constraints. The catalogue queries take the
 * schema name, so the same code reads the main database and an attached one. An object that is not
 * found comes back with an empty name, and the existence tests rest on that.
 */
#include "Esquema.h"

#include "platform/Banco.h"

#include <QRegularExpression>

namespace {

// Characters next to which a blank has no meaning, so TextoNormalizado drops it there.
bool ehPontuacao(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char(',') ||
           c == QLatin1Char(';');
}

// Removes one matching pair of quotes; a lone or unmatched quote stays part of the name.
QString semAspas(QString nome)
{
    nome = nome.trimmed();
    if (nome.size() >= 2) {
        const QChar a = nome.front();
        const QChar z = nome.back();
        if ((a == QLatin1Char('[') && z == QLatin1Char(']')) ||
            (a == QLatin1Char('"') && z == QLatin1Char('"')) ||
            (a == QLatin1Char('`') && z == QLatin1Char('`')))
            return nome.mid(1, nome.size() - 2);
    }
    return nome;
}

// The first word of an item: a quoted name whole, else up to the first blank.
QString primeiraPalavra(const QString& item)
{
    if (item.isEmpty()) return {};
    const QChar a = item.front();
    QChar fim;
    if (a == QLatin1Char('['))
        fim = QLatin1Char(']');
    else if (a == QLatin1Char('"') || a == QLatin1Char('`'))
        fim = a;
    // A quoted name may contain blanks, so it runs to its closing mark; without one the whole item
    // is taken.
    if (!fim.isNull()) {
        const qsizetype z = item.indexOf(fim, 1);
        return z < 0 ? item : item.left(z + 1);
    }
    qsizetype i = 0;
    while (i < item.size() && !item[i].isSpace() && item[i] != QLatin1Char('('))
        ++i;
    return item.left(i);
}

} // namespace

// Example: "CREATE TABLE [Tab] ( a  INT , b )" becomes "create table tab(a int,b)". The result is
// for comparing, not for running, since the quotes that some names need are gone.
QString TextoNormalizado(const QString& sql)
{
    QString r;
    r.reserve(sql.size());
    bool branco = false;
    for (const QChar c : sql) {
        if (c == QLatin1Char('[') || c == QLatin1Char(']') || c == QLatin1Char('"') ||
            c == QLatin1Char('`'))
            continue;
        if (c.isSpace()) {
            branco = true;
            continue;
        }
        // A run of blanks is only remembered and written, as one blank, when the next character
        // arrives. That way blanks at either end and beside punctuation vanish.
        if (branco && !r.isEmpty() && !ehPontuacao(c) && !ehPontuacao(r.back()))
            r += QLatin1Char(' ');
        branco = false;
        r += c.toLower();
    }
    return r;
}

// Works on the text between the first opening and the last closing bracket, so options after the
// table body are not included. A statement without such a pair gives an empty list.
QList<ItemTabela> ItensDaTabela(const QString& createTable)
{
    QList<ItemTabela> itens;
    const qsizetype abre = createTable.indexOf(QLatin1Char('('));
    const qsizetype fecha = createTable.lastIndexOf(QLatin1Char(')'));
    if (abre < 0 || fecha <= abre) return itens;
    const QString corpo = createTable.mid(abre + 1, fecha - abre - 1);
    QStringList partes;
    QString atual;
    int profundidade = 0;
    QChar aspa;
    for (const QChar c : corpo) {
        // Inside quotes, commas and brackets are plain text. A doubled quote closes and reopens at
        // once, which leaves the state right.
        if (!aspa.isNull()) {
            atual += c;
            if (c == aspa) aspa = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('`'))
            aspa = c;
        else if (c == QLatin1Char('['))
            aspa = QLatin1Char(']');
        else if (c == QLatin1Char('('))
            ++profundidade;
        else if (c == QLatin1Char(')'))
            --profundidade;
        // Only a comma outside inner brackets separates items: "a DECIMAL(10,2), b TEXT" gives two
        // items, not three.
        if (c == QLatin1Char(',') && profundidade == 0) {
            partes << atual;
            atual.clear();
            continue;
        }
        atual += c;
    }
    partes << atual;
    // The word boundary keeps a column such as unique_id from being taken for a constraint. A
    // quoted name starts with its quote and so never matches.
    static const QRegularExpression restricao(
        QStringLiteral("^(constraint|primary|unique|check|foreign)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString& p : partes) {
        const QString item = p.simplified();
        if (item.isEmpty()) continue;
        ItemTabela it;
        it.definicao = item;
        if (!restricao.match(item).hasMatch()) it.nome = semAspas(primeiraPalavra(item));
        itens << it;
    }
    return itens;
}

// SQLite refuses to add such columns to an existing table. "x INTEGER NOT NULL DEFAULT 0" passes,
// "x INTEGER NOT NULL" does not.
bool ColunaAcrescentavel(const QString& definicao)
{
    const QString d = TextoNormalizado(definicao);
    if (d.contains(QLatin1String("primary key")) || d.contains(QLatin1String("unique")))
        return false;
    if (d.contains(QLatin1String("not null")) && !d.contains(QLatin1String("default")))
        return false;
    return true;
}

// Indexes that SQLite makes itself for keys have no SQL and are left out, as are the sqlite_
// tables. The underscore is escaped because LIKE would take it for any character. The list is read
// to its end before returning, so a caller may change the schema while walking it.
QList<ObjetoEsquema> ObjetosEsquema(const Banco& banco, const QString& esquema, const QString& tipo)
{
    QList<ObjetoEsquema> r;
    Consulta c = banco.consulta(QStringLiteral("SELECT type, name, tbl_name, sql FROM ") +
                                    Identificador(esquema) +
                                    QStringLiteral(".sqlite_master WHERE type = ? AND sql IS NOT "
                                                   "NULL AND name NOT LIKE 'sqlite\\_%' ESCAPE "
                                                   "'\\' ORDER BY rowid"),
                                {tipo});
    for (; !c.eof(); c.proximo())
        r << ObjetoEsquema{c.texto(0), c.texto(1), c.texto(2), c.texto(3)};
    return r;
}

// Unlike ObjetosEsquema, this does not filter internal names, so tabelaExiste can also be asked
// about sqlite_sequence.
ObjetoEsquema ObjetoDoEsquema(const Banco& banco, const QString& esquema, const QString& tipo,
                              const QString& nome)
{
    const Consulta c = banco.consulta(
        QStringLiteral("SELECT type, name, tbl_name, sql FROM ") + Identificador(esquema) +
            QStringLiteral(".sqlite_master WHERE type = ? AND name = ? COLLATE NOCASE"),
        {tipo, nome.trimmed()});
    if (c.eof()) return {};
    return ObjetoEsquema{c.texto(0), c.texto(1), c.texto(2), c.texto(3)};
}

bool tabelaExiste(const Banco& banco, const QString& tabela, const QString& esquema)
{
    return !ObjetoDoEsquema(banco, esquema, QStringLiteral("table"), tabela).nome.isEmpty();
}

// A missing table gives an empty list, not an error.
QStringList ColunasDe(const Banco& banco, const QString& tabela, const QString& esquema)
{
    QStringList r;
    Consulta c = banco.consulta(QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"),
                                {tabela.trimmed(), esquema});
    for (; !c.eof(); c.proximo())
        r << c.texto(0);
    return r;
}

bool colunaExiste(const Banco& banco, const QString& coluna, const QString& tabela,
                  const QString& esquema)
{
    return ColunasDe(banco, tabela, esquema).contains(coluna.trimmed(), Qt::CaseInsensitive);
}
