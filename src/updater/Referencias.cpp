/*
 * Brings the reference tables of a body database (schema main) to the rows of the reference
 * database, and touches a table only when the text of all its values differs from the reference's.
 * A list of descriptors drives the work: each gives a table, its key, its mode and the user
 * columns that hold its key, and one routine turns that into SQL. The retention repair has to run
 * before the general pass, which overwrites rows by id and would leave payments pointing at
 * another code. Script files run line by line, with the table's text compared before and after.
 */
#include "Referencias.h"

// The updater repairs the reference tables of bodies of every earlier version: the tables it
// names are those versions' layouts, kept here by table rather than in the annex folders.

#include "Esquema.h"
#include "annexes/annex27/descricao/DescricaoAnexo27.h"
#include "provisioning/Orgaos.h"

#include <QDir>

namespace Atualizacao {

namespace {

using Modo = TabelaReferencia::Modo;

// Table and column names can't be bound as parameters, so they go into the SQL text between
// brackets.
QString entre(const QString& nome)
{
    return QLatin1Char('[') + Identificador(nome) + QLatin1Char(']');
}

// Matches two aliases on every key column. For tabMenu with r and m the result is r.[TipoMenu] =
// m.[TipoMenu] AND r.[Anexo] = m.[Anexo]. The test is a plain =, so a row with NULL in its key
// matches nothing.
QString igualdadeChave(const QStringList& chave, const QString& a, const QString& b)
{
    QStringList r;
    for (const QString& k : chave)
        r << a + QLatin1Char('.') + entre(k) + QStringLiteral(" = ") + b + QLatin1Char('.') +
                 entre(k);
    return r.join(QStringLiteral(" AND "));
}

QStringList entreTodos(const QStringList& nomes)
{
    QStringList r;
    for (const QString& n : nomes)
        r << entre(n);
    return r;
}

// Igual empties and refills the table, SoFaltantes only inserts, and PorChave corrects, inserts
// and then deletes what the reference lacks, except rows in use.
void sincroniza(Contexto& c, const TabelaReferencia& t)
{
    const Banco& b = c.banco;
    if (!tabelaExiste(b, t.tabela) || !tabelaExiste(b, t.tabela, Referencia)) return;
    // Equal texts end the work before a step is opened, so a body already up to date gets no
    // entry. A SoFaltantes table with extra rows of its own differs on every run, but then the
    // insert below finds nothing to add.
    if (RetratoTabela(b, QStringLiteral("main"), t.tabela, t.chave) ==
        RetratoTabela(b, Referencia, t.tabela, t.chave))
        return;
    c.inicia(t.descricao + QStringLiteral(" (") + t.tabela + QLatin1Char(')'));
    const QString nome = entre(t.tabela);
    // The columns come from the reference, so the body's table must already have all of them or
    // the statements below fail. Columns that only the body has are left out of the lists.
    const QStringList colunas = ColunasDe(b, t.tabela, Referencia);
    const QString lista = entreTodos(colunas).join(QStringLiteral(", "));
    if (t.modo == Modo::Igual) {
        b.executa(QStringLiteral("DELETE FROM main.") + nome);
        // Reading in rowid order keeps the reference's row order in the refilled table.
        const qint64 n =
            b.executa(QStringLiteral("INSERT INTO main.") + nome + QStringLiteral(" (") + lista +
                      QStringLiteral(") SELECT ") + lista + QStringLiteral(" FROM ") + Referencia +
                      QLatin1Char('.') + nome + QStringLiteral(" ORDER BY rowid"));
        c.registra(QStringLiteral("lista recarregada com %1 linha(s)").arg(n));
        return;
    }
    const QString mesmaChave = igualdadeChave(t.chave, QStringLiteral("r"), QStringLiteral("m"));
    if (t.modo == Modo::PorChave) {
        QStringList atribuicoes, diferencas;
        for (const QString& col : colunas) {
            // Key columns already agree on the rows being matched, so they are neither assigned
            // nor compared. SQLite column names ignore case, hence the comparison here does too.
            if (t.chave.contains(col, Qt::CaseInsensitive)) continue;
            atribuicoes << entre(col) + QStringLiteral(" = (SELECT r.") + entre(col) +
                               QStringLiteral(" FROM ") + Referencia + QLatin1Char('.') + nome +
                               QStringLiteral(" r WHERE ") + mesmaChave + QLatin1Char(')');
            // IS NOT also sees a change between NULL and a value, which <> would miss. COLLATE
            // BINARY makes a difference in letter case count even where the column's own collation
            // ignores it.
            diferencas << QStringLiteral("r.") + entre(col) + QStringLiteral(" IS NOT m.") +
                              entre(col) + QStringLiteral(" COLLATE BINARY");
        }
        // A table made only of key columns has nothing to assign, and an empty SET would be a
        // syntax error. The WHERE limits the update to rows that differ in at least one column, so
        // the count reported is of rows really corrected.
        if (!atribuicoes.isEmpty())
            c.altera(QStringLiteral("UPDATE main.") + nome + QStringLiteral(" AS m SET ") +
                         atribuicoes.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE EXISTS (SELECT 1 FROM ") + Referencia +
                         QLatin1Char('.') + nome + QStringLiteral(" r WHERE ") + mesmaChave +
                         QStringLiteral(" AND (") + diferencas.join(QStringLiteral(" OR ")) +
                         QStringLiteral("))"),
                     {}, QStringLiteral("%1 linha(s) corrigida(s)"));
    }
    c.altera(QStringLiteral("INSERT INTO main.") + nome + QStringLiteral(" (") + lista +
                 QStringLiteral(") SELECT ") + lista + QStringLiteral(" FROM ") + Referencia +
                 QLatin1Char('.') + nome +
                 QStringLiteral(" r WHERE NOT EXISTS (SELECT 1 FROM main.") + nome +
                 QStringLiteral(" m WHERE ") + mesmaChave + QStringLiteral(") ORDER BY r.rowid"),
             {}, QStringLiteral("%1 linha(s) incluída(s)"));
    // SoFaltantes ends here: rows that only the body has stay as they are.
    if (t.modo != Modo::PorChave) return;
    QString emUso;
    for (const Apontador& a : t.apontadores) {
        // A body without the pointing column has no rows in use through it, and naming the column
        // in the DELETE would make the statement fail.
        if (!colunaExiste(b, a.coluna, a.tabela)) continue;
        // Only the first key column is compared, so a table with pointers needs a key of one
        // column. Example: a Banco row with idBanco 12 that the reference lacks stays while some
        // tabAnexo26ContaBancaria row has Banco_idBanco 12.
        emUso += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM main.") + entre(a.tabela) +
                 QStringLiteral(" u WHERE u.") + entre(a.coluna) + QStringLiteral(" = m.") +
                 entre(t.chave.first()) + QLatin1Char(')');
    }
    const QString foraDaLista = QStringLiteral(" WHERE NOT EXISTS (SELECT 1 FROM ") + Referencia +
                                QLatin1Char('.') + nome + QStringLiteral(" r WHERE ") + mesmaChave +
                                QLatin1Char(')');
    c.altera(QStringLiteral("DELETE FROM main.") + nome + QStringLiteral(" AS m") + foraDaLista +
                 emUso,
             {}, QStringLiteral("%1 linha(s) que esta versão não tem excluída(s)"));
    // Counted after the delete: whatever is still outside the reference's list is there because a
    // pointer held it back.
    const qint64 mantidas = b.escalar(QStringLiteral("SELECT count(*) FROM main.") + nome +
                                      QStringLiteral(" AS m") + foraDaLista)
                                .toLongLong();
    if (mantidas > 0)
        c.anota(
            QStringLiteral("%1 linha(s) que esta versão não tem mantida(s) por estar(em) em uso")
                .arg(mantidas));
}

} // namespace

const QList<TabelaReferencia>& TabelasReferencia()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The general pass follows the order of this list.
    static const QList<TabelaReferencia> lista = {
        {QStringLiteral("tabMensagem"),
         {QStringLiteral("Codigo")},
         Modo::Igual,
         {},
         QStringLiteral("Mensagens de importação")},
        {QStringLiteral("tabAnexo14_Retencoes"),
         {QStringLiteral("idRetencoes")},
         Modo::PorChave,
         {{QStringLiteral("tabAnexo14_Pagamento"), QStringLiteral("retencao_idRetencao")}},
         QStringLiteral("Retenções do Anexo 14"),
         true},
        {QStringLiteral("Banco"),
         {QStringLiteral("idBanco")},
         Modo::PorChave,
         {{QStringLiteral("tabAnexo26ContaBancaria"), QStringLiteral("Banco_idBanco")}},
         QStringLiteral("Bancos")},
        {QStringLiteral("UGs_Permitidas"),
         {QStringLiteral("codigo"), QStringLiteral("Descricao")},
         Modo::Igual,
         {},
         QStringLiteral("Unidades aceitas no lugar do CNPJ"),
         true},
        {Descricao27::Nome().afastamento,
         {Descricao27::Nome().codigo},
         Modo::PorChave,
         {{Descricao27::Nome().folha, Descricao27::Nome().saidaFolha}},
         QStringLiteral("Formas de afastamento do Anexo 27")},
        {QStringLiteral("tabAnexo28MarcaModelo"),
         {QStringLiteral("idMarcaModelo")},
         Modo::SoFaltantes,
         {},
         QStringLiteral("Marcas e modelos do Anexo 28")},
        {QStringLiteral("tabMenu"),
         {QStringLiteral("TipoMenu"), QStringLiteral("Anexo")},
         Modo::SoFaltantes,
         {},
         QStringLiteral("Anexos devidos por tipo de menu")},
        {QStringLiteral("tabIndice"),
         {QStringLiteral("Anexo")},
         Modo::SoFaltantes,
         {},
         QStringLiteral("Títulos dos anexos")},
        {QStringLiteral("tabAnexo15Campos"),
         {QStringLiteral("idAnexo15_Campos")},
         Modo::SoFaltantes,
         {},
         QStringLiteral("Linhas do Anexo 15")},
        {QStringLiteral("tabAnexo16Campos"),
         {QStringLiteral("campo")},
         Modo::SoFaltantes,
         {},
         QStringLiteral("Linhas do Anexo 16")},
        {QStringLiteral("tabAnexo34Campos"),
         {QStringLiteral("campo")},
         Modo::SoFaltantes,
         {},
         QStringLiteral("Linhas do Anexo 34")},
    };
    return lista;
}

QString RetratoTabela(const Banco& banco, const QString& esquema, const QString& tabela,
                      const QStringList& chave)
{
    const QStringList colunas = ColunasDe(banco, tabela, esquema);
    // A table without columns, which is how a missing one shows here, gives an empty text. An
    // empty table gives the same, because group_concat over no rows is NULL.
    if (colunas.isEmpty()) return {};
    QStringList valores, ordem;
    // quote() keeps NULL, the empty text and the number 1 against the text '1' apart: they come
    // out as NULL, '', 1 and '1'.
    for (const QString& col : colunas)
        valores << QStringLiteral("quote(") + entre(col) + QLatin1Char(')');
    // The key alone may leave ties, or be empty, so every column follows it in the order. Tied
    // rows are then identical and the text depends on neither rowid nor a column's collation.
    for (const QString& k : chave)
        ordem << entre(k) + QStringLiteral(" COLLATE BINARY");
    for (const QString& col : colunas)
        ordem << entre(col) + QStringLiteral(" COLLATE BINARY");
    return banco
        .escalar(QStringLiteral("SELECT group_concat(linha, char(10)) FROM (SELECT ") +
                 valores.join(QStringLiteral(" || ',' || ")) + QStringLiteral(" AS linha FROM ") +
                 Identificador(esquema) + QLatin1Char('.') + entre(tabela) +
                 QStringLiteral(" ORDER BY ") + ordem.join(QStringLiteral(", ")) + QLatin1Char(')'))
        .toString();
}

// Builds a map from old to new retention ids, moves the payments through it, synchronizes the
// retention table and last adds the moved rows. It relies on the old codes still being in the
// body's table, and so comes before any other synchronization of it.
void ReapontaRetencoes(Contexto& c)
{
    const Banco& b = c.banco;
    const QString tabela = QStringLiteral("tabAnexo14_Retencoes");
    const QString pagamentos = QStringLiteral("tabAnexo14_Pagamento");
    if (!tabelaExiste(b, tabela) ||
        !colunaExiste(b, QStringLiteral("retencao_idRetencao"), pagamentos))
        return;
    const QStringList chave = {QStringLiteral("idRetencoes")};
    if (RetratoTabela(b, QStringLiteral("main"), tabela, chave) ==
        RetratoTabela(b, Referencia, tabela, chave))
        return;
    c.inicia(QStringLiteral("Pagamentos do Anexo 14 e suas retenções"));
    b.executa(QStringLiteral("DROP TABLE IF EXISTS temp.vadu_mapa"));
    // One line per id that changes. If code A has id 3 in the body and id 5 in the reference, the
    // line is (3, 5); an id that stays the same gets none. When the reference repeats a code, the
    // lowest id is taken.
    b.executa(
        QStringLiteral("CREATE TEMP TABLE vadu_mapa (antigo INTEGER PRIMARY KEY, novo INTEGER)"));
    // The same code under another id in this version.
    b.executa(
        QStringLiteral("INSERT INTO temp.vadu_mapa (antigo, novo) SELECT m.idRetencoes, (SELECT "
                       "min(r.idRetencoes) FROM ref.tabAnexo14_Retencoes r WHERE trim(r.codigo) = "
                       "trim(m.codigo)) AS novo FROM main.tabAnexo14_Retencoes m WHERE novo IS NOT "
                       "NULL AND novo <> m.idRetencoes"));
    // A code this version lacks, in use, under an id this version gives another
    // code: it moves to a free id, with its row.
    const Consulta deslocadas = b.consulta(QStringLiteral(
        "SELECT m.idRetencoes, m.codigo, m.descricao FROM main.tabAnexo14_Retencoes m WHERE NOT "
        "EXISTS "
        "(SELECT 1 FROM ref.tabAnexo14_Retencoes r WHERE trim(r.codigo) = trim(m.codigo)) AND "
        "EXISTS "
        "(SELECT 1 FROM ref.tabAnexo14_Retencoes r WHERE r.idRetencoes = m.idRetencoes) AND EXISTS "
        "(SELECT 1 FROM main.tabAnexo14_Pagamento p WHERE p.retencao_idRetencao = m.idRetencoes) "
        "ORDER BY m.idRetencoes"));
    // Highest id in use in either table. With 40 in the body and 45 in the reference, the first
    // moved row gets 46, which collides with neither.
    qint64 livre = b.escalar(QStringLiteral("SELECT max(coalesce((SELECT max(idRetencoes) FROM "
                                            "main.tabAnexo14_Retencoes), 0), coalesce((SELECT "
                                            "max(idRetencoes) FROM ref.tabAnexo14_Retencoes), 0))"))
                       .toLongLong();
    QList<QVariantList> novasLinhas;
    for (Consulta d = deslocadas; !d.eof(); d.proximo()) {
        ++livre;
        b.executa(QStringLiteral("INSERT INTO temp.vadu_mapa (antigo, novo) VALUES (?, ?)"),
                  {d.valor(0), livre});
        novasLinhas << QVariantList{livre, d.valor(1), d.valor(2)};
    }
    // A single statement reads each payment's old id once, so swapped ids come out right: with 3
    // to 5 and 5 to 3 in the map, updating pair by pair would send both groups to the same id.
    c.altera(
        QStringLiteral(
            "UPDATE main.tabAnexo14_Pagamento SET retencao_idRetencao = (SELECT novo FROM "
            "temp.vadu_mapa WHERE antigo = retencao_idRetencao) WHERE retencao_idRetencao "
            "IN (SELECT antigo FROM temp.vadu_mapa)"),
        {},
        QStringLiteral("%1 pagamento(s) levado(s) ao número que esta versão dá à sua retenção"));
    b.executa(QStringLiteral("DROP TABLE temp.vadu_mapa"));
    // This version's rows go in by key first; the moved rows follow under their new ids.
    for (const TabelaReferencia& t : TabelasReferencia())
        if (t.tabela == tabela) sincroniza(c, t);
    // Added after the synchronization, so that its delete step and its count of kept rows don't
    // take them in.
    for (const QVariantList& l : novasLinhas)
        b.executa(
            QStringLiteral("INSERT INTO main.tabAnexo14_Retencoes (idRetencoes, codigo, descricao) "
                           "VALUES (?, ?, ?)"),
            l);
    if (!novasLinhas.isEmpty())
        c.registra(QStringLiteral(
                       "%1 retenção(ões) em uso que esta versão não tem mantida(s) sob novo número")
                       .arg(novasLinhas.size()));
}

QStringList TabelasReferenciaAcrescentadas()
{
    QStringList r;
    for (const TabelaReferencia& t : TabelasReferencia())
        if (t.acrescentada) r << t.tabela;
    return r;
}

void AtualizaTabelasReferencia(Contexto& c)
{
    for (const TabelaReferencia& t : TabelasReferencia())
        sincroniza(c, t);
}

// Run in this order. Each name needs a prefix of six characters before the table's name, since the
// table is read from it.
QStringList ArquivosComandosReferencia()
{
    return {QStringLiteral("50040_tabMenu.sql"), QStringLiteral("50050_tabOrgaos.sql"),
            QStringLiteral("50060_tabIndice.sql")};
}

void ExecutaComandosReferencia(Contexto& c)
{
    const QDir pasta(QDir(c.pastaPrograma).filePath(QStringLiteral("ScriptSQL/Insert")));
    for (const QString& nome : ArquivosComandosReferencia()) {
        // "50040_tabMenu.sql" loses its first six characters and then everything from the first
        // dot, leaving "tabMenu".
        const QString tabela = nome.mid(6).section(QLatin1Char('.'), 0, 0);
        c.inicia(QStringLiteral("Comandos de ") + nome);
        // No key is passed, so the rows are ordered by all their columns, which is enough to
        // compare before with after.
        const QString antes = RetratoTabela(c.banco, QStringLiteral("main"), tabela, {});
        const QStringList linhas = Orgaos::LeLinhasScript(pasta.filePath(nome));
        // Each line is executed by itself, so a statement can't span lines in these files.
        for (const QString& linha : linhas) {
            const QString comando = Orgaos::RemoveMarcaBOM(linha);
            if (!comando.trimmed().isEmpty()) c.banco.executa(comando);
        }
        // Only the table in the file's name is compared; a change the commands make elsewhere is
        // not reported.
        if (RetratoTabela(c.banco, QStringLiteral("main"), tabela, {}) != antes)
            c.registra(QStringLiteral("valores de %1 acertados").arg(tabela));
    }
}

} // namespace Atualizacao
