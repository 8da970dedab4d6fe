/*
 * Answers HTTP requests from a table of routes keyed by path, filled through define(). Each
 * connection collects bytes until the blank line that ends the headers, logs the request's target,
 * and then answers, waits, stays silent or aborts as the route says.
 */
#include "ServidorHttp.h"

#include <QTcpSocket>
#include <QTimer>

ServidorHttp::ServidorHttp(QObject* pai) : QObject(pai)
{
    connect(&m_servidor, &QTcpServer::newConnection, this, &ServidorHttp::novaConexao);
    // Port 0 lets the system pick a free one; base() reads it back.
    m_servidor.listen(QHostAddress::LocalHost, 0);
}

void ServidorHttp::define(const QString& caminho, const Rota& rota)
{
    m_rotas[caminho] = rota;
}

void ServidorHttp::define(const QString& caminho, int status, const QByteArray& corpo)
{
    Rota r;
    r.status = status;
    r.corpo = corpo;
    define(caminho, r);
}

QUrl ServidorHttp::base() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/").arg(m_servidor.serverPort()));
}

void ServidorHttp::novaConexao()
{
    while (QTcpSocket* s = m_servidor.nextPendingConnection()) {
        // One buffer per connection, kept by the handler between signals, since a request may
        // arrive in pieces.
        auto buffer = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        connect(s, &QTcpSocket::readyRead, this, [this, s, buffer] {
            buffer->append(s->readAll());
            const int fim = buffer->indexOf("\r\n\r\n");
            if (fim < 0) return;
            const QByteArray primeira = buffer->left(buffer->indexOf("\r\n"));
            const QList<QByteArray> partes = primeira.split(' ');
            const QString alvo = partes.size() > 1 ? QString::fromUtf8(partes[1]) : QString();
            // Logged before the route is looked up, so targets that get 404 or no answer count
            // too.
            pedidos << alvo;
            buffer->clear();
            // /a?x=1 is looked up as /a.
            const QString caminho = alvo.section('?', 0, 0);
            Rota r;
            if (m_rotas.contains(caminho)) {
                r = m_rotas.value(caminho);
            } else {
                r.status = 404;
                r.corpo = "nao encontrado";
                r.tipo = "text/plain";
            }
            if (r.semResposta) return;
            if (r.cortaConexao) {
                s->abort();
                return;
            }
            auto responde = [s, r] {
                QByteArray texto = "HTTP/1.1 " + QByteArray::number(r.status) + " X\r\n";
                texto += "Content-Type: " + r.tipo + "\r\n";
                texto += "Content-Length: " + QByteArray::number(r.corpo.size()) + "\r\n";
                texto += "Connection: close\r\n\r\n";
                texto += r.corpo;
                s->write(texto);
                s->disconnectFromHost();
            };
            // With the socket as context, a delayed answer is dropped if the socket is deleted
            // first.
            if (r.atrasoMs > 0)
                QTimer::singleShot(r.atrasoMs, s, responde);
            else
                responde();
        });
    }
}
