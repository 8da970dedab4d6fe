/*
 * Runs the database layer against real SQLite files in a temporary folder. The tests share one
 * connection, opened on the same file and given a fresh table t before a test or data row, then
 * closed after it. Other tables stay in that file between tests, so a test that needs one drops or
 * creates it itself. Most checks write through one path and read back through another: rolled back
 * against confirmed, row by row against whole, grouped inserts against plain ones on twin tables.
 * Grouped rows may wait before they are written, so those tests also check when a read or a
 * confirmation forces them out.
 */
#include "platform/Banco.h"
#include "support/Executor.h"

#include <QTemporaryDir>
#include <QtTest>
#include <stdexcept>

class TstBanco : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    // Declared after the folder, so it is destroyed first and lets go of the file before the
    // folder is removed.
    Banco m_b;

private Q_SLOTS:
    // Qt Test calls this before each row of a data-driven test too, so no row sees what another
    // left in t.
    void init()
    {
        m_b = Banco::abre(m_dir.filePath(QStringLiteral("t.mdb")));
        // The folder outlives a single test, so t is still in the file from the one before.
        // Dropping it also makes SQLite forget its AUTOINCREMENT counter, and ids start again from
        // 1.
        m_b.executa(QStringLiteral("DROP TABLE IF EXISTS t"));
        m_b.executa(QStringLiteral("CREATE TABLE t (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                   "nome TEXT COLLATE NOCASE, valor INTEGER)"));
    }
    void cleanup() { m_b.fecha(); }

    void valoresLigadosNuncaMudamOComando()
    {
        // Spliced into the command's text, the quote would end the literal and the rest would run
        // as a second statement. Bound, it is just a value, and the search below must find it
        // unchanged.
        const QString hostil = QStringLiteral("x'); DROP TABLE t; --");
        m_b.executa(QStringLiteral("INSERT INTO t (nome, valor) VALUES (?, ?)"),
                    {hostil, QVariant::fromValue(Moeda::deCentavos(123456))});
        Consulta c = m_b.consulta(QStringLiteral("SELECT * FROM t WHERE nome = ?"), {hostil});
        QVERIFY(!c.eof());
        // Columns are found by name whatever the case: the table says nome and the query says *.
        QCOMPARE(c.texto("NOME"), hostil);
        QCOMPARE(c.moeda("valor"), Moeda::deCentavos(123456));
        // Money is stored as a whole number of ten-thousandths: 123456 centavos are 1234.56, kept
        // as 12345600. SQL that reads or writes the column directly has to use that scale.
        QCOMPARE(c.valor("valor").toLongLong(), 12345600LL);
        // Asked for as T, found as t: table names ignore case as well. It also shows that the
        // table outlived the text above.
        QVERIFY(m_b.existeTabela(QStringLiteral("T")));
    }

    void nulosETextoSemCaixa()
    {
        // An empty QVariant is bound as NULL.
        m_b.executa(QStringLiteral("INSERT INTO t (nome, valor) VALUES (?, ?)"),
                    {QStringLiteral("Ávila"), QVariant()});
        // One row is stored, so the OR gives it once however many of the spellings match it. The
        // step forward below must then reach the end.
        Consulta c =
            m_b.consulta(QStringLiteral("SELECT nome, valor FROM t WHERE nome = 'ÁVILA' "
                                        "OR nome = 'ávila' OR nome = 'avila' OR nome = 'Ávila'"));
        QVERIFY(!c.eof());
        QVERIFY(c.nulo("valor"));
        // A null reads as 0, so a caller that must tell null from zero has to ask nulo first.
        QCOMPARE(c.inteiro("valor"), 0);
        c.proximo();
        QVERIFY(c.eof());
        // Past the last row there is no value to give, and the read throws instead of answering
        // null.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, c.valor(0));
        // A query without rows gives a null value and no exception, the same answer as a row whose
        // column is null.
        QVERIFY(m_b.escalar(QStringLiteral("SELECT valor FROM t WHERE id = -1")).isNull());
    }

    void diaDoBanco_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QDate>("dia");
        QTest::newRow("dia") << "2016-02-29 00:00:00" << QDate(2016, 2, 29);
        QTest::newRow("com hora") << "2016-03-01 13:45:10" << QDate(2016, 3, 1);
        // 2015 is not a leap year: the digits are well formed, but the calendar has no such day.
        QTest::newRow("dia que não há") << "2015-02-29 00:00:00" << QDate();
        QTest::newRow("sem a hora") << "2016-02-29" << QDate();
        // The space at the end brings the text to 19 characters, the length of the stored form, so
        // a check of length alone would let it through.
        QTest::newRow("mês de um dígito") << "2016-2-29 00:00:00 " << QDate();
        // The second character is the letter O, not a zero. Again the length is right and just the
        // digits give it away.
        QTest::newRow("letra no ano") << "2O16-02-29 00:00:00" << QDate();
        QTest::newRow("outra forma") << "29/02/2016 00:00:00" << QDate();
    }
    // The day of the stored form, read by its digits, as the time zone's reading gives it.
    void diaDoBanco()
    {
        QFETCH(QString, texto);
        QFETCH(QDate, dia);
        QCOMPARE(DiaDoBanco(texto), dia);
        // Refused texts are held to an invalid date alone; the comparison with the full reading is
        // made where there is a day to compare.
        if (dia.isValid()) QCOMPARE(DiaDoBanco(texto), DataDoBanco(texto).date());
    }

    void identificador_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<bool>("aceito");
        QTest::newRow("simples") << "tabAnexo06Movimento" << true;
        QTest::newRow("sublinhado") << "_x1" << true;
        QTest::newRow("espaco") << "tab x" << false;
        QTest::newRow("injecao") << "t; DROP TABLE t" << false;
        QTest::newRow("aspas") << "t\"" << false;
        QTest::newRow("vazio") << "" << false;
        QTest::newRow("digito inicial") << "1t" << false;
        // In many regular expression dialects a closing $ also matches before a final line break,
        // so a pattern anchored that way would accept this name.
        QTest::newRow("quebra final") << "tabx\n" << false;
        QTest::newRow("quebra inicial") << "\ntabx" << false;
        // Accented letters are refused, though SQLite itself would take them in a name.
        QTest::newRow("letra acentuada") << QStringLiteral("tabAção") << false;
    }
    void identificador()
    {
        QFETCH(QString, nome);
        QFETCH(bool, aceito);
        bool ok = true;
        try {
            Identificador(nome);
        } catch (const ErroBanco&) {
            // A refusal is this exception and no other: one of another type would leave the test
            // and fail it.
            ok = false;
        }
        QCOMPARE(ok, aceito);
    }

    void transacaoDesfazSemConfirmar()
    {
        {
            // The block ends without confirma, so the destructor undoes the insert before the
            // count below.
            Transacao t(m_b);
            m_b.executa(QStringLiteral("INSERT INTO t (nome) VALUES ('a')"));
        }
        QCOMPARE(m_b.escalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
        {
            Transacao t(m_b);
            m_b.executa(QStringLiteral("INSERT INTO t (nome) VALUES ('a')"));
            {
                // Opened inside another transaction, this one is a nested step: giving it up must
                // remove b and leave the outer a for t to confirm.
                Transacao interna(m_b);
                m_b.executa(QStringLiteral("INSERT INTO t (nome) VALUES ('b')"));
            } // the inner one rolls back alone
            t.confirma();
        }
        // Had the inner insert survived, this would read "a,b".
        QCOMPARE(m_b.escalar(QStringLiteral("SELECT group_concat(nome) FROM t")).toString(),
                 QStringLiteral("a"));
    }

    void transacaoDesfazNaExcecao()
    {
        try {
            Transacao t(m_b);
            m_b.executa(QStringLiteral("INSERT INTO t (nome) VALUES ('a')"));
            // Throws for the missing table. The unwinding destroys t before the catch runs, so the
            // valid insert above is already undone when the count is taken.
            m_b.executa(QStringLiteral("INSERT INTO inexistente VALUES (1)"));
            t.confirma();
            // Reached just when neither insert nor confirmation threw.
            QFAIL("no error");
        } catch (const ErroBanco& e) {
            QVERIFY(e.descricao().contains(QStringLiteral("inexistente")));
        }
        QCOMPARE(m_b.escalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
    }

    void anexaOutroArquivoECopia()
    {
        // The apostrophe would end an SQL literal early if the path were put between quotes as it
        // stands.
        const QString outro = m_dir.filePath(QStringLiteral("o'utro.mdb"));
        {
            // The block ends this connection's life before the same file is attached to the other
            // one.
            Banco o = Banco::abre(outro);
            o.executa(QStringLiteral("CREATE TABLE IF NOT EXISTS u (x INTEGER)"));
            // With the table kept if it exists and emptied here, the file holds exactly one row
            // whatever it held before.
            o.executa(QStringLiteral("DELETE FROM u"));
            o.executa(QStringLiteral("INSERT INTO u VALUES (7)"));
        }
        m_b.anexa(outro, QStringLiteral("ant"));
        // The attached file's tables are reached through the name it was given, as ant.u.
        QCOMPARE(m_b.escalar(QStringLiteral("SELECT x FROM ant.u")).toInt(), 7);
        m_b.desanexa(QStringLiteral("ant"));
        const QString copia = m_dir.filePath(QStringLiteral("copia.mdb"));
        // The copy is made to a path where no file stands.
        QFile::remove(copia);
        m_b.executa(QStringLiteral("INSERT INTO t (nome) VALUES ('z')"));
        m_b.copiaCompactada(copia);
        Banco c = Banco::abre(copia);
        // Reading the copy through a connection of its own shows that it holds the row just
        // inserted and opens as a database by itself.
        QCOMPARE(c.escalar(QStringLiteral("SELECT nome FROM t")).toString(), QStringLiteral("z"));
    }

    // Statements run again are kept prepared: none may hold a transaction open,
    // see an old schema, or answer a stale last row.
    void comandosRepetidos()
    {
        // Both texts are used again and again on purpose: it is the repetition of the same text
        // that exercises the kept statements.
        const QString insere = QStringLiteral("INSERT INTO t (nome, valor) VALUES (?, ?)");
        const QString conta = QStringLiteral("SELECT count(*) FROM t");
        {
            Transacao tr(m_b);
            m_b.executa(insere, {QStringLiteral("a"), 1});
            QCOMPARE(m_b.escalar(conta).toInt(), 1);
        }
        // The same text answered 1 inside the transaction. After the rollback it must be executed
        // anew and say 0.
        QCOMPARE(m_b.escalar(conta).toInt(), 0);
        {
            Transacao tr(m_b);
            m_b.executa(insere, {QStringLiteral("b"), 2});
            const qint64 id = m_b.ultimoId();
            QCOMPARE(m_b.escalar(conta).toInt(), 1);
            // A SELECT in between must not disturb the last id, even when it runs through a kept
            // statement.
            QCOMPARE(m_b.ultimoId(), id);
            m_b.executa(insere, {QStringLiteral("c"), 3});
            QCOMPARE(m_b.ultimoId(), id + 1);
            tr.confirma();
        }
        QCOMPARE(m_b.escalar(conta).toInt(), 2);
        QCOMPARE(m_b.ultimoId(), m_b.escalar(QStringLiteral("SELECT max(id) FROM t")).toLongLong());

        // A wrong count of values is refused, and the statement still serves.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, m_b.executa(insere, {QStringLiteral("d")}));
        // The refused call gave one value for two places. Nothing of it may stay bound, so this
        // full call stores its own row and the count goes from 2 to 3.
        m_b.executa(insere, {QStringLiteral("d"), 4});
        QCOMPARE(m_b.escalar(conta).toInt(), 3);

        // The schema changes under a kept statement.
        const QString todas = QStringLiteral("SELECT * FROM t");
        QCOMPARE(m_b.consulta(todas).colunas(), 3);
        m_b.executa(QStringLiteral("ALTER TABLE t ADD COLUMN extra TEXT"));
        // The text has not changed but the table has: * must now expand to id, nome, valor and
        // extra, not to the three columns known when it was first prepared.
        QCOMPARE(m_b.consulta(todas).colunas(), 4);
        // SQLite refuses to drop a table while a SELECT on the connection is still unfinished, so
        // this also needs the kept statements to have been reset after use.
        m_b.executa(QStringLiteral("DROP TABLE t"));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, m_b.consulta(todas));
        m_b.executa(QStringLiteral("CREATE TABLE t (so INTEGER)"));
        // The text that failed a moment ago must work again once a table of that name exists, with
        // the new table's single column.
        const Consulta c = m_b.consulta(todas);
        QCOMPARE(c.colunas(), 1);
        QCOMPARE(c.nomeColuna(0), QStringLiteral("so"));

        // More texts than are kept: the first ones are prepared again.
        for (int i = 0; i < 300; ++i)
            QCOMPARE(m_b.escalar(QStringLiteral("SELECT %1").arg(i)).toInt(), i);
        // The first text of the loop, run again after 299 others, is the one longest unused.
        QCOMPARE(m_b.escalar(QStringLiteral("SELECT 0")).toInt(), 0);
        // This text was first prepared for the old t, which held three rows; the new one is empty.
        QCOMPARE(m_b.escalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 0);
    }

    // Rows handed one by one while other statements run, the same text among
    // them and more texts than the connection keeps: the read goes on undisturbed.
    void percorreComOutrosComandos()
    {
        // Values run from 10 to 50, so the bound of 20 below leaves out n1 and hands over four
        // rows.
        for (int i = 1; i <= 5; ++i)
            m_b.executa(QStringLiteral("INSERT INTO t (nome, valor) VALUES (?, ?)"),
                        {QStringLiteral("n%1").arg(i), i * 10});
        const QString todas =
            QStringLiteral("SELECT id, nome, valor FROM t WHERE valor >= ? ORDER BY id");
        QStringList lidas;
        m_b.percorre(todas, {20}, [&](const Consulta& r) {
            // The routine gets a result that holds just the current row, not the whole set.
            QCOMPARE(r.quantidade(), 1);
            lidas << r.texto(QStringLiteral("NOME")) + QLatin1Char('=') +
                         QString::number(r.inteiro(2));
            // Same text, other value, while the outer read is halfway. Sharing one statement would
            // rebind it to 0 and restart it, and the outer rows would come out wrong.
            QCOMPARE(m_b.consulta(todas, {0}).quantidade(), 5);
            for (int i = 0; i < 300; ++i)
                m_b.escalar(QStringLiteral("SELECT %1").arg(i));
        });
        QCOMPARE(lidas, QStringList({"n2=20", "n3=30", "n4=40", "n5=50"}));

        // What the rows' routine throws reaches the caller, and the statement still serves.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, m_b.percorre(todas, {0}, [](const Consulta&) {
            throw std::runtime_error("x");
        }));
        int n = 0;
        // One row has 50. More would mean that the 0 bound by the interrupted read, or its
        // remaining rows, were still there.
        m_b.percorre(todas, {50}, [&](const Consulta&) { ++n; });
        QCOMPARE(n, 1);
        QVERIFY_THROWS_EXCEPTION(ErroBanco, m_b.percorre(QStringLiteral("SELECT * FROM nenhuma"),
                                                         {}, [](const Consulta&) {}));
    }

    // One statement a call, as the other calls take them, its values all bound.
    void percorreUmComandoComSeusValores()
    {
        // Gives the DELETE below something to remove, so that the count afterwards can tell
        // whether it ran.
        m_b.executa(QStringLiteral("INSERT INTO t (nome, valor) VALUES ('a', 1)"));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, m_b.percorre(QStringLiteral("SELECT 1; DELETE FROM t"),
                                                         {}, [](const Consulta&) {}));
        // SQLite takes an unbound place as NULL, and a comparison with NULL matches nothing:
        // without the refusal the caller would see an empty result and no error.
        QVERIFY_THROWS_EXCEPTION(ErroBanco,
                                 m_b.percorre(QStringLiteral("SELECT * FROM t WHERE valor = ?"), {},
                                              [](const Consulta&) {}));
        QCOMPARE(m_b.escalar(QStringLiteral("SELECT count(*) FROM t")).toInt(), 1);
        int n = 0;
        // A semicolon followed by blanks is the end of one statement, not the start of a second.
        m_b.percorre(QStringLiteral("SELECT 1;  "), {}, [&](const Consulta&) { ++n; });
        QCOMPARE(n, 1);
    }

    // A row handed by percorre reads as the same row read whole: every kind of
    // field, its type, its nulls, its texts, its names; a copy keeps the row.
    void percorreLeComoConsulta()
    {
        // Column a has no type, so it keeps what is bound as it comes; the name "c d" needs quotes
        // in SQL but not when a result is asked for it.
        m_b.executa(QStringLiteral("CREATE TABLE k (a, b TEXT, \"c d\" INTEGER)"));
        m_b.executa(
            QStringLiteral(
                "INSERT INTO k VALUES (NULL, NULL, NULL), (7, '', -3), (2.5, 'Ávila ç', 0), "
                "(X'00ff', 'x', 9007199254740993), ('12abc', '3.7', 3.7), (?, ?, ?)"),
            {QVariant::fromValue(Moeda::deCentavos(-150)), QStringLiteral("日本"), QVariant(true)});
        const QString sql = QStringLiteral(
            "SELECT a, b, \"c d\", a AS \"x\" FROM k WHERE rowid >= ? ORDER BY rowid");
        const Consulta todas = m_b.consulta(sql, {1});
        QVector<Consulta> copias;
        int linha = 0;
        m_b.percorre(sql, {1}, [&](const Consulta& r) {
            Consulta c = todas;
            // Moves the whole read to the row now being handed; the counter advances once a call,
            // which keeps the two in step.
            c.vaiPara(linha++);
            QCOMPARE(r.colunas(), c.colunas());
            for (int i = 0; i < c.colunas(); ++i) {
                QCOMPARE(r.nomeColuna(i), c.nomeColuna(i));
                const QVariant a = r.valor(i), b = c.valor(i);
                // Compared apart from the values because QVariant can find two numbers equal
                // across types, as 2 and 2.0.
                QCOMPARE(a.metaType(), b.metaType());
                QCOMPARE(a.isNull(), b.isNull());
                QCOMPARE(a, b);
                QCOMPARE(r.texto(i), c.texto(i));
                // QString finds a null text equal to an empty one, so the difference between NULL
                // and '' needs this check of its own.
                QCOMPARE(r.texto(i).isNull(), c.texto(i).isNull());
                QCOMPARE(r.inteiro(i), c.inteiro(i));
                QCOMPARE(r.tipo(i), c.tipo(i));
            }
            QCOMPARE(r.texto(QStringLiteral("C D")), c.texto(QStringLiteral("c d")));
            // The copy is read after percorre has ended, when the statement behind the row is no
            // longer on it.
            copias << r;
        });
        QCOMPARE(linha, todas.quantidade());
        QCOMPARE(copias.size(), 6);
        QCOMPARE(copias[2].texto(1), QStringLiteral("Ávila ç"));
        // This is 2 to the 53rd plus 1, which a double cannot hold: a detour through one would
        // give 9007199254740992.
        QCOMPARE(copias[3].inteiro(2), 9007199254740993LL);
        QCOMPARE(copias[5].tipo(0), Consulta::Tipo::Inteiro);
        QVERIFY(copias[0].nulo(QStringLiteral("a")));
        QCOMPARE(copias[4].inteiro(2), 4); // a real read as a whole number rounds, as QVariant does
    }

    // Grouped inserts against plain ones, step by step on twin tables: the same
    // ids, the same rows, and every read in between sees what was inserted.
    void insercoesAgrupadas_data()
    {
        QTest::addColumn<bool>("autoincremento");
        QTest::newRow("AUTOINCREMENT") << true;
        QTest::newRow("INTEGER PRIMARY KEY") << false;
    }
    void insercoesAgrupadas()
    {
        QFETCH(bool, autoincremento);
        // The two kinds of key choose ids differently once rows at the end are deleted, and the
        // grouped path has to foresee the id for both.
        const QString chave = autoincremento ? QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT")
                                             : QStringLiteral("INTEGER PRIMARY KEY");
        for (const char* nome : {"a", "b"}) {
            m_b.executa(QStringLiteral("DROP TABLE IF EXISTS %1").arg(nome));
            m_b.executa(QStringLiteral("CREATE TABLE %1 (id %2, nome TEXT, valor INTEGER)")
                            .arg(nome, chave));
        }
        const QStringList colunas{QStringLiteral("nome"), QStringLiteral("valor")};
        // Never goes back, not even when a transaction is given up, so a name such as n71 belongs
        // to one insert alone.
        qint64 passo = 0;
        // One row into each table: grouped into a, plain into b; the ids agree.
        auto insere = [&] {
            ++passo;
            const QVariantList v{QStringLiteral("n%1").arg(passo),
                                 QVariant::fromValue(Moeda::deCentavos(passo))};
            const qint64 agrupado =
                m_b.insereAgrupado(QStringLiteral("a"), QStringLiteral("id"), colunas, v);
            // Has to be asked before the plain insert below, which sets the last id to its own.
            QCOMPARE(m_b.ultimoId(), agrupado);
            m_b.executa(QStringLiteral("INSERT INTO b (nome, valor) VALUES (?, ?)"), v);
            QCOMPARE(agrupado, m_b.ultimoId());
        };
        auto iguais = [&] {
            // Joins the whole table into one text in id order, such as 1:x:0,4:n1:100, so one
            // comparison covers ids, values and order.
            const QString todas =
                QStringLiteral("SELECT group_concat(id || ':' || nome || ':' || valor, ',') FROM "
                               "(SELECT * FROM %1 ORDER BY id)");
            QCOMPARE(m_b.escalar(todas.arg(QLatin1Char('a'))).toString(),
                     m_b.escalar(todas.arg(QLatin1Char('b'))).toString());
        };
        // Rows removed at the end: an AUTOINCREMENT table does not give their ids again.
        for (const char* nome : {"a", "b"}) {
            m_b.executa(
                QStringLiteral("INSERT INTO %1 (nome, valor) VALUES ('x', 0), ('y', 0), ('z', 0)")
                    .arg(nome));
            // Leaves x with id 1 after ids up to 3 were used. The next row gets 4 with
            // AUTOINCREMENT and 2 without it.
            m_b.executa(QStringLiteral("DELETE FROM %1 WHERE nome <> 'x'").arg(nome));
        }
        {
            Transacao t(m_b);
            for (int i = 0; i < 70; ++i)
                insere();
            iguais();
            {
                // Rows may be waiting when the inner transaction opens and when it is given up.
                // The 70 before it must stay and just its five go, with the ids then continuing as
                // in the plain table.
                Transacao dentro(m_b);
                for (int i = 0; i < 5; ++i)
                    insere();
                // Given up: neither table keeps these five.
            }
            iguais();
            for (int i = 0; i < 3; ++i)
                insere();
            // Someone else writes to the grouped table: the next id follows it.
            m_b.executa(QStringLiteral("INSERT INTO a (nome, valor) VALUES ('outro', 0)"));
            // The twin gets the same row, or the ids of the two tables would part from here on.
            m_b.executa(QStringLiteral("INSERT INTO b (nome, valor) VALUES ('outro', 0)"));
            for (int i = 0; i < 40; ++i)
                insere();
            {
                Transacao dentro(m_b);
                insere();
                dentro.confirma();
            }
            insere();
            t.confirma();
        }
        iguais();
        // The x kept at the start, 70, 3 after the rollback, the row by someone else, 40, and the
        // last two: the one confirmed in the inner transaction and the one after it.
        QCOMPARE(m_b.escalar(QStringLiteral("SELECT count(*) FROM a")).toInt(),
                 1 + 70 + 3 + 1 + 40 + 2);
        {
            // A transaction given up as a whole leaves nothing.
            Transacao t(m_b);
            insere();
        }
        iguais();
        // Outside a transaction the row is written at once: another connection sees it.
        insere();
        // Another connection sees committed data alone, so finding the row proves that it is
        // neither waiting nor inside an open transaction.
        Banco outra = Banco::abre(m_dir.filePath(QStringLiteral("t.mdb")));
        QCOMPARE(outra
                     .escalar(QStringLiteral("SELECT count(*) FROM a WHERE nome = ?"),
                              {QStringLiteral("n%1").arg(passo)})
                     .toInt(),
                 1);
        outra.fecha();
        iguais();
    }

    // Every kind of value a store routine binds is stored by a grouped insert as a
    // plain insert stores it: the same storage class and the same value.
    void agrupadaGuardaComoSimples_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::newRow("nulo") << QVariant();
        QTest::newRow("texto nulo") << QVariant(QString());
        QTest::newRow("texto vazio") << QVariant(QStringLiteral(""));
        QTest::newRow("texto") << QVariant(QStringLiteral("Ação nº 1 — São João"));
        QTest::newRow("texto ASCII") << QVariant(QStringLiteral("CONTA 1 "));
        QTest::newRow("inteiro") << QVariant(-7);
        QTest::newRow("inteiro longo") << QVariant(qint64(1) << 40);
        QTest::newRow("lógico") << QVariant(true);
        QTest::newRow("real") << QVariant(2.5);
        QTest::newRow("moeda") << QVariant::fromValue(Moeda::deCentavos(-123456));
        QTest::newRow("data") << QVariant(QDate(2016, 7, 5));
        QTest::newRow("data nula") << QVariant(QDate());
        QTest::newRow("data e hora") << QVariant(QDateTime(QDate(2016, 7, 5), QTime(8, 30, 1)));
        QTest::newRow("bytes") << QVariant(QByteArray("a\0b", 3));
    }
    void agrupadaGuardaComoSimples()
    {
        QFETCH(QVariant, valor);
        for (const char* nome : {"a", "b"}) {
            m_b.executa(QStringLiteral("DROP TABLE IF EXISTS %1").arg(nome));
            // Column v is declared without a type, so SQLite converts nothing and the storage
            // class that was bound can be seen.
            m_b.executa(QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, v)").arg(nome));
        }
        {
            Transacao t(m_b);
            m_b.insereAgrupado(QStringLiteral("a"), QStringLiteral("id"), {QStringLiteral("v")},
                               {valor});
            m_b.executa(QStringLiteral("INSERT INTO b (v) VALUES (?)"), {valor});
            t.confirma();
        }
        // quote writes NULL as a word, texts in quotes and bytes in hexadecimal. The raw value
        // would turn the whole concatenation into NULL for a null v.
        const QString como = QStringLiteral("SELECT typeof(v) || ':' || quote(v) FROM %1");
        const QString plano = m_b.escalar(como.arg(QLatin1Char('b'))).toString();
        // Without this, two failed reads would both be empty and compare equal.
        QVERIFY(!plano.isEmpty());
        QCOMPARE(m_b.escalar(como.arg(QLatin1Char('a'))).toString(), plano);
    }

    // Many texts in one statement, ASCII and not side by side, each row of a
    // group beside the next: stored as plain inserts store them.
    void agrupadaDeTextos()
    {
        for (const char* nome : {"a", "b"}) {
            m_b.executa(QStringLiteral("DROP TABLE IF EXISTS %1").arg(nome));
            m_b.executa(
                QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, x TEXT, y, z TEXT)")
                    .arg(nome));
        }
        const QStringList colunas{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")};
        const QVariantList textos{
            QStringLiteral("ABC"),  QStringLiteral(""),    QString(),
            QStringLiteral("Ação"), QStringLiteral(" x "), QStringLiteral("€"),
            QStringLiteral("1234")};
        {
            Transacao t(m_b);
            for (int i = 0; i < 3000; ++i) {
                // The two indexes step at different speeds, so 49 rows in a row go through all
                // pairs of the seven texts. Row 10 takes "Ação" for x and the empty text for y.
                const QVariantList v{textos.at(i % 7), textos.at((i / 7) % 7),
                                     QStringLiteral("n%1").arg(i)};
                m_b.insereAgrupado(QStringLiteral("a"), QStringLiteral("id"), colunas, v);
                m_b.executa(QStringLiteral("INSERT INTO b (x, y, z) VALUES (?, ?, ?)"), v);
            }
            t.confirma();
        }
        const QString todas = QStringLiteral(
            "SELECT group_concat(id || typeof(x) || quote(x) || typeof(y) || quote(y) || "
            "quote(z), ',') FROM (SELECT * FROM %1 ORDER BY id)");
        const QString plano = m_b.escalar(todas.arg(QLatin1Char('b'))).toString();
        // Makes sure the reference itself holds the accented text before the grouped table is
        // measured against it.
        QVERIFY(plano.contains(QStringLiteral("'Ação'")));
        QCOMPARE(m_b.escalar(todas.arg(QLatin1Char('a'))).toString(), plano);
    }

    // The page cache's size is set each time it is asked for and read as it
    // stands, and the statements kept before go on writing right.
    void tamanhoDoCache()
    {
        m_b.executa(QStringLiteral("DROP TABLE IF EXISTS g"));
        m_b.executa(QStringLiteral("CREATE TABLE g (id INTEGER PRIMARY KEY, nome TEXT)"));
        const QStringList colunas{QStringLiteral("nome")};
        const QString le = QStringLiteral("PRAGMA cache_size");
        int i = 0;
        // A size that comes back after another one must be applied again, not skipped as already
        // set. Negative sizes are SQLite's way of giving the cache in KiB.
        for (const int tamanho : {-1000, -3000, -1000, -2000}) {
            Transacao t(m_b);
            // Rows go in before and after the size changes within one transaction, so the change
            // meets both rows that may be waiting and statements already prepared.
            for (int k = 0; k < 1500; ++k, ++i)
                m_b.insereAgrupado(QStringLiteral("g"), QStringLiteral("id"), colunas,
                                   {QStringLiteral("n%1").arg(i)});
            m_b.executa(QStringLiteral("PRAGMA cache_size = %1").arg(tamanho));
            QCOMPARE(m_b.escalar(le).toInt(), tamanho);
            for (int k = 0; k < 1500; ++k, ++i)
                m_b.insereAgrupado(QStringLiteral("g"), QStringLiteral("id"), colunas,
                                   {QStringLiteral("n%1").arg(i)});
            t.confirma();
        }
        // The counter i starts at 0 and ids at 1, so the row with id 1 is n0. Four sizes with 3000
        // rows each make 12000 that must match.
        QCOMPARE(m_b.escalar(QStringLiteral("SELECT count(*) FROM g WHERE nome = 'n' || (id - 1)"))
                     .toInt(),
                 i);
    }

    // Runs longer than one statement takes: every row written, in order, with its id,
    // and a schema change in between leaves the next run written as well.
    void agrupadasAlemDeUmComando()
    {
        const QStringList colunas{QStringLiteral("nome"), QStringLiteral("valor")};
        const int linhas = 10007;
        // The second round drops and recreates g, so ids begin at 1 again and whatever was
        // prepared in the first round belongs to a table that is gone.
        for (int volta = 0; volta < 2; ++volta) {
            m_b.executa(QStringLiteral("DROP TABLE IF EXISTS g"));
            m_b.executa(QStringLiteral(
                "CREATE TABLE g (id INTEGER PRIMARY KEY, nome TEXT, valor INTEGER)"));
            Transacao t(m_b);
            for (int i = 1; i <= linhas; ++i)
                QCOMPARE(m_b.insereAgrupado(QStringLiteral("g"), QStringLiteral("id"), colunas,
                                            {QStringLiteral("n%1").arg(i), i * 3}),
                         qint64(i));
            t.confirma();
            // A row counts when its name and value agree with its id, as n5 and 15 for id 5. One
            // lost or shifted row lowers the total.
            QCOMPARE(
                m_b.escalar(QStringLiteral(
                                "SELECT count(*) FROM g WHERE nome = 'n' || id AND valor = id * 3"))
                    .toInt(),
                linhas);
        }
    }

    // A waiting row that cannot be written fails the statement that writes it,
    // and its transaction with it; the connection goes on.
    void agrupadaQueFalha()
    {
        m_b.executa(QStringLiteral("DROP TABLE IF EXISTS u"));
        m_b.executa(QStringLiteral("CREATE TABLE u (id INTEGER PRIMARY KEY, nome TEXT UNIQUE)"));
        const QStringList colunas{QStringLiteral("nome")};
        {
            Transacao t(m_b);
            // Both calls return normally although the name is repeated: the UNIQUE rule is checked
            // when the rows are written, not when they are handed over.
            m_b.insereAgrupado(QStringLiteral("u"), QStringLiteral("id"), colunas,
                               {QStringLiteral("a")});
            m_b.insereAgrupado(QStringLiteral("u"), QStringLiteral("id"), colunas,
                               {QStringLiteral("a")});
            // Whatever statement they fail at, the rows are lost, and it says so.
            QVERIFY_THROWS_EXCEPTION(ErroLinhasAguardando, t.confirma());
        }
        // The first of the two rows was valid, yet it goes too, because the transaction fails as a
        // whole.
        QCOMPARE(m_b.escalar(QStringLiteral("SELECT count(*) FROM u")).toInt(), 0);
        {
            Transacao t(m_b);
            for (int i = 0; i < 2; ++i)
                m_b.insereAgrupado(QStringLiteral("u"), QStringLiteral("id"), colunas,
                                   {QStringLiteral("a")});
            // A read has to write the waiting rows first in order to see them, so their failure
            // comes out of a SELECT that has nothing wrong in itself.
            QVERIFY_THROWS_EXCEPTION(ErroLinhasAguardando,
                                     m_b.escalar(QStringLiteral("SELECT count(*) FROM u")));
        }
        QCOMPARE(m_b.escalar(QStringLiteral("SELECT count(*) FROM u")).toInt(), 0);
        {
            Transacao t(m_b);
            // Getting id 1 shows that the rows lost above used up no number and that the
            // connection kept no trace of them.
            QCOMPARE(m_b.insereAgrupado(QStringLiteral("u"), QStringLiteral("id"), colunas,
                                        {QStringLiteral("b")}),
                     1);
            t.confirma();
        }
        QCOMPARE(m_b.escalar(QStringLiteral("SELECT group_concat(id || nome) FROM u")).toString(),
                 QStringLiteral("1b"));
        // The table's name becomes part of the command's text and cannot be bound, so it is
        // refused by the call itself and not later, when rows are written.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, m_b.insereAgrupado(QStringLiteral("u; DROP TABLE t"),
                                                               QStringLiteral("id"), colunas,
                                                               {QStringLiteral("c")}));
        QVERIFY(m_b.existeTabela(QStringLiteral("t")));
    }

    void arquivoQueNaoEBanco()
    {
        const QString lixo = m_dir.filePath(QStringLiteral("lixo.mdb"));
        QFile f(lixo);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Long enough to be read as a page, but without the header that a SQLite file begins with.
        f.write(QByteArray(4096, 'x'));
        f.close();
        // Refused without a warning that its connection is still in use.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        // SQLite may open such a file without complaint and fail at the first read, so abre has to
        // find this out itself. The pattern above matches any warning that has text.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, Banco::abre(lixo));
    }
};

VADU_TESTE_NUCLEO(TstBanco)
#include "tst_banco.moc"
