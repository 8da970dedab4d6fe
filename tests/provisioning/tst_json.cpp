/*
 * Checks the JSON reader, its number type, the text builder and the script evaluator against exact
 * expected results. Reading cases are table rows: a text, the tree it must give in the one-line
 * notation of desenha, and the error text it must leave. The error text is state kept between
 * calls and belongs to the latest reading, so a test asks for it before it reads again. The
 * evaluator tests pass in their own prompt and box functions, which lets them check both the
 * returned text and what the user would have seen.
 */
#include "platform/Erro.h"
#include "provisioning/Json.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"

#include <QtTest>

namespace {

// The tree in one line: objects {name:value,...}, lists [..], texts in
// double quotes, numbers prefixed with n, null, <vazio> for the empty value.
QString desenha(const ValorJson& v)
{
    // Texts are drawn without escaping, so a value a"b appears as "a"b". Numbers are drawn from
    // their stored text, which is already normalised: 1e3 shows as n1000.
    switch (v.tipo()) {
    case ValorJson::Tipo::Vazio:
        return QStringLiteral("<vazio>");
    case ValorJson::Tipo::Nulo:
        return QStringLiteral("null");
    case ValorJson::Tipo::Texto:
        return QLatin1Char('"') + v.texto() + QLatin1Char('"');
    case ValorJson::Tipo::Numero:
        return QLatin1Char('n') + v.texto();
    case ValorJson::Tipo::Logico:
        return v.texto();
    case ValorJson::Tipo::Objeto: {
        QStringList partes;
        // Members come out in the order they were read, which the expected trees rely on: status
        // stands before obj.
        for (const QString& nome : v.objeto().nomes())
            partes << nome + QLatin1Char(':') + desenha(v.objeto().valor(nome));
        return QLatin1Char('{') + partes.join(QLatin1Char(',')) + QLatin1Char('}');
    }
    case ValorJson::Tipo::Lista: {
        QStringList partes;
        for (const ValorJson& item : v.lista())
            partes << desenha(item);
        return QLatin1Char('[') + partes.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    }
    return {};
}

// Builds the expected error text, where each fault ends in CR LF. "Invalid JSON" carries no line
// end, so those rows spell it out directly instead.
QString linhas(std::initializer_list<const char*> l)
{
    QString t;
    for (const char* s : l)
        t += QString::fromUtf8(s) + QStringLiteral("\r\n");
    return t;
}

} // namespace

namespace {

// The boxes a window hands the evaluator.
void caixa(const QString& texto, Icone icone, const QString& titulo)
{
    // Going through MsgBox lets a MensagensGravadas alive in the test record the text, icon and
    // title.
    MsgBox(texto, Botoes::Ok, icone, titulo);
}

} // namespace

class TstJson : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void leitura_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("arvore"); // "<nada>" when nothing is read
        QTest::addColumn<QString>("erros");

        // Stands for no value returned at all, unlike <vazio>, which is a value that exists but is
        // empty.
        const QString nada = QStringLiteral("<nada>");
        // Leaving out erros means the reading must report nothing, so a row for a tolerated oddity
        // also proves that it is tolerated silently.
        auto caso = [](const char* nome, const QString& texto, const QString& arvore,
                       const QString& erros = {}) {
            QTest::newRow(nome) << texto << arvore << erros;
        };
        caso("envelope vazio", QStringLiteral("{\"status\":\"200\",\"obj\":[]}"),
             QStringLiteral("{status:\"200\",obj:[]}"));
        caso("nomes sem aspas e com apóstrofos", QStringLiteral("{status:200,'obj':[1, 'x']}"),
             QStringLiteral("{status:n200,obj:[n1,\"x\"]}"));
        // A missing comma between members is accepted without a fault.
        caso("membros sem vírgula", QStringLiteral("{\"a\":1 \"b\":\"2\"}"),
             QStringLiteral("{a:n1,b:\"2\"}"));
        // The first value stays, and the object ends at the repeated name: neither the second a
        // nor c is read.
        caso("nome repetido encerra o objeto", QStringLiteral("{\"a\":1,\"a\":2,\"c\":3}"),
             QStringLiteral("{a:n1}"), linhas({"Duplicate key: a"}));
        caso("nomes distinguem maiúsculas", QStringLiteral("{\"a\":1,\"A\":2}"),
             QStringLiteral("{a:n1,A:n2}"));
        caso("escape u e escape desconhecido", QStringLiteral("{\"s\":\"a\\u00e7\\q\"}"),
             QStringLiteral("{s:\"a\u00E7q\"}"));
        caso("escapes simples", QStringLiteral("{\"s\":\"\\\"\\\\\\/\\'\\b\\f\\n\\r\\t\"}"),
             QStringLiteral("{s:\"\"\\/'\b\f\n\r\t\"}"));
        caso("u com dígitos a menos", QStringLiteral("[\"\\u004Gx\"]"),
             QStringLiteral("[\"\u0004x\"]"));
        caso("aspa de outro tipo dentro do texto", QStringLiteral("{'s':'a\"b', \"t\":\"c'd\"}"),
             QStringLiteral("{s:\"a\"b\",t:\"c'd\"}"));
        // The open text keeps what was read, abc, and the one fault reported is the missing brace
        // of the object around it.
        caso("texto sem fim", QStringLiteral("{\"s\":\"abc"), QStringLiteral("{s:\"abc\"}"),
             linhas({"Missing '}': {\"s\":\"abc"}));
        caso("comentário de bloco e parênteses", QStringLiteral("/* início */ {\"n\":(5)}"),
             QStringLiteral("{n:n5}"));
        caso("comentário de linha", QStringLiteral("// cabeçalho\n{\"n\" : 1 // fim\n}"),
             QStringLiteral("{n:n1}"));
        // Numbers are normalised as they are read: the exponent is worked out, -0.0 loses its sign
        // and its fraction, and .5 gains a leading zero.
        caso("números decimais", QStringLiteral("[0.5, 1e3, -1.25E+2, 0, -0.0, .5]"),
             QStringLiteral("[n0.5,n1000,n-125,n0,n0,n0.5]"));
        // The digits survive in full. Passing through a double would keep about 17 significant
        // ones, and the whole part is beyond 64 bits.
        caso("número exato longo", QStringLiteral("{\"n\":12345678901234567890.123456789}"),
             QStringLiteral("{n:n12345678901234567890.123456789}"));
        caso("lógicos e nulo", QStringLiteral("{\"t\":true,\"f\":false,\"n\":null}"),
             QStringLiteral("{t:true,f:false,n:null}"));
        caso("página HTML", QStringLiteral("<html><body>Erro 500</body></html>"), nada,
             QStringLiteral("Invalid JSON"));
        caso("texto vazio", QString(), nada, QStringLiteral("Invalid JSON"));
        caso("só brancos", QStringLiteral("  \r\n "), nada, QStringLiteral("Invalid JSON"));
        caso("lista no topo", QStringLiteral("[{\"a\":null},[]]"), QStringLiteral("[{a:null},[]]"));
        // Reading stops at the brace that closes the first value, so the later open brace causes
        // no fault.
        caso("texto depois do valor é ignorado", QStringLiteral("{\"a\":1} lixo {"),
             QStringLiteral("{a:n1}"));
        caso("falta a chave externa, texto curto", QStringLiteral("{\"a\":{\"b\":1}"),
             QStringLiteral("{a:{b:n1}}"), linhas({"Missing '}': {\"a\":{\"b\":1}"}));
        // The fault quotes the last 20 characters of the text, here from "obj" onwards. The row
        // above is only 12 characters long and is quoted whole.
        caso("falta a chave externa, últimos 20",
             QStringLiteral("{\"status\":200,\"obj\":{\"nome\":\"abc\"}"),
             QStringLiteral("{status:n200,obj:{nome:\"abc\"}}"),
             linhas({"Missing '}': \"obj\":{\"nome\":\"abc\"}"}));
        caso("falta o colchete", QStringLiteral("[1,\"x\""), QStringLiteral("[n1,\"x\"]"),
             linhas({"Missing ']': [1,\"x\""}));
        caso("vírgula no fim do texto", QStringLiteral("{\"a\":1,"), QStringLiteral("{a:n1}"),
             linhas({"Missing '}': {\"a\":1,"}));
        // A number that runs into the end of the text may have lost digits, so the member is left
        // empty rather than 12. In the row above, the comma ends the number and 1 is kept.
        caso("número cortado no fim do texto", QStringLiteral("{\"a\":12"),
             QStringLiteral("{a:<vazio>}"), linhas({"Missing '}': {\"a\":12"}));
        // A comma just before ] or } adds no empty item and no fault.
        caso("vírgula antes do fechamento", QStringLiteral("{\"a\":[1,],}"),
             QStringLiteral("{a:[n1]}"));
        // Positions count from 1: in {"a":- the sign is the sixth character. Inside an object the
        // fault ends with the member's name; inside a list it ends with the text that follows. The
        // bad member is not stored and b is not read.
        caso("número inválido no objeto", QStringLiteral("{\"a\":-,\"b\":1}"), QStringLiteral("{}"),
             linhas({"Invalid Number at position 6: a"}));
        caso("valor ausente", QStringLiteral("{\"a\":}"), QStringLiteral("{}"),
             linhas({"Invalid Number at position 6: a"}));
        caso("número inválido na lista", QStringLiteral("[1,x,2]"), QStringLiteral("[n1]"),
             linhas({"Invalid Number at position 4: x,2]"}));
        caso("lógico inválido na lista", QStringLiteral("[true,fals,1]"), QStringLiteral("[true]"),
             linhas({"Invalid Boolean at position 7 : fals,1]"}));
        caso("nulo inválido na lista", QStringLiteral("[nul]"), QStringLiteral("[]"),
             linhas({"Invalid null value at position 2 : nul]"}));
        caso("lógico inválido no objeto encerra a leitura", QStringLiteral("{\"a\":fx:2}"),
             QStringLiteral("{}"), linhas({"Invalid Boolean at position 6 : fx:2}"}));
        // The fault ends the outer object as well: d and e are not read, what came before stays,
        // and no missing brace is added to the report.
        caso("nulo inválido aninhado encerra a leitura",
             QStringLiteral("{\"a\":1,\"b\":{\"c\":nada,\"d\":2},\"e\":3}"),
             QStringLiteral("{a:n1,b:{}}"),
             linhas({"Invalid null value at position 17 : nada,\"d\":2},\"e\":3}"}));
        // The quoted piece is cut at 20 characters, here t and 19 x, however long the rest is.
        caso("trecho do lógico inválido é curto",
             QStringLiteral("{\"a\":t") + QString(50, QLatin1Char('x')) + QLatin1Char('}'),
             QStringLiteral("{}"),
             linhas({"Invalid Boolean at position 6 : txxxxxxxxxxxxxxxxxxx"}));
        caso("trecho do nulo inválido é curto",
             QStringLiteral("[n") + QString(50, QLatin1Char('x')), QStringLiteral("[]"),
             linhas({"Invalid null value at position 2 : nxxxxxxxxxxxxxxxxxxx"}));
        // Unlike the bad values above, a missing colon is reported but does not end the reading:
        // the value after it is still stored.
        caso("chave sem dois-pontos", QStringLiteral("{\"a\" 1}"), QStringLiteral("{a:n1}"),
             linhas({"Invalid Key at position 6 : a"}));
        // White space is taken out of the whole name, inside as well as at the ends.
        caso("brancos saem do nome", QStringLiteral("{\" meu\tnome \":1}"),
             QStringLiteral("{meunome:n1}"));
        caso("dois-pontos dentro do nome entre aspas", QStringLiteral("{\"a:b\":1}"),
             QStringLiteral("{a:b:n1}"));
        // The position is that of the minus sign, 9, but the quoted text starts after it, at the
        // bracket. For x in "[1,x,2]" both fall on the same character.
        caso("número inválido aninhado encerra a leitura", QStringLiteral("{\"a\":[1,-],\"b\":2}"),
             QStringLiteral("{a:[n1]}"), linhas({"Invalid Number at position 9: ],\"b\":2}"}));
    }

    void leitura()
    {
        QFETCH(QString, texto);
        QFETCH(QString, arvore);
        QFETCH(QString, erros);
        const std::optional<ValorJson> r = InterpretaJSON(texto);
        QCOMPARE(r ? desenha(*r) : QStringLiteral("<nada>"), arvore);
        QCOMPARE(RetornaErrosJSON(), erros);
    }

    // A good reading must clear the fault left by the one before it, or callers would report an
    // old error.
    void errosSaoDaUltimaLeitura()
    {
        QVERIFY(!InterpretaJSON(QStringLiteral("x")));
        QCOMPARE(RetornaErrosJSON(), QStringLiteral("Invalid JSON"));
        QVERIFY(InterpretaJSON(QStringLiteral("{}")));
        QCOMPARE(RetornaErrosJSON(), QString());
    }

    // An absent member is empty but not null, and asking a null value for a member gives an empty
    // value as well, so chained lookups need no check at each step.
    void membroAusenteNaoEhNulo()
    {
        const auto r = InterpretaJSON(QStringLiteral("{\"n\":null,\"lista\":[10,20]}"));
        QVERIFY(r);
        QVERIFY((*r)[QStringLiteral("n")].ehNulo());
        QVERIFY((*r)[QStringLiteral("ausente")].vazio());
        QVERIFY(!(*r)[QStringLiteral("ausente")].ehNulo());
        QVERIFY((*r)[QStringLiteral("n")][QStringLiteral("x")].vazio());
        const ListaJson& lista = (*r)[QStringLiteral("lista")].lista();
        QCOMPARE(lista.quantidade(), qsizetype(2));
        QCOMPARE(lista.item(1).numero().paraInteiro().value(), qint64(10));
        QCOMPARE(lista.item(2).numero().paraInteiro().value(), qint64(20));
        // List items are numbered from 1, so 0 and 3 both lie outside a list of two and give an
        // empty value.
        QVERIFY(lista.item(0).vazio());
        QVERIFY(lista.item(3).vazio());
    }

    // forma is the normalised text and cabe64 tells whether paraInteiro must give a value. Where
    // it must not, inteiro is a filler that is never compared.
    void numeros_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<QString>("forma");
        QTest::addColumn<bool>("cabe64");
        QTest::addColumn<qint64>("inteiro");
        QTest::newRow("200") << "200" << true << "200" << true << qint64(200);
        // A fraction of zeros or a positive exponent still leaves a whole number, so this row and
        // the next convert like plain 200.
        QTest::newRow("200.0") << "200.0" << true << "200" << true << qint64(200);
        QTest::newRow("2e2") << "2e2" << true << "200" << true << qint64(200);
        QTest::newRow("máximo") << "9223372036854775807" << true << "9223372036854775807" << true
                                << std::numeric_limits<qint64>::max();
        QTest::newRow("mínimo") << "-9223372036854775808" << true << "-9223372036854775808" << true
                                << std::numeric_limits<qint64>::min();
        // One above the largest qint64: still a valid number with all its digits, but paraInteiro
        // gives nothing.
        QTest::newRow("além de 64 bits")
            << "9223372036854775808" << true << "9223372036854775808" << false << qint64(0);
        QTest::newRow("fração") << "1.5" << true << "1.5" << false << qint64(0);
        QTest::newRow("expoente negativo") << "25e-3" << true << "0.025" << false << qint64(0);
        QTest::newRow("só sinal") << "-" << false << "" << false << qint64(0);
        QTest::newRow("dois pontos") << "1.2.3" << false << "" << false << qint64(0);
        QTest::newRow("sinal no meio") << "1-2" << false << "" << false << qint64(0);
        QTest::newRow("expoente sem dígitos") << "1e" << false << "" << false << qint64(0);
        // Well formed, yet refused: written out in full it would take a million digits.
        QTest::newRow("expoente enorme") << "1e999999" << false << "" << false << qint64(0);
    }

    void numeros()
    {
        QFETCH(QString, texto);
        QFETCH(bool, valido);
        QFETCH(QString, forma);
        QFETCH(bool, cabe64);
        QFETCH(qint64, inteiro);
        const auto n = NumeroJson::le(texto);
        QCOMPARE(bool(n), valido);
        // A refused text has no normalised form to compare. The check above has already confirmed
        // that the refusal was expected.
        if (!n) return;
        QCOMPARE(n->texto(), forma);
        QCOMPARE(bool(n->paraInteiro()), cabe64);
        if (cabe64) QCOMPARE(*n->paraInteiro(), inteiro);
    }

    void meioIndependeDaLocalidade()
    {
        const QLocale antes;
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        const auto r = InterpretaJSON(QStringLiteral("[0.5]"));
        // Brazilian Portuguese writes the decimal mark as a comma, while JSON uses a point. The
        // earlier default goes back before the first check, because a failing QVERIFY leaves the
        // function at once and later tests would inherit the locale.
        QLocale::setDefault(antes);
        QVERIFY(r);
        QCOMPARE(r->lista().item(1).numero().paraReal(), 0.5);
    }

    void aninhamentoProfundoNaoDerruba()
    {
        // With one nested call per bracket and no limit, such a text could exhaust the stack. The
        // reader has to stop at a depth of its own, still return a value and report the fault.
        const QString texto = QString(100000, QLatin1Char('['));
        const auto r = InterpretaJSON(texto);
        QVERIFY(r);
        QVERIFY(RetornaErrosJSON().contains(QStringLiteral("Nesting too deep")));
    }

    // A hostile answer full of bad values gives one short fault line: the reading
    // stops at the first one instead of copying the rest of the text for each.
    void muitosValoresInvalidosUmaLinha()
    {
        // The opening text is 34 characters long and "k0:" takes three more, so the first bad
        // value stands at position 38, as the expected fault says.
        QString texto = QStringLiteral("{\"status\":\"200\",\"obj\":[],\"extra\":{");
        for (int i = 0; i < 16000; ++i)
            texto += QStringLiteral("k%1:t,").arg(i);
        texto += QStringLiteral("}}");
        const auto r = InterpretaJSON(texto);
        QVERIFY(r);
        QCOMPARE((*r)[QStringLiteral("status")].texto(), QStringLiteral("200"));
        // Even k0 is absent, since a member whose value fails is not stored, while status, read
        // earlier, is kept.
        QCOMPARE((*r)[QStringLiteral("extra")].objeto().quantidade(), 0);
        QCOMPARE(RetornaErrosJSON(),
                 linhas({"Invalid Boolean at position 38 : t,k1:t,k2:t,k3:t,k4:"}));
    }

    void listaGrandeETextoLongo()
    {
        QString texto = QStringLiteral("{\"obj\":[");
        for (int i = 0; i < 50000; ++i)
            texto += QStringLiteral("{\"id\":%1},").arg(i);
        texto += QStringLiteral("{\"s\":\"") + QString(20000, QLatin1Char('x')) +
                 QStringLiteral("\"}]}");
        const auto r = InterpretaJSON(texto);
        QVERIFY(r);
        QCOMPARE(RetornaErrosJSON(), QString());
        const ListaJson& obj = (*r)[QStringLiteral("obj")].lista();
        QCOMPARE(obj.quantidade(), qsizetype(50001));
        // Items count from 1 and the ids from 0, so item 50000 holds id 49999 and the long text is
        // item 50001.
        QCOMPARE(obj.item(50000)[QStringLiteral("id")].numero().paraInteiro().value(),
                 qint64(49999));
        QCOMPARE(obj.item(50001)[QStringLiteral("s")].texto().size(), qsizetype(20000));
    }

    // --- text builder ---

    void construtorCresceEmPassos()
    {
        cStringBuilder sb;
        QCOMPARE(sb.ChunkSize(), qsizetype(8192));
        QCOMPARE(sb.Capacity(), qsizetype(0));
        QCOMPARE(sb.toString(), QString());
        // Capacity grows in whole chunks: 9000 characters need two of 8192, which is 16384, and
        // the 20000 below need three, 24576.
        sb.Append(QString(9000, QLatin1Char('a')));
        QCOMPARE(sb.Length(), qsizetype(9000));
        QCOMPARE(sb.Capacity(), qsizetype(16384));

        cStringBuilder grande;
        grande.Append(QString(20000, QLatin1Char('b')));
        QCOMPARE(grande.Capacity(), qsizetype(24576));
        // Removing text leaves the capacity alone. HeapMinimize then shrinks it to the fewest
        // chunks that hold 5000 characters, one, and a second call finds nothing more to release.
        grande.Remove(0, 15000);
        QCOMPARE(grande.Length(), qsizetype(5000));
        grande.HeapMinimize();
        QCOMPARE(grande.Capacity(), qsizetype(8192));
        QCOMPARE(grande.toString(), QString(5000, QLatin1Char('b')));
        grande.HeapMinimize();
        QCOMPARE(grande.Capacity(), qsizetype(8192));
    }

    void construtorEdita()
    {
        cStringBuilder sb;
        // A small chunk makes the growth visible: "abc" and "d" with CR LF are six characters, so
        // two chunks of 4 are needed.
        sb.setChunkSize(4);
        sb.Append(QStringLiteral("abc"));
        sb.AppendNL(QStringLiteral("d"));
        QCOMPARE(sb.toString(), QStringLiteral("abcd\r\n"));
        QCOMPARE(sb.Capacity(), qsizetype(8));
        sb.Insert(0, QStringLiteral(">"));
        // Positions for Insert and Remove count from 0, and the length itself is a valid place to
        // insert, which amounts to appending.
        sb.InsertByVal(sb.Length(), QStringLiteral("<"));
        sb.Insert(2, QStringLiteral("--"));
        QCOMPARE(sb.toString(), QStringLiteral(">a--bcd\r\n<"));
        sb.Remove(2, 2);
        QCOMPARE(sb.toString(), QStringLiteral(">abcd\r\n<"));
        // Removing nothing at the very end is within bounds and must not raise an error.
        sb.Remove(sb.Length(), 0);

        // Out of the held text: error 9 and nothing changed.
        for (auto acao :
             {std::function<void()>([&] { sb.Insert(sb.Length() + 1, QStringLiteral("x")); }),
              std::function<void()>([&] { sb.Insert(-1, QStringLiteral("x")); }),
              std::function<void()>([&] { sb.Remove(5, 10); }),
              std::function<void()>([&] { sb.Remove(-1, 1); })}) {
            // The text is 8 characters long here, so Insert at 9 and Remove(5, 10), which would
            // reach 15, both go past the end; the other two start below 0.
            try {
                acao();
                QFAIL("no error raised");
            } catch (const Erro& e) {
                QCOMPARE(e.numero(), 9L);
            }
            QCOMPARE(sb.toString(), QStringLiteral(">abcd\r\n<"));
        }

        // Find answers with a position counted from 1, and 0 means not found, unlike the positions
        // of Insert and Remove.
        QCOMPARE(sb.Find(QStringLiteral("b")), qsizetype(3));
        QCOMPARE(sb.Find(QStringLiteral("B")), qsizetype(0));
        // The third argument 1 makes the search ignore case; by default B does not match b.
        QCOMPARE(sb.Find(QStringLiteral("B"), 0, 1), qsizetype(3));
        // The search starts at the given position: b stands at 3, so starting at 4 misses it. The
        // negative start below is accepted and still finds the last character, 8.
        QCOMPARE(sb.Find(QStringLiteral("b"), 4), qsizetype(0));
        QCOMPARE(sb.Find(QStringLiteral("<"), -3), qsizetype(8));
        QCOMPARE(sb.Find(QStringLiteral("< "), 1), qsizetype(0)); // the filler lies beyond the text
        QCOMPARE(sb.Find(QStringLiteral("x")), qsizetype(0));

        sb.setTheString(QStringLiteral("novo"));
        QCOMPARE(sb.toString(), QStringLiteral("novo"));
        QCOMPARE(sb.Length(), qsizetype(4));
        // Setting an empty text gives back the storage as well, and so does Clear below.
        sb.setTheString(QString());
        QCOMPARE(sb.Capacity(), qsizetype(0));
        sb.AppendByVal(QStringLiteral("z"));
        sb.Clear();
        QCOMPARE(sb.Length(), qsizetype(0));
        QCOMPARE(sb.Capacity(), qsizetype(0));
        // A chunk of 0 could never grow the storage. The value is refused with an error and the
        // earlier size of 4 stays.
        QVERIFY_THROWS_EXCEPTION(Erro, sb.setChunkSize(0));
        QCOMPARE(sb.ChunkSize(), qsizetype(4));
    }

    // --- script evaluator ---

    void scriptExecutaComandos()
    {
        MensagensGravadas m;
        QStringList perguntas;
        // Stands in for the user: it notes prompt, title and default as "P/T/D" and gives a fixed
        // answer that can be recognised in the output.
        cJSONScript script(
            [&](const QString& p, const QString& t, const QString& d) {
                perguntas << p + QLatin1Char('/') + t + QLatin1Char('/') + d;
                return QStringLiteral("resposta");
            },
            caixa);
        const QString texto = QStringLiteral(
            "[\"a\", null, {\"set\":{\"name\":\"x\",\"value\":5}}, {\"get\":{\"name\":\"x\"}},"
            " {\"GET\":{\"name\":\"y\",\"default\":\"-\"}},"
            " {\"if\":{\"value1\":2,\"value2\":10,\"type\":\"lt\",\"true\":\"menor\","
            "\"false\":\"maior\"}},"
            " {\"if\":{\"value1\":\"b\",\"value2\":\"a\",\"type\":\"lte\",\"true\":1,"
            "\"false\":0}},"
            " {\"switch\":{\"case\":\"B\",\"items\":[{\"case\":\"a\",\"return\":1},"
            "{\"case\":\"b\",\"return\":2}],\"default\":9}},"
            " {\"switch\":{\"case\":\"z\",\"items\":[],\"default\":9}},"
            " {\"outro\":{\"p\":1,\"q\":\"z\"}},"
            " {\"input\":{\"prompt\":\"P\",\"title\":\"T\",\"default\":\"D\"}},"
            " {\"alert\":{\"message\":\"Oi\",\"title\":\"Aviso\"}},"
            " {\"return\":[3.5,true]}]");
        // The results are joined in order, and set and alert add nothing. 2 is less than 10 as
        // numbers, though not as texts, giving menor; "b" is not up to "a", giving 0; B matches b
        // whatever the case, giving 2; no item matches z, giving 9. GET shows that command names
        // ignore case too. The unknown command outro comes back as a tag with its name in capitals
        // and its values in brackets.
        QCOMPARE(script.Eval(texto),
                 QStringLiteral("anull5-menor029<%OUTRO(1,z)%>resposta3.5true"));
        QCOMPARE(perguntas, QStringList{QStringLiteral("P/T/D")});
        // The prompt goes to the function above, so the alert is the one box shown.
        QCOMPARE(m.caixas.size(), 1);
        QCOMPARE(m.ultima().texto, QStringLiteral("Oi"));
        QCOMPARE(m.ultima().titulo, QStringLiteral("Aviso"));
    }

    void scriptComFalhas()
    {
        MensagensGravadas m;
        cJSONScript script(nullptr, caixa);
        // A text that fails to parse gives an empty result, and the fault goes to the user in a
        // box rather than into the output.
        QCOMPARE(script.Eval(QStringLiteral("[1,x]")), QString());
        QCOMPARE(m.caixas.size(), 1);
        QCOMPARE(m.ultima().titulo, QStringLiteral("Parser Error"));
        QCOMPARE(m.ultima().icone, Icone::Exclamacao);
        QVERIFY(m.ultima().texto.startsWith(QStringLiteral("Invalid Number")));

        // 45 pairs of brackets here and one more in the call make 46 levels. This is the
        // evaluator's own limit, and here the message is returned as the result.
        QString fundo = QStringLiteral("\"x\"");
        for (int i = 0; i < 45; ++i)
            fundo = QLatin1Char('[') + fundo + QLatin1Char(']');
        QCOMPARE(script.Eval(QLatin1Char('[') + fundo + QLatin1Char(']')),
                 QStringLiteral("ERROR: Nesting level exceeded."));
        // With no prompt function given, input answers with its default.
        QCOMPARE(script.Eval(QStringLiteral("[{\"input\":{\"default\":\"D\"}}]")),
                 QStringLiteral("D"));
    }
};

VADU_TESTE_NUCLEO(TstJson)
#include "tst_json.moc"
