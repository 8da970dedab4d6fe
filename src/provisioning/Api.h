#pragma once

#include "Json.h"
#include "platform/Erro.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <exception>
#include <functional>
#include <optional>

// The court's web API, shared by the three synchronisations (Annex 42, Annex 38,
// report periodicity): the server of the run, the address of each call, the
// request and the answer's envelope. Each synchronisation catches every failure
// at its boundary, answers it (FalhaApi) and leaves the stored data as it was.

// A fault of the answer itself: no JSON, a status other than 200, a member
// missing or of the wrong kind.
class ErroApi : public Erro
{
public:
    explicit ErroApi(QString descricao) : Erro(QStringLiteral("API"), 0, std::move(descricao)) {}
};

// Settings of vadu.ini: the court's API server, its test server (developer
// mode) and the time a request may take, in milliseconds.
inline const QString ChaveServidorApi = QStringLiteral("Tribunal/ServidorApi");
inline const QString ChaveServidorTeste = QStringLiteral("Tribunal/ServidorTeste");
inline const QString ChaveTempoLimiteApi = QStringLiteral("Tribunal/TempoLimiteApi");
inline constexpr int TempoLimiteApiPadrao = 60000;
// The largest answer taken from the court's servers, in kilobytes; missing or
// not a positive number: Web::TamanhoMaximoPadrao.
inline const QString ChaveTamanhoMaximoResposta =
    QStringLiteral("Tribunal/TamanhoMaximoRespostaKB");

// One GET; the body of the answer as text (UTF-8). The HTTP status is not
// looked at: the envelope says whether the call succeeded. A failure of the
// request itself (no route, refused, time-out) throws ErroWeb.
QString RequisicaoGet(const QUrl& url);

// What a synchronisation answers: empty when it went well, else its failure in
// the user's words (the service's name, ": ", why). The start-up reports it.
using FalhaApi = std::optional<QString>;

namespace Api {

int TempoLimite();
// The answer size limit of the settings, in bytes.
qint64 TamanhoMaximoResposta();

// Base address: the test server in developer mode, else the court's
// API server, always ending in "/". A missing or malformed setting throws
// ErroApi; so does a plain http address other than this machine's, since the
// answers carry personal data.
QString Servidor(bool modoDesenvolvedor);

// The data folder named by a body parameter. The start-up hands the folder with
// its capital C-cedillas already written as "%C3%87"; that is undone here so
// that every value is percent-encoded exactly once, when the address is built.
QString PastaDoParametro(const QString& orgao);

// Base address + path + "?" + each key "=" its percent-encoded value, "&" between.
QUrl Endereco(bool modoDesenvolvedor, const QString& caminho,
              const QList<QPair<QString, QString>>& valores);

// Reads the answer: it must be a whole JSON object (the reader's fault text
// must be empty, so that a cut-off answer is not taken for a short one), with
// status 200 (number or text) and an array obj. Throws ErroApi otherwise.
ValorJson LeEnvelope(const QString& texto);

// A member as text: a string as it is, a number in its plain decimal form, null
// or absent as the empty text; anything else throws ErroApi.
QString Texto(const ValorJson& valor, const QString& membro);
// A member that must be present and not blank (a key of a stored row).
QString TextoObrigatorio(const ValorJson& valor, const QString& membro);
// A whole number (a number or a text of digits); empty for null or absent; a
// fraction or any other text throws ErroApi.
std::optional<qint64> Inteiro(const ValorJson& valor, const QString& membro);
// The array of a member, or null for a JSON null; an absent member or anything
// else throws ErroApi. The array lives as long as the answer read.
const ListaJson* Lista(const ValorJson& valor, const QString& membro);

// Today's date for the stamps; tests replace it.
std::function<QDate()>& Relogio();

// Records a failure of a synchronisation (UltimaFalha) and answers it as the
// user is told it.
FalhaApi RegistraFalha(const QString& sincronizacao, const std::exception& erro);
// The HTTP status of the last request (0 before one, or when none came).
int& UltimoStatusHttp();
// The name the user is told for a synchronisation routine of the API.
QString NomeServico(const QString& sincronizacao);
// What the last failure was ("" when none was recorded since the start).
QString UltimaFalha();
void LimpaUltimaFalha();

} // namespace Api
