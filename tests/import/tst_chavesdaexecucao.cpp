// The run's keys (ChavesDaExecucao) against the table's own answers: a search
// finds the row that `coluna = ?` (or TRIM(coluna) = ?) finds first, whatever
// the column's kind and collation, before and after the run's writes.
#include "annexes/frames/ArquivoImportacao.h"
#include "annexes/frames/ImportaGenericoComum.h"
#include "platform/Valores.h"
#include "shell/Conversoes.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QRegularExpression>
#include <QTest>
#include <functional>

namespace {

using Comparacao = ChavesDaExecucao::Comparacao;

const QString Tabela = QStringLiteral("tabTesteChaves");
// The name of the period column, not a period: searches that pass an empty string in its place
// look through the rows of every period.
const QString Periodo = QStringLiteral("BimReferencia");

// The first row the table itself gives.
std::optional<qint64> DaTabela(const QString& tabela, const QString& periodo, const Colunas& chaves,
                               Comparacao comparacao = Comparacao::ComoColuna)
{
    // Condition texts and values are appended in the same order, because the placeholders are
    // bound by position. At least one of period and key must be given, or the WHERE has nothing
    // after it.
    QStringList condicoes;
    QVariantList p;
    if (!periodo.isEmpty()) {
        condicoes << periodo + QStringLiteral(" = ?");
        p << Estado().BimReferenciaAtual;
    }
    for (const ColunaValor& c : chaves) {
        // TRIM(coluna) is an expression, so SQLite applies neither the column's collation nor its
        // affinity to it: in a NOCASE column 'ABC' no longer equals 'abc', and a trimmed number is
        // text, which does not equal a bound integer. The two comparisons can therefore give
        // different rows even where there are no blanks to trim.
        condicoes << (comparacao == Comparacao::Aparada ? QStringLiteral("TRIM(%1) = ?")
                                                        : QStringLiteral("%1 = ?"))
                         .arg(c.coluna);
        p << c.valor;
    }
    // Several rows may match; the lowest rowid is the answer the keys are held to. In
    // tabTesteChaves the INTEGER PRIMARY KEY id is that same rowid.
    const QVariant id = Estado().BancoOrgao.escalar(
        QStringLiteral("SELECT rowid FROM %1 WHERE %2 ORDER BY rowid LIMIT 1")
            .arg(tabela, condicoes.join(QStringLiteral(" AND "))),
        p);
    // A rowid is never NULL, so a null answer can only mean that no row matched.
    return id.isNull() ? std::nullopt : std::optional<qint64>(id.toLongLong());
}

// Gives the comparisons a readable text for both outcomes; the word for no row can't be mistaken
// for an id.
QString Texto(const std::optional<qint64>& id)
{
    return id ? QString::number(*id) : QStringLiteral("nenhuma");
}

// Values of every kind a write binds, against stored values of every kind.
QVariantList Valores()
{
    // The same amount comes as text, integer and real because the column's affinity decides what
    // matches: '7' finds the integer 7 in numero, which converts it, but not in livre, which has
    // no affinity. In livre the text '12' belongs to row 3 and the integer 12 to row 6. The
    // accented pair differs even under NOCASE, which folds ASCII letters only.
    return {QStringLiteral("abc"),
            QStringLiteral("ABC"),
            QStringLiteral("Abc"),
            QStringLiteral(" abc "),
            QStringLiteral("abc "),
            QStringLiteral(""),
            QString(),
            QVariant(),
            QStringLiteral("12"),
            QStringLiteral("7"),
            QStringLiteral("x"),
            QStringLiteral("ação"),
            QStringLiteral("AÇÃO"),
            QVariant(qint64(7)),
            QVariant(7),
            QVariant(qint64(12)),
            QVariant(-1),
            QVariant(0),
            QVariant(true),
            QVariant(2.5),
            QVariant(7.0),
            QVariant::fromValue(Moeda::deBruto(7)),
            QVariant(qint64(8))};
}

// What the old pattern answered, for the hand-written reading to be held to.
bool PeloPadrao(const QString& texto)
{
    // Without the Unicode option \d takes ASCII digits only, so digits of other scripts are no
    // number here. A separator needs a digit on at least one side: "1." and ",5" pass, "." and
    // "1.2," do not.
    static const QRegularExpression numero(QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    return numero.match(texto.trimmed()).hasMatch();
}

} // namespace

// QObject has to stay the first base, as moc requires. The two key tables are created once, in
// initTestCase; init then prepares the period and refills the main table before each test and each
// data row, so no test depends on rows left by another.
class TesteChavesDaExecucao : public QObject, CorpoTeste
{
    Q_OBJECT

    // Every search of the run equals the table's own, of the period and of any.
    static void confere(ChavesDaExecucao& chaves, const QString& coluna, Comparacao comparacao)
    {
        // Runs 46 searches, the 23 values with and without the period. The QVERIFY2 below returns
        // from this helper alone: the caller goes on after a mismatch, with the test already
        // marked as failed.
        for (const QString& periodo : {Periodo, QString()})
            for (const QVariant& v : Valores()) {
                const Colunas c{{coluna, v}};
                const std::optional<qint64> achada = chaves.acha(Tabela, periodo, c, comparacao);
                const std::optional<qint64> esperada = DaTabela(Tabela, periodo, c, comparacao);
                QVERIFY2(
                    achada == esperada,
                    qPrintable(QStringLiteral("%1 = %2 (%3, período '%4'): %5, não %6")
                                   .arg(coluna, v.toString(), QString::fromLatin1(v.typeName()),
                                        periodo, Texto(achada), Texto(esperada))));
            }
    }

private Q_SLOTS:
    void initTestCase()
    {
        // Has to come first: the tables below are created in the database of the body it makes.
        criaCorpo();
        // One column for each way SQLite compares: without regard to ASCII case, byte by byte,
        // with integer affinity, with no affinity, and without regard to trailing blanks. The
        // period column has a collation of its own too.
        banco().executa(QStringLiteral("CREATE TABLE tabTesteChaves (id INTEGER PRIMARY KEY, "
                                       "BimReferencia TEXT COLLATE NOCASE, "
                                       "texto TEXT COLLATE NOCASE, exato TEXT, numero INTEGER, "
                                       "livre, fim TEXT COLLATE RTRIM)"));
        // The default of valor is what colunaComValorPadrao expects to find in a row written
        // without that column.
        banco().executa(
            QStringLiteral("CREATE TABLE tabTesteChavesPadrao (BimReferencia TEXT, chave TEXT, "
                           "valor INTEGER DEFAULT 5)"));
    }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        // The insert below uses fixed ids, so tabTesteChaves must be empty after this call; a row
        // 1 left from the previous test would break the primary key.
        prepara(QStringLiteral("P001"), QStringLiteral("201604"),
                {"tabTesteChaves", "tabTesteChavesPadrao"});
        // Row 1 is of another period, which separates the two kinds of search: 'abc' in texto
        // gives row 1 over all periods but row 2 ('ABC', by NOCASE) in 201604, while in exato it
        // gives rows 1 and 3. Row 10's '2016-04' is not the period 201604. In numero '12' is
        // stored as an integer and 'doze' stays text; livre keeps each value as written.
        banco().executa(QStringLiteral(
            "INSERT INTO tabTesteChaves (id, BimReferencia, texto, exato, numero, livre, fim) "
            "VALUES "
            "(1, '201602', 'abc', 'abc', 7, 7, 'x'), (2, '201604', 'ABC', 'ABC', 7, 7.0, 'x '), "
            "(3, '201604', 'abc', 'abc', '12', '12', 'abc'), (4, '201604', ' abc ', ' abc ', 2.5, "
            "2.5, NULL), "
            "(5, '201604', NULL, NULL, NULL, NULL, NULL), (6, '201604', '12', '12', 'doze', 12, "
            "''), "
            "(7, '201604', 'ação', 'AÇÃO', -1, x'00', 'x'), (8, '201604', '', '', 0, '', ''), "
            "(9, '201604', '7', '7', 1, 1, '7'), (10, '2016-04', 'x', 'x', 8, 8, 'x')"));
    }

    void achaComoATabela_data()
    {
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<bool>("aparada");
        // Six columns by two comparisons make twelve data rows. The primary key id is among them,
        // as a column whose value is the rowid itself.
        for (const char* c : {"texto", "exato", "numero", "livre", "fim", "id"}) {
            QTest::newRow(c) << QString::fromLatin1(c) << false;
            QTest::addRow("%s aparada", c) << QString::fromLatin1(c) << true;
        }
    }
    void achaComoATabela()
    {
        QFETCH(QString, coluna);
        QFETCH(bool, aparada);
        Transacao t(banco());
        // One object serves both passes and the pairs after them; a new one for the second pass
        // would read the table again and leave the kept sets untested.
        ChavesDaExecucao chaves(banco(), m_sessao.periodo);
        // Twice: the second time from what the first read.
        for (int vez = 0; vez < 2; ++vez)
            confere(chaves, coluna, aparada ? Comparacao::Aparada : Comparacao::ComoColuna);
        // Two columns at once, in either order.
        for (const QVariant& v : Valores()) {
            // When coluna is numero the same column comes twice, and both conditions must hold: 12
            // together with 7 finds no row. In the period, row 2 alone has numero 7, so this
            // search gives 2 or nothing.
            const Colunas c{{coluna, v}, {QStringLiteral("numero"), 7}};
            QCOMPARE(Texto(chaves.acha(Tabela, Periodo, c)), Texto(DaTabela(Tabela, Periodo, c)));
            // Here the fixed column comes first and the period is left out, so rows 1, 2 and 3,
            // equal to 'abc' by NOCASE, are the candidates that coluna narrows down.
            const Colunas d{{QStringLiteral("texto"), QStringLiteral("abc")}, {coluna, v}};
            QCOMPARE(Texto(chaves.acha(Tabela, QString(), d)),
                     Texto(DaTabela(Tabela, QString(), d)));
        }
    }

    // The rows the run adds, rewrites or takes back are found as the table has them.
    void acompanhaAsEscritas()
    {
        // Nothing confirms this transaction, so the rows written by the test are undone when it
        // leaves scope.
        Transacao t(banco());
        ChavesDaExecucao chaves(banco(), m_sessao.periodo);
        // Called again after each group of writes: a set that missed a write gives a row other
        // than the table's, or none.
        const auto confereTudo = [&chaves] {
            for (const char* c : {"texto", "exato", "numero"}) {
                confere(chaves, QString::fromLatin1(c), Comparacao::ComoColuna);
                confere(chaves, QString::fromLatin1(c), Comparacao::Aparada);
            }
        };
        // Needed before the first write: it makes the object read its sets, so the writes that
        // follow must keep them up to date. Without it, a first read made later would see the new
        // rows by itself.
        confereTudo();
        // A new key: a row of the period, found by every set read.
        const Colunas novo{{QStringLiteral("texto"), QStringLiteral("Novo ")},
                           {QStringLiteral("numero"), 9}};
        const qint64 id =
            chaves.grava(Tabela, Periodo, novo, {{QStringLiteral("exato"), QStringLiteral("x")}});
        // SQLite gives a new row the largest rowid plus one, and init left 10 as the largest.
        QCOMPARE(id, qint64(11));
        // NOCASE ignores the case but not the trailing blank, so the blank has to be in the
        // searched value as well.
        QCOMPARE(Texto(chaves.acha(Tabela, Periodo,
                                   {{QStringLiteral("texto"), QStringLiteral("NOVO ")}})),
                 QStringLiteral("11"));
        // The trimmed search drops the stored blank but compares case exactly: 'Novo' is found,
        // and 'NOVO' would not be.
        QCOMPARE(Texto(chaves.acha(Tabela, QString(),
                                   {{QStringLiteral("texto"), QStringLiteral("Novo")}},
                                   Comparacao::Aparada)),
                 QStringLiteral("11"));
        // Rows 2 to 9 are eight, and the new one makes nine. The key passed to grava has no period
        // in it, so this also shows that grava filled the period column.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT count(*) FROM tabTesteChaves WHERE BimReferencia = '201604'")),
                 9);
        confereTudo();
        // The same key again rewrites the row, or leaves it as it is.
        QCOMPARE(
            chaves.grava(Tabela, Periodo, novo, {{QStringLiteral("exato"), QStringLiteral("y")}}),
            qint64(11));
        // With the last argument false an existing row is still found and its id answered, but its
        // other columns are not rewritten; hence the 'y' expected below, not 'z'.
        QCOMPARE(chaves.grava(Tabela, Periodo, novo,
                              {{QStringLiteral("exato"), QStringLiteral("z")}}, false),
                 qint64(11));
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT exato FROM tabTesteChaves WHERE id = 11"))
                     .toString(),
                 QStringLiteral("y"));
        // A key rewritten, and a row added by another write (another period's).
        chaves.atualiza(Tabela, 3, {{QStringLiteral("texto"), QStringLiteral("Novo")}});
        // This row goes straight to the database, past the keys, so acrescentada must be told its
        // id and its columns, the period included. The id has to be taken before any other insert,
        // since ultimoId answers for the latest one.
        banco().executa(QStringLiteral("INSERT INTO tabTesteChaves (BimReferencia, texto, numero) "
                                       "VALUES ('201602', 'novo', 9)"));
        chaves.acrescentada(Tabela, banco().ultimoId(),
                            {{Periodo, QStringLiteral("201602")},
                             {QStringLiteral("texto"), QStringLiteral("novo")},
                             {QStringLiteral("numero"), 9}});
        // Row 3 no longer has 'abc' in texto, so the trimmed search for it in the period must move
        // on to row 4, whose ' abc ' trims to the same text. A set still holding the old key would
        // answer 3.
        confereTudo();
        // Rows taken back are forgotten with what was read.
        {
            // Left without being confirmed, so the closing brace undoes both writes while the
            // outer transaction goes on.
            Transacao desfeita(banco());
            chaves.grava(Tabela, Periodo, {{QStringLiteral("texto"), QStringLiteral("desfeita")}},
                         {});
            // Row 2 is the period's only row with numero 7. After the undo the table finds it by 7
            // again, which a set still holding 99 for it would miss.
            chaves.atualiza(Tabela, 2, {{QStringLiteral("numero"), 99}});
        }
        // Has to come after the undo: sets read again while the inner transaction was open would
        // hold its rows once more.
        chaves.esquece();
        QCOMPARE(Texto(chaves.acha(Tabela, Periodo,
                                   {{QStringLiteral("texto"), QStringLiteral("desfeita")}})),
                 QStringLiteral("nenhuma"));
        confereTudo();
    }

    // A table whose column has a default value gets it in the rows the run adds.
    void colunaComValorPadrao()
    {
        Transacao t(banco());
        ChavesDaExecucao chaves(banco(), m_sessao.periodo);
        const QString tabela = QStringLiteral("tabTesteChavesPadrao");
        // The key is searched before it is written, so the table has already been read when grava
        // adds the row and the search after it must still find the new one.
        QVERIFY(!chaves.acha(tabela, Periodo, {{QStringLiteral("chave"), QStringLiteral("a")}}));
        const qint64 id =
            chaves.grava(tabela, Periodo, {{QStringLiteral("chave"), QStringLiteral("a")}}, {});
        QCOMPARE(
            Texto(chaves.acha(tabela, Periodo, {{QStringLiteral("chave"), QStringLiteral("a")}})),
            QString::number(id));
        // The period and the key come from grava, and the 5 from the column's default, since valor
        // is not among the columns written.
        QCOMPARE(LinhaDaTabela(tabela), QStringLiteral("201604|a|5"));
    }

    // Only a run has keys: a write by key elsewhere says so.
    void soDuranteUmaImportacao()
    {
        QVERIFY(!ChavesDaExecucao::Vigente());
        // Outside a run Vigente answers null, while DaExecucao, which returns a reference, has no
        // object to give and throws.
        QVERIFY_THROWS_EXCEPTION(Erro, ChavesDaExecucao::DaExecucao());
        {
            ChavesDaExecucao fora(banco(), m_sessao.periodo);
            {
                // Runs nest: the innermost object is the current one, and its end makes the outer
                // one current again instead of leaving none.
                ChavesDaExecucao dentro(banco(), m_sessao.periodo);
                QCOMPARE(&ChavesDaExecucao::DaExecucao(), &dentro);
            }
            QCOMPARE(ChavesDaExecucao::Vigente(), &fora);
        }
        QVERIFY(!ChavesDaExecucao::Vigente());
    }

    void textoNumerico_data()
    {
        QTest::addColumn<QString>("texto");
        // No expected answer stands beside the texts: each one is judged by PeloPadrao, so a new
        // case needs only its text.
        const QStringList textos{"",
                                 " ",
                                 "1",
                                 "+1",
                                 "-1",
                                 "1.",
                                 "1,",
                                 ".5",
                                 ",5",
                                 "1.5",
                                 "1,5",
                                 "1.5.",
                                 "1..5",
                                 "+",
                                 "-",
                                 ".",
                                 "+.5",
                                 "-,",
                                 "1e5",
                                 " 12 ",
                                 "\t12\n",
                                 "12\n",
                                 "0001",
                                 "12a",
                                 "a12",
                                 "+-1",
                                 "1 2",
                                 "1,2,3",
                                 "٣",
                                 "１２",
                                 "1.2,",
                                 "00000000012345",
                                 "-0000000001234"};
        // Rows are named by index because several texts are blank or contain control characters
        // and would make poor names.
        for (qsizetype i = 0; i < textos.size(); ++i)
            QTest::addRow("%lld", qlonglong(i)) << textos.at(i);
    }
    void textoNumerico()
    {
        QFETCH(QString, texto);
        QCOMPARE(TextoNumerico(texto), PeloPadrao(texto));
    }

    // The quick readings of the usual forms give what the general readers give.
    void valoresEDatasUsuais_data()
    {
        QTest::addColumn<QString>("texto");
        for (const char* t : {"",
                              " ",
                              "00000000012345",
                              "12345",
                              "000000000000000000",
                              "123456789012345678",
                              "1234567890123456789",
                              " 0000000001234",
                              "0000000001234 ",
                              "-0000000001234",
                              "1.234,56",
                              "12a",
                              "01/02/2016",
                              "31/02/2016",
                              "29/02/2016",
                              "29/02/2015",
                              "00/01/2016",
                              "01/13/2016",
                              "01/01/0000",
                              " 05/02/2016 ",
                              "1/2/2016",
                              "01/02/16",
                              "2016-02-01",
                              "01-02-2016",
                              "01/02/2016 10:30",
                              "0a/02/2016",
                              "01/02/2O16"})
            QTest::newRow(t) << QString::fromLatin1(t);
        // Kept out of the list above because fromLatin1 would turn the UTF-8 bytes of these digits
        // into other characters.
        QTest::newRow("dígitos de outra escrita") << QStringLiteral("０１/02/2016");
    }
    void valoresEDatasUsuais()
    {
        QFETCH(QString, texto);
        const QString t = texto.trimmed();
        // The expected value has three cases: a blank text gives a null value, a date that LeData
        // reads gives the database's form of it, and anything else passes through as the trimmed
        // text.
        const std::optional<QDate> d = LeData(t);
        const QVariant data = t.isEmpty() ? QVariant() : d ? QVariant(TextoDataBanco(*d)) : t;
        QCOMPARE(DataArquivo(texto), data);
        // The amount, or what was thrown instead.
        const auto lido = [](const std::function<Moeda()>& le) {
            // Both outcomes become text so that one comparison covers amounts and errors alike,
            // message included. The two prefixes keep a refused value apart from any other error.
            try {
                return QString::number(le().bruto());
            } catch (const ValorRecusado& e) {
                return QStringLiteral("recusado: ") + e.descricao();
            } catch (const Erro& e) {
                return QStringLiteral("erro: ") + e.descricao();
            }
        };
        // Only the layout's form is an amount: digits, a sign before them, blanks around.
        static const QRegularExpression forma(QStringLiteral("^[+-]?[0-9]{1,16}$"));
        const QString regra = lido([&] { return ValorRegra(texto); });
        // Length counts as well as form: "00000000012345" has 14 digits and is accepted,
        // "123456789012345678" has 18 and must be refused, as must "1.234,56" for its punctuation.
        QCOMPARE(!regra.startsWith(QStringLiteral("recusado: ")), forma.match(t).hasMatch());
        // A blank text is the one case not held to ValorImportado: ValorRegra must refuse it with
        // its own message.
        QCOMPARE(regra, t.isEmpty() ? QStringLiteral("recusado: Valor não informado.")
                                    : lido([&] { return ValorImportado(texto); }));
    }

    // Why a line's bytes are refused, wherever the byte stands.
    void bytesRecusados_data()
    {
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<QString>("motivo");
        QTest::newRow("comum") << QByteArray("1 ABC ação") << QString();
        QTest::newRow("vazia") << QByteArray() << QString();
        // Bytes above 7F are not refused as such: these four are all assigned in Windows-1252,
        // unlike 81, 8D and 9D in the rows below.
        QTest::newRow("euro e travessão") << QByteArray("1 \x80 \x97 \xA0 \xFF") << QString();
        // The length is given because the constructor would otherwise stop at the null byte.
        // Columns count from 1: '1', ' ', 'A' and 'B' take the first four, so the null is in
        // column 5.
        QTest::newRow("nulo") << QByteArray("1 AB\0C", 6)
                              << QStringLiteral(
                                     "A linha contém o caractere nulo (byte 00) na coluna 5.");
        QTest::newRow("indefinido") << QByteArray("12345678\x81")
                                    << QStringLiteral("A linha contém o byte 81 na coluna 9, que "
                                                      "não é um caractere do Windows-1252.");
        QTest::newRow("longa") << QByteArray(300, 'x') << QString();
        QTest::newRow("nulo adiante")
            << (QByteArray(16, 'x') + '\0' + QByteArray(20, 'y'))
            << QStringLiteral("A linha contém o caractere nulo (byte 00) na coluna 17.");
        // 40 + 1 + 20 bytes come before the refused one, which puts it in column 62. The valid 80
        // in column 41 must not be reported in its place.
        QTest::newRow("indefinido no fim de uma longa")
            << (QByteArray(40, 'x') + "\x80" + QByteArray(20, 'y') + "\x8D")
            << QStringLiteral("A linha contém o byte 8D na coluna 62, que não é um caractere "
                              "do Windows-1252.");
        QTest::newRow("indefinido depois do euro")
            << QByteArray("\x80\x9D")
            << QStringLiteral(
                   "A linha contém o byte 9D na coluna 2, que não é um caractere do Windows-1252.");
    }
    void bytesRecusados()
    {
        QFETCH(QByteArray, linha);
        QFETCH(QString, motivo);
        QCOMPARE(MotivoBytesRecusados(linha), motivo);
    }

    // Lines of a type that takes no savepoint: one that fails before writing is
    // left out alone; rows that waited and cannot be written stop the run
    // whatever line they fail at, and nothing of it stays.
    void linhasSemPonto_data()
    {
        QTest::addColumn<QList<QByteArray>>("linhas");
        QTest::addColumn<bool>("concluida");
        QTest::addColumn<QString>("gravadas");
        QTest::addColumn<int>("falhas");
        using L = QList<QByteArray>;
        // The failing line throws before it adds a row, so there is nothing to undo: a and b stay
        // and one failure is counted.
        QTest::newRow("falha antes de gravar")
            << L{"2a", "2FALHA", "2b"} << true << QStringLiteral("a,b") << 1;
        // META is inserted and then fails, so going back to its line's savepoint has to remove it
        // without losing a, x or b. The expected order is that of the ids, which follow the lines.
        QTest::newRow("linha com ponto desfeita")
            << L{"2a", "1x", "1META", "2b"} << true << QStringLiteral("a,x,b") << 1;
        // The second a breaks the UNIQUE key, but only when the waiting rows are written, at the
        // end here. By then no single line can be left out, so the run fails with no line counted.
        QTest::newRow("aguardavam, perdidas ao confirmar")
            << L{"2a", "2a", "2b"} << false << QString() << 0;
        // Here the repeated a comes to light at the type 1 line. The savepoint of that line can't
        // mend rows that waited from before it, so y is not counted as a failure and the whole run
        // stops.
        QTest::newRow("aguardavam, perdidas numa linha com ponto")
            << L{"2a", "2a", "1y", "2b"} << false << QString() << 0;
    }
    void linhasSemPonto()
    {
        QFETCH(QList<QByteArray>, linhas);
        QFETCH(bool, concluida);
        QFETCH(QString, gravadas);
        QFETCH(int, falhas);
        // The test runs once for each data row, so the table of the previous one is dropped first.
        // UNIQUE is what makes a repeated key fail at the database and not in the code of grava.
        banco().executa(QStringLiteral("DROP TABLE IF EXISTS tabTesteSemPonto"));
        banco().executa(QStringLiteral(
            "CREATE TABLE tabTesteSemPonto (id INTEGER PRIMARY KEY, chave TEXT UNIQUE)"));
        ImportadorAnexo imp;
        imp.primeiraTipo1 = false;
        // Lets the run go on past a failed line and count it; the rows expected to fail show that
        // this does not extend to lost waiting rows.
        imp.continuaAposFalha = true;
        imp.tiposSemPonto = QStringLiteral("2");
        imp.prefixoLog = QStringLiteral("SP");
        // The first character of a line is its type and the key starts at column 2, so "2FALHA" is
        // type 2 with the key FALHA.
        imp.layout = [](QChar) { return Layout{{QStringLiteral("chave"), 2, 10}}; };
        imp.critica = Aceita;
        imp.grava = [](const CamposLinha& c, QChar tipo, ContextoLinha&) {
            const QString chave = c.value(QStringLiteral("chave"));
            if (chave == u"FALHA") throw Erro(QStringLiteral("falhou"));
            // Type 2 rows are handed over to be written in a group, so a bad key gives no error
            // here. Returning at once keeps them out of the direct insert below, which fails on
            // its own line.
            if (tipo == u'2') {
                banco().insereAgrupado(QStringLiteral("tabTesteSemPonto"), QStringLiteral("id"),
                                       {QStringLiteral("chave")}, {chave});
                return;
            }
            banco().executa(QStringLiteral("INSERT INTO tabTesteSemPonto (chave) VALUES (?)"),
                            {chave});
            // Thrown after the insert on purpose: the row is already in the table, and undoing the
            // line is the only way to get it out.
            if (chave == u"META") throw Erro(QStringLiteral("falhou depois de gravar"));
        };
        // The lines of each case are set between a first line "0" and a last line "9", which have
        // no keys to write.
        const ResultadoImportacao r =
            Importa(m_sessao, imp,
                    EscreveArquivo(m_programa->caminho(QStringLiteral("sem-ponto.txt")),
                                   QList<QByteArray>{"0"} + linhas + QList<QByteArray>{"9"}),
                    false);
        QCOMPARE(r.situacao, concluida ? ResultadoImportacao::Situacao::Concluida
                                       : ResultadoImportacao::Situacao::Falhou);
        QCOMPARE(r.linhasComFalha, falhas);
        // The inner query fixes the order by id before the keys are joined. Over an empty table
        // group_concat gives NULL, which reads as the empty text expected of a failed run.
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT group_concat(chave, ',') FROM (SELECT chave "
                                             "FROM tabTesteSemPonto ORDER BY id)"))
                     .toString(),
                 gravadas);
    }

private:
    // Joins the columns of the first row in the order of the CREATE TABLE. It never moves to a
    // second row, so it suits a table that holds just one.
    static QString LinhaDaTabela(const QString& tabela)
    {
        Consulta q = banco().consulta(QStringLiteral("SELECT * FROM %1").arg(tabela));
        QStringList l;
        for (int i = 0; i < q.colunas(); ++i)
            l << q.texto(i);
        return l.join(u'|');
    }
};

VADU_TESTE_NUCLEO(TesteChavesDaExecucao)
#include "shell/Sessao.h"
#include "tst_chavesdaexecucao.moc"
