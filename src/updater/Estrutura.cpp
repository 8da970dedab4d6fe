/*
 * Brings the tables, indexes and views of the main database to the structure of the attached
 * reference database. Definitions are compared as normalized text; a table that differs gets its
 * missing columns added in place where possible, and otherwise is rebuilt with its rows copied
 * through a temporary table. Columns that the reference lacks survive while they hold data, unless
 * Contexto::transferidas lists them. MoveResponsaveisContas fills that list, so it has to run
 * after CriaTabelasFaltantes, which may create its target table, and before AjustaTabelas. Objects
 * that only the main database has are not looked for.
 */
#include "Estrutura.h"

// The updater brings an earlier version's structure to this one's, table by table of the older
// layouts: the names it knows are those layouts', not the annex folders'.

#include "Esquema.h"

#include <QRegularExpression>

namespace Atualizacao {

namespace {

const QString Main = QStringLiteral("main");

// Brackets let a name with blanks or an SQL keyword stand in a statement.
QString entre(const QString& nome)
{
    return QLatin1Char('[') + Identificador(nome) + QLatin1Char(']');
}

// The key form of Contexto::transferidas. Writing and looking up both go through here, so
// differences in case do not matter.
QString chaveColuna(const QString& tabela, const QString& coluna)
{
    return (tabela + QLatin1Char('.') + coluna).toLower();
}

// With colunas true it takes the columns, with false the table constraints, which are the items
// with an empty name.
QStringList normalizados(const QList<ItemTabela>& itens, bool colunas)
{
    QStringList r;
    for (const ItemTabela& i : itens)
        if (i.nome.isEmpty() != colunas) r << TextoNormalizado(i.definicao);
    return r;
}

QList<ItemTabela> soColunas(const QList<ItemTabela>& itens)
{
    QList<ItemTabela> r;
    for (const ItemTabela& i : itens)
        if (!i.nome.isEmpty()) r << i;
    return r;
}

qsizetype posicao(const QList<ItemTabela>& colunas, const QString& nome)
{
    for (qsizetype i = 0; i < colunas.size(); ++i)
        if (colunas[i].nome.compare(nome, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

// Anything but null counts as data, so a column of empty strings or zeros is kept too. LIMIT 1
// ends the search at the first hit.
bool temDados(const Banco& b, const QString& tabela, const QString& coluna)
{
    return b
        .escalar(QStringLiteral("SELECT 1 FROM main.") + entre(tabela) + QStringLiteral(" WHERE ") +
                 entre(coluna) + QStringLiteral(" IS NOT NULL LIMIT 1"))
        .isValid();
}

// The stored SQL carries no schema name, so running it creates the index in main. The names list
// receives also those indexes that already existed, in lower case, so that refazTabela can tell
// which old ones the reference covers.
void criaIndicesDaReferencia(Contexto& c, const QString& tabela, QStringList* nomes = nullptr)
{
    for (const ObjetoEsquema& i : ObjetosEsquema(c.banco, Referencia, QStringLiteral("index"))) {
        if (i.tabela.compare(tabela, Qt::CaseInsensitive) != 0) continue;
        if (nomes) *nomes << i.nome.toLower();
        if (ObjetoDoEsquema(c.banco, Main, QStringLiteral("index"), i.nome).nome.isEmpty())
            c.banco.executa(i.sql);
    }
}

// Whether the table's rowid is one of its columns (an INTEGER PRIMARY KEY).
bool rowidEhColuna(const Banco& b, const QString& tabela, const QString& esquema)
{
    // Only a single key column declared exactly INTEGER stands for the rowid; a composite key or a
    // type such as INT does not.
    const Consulta k = b.consulta(
        QStringLiteral("SELECT type FROM pragma_table_info(?, ?) WHERE pk > 0"), {tabela, esquema});
    return k.quantidade() == 1 &&
           k.texto(0).compare(QLatin1String("INTEGER"), Qt::CaseInsensitive) == 0;
}

// A declared type as stored, when it is only a type name with its sizes.
QString tipoSeguro(const QString& tipo)
{
    // The type is pasted into an ALTER TABLE, so only a plain form such as DECIMAL(10, 2) passes.
    // Any other gives an empty string, and the column is then declared without a type, which
    // SQLite accepts.
    static const QRegularExpression valido(
        QStringLiteral("^[A-Za-z][A-Za-z0-9_ ]*(\\(\\s*[0-9]+(\\s*,\\s*[0-9]+)?\\s*\\))?$"));
    return valido.match(tipo.trimmed()).hasMatch() ? tipo.trimmed() : QString();
}

// An index of the old table, noted before DROP TABLE takes it away. Its columns decide whether it
// can be created again.
struct IndiceAntigo
{
    QString nome, sql;
    QStringList colunas;
};

// Replaces the table by the reference's definition and puts the rows back. Whatever DROP TABLE
// destroys has to be read first: indexes, triggers, the autoincrement counter and the types of the
// kept columns. The caller must have begun the step, because the lines recorded here carry its
// name.
void refazTabela(Contexto& c, const ObjetoEsquema& atual, const ObjetoEsquema& ref,
                 const QStringList& mantidas)
{
    const Banco& b = c.banco;
    const QString nome = ref.nome;
    // What goes with the table: its own indexes, triggers and counter.
    QList<IndiceAntigo> indices;
    for (const ObjetoEsquema& i : ObjetosEsquema(b, Main, QStringLiteral("index"))) {
        if (i.tabela.compare(atual.nome, Qt::CaseInsensitive) != 0) continue;
        IndiceAntigo a{i.nome, i.sql, {}};
        for (Consulta k = b.consulta(
                 QStringLiteral("SELECT name FROM pragma_index_info(?, 'main')"), {i.nome});
             !k.eof(); k.proximo())
            a.colunas << k.texto(0);
        indices << a;
    }
    QStringList gatilhos;
    for (const ObjetoEsquema& g : ObjetosEsquema(b, Main, QStringLiteral("trigger")))
        if (g.tabela.compare(atual.nome, Qt::CaseInsensitive) == 0) gatilhos << g.sql;
    // Stays invalid when the database has no sqlite_sequence, which exists only once an
    // AUTOINCREMENT table has been created. Dropping the table also deletes its row there, hence
    // the reading now.
    QVariant contador;
    if (tabelaExiste(b, QStringLiteral("sqlite_sequence")))
        contador = b.escalar(QStringLiteral("SELECT seq FROM main.sqlite_sequence WHERE name = ? "
                                            "COLLATE NOCASE"),
                             {atual.nome});
    // Runs parallel to mantidas: the type at index i belongs to the kept column at index i.
    QStringList tiposMantidas;
    for (const QString& m : mantidas)
        tiposMantidas << b.escalar(QStringLiteral("SELECT type FROM pragma_table_info(?, 'main') "
                                                  "WHERE name = ? COLLATE NOCASE"),
                                   {atual.nome, m})
                             .toString();

    const QStringList colunasRef = ColunasDe(b, nome, Referencia);
    const QStringList colunasAtuais = ColunasDe(b, atual.nome, Main);
    // Columns present on both sides plus the kept ones. Columns new in the reference are absent
    // from the INSERT and so take their default or null.
    QStringList copiadas;
    for (const QString& col : colunasAtuais)
        if (colunasRef.contains(col, Qt::CaseInsensitive) ||
            mantidas.contains(col, Qt::CaseInsensitive))
            copiadas << entre(col);
    // When the rowid is a column of its own, the copy of that column already preserves it;
    // otherwise it is copied explicitly, so that rows keep their numbers.
    const bool comRowid = !rowidEhColuna(b, nome, Referencia);

    const qint64 linhas =
        b.escalar(QStringLiteral("SELECT count(*) FROM main.") + entre(atual.nome)).toLongLong();
    // A copy left in this connection's temporary schema would make the CREATE below fail.
    b.executa(QStringLiteral("DROP TABLE IF EXISTS temp.vadu_copia"));
    b.executa(
        QStringLiteral("CREATE TEMP TABLE vadu_copia AS SELECT rowid AS vadu_linha, * FROM main.") +
        entre(atual.nome));
    b.executa(QStringLiteral("DROP TABLE main.") + entre(atual.nome));
    b.executa(ref.sql);
    // Kept columns end up behind the reference's own. On a later run the common columns therefore
    // lead the table again, and AjustaTabela finds nothing to rebuild.
    for (qsizetype i = 0; i < mantidas.size(); ++i)
        b.executa(QStringLiteral("ALTER TABLE main.") + entre(nome) +
                  QStringLiteral(" ADD COLUMN ") + entre(mantidas[i]) + QLatin1Char(' ') +
                  tipoSeguro(tiposMantidas[i]));
    const QString lista = copiadas.join(QStringLiteral(", "));
    // Both sides name their columns in the same list, so a different column order in the old table
    // does no harm.
    b.executa(QStringLiteral("INSERT INTO main.") + entre(nome) + QStringLiteral(" (") +
              (comRowid ? QStringLiteral("rowid, ") : QString()) + lista +
              QStringLiteral(") SELECT ") +
              (comRowid ? QStringLiteral("vadu_linha, ") : QString()) + lista +
              QStringLiteral(" FROM temp.vadu_copia ORDER BY vadu_linha"));
    b.executa(QStringLiteral("DROP TABLE temp.vadu_copia"));

    QStringList nomesRef;
    // The reference's indexes come first; an old index of the same name is then skipped, which
    // lets the reference's definition win.
    criaIndicesDaReferencia(c, nome, &nomesRef);
    const QStringList colunasNovas = ColunasDe(b, nome, Main);
    for (const IndiceAntigo& i : indices) {
        if (nomesRef.contains(i.nome.toLower())) continue;
        // An old index comes back only if it has columns and each of them is named and still in
        // the table; otherwise its loss is recorded.
        bool cabe = !i.colunas.isEmpty();
        for (const QString& col : i.colunas)
            cabe = cabe && !col.isEmpty() && colunasNovas.contains(col, Qt::CaseInsensitive);
        if (cabe)
            b.executa(i.sql);
        else
            c.registra(QStringLiteral("índice %1 removido com a coluna que indexava").arg(i.nome));
    }
    // Triggers return only after the rows, since an insert trigger already in place would fire for
    // each copied row.
    for (const QString& g : gatilhos)
        b.executa(g);
    // The counter goes on from where it was, whatever rows were deleted.
    if (contador.isValid() && !contador.isNull() &&
        TextoNormalizado(ref.sql).contains(QLatin1String("autoincrement"))) {
        // The copy may have set the counter to the highest id present. With ids up to 7 and an old
        // counter of 12, max keeps 12 and the next id is 13, so numbers of deleted rows are not
        // given out again.
        b.executa(
            QStringLiteral("UPDATE main.sqlite_sequence SET seq = max(seq, ?) WHERE name = ?"),
            {contador, nome});
        // Covers the case where the new table has no counter row yet, which the UPDATE would
        // silently miss.
        b.executa(
            QStringLiteral("INSERT INTO main.sqlite_sequence (name, seq) SELECT ?, ? WHERE NOT "
                           "EXISTS (SELECT 1 FROM main.sqlite_sequence WHERE name = ?)"),
            {nome, contador, nome});
    }
    c.registra(QStringLiteral("tabela refeita com as suas %1 linha(s)").arg(linhas));
}

} // namespace

// Creates whole tables with their indexes; a table that exists in any form is left to
// AjustaTabela.
void CriaTabelasFaltantes(Contexto& c)
{
    for (const ObjetoEsquema& t : ObjetosEsquema(c.banco, Referencia, QStringLiteral("table"))) {
        if (tabelaExiste(c.banco, t.nome)) continue;
        c.inicia(QStringLiteral("Tabela ") + t.nome);
        c.banco.executa(t.sql);
        criaIndicesDaReferencia(c, t.nome);
        c.registra(QStringLiteral("tabela criada"));
    }
}

void MoveResponsaveisContas(Contexto& c)
{
    const QString conta = QStringLiteral("tabAnexo26ContaBancaria");
    const QString coluna = QStringLiteral("Pessoa_idPessoa");
    // Acts only on the older layout: the account table still has the column, the reference does
    // not, and the table that receives the values is there.
    if (!colunaExiste(c.banco, coluna, conta) || colunaExiste(c.banco, coluna, conta, Referencia) ||
        !colunaExiste(c.banco, coluna, QStringLiteral("tabAnexo26ContaResponsavel")))
        return;
    c.inicia(QStringLiteral("Responsáveis das contas bancárias"));
    // The period is compared with IS because null = null is not true in SQL; with "=" an account
    // without a period would be inserted again on each run.
    c.altera(QStringLiteral(
                 "INSERT INTO tabAnexo26ContaResponsavel (idAnexo26ContaBancaria, Pessoa_idPessoa, "
                 "bimestre_referencia) SELECT b.idAnexo26ContaBancaria, b.Pessoa_idPessoa, "
                 "b.bimestre_referencia FROM tabAnexo26ContaBancaria b WHERE b.Pessoa_idPessoa IS "
                 "NOT NULL AND NOT EXISTS (SELECT 1 FROM tabAnexo26ContaResponsavel r WHERE "
                 "r.idAnexo26ContaBancaria = b.idAnexo26ContaBancaria AND r.Pessoa_idPessoa = "
                 "b.Pessoa_idPessoa AND r.bimestre_referencia IS b.bimestre_referencia) ORDER BY "
                 "b.idAnexo26ContaBancaria"),
             {},
             QStringLiteral("%1 responsável(is) levado(s) da conta para os responsáveis da conta"));
    // Marked even when no row was inserted, because then each value was already in the other
    // table. Without the mark, AjustaTabela would keep the column for its data.
    c.transferidas << chaveColuna(conta, coluna);
}

// Answers whether the structure was changed. It is false when either side lacks the table, when
// the definitions are equal, and when only columns kept for their data differ.
bool AjustaTabela(Contexto& c, const QString& tabela)
{
    const ObjetoEsquema ref = ObjetoDoEsquema(c.banco, Referencia, QStringLiteral("table"), tabela);
    const ObjetoEsquema atual = ObjetoDoEsquema(c.banco, Main, QStringLiteral("table"), tabela);
    if (ref.nome.isEmpty() || atual.nome.isEmpty()) return false;
    if (TextoNormalizado(ref.sql) == TextoNormalizado(atual.sql)) return false;
    const QList<ItemTabela> itensRef = ItensDaTabela(ref.sql);
    const QList<ItemTabela> itensAtual = ItensDaTabela(atual.sql);
    const QList<ItemTabela> colRef = soColunas(itensRef);
    const QList<ItemTabela> colAtual = soColunas(itensAtual);
    c.inicia(QStringLiteral("Tabela ") + ref.nome);

    // Columns the reference no longer has: kept when they hold data, unless a
    // step carried their values elsewhere.
    QStringList mantidas;
    // Set when some column has to go, because it is all null or was carried elsewhere. Adding
    // columns cannot achieve that, so the table is rebuilt.
    bool descarta = false;
    QList<ItemTabela> comuns;
    for (const ItemTabela& i : colAtual) {
        if (posicao(colRef, i.nome) >= 0) {
            comuns << i;
            continue;
        }
        if (!c.transferidas.contains(chaveColuna(ref.nome, i.nome)) &&
            temDados(c.banco, atual.nome, i.nome))
            mantidas << i.nome;
        else
            descarta = true;
    }
    // In place when the columns in common lead the table in the reference's
    // order with the same definitions, and what is missing can be added.
    bool noLugar = !descarta && normalizados(itensRef, false) == normalizados(itensAtual, false);
    // Compares position by position: with a, b, c in the reference, a table holding a, c fails at
    // the second place and is rebuilt, while one holding a, b only lacks c at the end.
    for (qsizetype i = 0; noLugar && i < comuns.size(); ++i)
        noLugar = colAtual[i].nome.compare(colRef[i].nome, Qt::CaseInsensitive) == 0 &&
                  TextoNormalizado(colAtual[i].definicao) == TextoNormalizado(colRef[i].definicao);
    const qsizetype faltam = colRef.size() - comuns.size();
    // A column added in place goes after everything, table constraints included.
    if (noLugar && faltam > 0 && (!mantidas.isEmpty() || !normalizados(itensRef, false).isEmpty()))
        noLugar = false;
    // The loop above has shown that the common columns are the reference's first ones, so the
    // missing ones are exactly those from this index on. One that cannot be added sends the whole
    // table to the rebuild.
    for (qsizetype i = comuns.size(); noLugar && i < colRef.size(); ++i)
        noLugar = ColunaAcrescentavel(colRef[i].definicao);
    if (noLugar) {
        // Only columns kept for their data differ: nothing to do.
        if (faltam == 0) return false;
        // Added in the reference's order, with its definition as it stands, so that the next
        // comparison finds both texts equal.
        for (qsizetype i = comuns.size(); i < colRef.size(); ++i) {
            c.banco.executa(QStringLiteral("ALTER TABLE main.") + entre(atual.nome) +
                            QStringLiteral(" ADD COLUMN ") + colRef[i].definicao);
            c.registra(QStringLiteral("coluna %1 incluída").arg(colRef[i].nome));
        }
        return true;
    }
    // Noted only when the table is rebuilt; a table that already has its kept columns at the end
    // returned above without a note.
    for (const QString& m : mantidas)
        c.anota(
            QStringLiteral("coluna %1, que esta versão não tem, mantida por conter dados").arg(m));
    refazTabela(c, atual, ref, mantidas);
    return true;
}

// A table that main lacks is passed over here, so CriaTabelasFaltantes has to create it.
void AjustaTabelas(Contexto& c)
{
    for (const ObjetoEsquema& t : ObjetosEsquema(c.banco, Referencia, QStringLiteral("table")))
        AjustaTabela(c, t.nome);
}

// Looks at the name alone: an existing index with another definition stays as it is. An index may
// name a column that AjustaTabelas adds, and creating it earlier would fail.
void CriaIndicesFaltantes(Contexto& c)
{
    for (const ObjetoEsquema& i : ObjetosEsquema(c.banco, Referencia, QStringLiteral("index"))) {
        if (!ObjetoDoEsquema(c.banco, Main, QStringLiteral("index"), i.nome).nome.isEmpty())
            continue;
        c.inicia(QStringLiteral("Índice ") + i.nome);
        c.banco.executa(i.sql);
        c.registra(QStringLiteral("índice criado"));
    }
}

void AjustaVisoes(Contexto& c)
{
    for (const ObjetoEsquema& v : ObjetosEsquema(c.banco, Referencia, QStringLiteral("view"))) {
        const ObjetoEsquema atual = ObjetoDoEsquema(c.banco, Main, QStringLiteral("view"), v.nome);
        // Differences of blanks, case or name quoting do not count, so a view that differs only in
        // these is left alone.
        if (!atual.nome.isEmpty() && TextoNormalizado(atual.sql) == TextoNormalizado(v.sql))
            continue;
        c.inicia(QStringLiteral("Consulta ") + v.nome);
        // SQLite cannot alter a view, and creating one under a name in use fails, so the old one
        // is dropped first.
        if (!atual.nome.isEmpty())
            c.banco.executa(QStringLiteral("DROP VIEW main.") + entre(atual.nome));
        c.banco.executa(v.sql);
        c.registra(atual.nome.isEmpty() ? QStringLiteral("consulta criada")
                                        : QStringLiteral("consulta refeita"));
    }
}

} // namespace Atualizacao
