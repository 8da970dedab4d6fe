#include "platform/Compactador.h"

#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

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
        QTest::newRow("limite") << (qint64(1) << 20) << (qint64(1) << 40) << Compactador::ErroGrandeDemais;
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
        const auto anterior = Compactador::InstalaEspacoLivre([=](const QString&) { return livre; });
        try {
            Compactador::Descompacta(caminho("zeros.lrf"), caminho("bomba.mdb"), limite);
            QFAIL("unpacked past the cap");
        } catch (const ErroCompactador& e) {
            QCOMPARE(e.numero(), numero);
            if (numero == Compactador::ErroDiscoCheio)
                QVERIFY2(e.descricao().startsWith(QStringLiteral("disco cheio")), qPrintable(e.descricao()));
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
        case 0: p.truncate(p.size() / 2); break;
        case 1: p.chop(8); break;
        case 2: p[p.size() * 3 / 4] = char(p[p.size() * 3 / 4] ^ 0x5a); break;
        case 3: p += "garbage!"; break;
        case 4: p = QByteArray("SQLite format 3").repeated(100); break;
        case 5: p.clear(); break;
        case 6: p[p.size() - 2] = char(p[p.size() - 2] ^ 1); break; // ISIZE
        }
        grava(caminho("d.lrf"), p);
        // An earlier file of the same name must survive a refused unpacking.
        grava(caminho("anterior.mdb"), "anterior");
        QString erro;
        QVERIFY(!Compactador::Verifica(caminho("d.lrf"), &erro));
        QVERIFY(!erro.isEmpty());
        QVERIFY_THROWS_EXCEPTION(ErroCompactador,
                                 Compactador::Descompacta(caminho("d.lrf"), caminho("anterior.mdb")));
        QCOMPARE(le(caminho("anterior.mdb")), QByteArray("anterior"));
    }

    void origemAusente()
    {
        QVERIFY_THROWS_EXCEPTION(ErroCompactador,
                                 Compactador::Compacta(caminho("nao-existe"), caminho("x.lrf")));
        QVERIFY(!QFile::exists(caminho("x.lrf")));
    }

};

QTEST_GUILESS_MAIN(TstCompactador)
#include "tst_compactador.moc"
