// The file layer's copy over a file: the destination is replaced by the whole
// new file or stays as it was, whatever step fails.
#include "platform/Arquivos.h"
#include "support/ArquivosTeste.h"
#include "support/Executor.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

class TstArquivos : public QObject
{
    Q_OBJECT

    std::optional<QTemporaryDir> m_pasta;
    QString m_origem, m_destino;

private Q_SLOTS:
    // A new template over an old one, and what a copy killed before left
    // under the copy's name.
    void init()
    {
        m_pasta.emplace();
        m_origem = m_pasta->filePath(QStringLiteral("novo.rpt"));
        m_destino = m_pasta->filePath(QStringLiteral("modelo.rpt"));
        QVERIFY(GravaBytes(m_origem, "novo"));
        QVERIFY(GravaBytes(m_destino, "velho"));
        QVERIFY(GravaBytes(Arquivos::CopiaParcial(m_destino), "pedaço"));
    }
    void cleanup() { Arquivos::InstalaObservadorPassos({}); }

    // A step refused as a failing disk would refuse it: the old file stays, nothing beside it.
    void copiaQueFalhaDeixaODestino_data()
    {
        QTest::addColumn<QString>("recusado");
        QTest::newRow("a cópia") << QStringLiteral("copia ");
        QTest::newRow("a troca de nome") << QStringLiteral("renomeia ");
        QTest::newRow("a remoção da cópia anterior") << QStringLiteral("remove ");
    }
    void copiaQueFalhaDeixaODestino()
    {
        QFETCH(QString, recusado);
        QStringList passos;
        Arquivos::InstalaObservadorPassos([&](const QString& passo) {
            passos << passo;
            return !passo.startsWith(recusado);
        });
        QVERIFY(!Arquivos::CopiaArquivo(m_origem, m_destino));
        QVERIFY(!passos.isEmpty());
        QCOMPARE(BytesDe(m_destino), QByteArray("velho"));
        QCOMPARE(BytesDe(m_origem), QByteArray("novo"));
        if (recusado != QLatin1String("remove "))
            QVERIFY(!QFile::exists(Arquivos::CopiaParcial(m_destino)));
    }

    void copiaSubstituiODestino()
    {
        QVERIFY(Arquivos::CopiaArquivo(m_origem, m_destino));
        QCOMPARE(BytesDe(m_destino), QByteArray("novo"));
        QCOMPARE(QDir(m_pasta->path()).entryList(QDir::Files),
                 (QStringList{"modelo.rpt", "novo.rpt"}));
        // A missing source copies nothing and keeps the destination.
        QVERIFY(!Arquivos::CopiaArquivo(m_pasta->filePath(QStringLiteral("falta.rpt")), m_destino));
        QCOMPARE(BytesDe(m_destino), QByteArray("novo"));
    }
};

VADU_TESTE_NUCLEO(TstArquivos)
#include "tst_arquivos.moc"
