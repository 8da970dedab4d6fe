#pragma once

#include "Erro.h"

#include <QByteArray>
#include <QString>
#include <QUrl>

// Blocking web requests that keep the windows painting while they wait.
namespace Web {

struct Resposta
{
    int status = 0;       // HTTP status, 0 when there was none
    QByteArray corpo;
};

// One GET. A failure of the request itself (no route, refused, time-out)
// throws ErroWeb; an answer with any status is returned.
Resposta Get(const QUrl& url, int tempoLimiteMs = 60000);

// Downloads to a temporary file beside the destination, then renames it in
// place; a failed download leaves the destination as it was.
void Baixa(const QUrl& url, const QString& destino, int tempoLimiteMs = 60000);

// Whether the address answers at all (any HTTP status) within the time.
bool Responde(const QUrl& url, int tempoLimiteMs = 10000);

// Percent-encodes a value that goes into a query string.
QString Codifica(const QString& valor);

} // namespace Web
