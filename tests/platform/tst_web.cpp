/*
 * Runs the web calls against small servers on this machine and checks what comes back as an answer
 * and what as an exception. ServidorHttp serves fixed routes and keeps the requests it got; a bare
 * QTcpServer covers an answer sent without a length. Get returns an HTTP error status as an
 * ordinary answer, while Baixa treats it as a failure and leaves the target file alone. Silence, a
 * cut connection and an oversized body raise ErroWeb.
 */
#include "platform/Web.h"
#include "support/Executor.h"
#include "support/ServidorHttp.h"

#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QtTest>

class TstWeb : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void respostasEFalhas()
    {
        ServidorHttp s;
        s.define(QStringLiteral("/ok"), 200, "{\"status\":200}");
        s.define(QStringLiteral("/erro"), 500, "falhou");
        ServidorHttp::Rota lenta;
        lenta.semResposta = true;
        s.define(QStringLiteral("/lenta"), lenta);
        ServidorHttp::Rota cortada;
        cortada.cortaConexao = true;
        s.define(QStringLiteral("/cortada"), cortada);

        // The value is encoded before it joins the address, so its ampersand goes out as %26 and
        // does not start a second parameter.
        const auto ok = Web::Get(s.base().resolved(
            QUrl(QStringLiteral("ok?orgao=") + Web::Codifica(QStringLiteral("AÇU&x")))));
        QCOMPARE(ok.status, 200);
        QCOMPARE(ok.corpo, QByteArray("{\"status\":200}"));
        QCOMPARE(s.pedidos.last(), QStringLiteral("/ok?orgao=A%C3%87U%26x"));

        const auto erro = Web::Get(s.base().resolved(QUrl(QStringLiteral("erro"))));
        QCOMPARE(erro.status, 500);
        // The route never answers, so a wait of 300 ms keeps the test short.
        QVERIFY_THROWS_EXCEPTION(ErroWeb,
                                 Web::Get(s.base().resolved(QUrl(QStringLiteral("lenta"))), 300));
        QVERIFY_THROWS_EXCEPTION(ErroWeb,
                                 Web::Get(s.base().resolved(QUrl(QStringLiteral("cortada")))));
        // No route is defined for the root here, and an answer of whatever status is enough.
        QVERIFY(Web::Responde(s.base()));
        QVERIFY(!Web::Responde(QUrl(QStringLiteral("http://127.0.0.1:1/")), 2000));
    }

    // An answer beyond the limit is refused, announced by its length or not.
    void respostaAcimaDoLimite()
    {
        ServidorHttp s;
        s.define(QStringLiteral("/grande"), 200, QByteArray(5000, 'x'));
        s.define(QStringLiteral("/justa"), 200, QByteArray(1000, 'x'));
        const QUrl grande = s.base().resolved(QUrl(QStringLiteral("grande")));
        // The last argument is the size limit in bytes. 5000 passes it, while the next check shows
        // that exactly 1000 is still accepted.
        QVERIFY_THROWS_EXCEPTION(ErroWeb, Web::Get(grande, 10000, 1000));
        QCOMPARE(
            Web::Get(s.base().resolved(QUrl(QStringLiteral("justa"))), 10000, 1000).corpo.size(),
            1000);
        QCOMPARE(Web::Get(grande).corpo.size(), 5000); // the default limit is generous

        // No Content-Length: the body runs until the connection closes.
        QTcpServer bruto;
        QVERIFY(bruto.listen(QHostAddress::LocalHost, 0));
        // The server belongs to this thread, so its handlers run while the call under test
        // processes events.
        QObject::connect(&bruto, &QTcpServer::newConnection, &bruto, [&bruto] {
            QTcpSocket* c = bruto.nextPendingConnection();
            QObject::connect(c, &QTcpSocket::readyRead, c, [c] {
                c->readAll();
                c->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
                // 64 blocks of 1024 bytes make 65536, far past the 4096 allowed below, so the
                // limit must act on what arrives.
                for (int i = 0; i < 64; ++i)
                    c->write(QByteArray(1024, 'y'));
                // Closes once the written bytes have gone out, which is what marks the end of this
                // body.
                c->disconnectFromHost();
            });
        });
        const QUrl semTamanho(QStringLiteral("http://127.0.0.1:%1/").arg(bruto.serverPort()));
        QVERIFY_THROWS_EXCEPTION(ErroWeb, Web::Get(semTamanho, 10000, 4096));
        QTemporaryDir d;
        const QString destino = d.filePath(QStringLiteral("a.txt"));
        QVERIFY_THROWS_EXCEPTION(ErroWeb, Web::Baixa(grande, destino, 10000, 1000));
        // A refused download must not leave a partial file at the target.
        QVERIFY(!QFileInfo::exists(destino));
    }

    void baixaSoSubstituiQuandoCompleto()
    {
        ServidorHttp s;
        s.define(QStringLiteral("/arq"), 200, "novo");
        s.define(QStringLiteral("/falha"), 500, "x");
        QTemporaryDir d;
        const QString destino = d.filePath(QStringLiteral("a.txt"));
        QFile f(destino);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("antigo");
        f.close();
        // The old contents have to survive a failed download, so the file is closed first and read
        // again afterwards.
        QVERIFY_THROWS_EXCEPTION(
            ErroWeb, Web::Baixa(s.base().resolved(QUrl(QStringLiteral("falha"))), destino));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("antigo"));
        f.close();
        // Success replaces the whole file: nothing of the old text remains.
        Web::Baixa(s.base().resolved(QUrl(QStringLiteral("arq"))), destino);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("novo"));
    }
};

VADU_TESTE_NUCLEO(TstWeb)
#include "tst_web.moc"
