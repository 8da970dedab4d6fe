#include "platform/Compactador.h"
#include "support/CaminhosTeste.h"
#include "support/Executor.h"
#include "support/GzipDoSistema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <zlib.h>

namespace {

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void grava(const QString& caminho, const QByteArray& dados)
{
    QFile f(caminho);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(dados), dados.size());
}

// Text that packs well followed by noise that does not, so the stream spans
// many blocks either way.
QByteArray conteudo(qsizetype tamanho)
{
    QByteArray d;
    d.reserve(tamanho);
    QRandomGenerator r(42);
    while (d.size() < tamanho / 2)
        d += "INSERT INTO tabAnexo06Movimento VALUES ('201601', 12, 1234,56);\n";
    while (d.size() < tamanho)
        d.append(char(r.bounded(256)));
    d.truncate(tamanho);
    return d;
}

// Rows as a register holds them: numbers that change from line to line, so
// the packing finds matches near and far, across block boundaries too.
QByteArray linhas(qsizetype tamanho)
{
    QByteArray d;
    d.reserve(tamanho + 100);
    for (qint64 i = 0; d.size() < tamanho; ++i)
        d += QStringLiteral("INSERT INTO tabAnexo14Movimento VALUES ('2016%1', 'PROC-%2', %3, "
                            "'Fornecedor %4');\n")
                 .arg(1 + i % 6, 2, 10, QLatin1Char('0'))
                 .arg(i)
                 .arg(i * 7919 % 100000)
                 .arg(i % 977)
                 .toLatin1();
    d.truncate(tamanho);
    return d;
}

// What the packing wrote before it ran on every core: the text of the fixture
// `dados/compactado-em-uma-passada.lrf`, packed by that code in one pass.
QByteArray conteudoDaFixture()
{
    QByteArray d;
    for (int i = 0; i < 2000; ++i)
        d += QStringLiteral("INSERT INTO tabAnexo06Movimento VALUES ('2016%1', %2, %3,%4);\n")
                 .arg(1 + i % 6, 2, 10, QLatin1Char('0'))
                 .arg(i % 43 + 1)
                 .arg(i * 7919 % 100000)
                 .arg(i % 100, 2, 10, QLatin1Char('0'))
                 .toLatin1();
    return d;
}

// A number as the gzip trailer keeps it: four bytes, the lowest first.
QByteArray quatroBytes(quint32 v)
{
    QByteArray b;
    for (int i = 0; i < 4; ++i)
        b += char(v >> (8 * i));
    return b;
}

// Whether `pacote` is one gzip member that ends exactly at the end of the file.
bool umSoMembro(const QByteArray& pacote)
{
    z_stream z{};
    if (inflateInit2(&z, 15 + 16) != Z_OK) return false;
    QByteArray saida(1 << 16, Qt::Uninitialized);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(pacote.constData()));
    z.avail_in = uInt(pacote.size());
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(saida.data());
        z.avail_out = uInt(saida.size());
        r = inflate(&z, Z_NO_FLUSH);
    }
    const bool um = r == Z_STREAM_END && z.avail_in == 0;
    inflateEnd(&z);
    return um;
}

} // namespace

class TstCompactador : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString caminho(const char* nome) const { return m_dir.filePath(QLatin1String(nome)); }

private Q_SLOTS:
    void idaEVolta_data()
    {
        QTest::addColumn<qsizetype>("tamanho");
        QTest::newRow("vazio") << qsizetype(0);
        QTest::newRow("um byte") << qsizetype(1);
        QTest::newRow("varios blocos") << qsizetype(700 * 1024 + 3);
    }
    void idaEVolta()
    {
        QFETCH(qsizetype, tamanho);
        const QByteArray dados = conteudo(tamanho);
        grava(caminho("orig.mdb"), dados);
        Compactador::Compacta(caminho("orig.mdb"), caminho("pacote.lrf"));
        QVERIFY(Compactador::Verifica(caminho("pacote.lrf")));
        Compactador::Descompacta(caminho("pacote.lrf"), caminho("volta.mdb"));
        QCOMPARE(le(caminho("volta.mdb")), dados);
    }

    // The packed file is plain gzip: the system's gzip reads ours and we read its.
    void conversaComGzip()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("gzip")).isEmpty())
            QSKIP("gzip is not installed");
        const QByteArray dados = conteudo(200 * 1024);
        grava(caminho("g.mdb"), dados);
        Compactador::Compacta(caminho("g.mdb"), caminho("g.lrf"));
        QProcess p;
        p.start(QStringLiteral("gzip"), {QStringLiteral("-dc"), caminho("g.lrf")});
        QVERIFY(p.waitForFinished(-1));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(p.readAllStandardOutput(), dados);

        p.start(QStringLiteral("gzip"), {QStringLiteral("-6c"), caminho("g.mdb")});
        QVERIFY(p.waitForFinished(-1));
        grava(caminho("deles.lrf"), p.readAllStandardOutput());
        Compactador::Descompacta(caminho("deles.lrf"), caminho("deles.mdb"));
        QCOMPARE(le(caminho("deles.mdb")), dados);
    }

    // A small file that unpacks to far more than a body database stops at the
    // bound, and at the space free ("disco cheio"), leaving nothing behind.
    void descompactacaoLimitada_data()
    {
        QTest::addColumn<qint64>("limite");
        QTest::addColumn<qint64>("livre");
        QTest::addColumn<long>("numero");
        QTest::newRow("limite") << (qint64(1) << 20) << (qint64(1) << 40)
                                << Compactador::ErroGrandeDemais;
        QTest::newRow("disco") << Compactador::LimiteDescompactado << (qint64(17) << 20)
                               << Compactador::ErroDiscoCheio;
    }
    void descompactacaoLimitada()
    {
        QFETCH(qint64, limite);
        QFETCH(qint64, livre);
        QFETCH(long, numero);
        QFile::remove(caminho("bomba.mdb"));
        grava(caminho("zeros.mdb"), QByteArray(4 << 20, '\0'));
        Compactador::Compacta(caminho("zeros.mdb"), caminho("zeros.lrf"), 9);
        QVERIFY(QFileInfo(caminho("zeros.lrf")).size() < 64 * 1024);
        const auto anterior =
            Compactador::InstalaEspacoLivre([=](const QString&) { return livre; });
        try {
            Compactador::Descompacta(caminho("zeros.lrf"), caminho("bomba.mdb"), limite);
            QFAIL("unpacked past the cap");
        } catch (const ErroCompactador& e) {
            QCOMPARE(e.numero(), numero);
            if (numero == Compactador::ErroDiscoCheio)
                QVERIFY2(e.descricao().startsWith(QStringLiteral("disco cheio")),
                         qPrintable(e.descricao()));
        }
        Compactador::InstalaEspacoLivre(anterior);
        QVERIFY(!QFile::exists(caminho("bomba.mdb")));
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("bomba*")}), QStringList());
        // Within the cap the same file unpacks whole.
        Compactador::Descompacta(caminho("zeros.lrf"), caminho("bomba.mdb"));
        QCOMPARE(QFileInfo(caminho("bomba.mdb")).size(), qint64(4 << 20));
    }

    void arquivoDanificadoERecusado_data()
    {
        QTest::addColumn<int>("dano");
        QTest::newRow("cortado no meio") << 0;
        QTest::newRow("sem o trailer") << 1;
        QTest::newRow("byte trocado") << 2;
        QTest::newRow("lixo depois") << 3;
        QTest::newRow("nao e gzip") << 4;
        QTest::newRow("vazio") << 5;
        QTest::newRow("tamanho errado") << 6;
    }
    void arquivoDanificadoERecusado()
    {
        QFETCH(int, dano);
        grava(caminho("d.mdb"), conteudo(300 * 1024));
        Compactador::Compacta(caminho("d.mdb"), caminho("d.lrf"));
        QByteArray p = le(caminho("d.lrf"));
        switch (dano) {
        case 0:
            p.truncate(p.size() / 2);
            break;
        case 1:
            p.chop(8);
            break;
        case 2:
            p[p.size() * 3 / 4] = char(p[p.size() * 3 / 4] ^ 0x5a);
            break;
        case 3:
            p += "garbage!";
            break;
        case 4:
            p = QByteArray("SQLite format 3").repeated(100);
            break;
        case 5:
            p.clear();
            break;
        case 6:
            p[p.size() - 2] = char(p[p.size() - 2] ^ 1);
            break; // ISIZE
        }
        grava(caminho("d.lrf"), p);
        // An earlier file of the same name must survive a refused unpacking.
        grava(caminho("anterior.mdb"), "anterior");
        QString erro;
        QVERIFY(!Compactador::Verifica(caminho("d.lrf"), &erro));
        QVERIFY(!erro.isEmpty());
        QVERIFY_THROWS_EXCEPTION(
            ErroCompactador, Compactador::Descompacta(caminho("d.lrf"), caminho("anterior.mdb")));
        QCOMPARE(le(caminho("anterior.mdb")), QByteArray("anterior"));
    }

    // Packed on every core, across the block boundaries: one gzip member that
    // our reader and the system's gzip unpack byte for byte, whose blocks the
    // read-back finds where the packing put them.
    void emBlocos_data()
    {
        QTest::addColumn<qint64>("tamanho");
        const qint64 b = Compactador::TamanhoBloco;
        QTest::newRow("vazio") << qint64(0);
        QTest::newRow("um byte") << qint64(1);
        QTest::newRow("um bloco menos um byte") << b - 1;
        QTest::newRow("um bloco exato") << b;
        QTest::newRow("um bloco e um byte") << b + 1;
        QTest::newRow("tres blocos exatos") << 3 * b;
        // More blocks than wait in memory at once on most machines.
        QTest::newRow("muitos blocos") << 41 * b + 777;
    }
    void emBlocos()
    {
        QFETCH(qint64, tamanho);
        const QByteArray dados = conteudo(tamanho);
        grava(caminho("blocos.mdb"), dados);
        const Compactador::Blocos blocos =
            Compactador::Compacta(caminho("blocos.mdb"), caminho("blocos.lrf"));
        const qint64 esperados =
            qMax<qint64>(1, (tamanho + Compactador::TamanhoBloco - 1) / Compactador::TamanhoBloco);
        QCOMPARE(blocos.tamanhoOrigem, tamanho);
        QCOMPARE(blocos.inicios.size(), esperados + 1);
        const QByteArray pacote = le(caminho("blocos.lrf"));
        QCOMPARE(blocos.inicios.last() + 8, qint64(pacote.size()));
        QVERIFY(umSoMembro(pacote));
        // The trailer holds the CRC of the whole file, not of a block.
        const quint32 crc = quint32(
            crc32(0, reinterpret_cast<const Bytef*>(dados.constData()), uInt(dados.size())));
        QCOMPARE(pacote.right(8), quatroBytes(crc) + quatroBytes(quint32(tamanho)));
        QString erro;
        QVERIFY2(Compactador::Confere(caminho("blocos.lrf"), caminho("blocos.mdb"), blocos, &erro),
                 qPrintable(erro));
        QVERIFY(Compactador::Verifica(caminho("blocos.lrf")));
        QFile::remove(caminho("volta.mdb"));
        Compactador::Descompacta(caminho("blocos.lrf"), caminho("volta.mdb"));
        QVERIFY(le(caminho("volta.mdb")) == dados);
        if (!GzipDoSistema::Existe()) QSKIP("gzip is not installed");
        bool ok = false;
        GzipDoSistema::Executa({QStringLiteral("-t"), caminho("blocos.lrf")}, &ok);
        QVERIFY(ok);
        QVERIFY(GzipDoSistema::Executa({QStringLiteral("-dc"), caminho("blocos.lrf")}, &ok) ==
                dados);
        QVERIFY(ok);
    }

    // Packed in blocks, the file is within 1 % of the one-pass gzip of the same
    // level.
    void tamanhoComoEmUmaPassada()
    {
        if (!GzipDoSistema::Existe()) QSKIP("gzip is not installed");
        const QByteArray dados = linhas(12 * Compactador::TamanhoBloco + 4321);
        grava(caminho("linhas.mdb"), dados);
        Compactador::Compacta(caminho("linhas.mdb"), caminho("linhas.lrf"), 6);
        QVERIFY(GzipDoSistema::Compacta(caminho("linhas.mdb"), caminho("linhas.gz")));
        const qint64 umaPassada = QFileInfo(caminho("linhas.gz")).size();
        const qint64 nosso = QFileInfo(caminho("linhas.lrf")).size();
        QVERIFY2(nosso <= umaPassada * 101 / 100,
                 qPrintable(QStringLiteral("%1 contra %2").arg(nosso).arg(umaPassada)));
    }

    // The read-back refuses a packed file that does not unpack to its origin:
    // a block damaged, cut, dropped or moved, a trailer changed, an origin
    // that is not the one packed.
    void confereRecusa_data()
    {
        QTest::addColumn<QString>("dano");
        for (const char* d : {"byte trocado num bloco", "bloco sem o ultimo byte", "bloco tirado",
                              "blocos trocados", "crc trocado", "tamanho trocado",
                              "origem com um byte trocado", "origem maior", "cabecalho com nome"})
            QTest::newRow(d) << QString::fromLatin1(d);
    }
    void confereRecusa()
    {
        QFETCH(QString, dano);
        const QByteArray dados = conteudo(6 * Compactador::TamanhoBloco + 99);
        grava(caminho("c.mdb"), dados);
        const Compactador::Blocos blocos =
            Compactador::Compacta(caminho("c.mdb"), caminho("c.lrf"));
        QVERIFY(Compactador::Confere(caminho("c.lrf"), caminho("c.mdb"), blocos));
        QByteArray p = le(caminho("c.lrf"));
        QByteArray origem = dados;
        // Where the damage moves blocks, the read-back is told where they now lie.
        Compactador::Blocos onde = blocos;
        const auto& inicio = blocos.inicios;
        const auto bloco = [&](int k) { return p.mid(inicio[k], inicio[k + 1] - inicio[k]); };
        const auto desloca = [&](int de, qint64 bytes) {
            for (int k = de; k < onde.inicios.size(); ++k)
                onde.inicios[k] += bytes;
        };
        const qint64 meio = inicio[2] + (inicio[3] - inicio[2]) / 2;
        if (dano == QLatin1String("byte trocado num bloco")) p[meio] = char(p[meio] ^ 0x21);
        if (dano == QLatin1String("bloco sem o ultimo byte")) {
            p.remove(inicio[3] - 1, 1);
            desloca(3, -1);
        }
        if (dano == QLatin1String("bloco tirado")) p.remove(inicio[2], bloco(2).size());
        if (dano == QLatin1String("blocos trocados")) {
            // Two blocks of the noise: the text repeats, so its blocks pack alike.
            const QByteArray um = bloco(4), dois = bloco(5);
            p = p.left(inicio[4]) + dois + um + p.mid(inicio[6]);
            onde.inicios[5] = inicio[4] + dois.size();
        }
        if (dano == QLatin1String("crc trocado")) p[p.size() - 8] = char(p[p.size() - 8] ^ 1);
        if (dano == QLatin1String("tamanho trocado")) p[p.size() - 4] = char(p[p.size() - 4] ^ 1);
        if (dano == QLatin1String("origem com um byte trocado"))
            origem[origem.size() / 2] = char(origem[origem.size() / 2] ^ 1);
        if (dano == QLatin1String("origem maior")) origem += 'x';
        if (dano == QLatin1String("cabecalho com nome")) p[3] = char(p[3] | 8);
        grava(caminho("c.lrf"), p);
        grava(caminho("c.mdb"), origem);
        QString erro;
        QVERIFY(!Compactador::Confere(caminho("c.lrf"), caminho("c.mdb"), onde, &erro));
        QVERIFY(!erro.isEmpty());
        // A block damaged inside is refused by the whole-stream reader as well.
        if (dano == QLatin1String("byte trocado num bloco") ||
            dano == QLatin1String("bloco tirado")) {
            QVERIFY(!Compactador::Verifica(caminho("c.lrf")));
            QVERIFY_THROWS_EXCEPTION(ErroCompactador,
                                     Compactador::Descompacta(caminho("c.lrf"), caminho("c2.mdb")));
            QVERIFY(!QFile::exists(caminho("c2.mdb")));
        }
    }

    // A file packed before the packing ran on every core (one pass, kept as
    // the fixture) still reads.
    void leArquivoDeAntes()
    {
        const QString antes = CaminhosTeste::Fonte(
            QStringLiteral("tests/platform/dados/compactado-em-uma-passada.lrf"));
        QVERIFY(Compactador::Verifica(antes));
        QFile::remove(caminho("antes.mdb"));
        Compactador::Descompacta(antes, caminho("antes.mdb"));
        QCOMPARE(le(caminho("antes.mdb")), conteudoDaFixture());
    }

    void origemAusente()
    {
        QVERIFY_THROWS_EXCEPTION(ErroCompactador,
                                 Compactador::Compacta(caminho("nao-existe"), caminho("x.lrf")));
        QVERIFY(!QFile::exists(caminho("x.lrf")));
    }
};

VADU_TESTE_NUCLEO(TstCompactador)
#include "tst_compactador.moc"
