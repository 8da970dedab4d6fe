/*
 * Writes Jet databases with Escreve into a temporary folder and compares what the mdb-tables,
 * mdb-schema and mdb-export commands print about them with literal text. The table built by
 * tipos() feeds both the schema check and the export check, so its columns, its rows and those
 * literals must change together. The other two tests bring their own data: one table long enough
 * to fill many pages, and one copied out of a SQLite database. The tests share only the folder and
 * write differently named files there, so none depends on what another left behind.
 */
#include "platform/Banco.h"
#include "support/EscritorJet.h"
#include "support/Executor.h"

#include <QDateTime>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace EscritorJet;

// The tests' Jet writer, its every file read back by mdbtools' own command line:
// a fixture of the previous installation is then a Jet file by a reader not ours.
class TesteEscritorJet : public QObject
{
    Q_OBJECT

    QTemporaryDir m_pasta;

    // Runs a command and returns its standard output decoded as UTF-8. A failure ends the whole
    // test program through qFatal, since QVERIFY expands to a bare return and cannot be used in a
    // function that returns a value.
    static QString mdb(const QString& programa, const QStringList& argumentos)
    {
        QProcess p;
        p.start(programa, argumentos);
        // waitForFinished also returns false when the program could not be started, so a missing
        // tool ends here as well as one that runs past 60 seconds. The exit code means something
        // only after a normal exit, hence the order of the checks.
        if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit ||
            p.exitCode() != 0)
            qFatal("%s falhou: %s", qPrintable(programa), p.readAllStandardError().constData());
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    static Tabela tipos()
    {
        // The 50 comes back from mdb-schema as "Text (50)", and the 18 and 2 of Numero as "Numeric
        // (18, 2)".
        Tabela t{QStringLiteral("tabTipos"),
                 {{QStringLiteral("Texto"), Tipo::Texto, 50},
                  {QStringLiteral("Memo"), Tipo::Memo},
                  {QStringLiteral("Byte"), Tipo::Byte},
                  {QStringLiteral("Inteiro"), Tipo::Inteiro},
                  {QStringLiteral("Longo"), Tipo::Longo},
                  {QStringLiteral("Simples"), Tipo::Simples},
                  {QStringLiteral("Duplo"), Tipo::Duplo},
                  {QStringLiteral("Valor"), Tipo::Moeda},
                  {QStringLiteral("Numero"), Tipo::Numerico, 255, 18, 2},
                  {QStringLiteral("Data"), Tipo::DataHora},
                  {QStringLiteral("Ativo"), Tipo::SimNao},
                  {QStringLiteral("Bytes"), Tipo::Ole}},
                 {}};
        // Accents on compressed texts, a character beyond one byte on an uncompressed
        // one; long values in the row, on a page of their own, and on a chain of pages.
        t.linhas.append({QStringLiteral("Açúcar e maçã"), QStringLiteral("memo curto é"), 200,
                         -1234, 123456789, 1.5, 444.555,
                         QVariant::fromValue(Moeda::deBruto(12345678)), QStringLiteral("-12.34"),
                         QDateTime(QDate(2015, 12, 31), QTime(13, 45, 10)), true,
                         QByteArray("\x01\x02\x03", 3)});
        // Nulls everywhere except the SimNao column, which holds false: the export shows ten empty
        // fields, then 0, then an empty Bytes.
        t.linhas.append({QVariant(), QVariant(), QVariant(), QVariant(), QVariant(), QVariant(),
                         QVariant(), QVariant(), QVariant(), QVariant(), false, QVariant()});
        // A QDate without a time is written as midnight, and the text "98765432109876.5" comes
        // back at the column's two decimals, as 98765432109876.50.
        t.linhas.append({QStringLiteral("ab"), QString(1500, QChar(u'é')), 0, 0, 0, 0.25, 0.0, 0,
                         QStringLiteral("98765432109876.5"), QDate(1974, 9, 21), true,
                         QByteArray(3000, 'x')});
        // A plain integer in the Moeda column counts ten-thousandths, so this 1 is exported as
        // 0.0001.
        t.linhas.append({QStringLiteral("€ 10 — sim"), QString(9000, QChar(u'z')), 1, 1, 1, 1.0,
                         1.0, 1, QStringLiteral("0"), QDate(2000, 1, 1), false,
                         QByteArray(9000, 'y')});
        return t;
    }

private Q_SLOTS:
    // When initTestCase fails, Qt Test skips the test functions, so a missing base is reported
    // once, with its path.
    void initTestCase() { QVERIFY2(QFileInfo::exists(BaseVazia()), qPrintable(BaseVazia())); }

    void tabelasEColunas()
    {
        const QString arquivo = m_pasta.filePath(QStringLiteral("tipos.mdb"));
        // The second table has one column given by name alone and no rows; it must still be
        // listed, and after tabTipos.
        Escreve(arquivo, {tipos(), Tabela{QStringLiteral("Vazia"), {{QStringLiteral("A")}}, {}}});
        QCOMPARE(mdb(QStringLiteral("mdb-tables"), {QStringLiteral("-1"), arquivo})
                     .split(u'\n', Qt::SkipEmptyParts),
                 (QStringList{QStringLiteral("tabTipos"), QStringLiteral("Vazia")}));
        const QString esquema =
            mdb(QStringLiteral("mdb-schema"), {arquivo, QStringLiteral("access")});
        // Looks for each column's line, tabs included, because mdb-schema prints other text around
        // them. A failure shows the whole schema.
        for (const char* linha :
             {"[Texto]\t\t\tText (50)", "[Memo]\t\t\tMemo/Hyperlink (255)", "[Byte]\t\t\tByte",
              "[Inteiro]\t\t\tInteger", "[Longo]\t\t\tLong Integer", "[Simples]\t\t\tSingle",
              "[Duplo]\t\t\tDouble", "[Valor]\t\t\tCurrency", "[Numero]\t\t\tNumeric (18, 2)",
              "[Data]\t\t\tDateTime", "[Ativo]\t\t\tBoolean", "[Bytes]\t\t\tOLE (255)"})
            QVERIFY2(esquema.contains(QLatin1String(linha)), qPrintable(esquema));
    }

    void linhasLidasPeloMdbExport()
    {
        const QString arquivo = m_pasta.filePath(QStringLiteral("linhas.mdb"));
        Escreve(arquivo, {tipos()});
        // Splitting at newlines gives one entry per record only because no value in tipos()
        // contains a newline.
        const QStringList linhas =
            mdb(QStringLiteral("mdb-export"),
                {QStringLiteral("-T"), QStringLiteral("%Y-%m-%d %H:%M:%S"), QStringLiteral("-b"),
                 QStringLiteral("hex"), arquivo, QStringLiteral("tabTipos")})
                .split(u'\n', Qt::SkipEmptyParts);
        // One heading line and the four rows.
        QCOMPARE(linhas.size(), 5);
        QCOMPARE(linhas.at(0),
                 QStringLiteral(
                     "Texto,Memo,Byte,Inteiro,Longo,Simples,Duplo,Valor,Numero,Data,Ativo,Bytes"));
        // The raw amount 12345678 is printed as 1234.5678, and the three bytes as hexadecimal
        // digits.
        QCOMPARE(
            linhas.at(1),
            QStringLiteral("\"Açúcar e maçã\",\"memo curto é\",200,-1234,123456789,1.5,444.555,"
                           "1234.5678,-12.34,\"2015-12-31 13:45:10\",1,\"010203\""));
        QCOMPARE(linhas.at(2), QStringLiteral(",,,,,,,,,,0,"));
        QCOMPARE(linhas.at(3),
                 QStringLiteral("\"ab\",\"") + QString(1500, QChar(u'é')) +
                     QStringLiteral(
                         "\",0,0,0,0.25,0,0.0000,98765432109876.50,\"1974-09-21 00:00:00\",1,\"") +
                     QString(QByteArray(3000, 'x').toHex().toUpper()) + u'"');
        QVERIFY(linhas.at(4).startsWith(
            QStringLiteral("\"€ 10 — sim\",\"") + QString(9000, QChar(u'z')) +
            QStringLiteral("\",1,1,1,1,1,0.0001,0.00,\"2000-01-01 00:00:00\",0,\"")));
    }

    // Many rows: data pages beyond one page map, read in the written order.
    void muitasLinhas()
    {
        Tabela t{QStringLiteral("tabMuitas"),
                 {{QStringLiteral("id"), Tipo::Longo}, {QStringLiteral("nome"), Tipo::Texto}},
                 {}};
        for (int i = 0; i < 60000; ++i)
            t.linhas.append({i, QStringLiteral("Credor número %1 da prestação").arg(i)});
        const QString arquivo = m_pasta.filePath(QStringLiteral("muitas.mdb"));
        Escreve(arquivo, {t});
        // More than 600 pages of 4096 bytes, so the row count below is taken over a file that
        // really spans many pages.
        QVERIFY(QFileInfo(arquivo).size() > 600 * 4096);
        const QStringList linhas =
            mdb(QStringLiteral("mdb-export"), {arquivo, QStringLiteral("tabMuitas")})
                .split(u'\n', Qt::SkipEmptyParts);
        QCOMPARE(linhas.size(), 60001);
        QCOMPARE(linhas.at(1), QStringLiteral("0,\"Credor número 0 da prestação\""));
        QCOMPARE(linhas.last(), QStringLiteral("59999,\"Credor número 59999 da prestação\""));
    }

    // A SQLite table as the program keeps it, as Jet columns of the old engine's kinds.
    void tabelasDoBanco()
    {
        Banco b = Banco::abre(m_pasta.filePath(QStringLiteral("origem.db")));
        // The amount is an integer of ten-thousandths in SQLite: 123450000 must come out as
        // 12345.0000.
        b.executa(QStringLiteral("CREATE TABLE tabX (id INTEGER, nome TEXT, valor INTEGER, data "
                                 "TEXT, ativo INTEGER, p REAL)"));
        b.executa(QStringLiteral(
            "INSERT INTO tabX VALUES (1, 'Órgão', 123450000, '2015-06-30 00:00:00', 1, 2.5)"));
        // Column kinds can be keyed by table and column ("tabX.valor") or by column alone
        // ("data"). The columns left out of the map still have to be exported, as id and p show
        // below.
        const QList<Tabela> t = TabelasDoBanco(b, {QStringLiteral("tabX")},
                                               {{QStringLiteral("tabX.valor"), Tipo::Moeda},
                                                {QStringLiteral("data"), Tipo::DataHora},
                                                {QStringLiteral("ativo"), Tipo::SimNao}});
        const QString arquivo = m_pasta.filePath(QStringLiteral("banco.mdb"));
        Escreve(arquivo, t);
        // Compares the entire output, heading and final newline included, so an extra or reordered
        // column fails too.
        QCOMPARE(
            mdb(QStringLiteral("mdb-export"), {QStringLiteral("-T"), QStringLiteral("%Y-%m-%d"),
                                               arquivo, QStringLiteral("tabX")}),
            QStringLiteral(
                "id,nome,valor,data,ativo,p\n1,\"Órgão\",12345.0000,\"2015-06-30\",1,2.5\n"));
    }
};

VADU_TESTE_NUCLEO(TesteEscritorJet)
#include "tst_escritorjet.moc"
