// One table brought to the reference's definition: added in place where it
// can be, rebuilt with its rows, indexes, triggers and counter where it
// cannot, and a column the reference lacks kept while it holds data.
#include "platform/Banco.h"
#include "support/Executor.h"
#include "updater/Contexto.h"
#include "updater/Esquema.h"
#include "updater/Estrutura.h"

#include <QTemporaryDir>
#include <QTest>

using namespace Atualizacao;

// Each case builds two small databases, the body to be changed and the reference to match, runs
// AjustaTabela on table t and then reads the result back through SQL. The checks cover the
// returned flag, the rows and the column order, so a change that gives the right definition but
// loses or misplaces data still fails.
class TstEstrutura : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // Builds the pair of databases and returns a context with the body open and the reference
    // attached to it. Both files are removed first because the data rows share m_dir, and a table
    // t left by the previous row would make CREATE TABLE fail.
    Contexto contexto(const QString& corpo, const QString& referencia)
    {
        const QString a = m_dir.filePath(QStringLiteral("corpo.db"));
        const QString r = m_dir.filePath(QStringLiteral("ref.db"));
        QFile::remove(a);
        QFile::remove(r);
        Banco::abre(r).executa(referencia);
        Contexto c;
        c.banco = Banco::abre(a);
        // One statement per line: the split is on newlines, not semicolons, so a trigger whose
        // body holds semicolons stays whole. A statement in corpo must therefore not span lines.
        for (const QString& s : corpo.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            c.banco.executa(s);
        c.banco.anexa(r, Referencia);
        return c;
    }

    // Gives each row of t as its values joined by '|', in rowid order. A null is written as NULO
    // so that it can't pass for an empty text: ('x', 'y', null) becomes "x|y|NULO".
    static QStringList linhas(const Banco& b)
    {
        QStringList r;
        for (Consulta c = b.consulta(QStringLiteral("SELECT * FROM t ORDER BY rowid")); !c.eof();
             c.proximo()) {
            QStringList v;
            for (int i = 0; i < c.colunas(); ++i)
                v << (c.valor(i).isNull() ? QStringLiteral("NULO") : c.valor(i).toString());
            r << v.join(QLatin1Char('|'));
        }
        return r;
    }

private Q_SLOTS:
    void itensDaTabela()
    {
        // Three of the six commas must not separate items: the one inside 'x,y', the one in
        // NUMERIC(10, 2) and the one in the key list. Splitting on every comma would give seven
        // pieces instead of four.
        const QList<ItemTabela> itens = ItensDaTabela(QStringLiteral(
            "CREATE TABLE [t] ([a b] INTEGER, c TEXT DEFAULT 'x,y', d NUMERIC(10, 2), "
            "PRIMARY KEY (\"a b\", c))"));
        QCOMPARE(itens.size(), 4);
        QCOMPARE(itens[0].nome, QStringLiteral("a b"));
        QCOMPARE(itens[1].definicao, QStringLiteral("c TEXT DEFAULT 'x,y'"));
        QCOMPARE(itens[2].nome, QStringLiteral("d"));
        // A table constraint comes back with an empty name, which tells it apart from a column.
        QVERIFY(itens[3].nome.isEmpty());
        // Brackets around a name, letter case, line breaks and spacing don't count as a difference
        // between definitions.
        QCOMPARE(TextoNormalizado(QStringLiteral("CREATE TABLE [t] (\n  a  INTEGER ,b TEXT)")),
                 TextoNormalizado(QStringLiteral("create table t(a integer, b text)")));
    }

    void ajustaTabela_data()
    {
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("referencia");
        QTest::addColumn<bool>("muda");
        QTest::addColumn<QStringList>("esperadas");
        QTest::addColumn<QStringList>("colunas");
        const QString ref = QStringLiteral(
            "CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, nome TEXT COLLATE NOCASE, "
            "ativo INTEGER NOT NULL DEFAULT 0)");
        const QStringList todas = {QStringLiteral("id"), QStringLiteral("nome"),
                                   QStringLiteral("ativo")};
        // The doubled space after AUTOINCREMENT is the only difference, and it must not count as a
        // change.
        QTest::newRow("igual")
            << QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT,  "
                              "nome TEXT COLLATE NOCASE, ativo INTEGER NOT NULL DEFAULT 0)\n"
                              "INSERT INTO t (nome) VALUES ('a')")
            << ref << false << QStringList{QStringLiteral("1|a|0")} << todas;
        QTest::newRow("coluna no fim")
            << QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                              "nome TEXT COLLATE NOCASE)\nINSERT INTO t (nome) VALUES ('a')")
            << ref << true << QStringList{QStringLiteral("1|a|0")} << todas;
        // The id is set to 7 so that renumbering the rows during the change would show; a fresh
        // count would give 1.
        QTest::newRow("tipo da coluna")
            << QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                              "nome varchar(50), ativo INTEGER NOT NULL DEFAULT 0)\n"
                              "INSERT INTO t (id, nome, ativo) VALUES (7, 'b', 1)")
            << ref << true << QStringList{QStringLiteral("7|b|1")} << todas;
        // The body's insert is by position, nome then id. The expected "3|c|0" holds only if
        // values are carried over by column name, not by position.
        QTest::newRow("ordem das colunas")
            << QStringLiteral("CREATE TABLE t (nome TEXT COLLATE NOCASE, id INTEGER "
                              "PRIMARY KEY AUTOINCREMENT)\nINSERT INTO t VALUES ('c', 3)")
            << ref << true << QStringList{QStringLiteral("3|c|0")} << todas;
        // The row never sets velha, so it holds only null and the column may go.
        QTest::newRow("coluna vazia que a versão não tem")
            << QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, nome TEXT "
                              "COLLATE NOCASE, "
                              "ativo INTEGER NOT NULL DEFAULT 0, velha TEXT)\nINSERT INTO t (nome) "
                              "VALUES ('d')")
            << ref << true << QStringList{QStringLiteral("1|d|0")} << todas;
        // The kept column moves behind those of the reference: velha was third in the body and
        // ends fourth, after the added ativo.
        QTest::newRow("coluna com dados que a versão não tem")
            << QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, nome "
                              "varchar(9), velha TEXT)\n"
                              "INSERT INTO t (nome, velha) VALUES ('e', 'guardado')")
            << ref << true << QStringList{QStringLiteral("1|e|0|guardado")}
            << QStringList{QStringLiteral("id"), QStringLiteral("nome"), QStringLiteral("ativo"),
                           QStringLiteral("velha")};
        // With no key column, the rowid 9 doesn't appear in the output of linhas, so ajustaTabela
        // checks it separately for this row.
        QTest::newRow("sem chave, linhas pelo rowid")
            << QStringLiteral("CREATE TABLE t (a varchar(3), b TEXT)\nINSERT INTO t (rowid, a, b) "
                              "VALUES (9, 'x', 'y')")
            << QStringLiteral("CREATE TABLE t (a TEXT COLLATE NOCASE, b TEXT, c INTEGER)") << true
            << QStringList{QStringLiteral("x|y|NULO")}
            << QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
        // The last two lists are empty because ajustaTabela returns for this row before it
        // compares them.
        QTest::newRow("coluna obrigatória sem valor")
            << QStringLiteral("CREATE TABLE t (a varchar(3))\nINSERT INTO t (a) VALUES ('x')")
            << QStringLiteral("CREATE TABLE t (a TEXT COLLATE NOCASE, c INTEGER NOT NULL)") << true
            << QStringList() << QStringList();
    }
    void ajustaTabela()
    {
        QFETCH(QString, corpo);
        QFETCH(QString, referencia);
        QFETCH(bool, muda);
        QFETCH(QStringList, esperadas);
        QFETCH(QStringList, colunas);
        Contexto c = contexto(corpo, referencia);
        // Two rows are picked out by their tag, so renaming one in ajustaTabela_data means
        // changing the text compared here too. The tags hold accented letters, hence the UTF-8
        // conversion.
        const QString tag = QString::fromUtf8(QTest::currentDataTag());
        if (tag == QStringLiteral("coluna obrigatória sem valor")) {
            // A NOT NULL column without a default cannot be added: the rebuild
            // then refuses the rows and the whole change goes back.
            Transacao t(c.banco);
            QVERIFY_THROWS_EXCEPTION(Erro, AjustaTabela(c, QStringLiteral("t")));
            return;
        }
        Transacao t(c.banco);
        QCOMPARE(AjustaTabela(c, QStringLiteral("t")), muda);
        t.confirma();
        QCOMPARE(linhas(c.banco), esperadas);
        QCOMPARE(ColunasDe(c.banco, QStringLiteral("t")), colunas);
        if (tag == QStringLiteral("sem chave, linhas pelo rowid"))
            QCOMPARE(c.banco.escalar(QStringLiteral("SELECT rowid FROM t")).toInt(), 9);
        // A second pass finds nothing to do.
        QVERIFY(!AjustaTabela(c, QStringLiteral("t")));
    }

    // Indexes, triggers and the counter survive the rebuild; an index on a
    // dropped column goes with it.
    void refazComIndicesGatilhosEContador()
    {
        // Inserting and deleting id 5 leaves the AUTOINCREMENT counter at 5 while the only
        // remaining row has id 2. No row fills velha, so that column is dropped.
        Contexto c = contexto(
            QStringLiteral(
                "CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, nome varchar(5), velha "
                "TEXT)\n"
                "CREATE INDEX idx_nome ON t (nome)\nCREATE INDEX idx_velha ON t (velha)\n"
                "CREATE TABLE log (x)\n"
                "CREATE TRIGGER anota AFTER INSERT ON t BEGIN INSERT INTO log VALUES (new.id); "
                "END\n"
                "INSERT INTO t (id, nome) VALUES (5, 'a')\nDELETE FROM t WHERE id = 5\n"
                "INSERT INTO t (id, nome) VALUES (2, 'b')"),
            QStringLiteral(
                "CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, nome TEXT COLLATE NOCASE)"));
        QVERIFY(AjustaTabela(c, QStringLiteral("t")));
        // ObjetoDoEsquema reports an absent object by an empty nome.
        QVERIFY(!ObjetoDoEsquema(c.banco, QStringLiteral("main"), QStringLiteral("index"),
                                 QStringLiteral("idx_nome"))
                     .nome.isEmpty());
        QVERIFY(ObjetoDoEsquema(c.banco, QStringLiteral("main"), QStringLiteral("index"),
                                QStringLiteral("idx_velha"))
                    .nome.isEmpty());
        c.banco.executa(QStringLiteral("INSERT INTO t (nome) VALUES ('c')"));
        // The next id is 6 only if the counter was carried over; a counter restarted from the
        // highest remaining id, 2, would give 3.
        QCOMPARE(c.banco.escalar(QStringLiteral("SELECT max(id) FROM t")).toInt(), 6);
        // The 5 and 2 come from the setup and the 6 from the insert above. A trigger lost in the
        // rebuild would leave out the 6, and one that fired while rows were copied would log 2
        // twice.
        QCOMPARE(c.banco.escalar(QStringLiteral("SELECT group_concat(x) FROM log")).toString(),
                 QStringLiteral("5,2,6"));
        // The stored value is 'b'. A bare literal has no collation, so SQLite takes that of nome,
        // and the comparison gives 1 only if the column is now NOCASE.
        QCOMPARE(c.banco.escalar(QStringLiteral("SELECT 'B' = nome FROM t WHERE id = 2")).toInt(),
                 1);
    }
};

VADU_TESTE_NUCLEO(TstEstrutura)
#include "tst_estrutura.moc"
