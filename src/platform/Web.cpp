/*
 * Runs each GET on a nested event loop, so the call blocks its caller while events are still
 * delivered. The request gets its own network manager, and either the clock or the size check may
 * abort it. Abort ends in the same finished signal as a normal answer, so flags set beforehand
 * tell the outcomes apart. Baixa and Responde build on Get, turning its result or its ErroWeb into
 * a file or a yes/no.
 */
#include "Web.h"

#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>
#include <QTimer>

namespace Web {

namespace {

// The query is dropped from the address shown, so values sent in it don't reach the message.
ErroWeb erroTamanho(const QUrl& url, qint64 tamanhoMaximo)
{
    return ErroWeb(
        QStringLiteral("Web"), 0,
        QStringLiteral("A resposta de %1 passa do tamanho máximo aceito (%2 bytes).")
            .arg(url.toDisplayString(QUrl::RemoveQuery), QString::number(tamanhoMaximo)));
}

} // namespace

Resposta Get(const QUrl& url, int tempoLimiteMs, qint64 tamanhoMaximo)
{
    // A relative address such as "example/x" counts as valid to QUrl, so the missing scheme is
    // tested separately.
    if (!url.isValid() || url.scheme().isEmpty())
        throw ErroWeb(QStringLiteral("Web"), 0,
                      QStringLiteral("Endereço inválido: %1").arg(url.toString()));
    QNetworkAccessManager rede;
    QNetworkRequest pedido(url);
    pedido.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                        QNetworkRequest::NoLessSafeRedirectPolicy);
    // This limit restarts whenever bytes move; relogio below bounds the whole request, so a server
    // that trickles data still ends.
    pedido.setTransferTimeout(tempoLimiteMs);
    QNetworkReply* resposta = rede.get(pedido);
    QEventLoop laco;
    QTimer relogio;
    relogio.setSingleShot(true);
    bool esgotado = false;
    bool excedido = false;
    QObject::connect(&relogio, &QTimer::timeout, &laco, [&] {
        esgotado = true;
        resposta->abort();
    });
    // Refused by the announced length at once, else as the bytes arrive.
    const auto excede = [&](qint64 tamanho) {
        // Exactly tamanhoMaximo bytes still pass. The flag is set before abort, which can emit
        // signals that lead back here.
        if (excedido || tamanho <= tamanhoMaximo) return;
        excedido = true;
        resposta->abort();
    };
    QObject::connect(resposta, &QNetworkReply::metaDataChanged, &laco, [&] {
        const QVariant anunciado = resposta->header(QNetworkRequest::ContentLengthHeader);
        if (anunciado.isValid()) excede(anunciado.toLongLong());
    });
    QObject::connect(resposta, &QNetworkReply::downloadProgress, &laco,
                     [&](qint64 recebidos, qint64) { excede(recebidos); });
    QObject::connect(resposta, &QNetworkReply::finished, &laco, &QEventLoop::quit);
    relogio.start(tempoLimiteMs);
    // If finished was already emitted, nothing would be left to quit the loop.
    if (!resposta->isFinished()) laco.exec();
    relogio.stop();

    Resposta r;
    r.status = resposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const auto erro = resposta->error();
    // Size comes before time-out because an abort for size also reports OperationCanceledError. A
    // 404 passes all three tests, as its error code is above 99, and is returned with its body.
    if (excedido || resposta->bytesAvailable() > tamanhoMaximo) {
        resposta->deleteLater();
        throw erroTamanho(url, tamanhoMaximo);
    }
    if (esgotado || erro == QNetworkReply::OperationCanceledError ||
        erro == QNetworkReply::TimeoutError) {
        resposta->deleteLater();
        throw ErroWeb(QStringLiteral("Web"), -2147012894,
                      QStringLiteral("O tempo limite da operação foi atingido."));
    }
    // Network-level failures (codes below 100) count even after a status line
    // arrived: the body is then incomplete.
    if ((r.status == 0 && erro != QNetworkReply::NoError) ||
        (erro > QNetworkReply::NoError && erro < 100)) {
        const QString texto = resposta->errorString();
        resposta->deleteLater();
        throw ErroWeb(QStringLiteral("Web"), int(erro), texto);
    }
    r.corpo = resposta->readAll();
    resposta->deleteLater();
    return r;
}

void Baixa(const QUrl& url, const QString& destino, int tempoLimiteMs, qint64 tamanhoMaximo)
{
    const Resposta r = Get(url, tempoLimiteMs, tamanhoMaximo);
    if (r.status < 200 || r.status >= 300)
        throw ErroWeb(QStringLiteral("Web"), r.status,
                      QStringLiteral("O servidor respondeu com o código %1.").arg(r.status));
    QSaveFile arquivo(destino);
    // On a short write or failed commit, the throw destroys arquivo uncommitted, which discards
    // the temporary file.
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(r.corpo) != r.corpo.size() ||
        !arquivo.commit())
        throw ErroWeb(QStringLiteral("Web"), 0,
                      QStringLiteral("Não foi possível gravar o arquivo %1.").arg(destino));
}

bool Responde(const QUrl& url, int tempoLimiteMs)
{
    try {
        // A 404 gives true, but a body over the default size limit throws in Get and gives false.
        return Get(url, tempoLimiteMs).status > 0;
    } catch (const ErroWeb&) {
        return false;
    }
}

bool EnderecoSeguro(const QUrl& url)
{
    const QString esquema = url.scheme().toLower();
    if (esquema == QLatin1String("https")) return true;
    if (esquema != QLatin1String("http")) return false;
    const QString host = url.host();
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0) return true;
    const QHostAddress endereco(host);
    return !endereco.isNull() && endereco.isLoopback();
}

QString Codifica(const QString& valor)
{
    // Encoded as UTF-8 first, so "a&ç" becomes "a%26%C3%A7", pure ASCII that Latin-1 holds without
    // loss.
    return QString::fromLatin1(QUrl::toPercentEncoding(valor));
}

} // namespace Web
