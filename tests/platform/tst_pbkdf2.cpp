// The fast PBKDF2-HMAC-SHA-256 gives the keys of Qt's own, for keys shorter,
// as long as and longer than a hash block, salts that fill one or two
// blocks, and lengths that take one or several output blocks.
#include "platform/Pbkdf2.h"
#include "support/Executor.h"

#include <QPasswordDigestor>
#include <QTest>

class TstPbkdf2 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void comoOQt_data()
    {
        QTest::addColumn<QByteArray>("senha");
        QTest::addColumn<QByteArray>("sal");
        QTest::addColumn<int>("iteracoes");
        QTest::addColumn<int>("tamanho");
        QTest::newRow("curta") << QByteArray("adm123") << QByteArray(16, '\x5a') << 1000 << 32;
        QTest::newRow("uma iteracao") << QByteArray("passwd") << QByteArray("salt") << 1 << 64;
        QTest::newRow("vazia") << QByteArray() << QByteArray("sal") << 3 << 32;
        QTest::newRow("chave de um bloco") << QByteArray(64, 'k') << QByteArray("s") << 2 << 32;
        QTest::newRow("chave longa") << QByteArray(200, '\xe7') << QByteArray("sal") << 5 << 20;
        QTest::newRow("sal de 55") << QByteArray("x") << QByteArray(51, 'a') << 2 << 32;
        QTest::newRow("sal de 56") << QByteArray("x") << QByteArray(52, 'a') << 2 << 32;
        QTest::newRow("sal longo") << QByteArray("Senha#1") << QByteArray(130, '\x01') << 7 << 80;
    }
    void comoOQt()
    {
        QFETCH(QByteArray, senha);
        QFETCH(QByteArray, sal);
        QFETCH(int, iteracoes);
        QFETCH(int, tamanho);
        QCOMPARE(Pbkdf2Sha256(senha, sal, iteracoes, tamanho).toHex(),
                 QPasswordDigestor::deriveKeyPbkdf2(QCryptographicHash::Sha256, senha, sal,
                                                    iteracoes, quint64(tamanho))
                     .toHex());
    }
};

VADU_TESTE_NUCLEO(TstPbkdf2)
#include "tst_pbkdf2.moc"
