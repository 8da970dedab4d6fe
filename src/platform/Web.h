#pragma once

#include "Erro.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// Blocking web requests that keep the windows painting while they wait.
namespace Web {

struct Resposta
{
    int status = 0; // HTTP status, 0 when there was none
    QByteArray corpo;
};

// The largest answer taken by default: far above any answer of the court, so
// that only a hostile or broken server reaches it.
inline constexpr qint64 TamanhoMaximoPadrao = qint64(32) * 1024 * 1024;

// One GET. A failure of the request itself (no route, refused, time-out)
// throws ErroWeb; an answer with any status is returned. An answer longer
// than tamanhoMaximo bytes is refused (ErroWeb) as soon as its announced
// length or the bytes received pass the limit, before it is kept in memory.
Resposta Get(const QUrl& url, int tempoLimiteMs = 60000,
             qint64 tamanhoMaximo = TamanhoMaximoPadrao);

// Downloads to a temporary file beside the destination, then renames it in
// place; a failed download leaves the destination as it was.
void Baixa(const QUrl& url, const QString& destino, int tempoLimiteMs = 60000,
           qint64 tamanhoMaximo = TamanhoMaximoPadrao);

// Whether an address may carry the program's data: https, or plain http only
// to this machine (the loopback), as the test servers are.
bool EnderecoSeguro(const QUrl& url);

// Whether the address answers at all (any HTTP status) within the time.
bool Responde(const QUrl& url, int tempoLimiteMs = 10000);

// Percent-encodes a value that goes into a query string.
QString Codifica(const QString& valor);

} // namespace Web
