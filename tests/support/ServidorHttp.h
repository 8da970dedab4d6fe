#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QStringList>
#include <QTcpServer>
#include <QUrl>

// A real HTTP/1.1 server on 127.0.0.1 for the tests of the web services. It
// runs in the test's own thread: the program's blocking requests keep the
// event loop turning, which serves them.
class ServidorHttp : public QObject
{
    Q_OBJECT
public:
    struct Rota
    {
        int status = 200;
        QByteArray corpo;
        QByteArray tipo = "application/json; charset=utf-8";
        int atrasoMs = 0;          // wait before answering
        bool semResposta = false;  // never answer (the client's time-out runs out)
        bool cortaConexao = false; // close the connection without an answer
    };

    explicit ServidorHttp(QObject* pai = nullptr);

    // The answer for a path (without the query); unknown paths get 404.
    void define(const QString& caminho, const Rota& rota);
    void define(const QString& caminho, int status, const QByteArray& corpo);

    QUrl base() const; // "http://127.0.0.1:<port>/"
    // Full targets (path and query) of the requests received, in order.
    QStringList pedidos;

private:
    void novaConexao();
    QTcpServer m_servidor;
    QHash<QString, Rota> m_rotas;
};
