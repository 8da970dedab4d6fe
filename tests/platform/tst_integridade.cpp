#include "platform/Banco.h"
#include "platform/Integridade.h"
#include "support/Executor.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

// The integrity check spread over the cores finds what one integrity_check of
// the whole file finds: damage that only the index checks of a table see, and
// damage of the file's pages.
class TstIntegridade : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;

    // A database of several tables with indexes, then the damage.
    QString cria(const QString& dano)
    {
        const QString caminho = m_dir.filePath(dano + QStringLiteral(".mdb"));
        QFile::remove(caminho);
        Banco b = Banco::abre(caminho);
        for (const char* t : {"Pessoa", "Movimento", "Conta"}) {
            const QString n = QString::fromLatin1(t);
            b.executa(
                QStringLiteral("CREATE TABLE %1 (id INTEGER PRIMARY KEY, a TEXT, b TEXT)").arg(n));
            b.executa(QStringLiteral("CREATE INDEX idxA_%1 ON %1 (a)").arg(n));
            b.executa(
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < 3000) INSERT INTO %1 (a, b) "
                               "SELECT 'a' || (i % 50), 'b' || i FROM n")
                    .arg(n));
        }
        // The schema rewritten under the data: the index no longer matches its
        // table, which only a table's index check sees.
        const auto reescreve = [&](const QString& sql) {
            b.executa(QStringLiteral("PRAGMA writable_schema = ON"));
            b.executa(
                QStringLiteral("UPDATE sqlite_master SET sql = ? WHERE name = 'idxA_Movimento'"),
                {sql});
            b.executa(QStringLiteral("PRAGMA writable_schema = OFF"));
        };
        if (dano == QLatin1String("indice de outra coluna"))
            reescreve(QStringLiteral("CREATE INDEX idxA_Movimento ON Movimento (b)"));
        if (dano == QLatin1String("indice unico repetido"))
            reescreve(QStringLiteral("CREATE UNIQUE INDEX idxA_Movimento ON Movimento (a)"));
        b.fecha();
        if (dano == QLatin1String("pagina apagada")) {
            QFile f(caminho);
            if (!f.open(QIODevice::ReadWrite) || !f.seek(f.size() / 2)) return {};
            f.write(QByteArray(4096, '\x5a'));
        }
        return caminho;
    }

    // What a check answers, a file that cannot be opened as a database included.
    static QString resultado(const std::function<QString()>& verifica)
    {
        try {
            return verifica();
        } catch (const ErroBanco& e) {
            return e.descricao();
        }
    }

private Q_SLOTS:
    void comoUmaVerificacaoInteira_data()
    {
        QTest::addColumn<QString>("dano");
        QTest::addColumn<bool>("sao");
        QTest::newRow("sem dano") << QString() << true;
        QTest::newRow("indice de outra coluna")
            << QStringLiteral("indice de outra coluna") << false;
        QTest::newRow("indice unico repetido") << QStringLiteral("indice unico repetido") << false;
        QTest::newRow("pagina apagada") << QStringLiteral("pagina apagada") << false;
    }
    void comoUmaVerificacaoInteira()
    {
        QFETCH(QString, dano);
        QFETCH(bool, sao);
        const QString caminho = cria(dano.isEmpty() ? QStringLiteral("sem-dano") : dano);
        QVERIFY(!caminho.isEmpty());
        QCOMPARE(resultado([&] { return Integridade::Verifica(caminho); }) == QLatin1String("ok"),
                 sao);
        // The whole-file check agrees; an index damage escapes quick_check.
        Banco b = Banco::abre(caminho);
        try {
            QCOMPARE(b.escalar(QStringLiteral("PRAGMA integrity_check")).toString() ==
                         QLatin1String("ok"),
                     sao);
            if (dano.startsWith(QLatin1String("indice")))
                QCOMPARE(b.escalar(QStringLiteral("PRAGMA quick_check")).toString(),
                         QStringLiteral("ok"));
        } catch (const ErroBanco&) {
            QVERIFY(!sao);
        }
        b.fecha();
    }

    // The parts of the check find what lies in them and nothing else: an index
    // damage only when its table is asked for, a page damage with the structure.
    void partes_data()
    {
        QTest::addColumn<QString>("dano");
        QTest::addColumn<bool>("estrutura");
        QTest::addColumn<QStringList>("tabelas");
        QTest::addColumn<bool>("sao");
        const QString indice = QStringLiteral("indice de outra coluna");
        QTest::newRow("indice, sua tabela") << indice << false << QStringList{"Movimento"} << false;
        QTest::newRow("indice, com a estrutura")
            << indice << true << QStringList{"Conta", "Movimento"} << false;
        QTest::newRow("indice, outras tabelas")
            << indice << true << QStringList{"Pessoa", "Conta"} << true;
        QTest::newRow("pagina, estrutura")
            << QStringLiteral("pagina apagada") << true << QStringList() << false;
        QTest::newRow("sem dano") << QString() << true << QStringList{"Movimento"} << true;
    }
    void partes()
    {
        QFETCH(QString, dano);
        QFETCH(bool, estrutura);
        QFETCH(QStringList, tabelas);
        QFETCH(bool, sao);
        const QString caminho = cria(dano.isEmpty() ? QStringLiteral("sem-dano") : dano);
        QVERIFY(!caminho.isEmpty());
        QCOMPARE(resultado([&] { return Integridade::Verifica(caminho, estrutura, tabelas); }) ==
                     QLatin1String("ok"),
                 sao);
    }
};

VADU_TESTE_NUCLEO(TstIntegridade)
#include "tst_integridade.moc"
