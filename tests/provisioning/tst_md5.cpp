// MD5 digest of texts and files, checked against RFC 1321.
#include "platform/Erro.h"
#include "provisioning/MD5.h"
#include "support/Executor.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Independent digest from Qt to compare against. toHex writes lower-case digits, so they are
// raised to match the upper-case text of the class under test.
QString referencia(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex())
        .toUpper();
}

// Repeatable test bytes. Since 37 is odd, the pattern runs through 256 distinct values before it
// repeats, so the first four 64-byte blocks differ and a swapped or skipped block changes the
// digest.
QByteArray amostra(int tamanho)
{
    QByteArray b(tamanho, '\0');
    // The values begin 11, 48, 85. Index 145 gives 5376, whose low byte is 0, so samples of 200
    // and 300 bytes hold a zero in the middle that must not end the input.
    for (int i = 0; i < tamanho; ++i)
        b[i] = char((i * 37 + 11) & 0xFF);
    return b;
}

} // namespace

// Qt Test runs a test once per row of the _data slot with the same name, and QFETCH reads the
// columns by the names given there.
class TstMD5 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void vetoresDaRFC_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("digest");
        QTest::newRow("vazio") << ""
                               << "D41D8CD98F00B204E9800998ECF8427E";
        QTest::newRow("a") << "a"
                           << "0CC175B9C0F1B6A831C399E269772661";
        QTest::newRow("abc") << "abc"
                             << "900150983CD24FB0D6963F7D28E17F72";
        QTest::newRow("message digest") << "message digest"
                                        << "F96B697D7CB7938D525A2F31AAF161D0";
        QTest::newRow("alfabeto") << "abcdefghijklmnopqrstuvwxyz"
                                  << "C3FCD3D76192E4007DFB496CCA67E13B";
        // 62 bytes leave no room in their block for the padding byte and the length, so a second
        // block is needed.
        QTest::newRow("62") << "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
                            << "D174AB98D277D9F5A5611C2C9F419D9F";
        QTest::newRow("80") << QString(QStringLiteral("1234567890")).repeated(8)
                            << "57EDF4A22BE3C955AC49DA2E2107B67A";
    }
    void vetoresDaRFC()
    {
        QFETCH(QString, texto);
        QFETCH(QString, digest);
        clsMD5 md5;
        QCOMPARE(md5.DigestStrToHexStr(texto), digest);
        // The same instance digests again from the start.
        QCOMPARE(md5.DigestStrToHexStr(texto), digest);
    }

    // The block and padding limits.
    void tamanhosNaFronteira_data()
    {
        QTest::addColumn<int>("tamanho");
        // Padding takes one byte and the length eight: 55 + 1 + 8 = 64 still fits one block, while
        // 56 needs a second. 119 and 120 are the same limit one block later.
        for (int n : {55, 56, 63, 64, 65, 119, 120, 128, 1000})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void tamanhosNaFronteira()
    {
        QFETCH(int, tamanho);
        const QString texto = QString(QLatin1Char('x')).repeated(tamanho);
        clsMD5 md5;
        QCOMPARE(md5.DigestStrToHexStr(texto), referencia(texto.toLatin1()));
    }

    // Chunks fed one after another digest as the whole.
    void emPartes()
    {
        const QByteArray dados = amostra(300);
        clsMD5 md5;
        md5.MD5Init();
        int inicio = 0;
        // After 1 and 62 bytes the block holds 63, and the next byte completes it exactly. The 64
        // then start on a boundary, the 100 leave 36 over, and the 72 complete that block and
        // leave 44.
        for (int pedaco : {1, 62, 1, 64, 100, 72}) {
            md5.MD5Update(pedaco, dados.mid(inicio, pedaco));
            inicio += pedaco;
        }
        // Guards the list above: its sizes must add up to the whole sample, or the comparison
        // would be of different data.
        QCOMPARE(inicio, 300);
        md5.MD5Final();
        QCOMPARE(md5.GetValues(), referencia(dados));
        QCOMPARE(md5.GetValues(), md5.GetValues());
        // Only the counted bytes of the array are fed.
        md5.MD5Init();
        md5.MD5Update(3, QByteArray("abcdef"));
        md5.MD5Final();
        QCOMPARE(md5.GetValues(), QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
        // A count above the 6 bytes given, or below zero, is refused with Erro.
        QVERIFY_THROWS_EXCEPTION(Erro, md5.MD5Update(7, QByteArray("abcdef")));
        QVERIFY_THROWS_EXCEPTION(Erro, md5.MD5Update(-1, QByteArray("abcdef")));
    }

    // One byte a character, in the Windows single-byte code page.
    void textoEmCodigoWindows()
    {
        clsMD5 md5;
        // The euro sign is byte 0x80 in this code page and has no place in Latin-1, so it tells
        // the two encodings apart.
        QCOMPARE(md5.DigestStrToHexStr(QStringLiteral("ação €")),
                 referencia(QByteArray("a\xE7\xE3o \x80")));
        // The Chinese character has no byte in the code page and becomes a question mark; the long
        // dash is 0x97.
        QCOMPARE(clsMD5::BytesDoTexto(QStringLiteral("\u4E2D\u2014")), QByteArray("?\x97"));
    }

    void arquivos_data()
    {
        QTest::addColumn<int>("tamanho");
        for (int n : {0, 1, 64, 128, 200})
            QTest::newRow(qPrintable(QString::number(n))) << n;
    }
    void arquivos()
    {
        QFETCH(int, tamanho);
        QTemporaryDir dir;
        const QString caminho = dir.filePath(QStringLiteral("dados.bin"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(amostra(tamanho));
        // Closing writes out the buffered bytes before the file is read by its path.
        f.close();
        clsMD5 md5;
        QCOMPARE(md5.DigestFileToHexStr(caminho), referencia(amostra(tamanho)));
    }

    void arquivoIlegivel()
    {
        QTemporaryDir dir;
        clsMD5 md5;
        // A missing file and, below, a folder give an empty text, whereas an empty file gives the
        // digest of no bytes.
        QCOMPARE(md5.DigestFileToHexStr(dir.filePath(QStringLiteral("nada.bin"))), QString());
        QCOMPARE(md5.DigestFileToHexStr(dir.path()), QString());
    }

    void registros()
    {
        clsMD5 md5;
        md5.MD5Init();
        // Registers are shown as signed 32-bit decimals: 0xefcdab89 is 4023233417, and less
        // 4294967296 that is -271733879.
        QCOMPARE(md5.RegisterA(), QStringLiteral("1732584193"));  // 0x67452301
        QCOMPARE(md5.RegisterB(), QStringLiteral("-271733879"));  // 0xefcdab89
        QCOMPARE(md5.RegisterC(), QStringLiteral("-1732584194")); // 0x98badcfe
        QCOMPARE(md5.RegisterD(), QStringLiteral("271733878"));   // 0x10325476
        md5.DigestStrToHexStr(QString());
        // d41d8cd9 read from its lowest byte: 0xd98c1dd4.
        QCOMPARE(md5.RegisterA(), QString::number(qint32(0xd98c1dd4u)));
    }

    void rotacao_data()
    {
        QTest::addColumn<quint32>("valor");
        QTest::addColumn<int>("bits");
        QTest::addColumn<quint32>("esperado");
        QTest::newRow("1") << 0x80000001u << 1 << 0x00000003u;
        QTest::newRow("0") << 0x12345678u << 0 << 0x12345678u;
        QTest::newRow("8") << 0x12345678u << 8 << 0x34567812u;
        QTest::newRow("31") << 0x00000001u << 31 << 0x80000000u;
        QTest::newRow("32") << 0x12345678u << 32 << 0x12345678u;
        // Counts from 32 up wrap: 36 turns by 4, moving the leading digit 1 to the end.
        QTest::newRow("36") << 0x12345678u << 36 << 0x23456781u;
        // A negative count leaves the value as it is; wrapping -4 to 28 would give 0x81234567
        // instead.
        QTest::newRow("negativo") << 0x12345678u << -4 << 0x12345678u;
    }
    void rotacao()
    {
        QFETCH(quint32, valor);
        QFETCH(int, bits);
        QFETCH(quint32, esperado);
        QCOMPARE(clsMD5::LongLeftRotate(valor, bits), esperado);
    }
};

VADU_TESTE_NUCLEO(TstMD5)
#include "tst_md5.moc"
