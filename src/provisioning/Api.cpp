/*
 * Builds the addresses of the court's API calls, fetches the answers and checks them before their
 * data is used. A call runs from Endereco through RequisicaoGet to LeEnvelope, and the member
 * readers then take typed values out of the checked answer. Faults travel as exceptions until
 * RegistraFalha turns one into the user's message. The last HTTP status, the last failure and the
 * clock are statics shared by all callers, so a failure must be recorded before another request
 * resets the status.
 */
#include "Api.h"

#include "platform/Registro.h"
#include "platform/Web.h"
#include "shell/CaminhosPrograma.h"

#include <limits>

namespace {

Registro configuracao()
{
    return Registro(CaminhoPrograma(QStringLiteral("vadu.ini")));
}

QString& ultimaFalha()
{
    static QString texto;
    return texto;
}

} // namespace

QString RequisicaoGet(const QUrl& url)
{
    // Cleared first: if the request throws, the status stays 0 and no earlier one is blamed.
    Api::UltimoStatusHttp() = 0;
    const Web::Resposta r = Web::Get(url, Api::TempoLimite(), Api::TamanhoMaximoResposta());
    // The envelope decides; the status is kept to tell why a bad answer came.
    Api::UltimoStatusHttp() = r.status;
    return QString::fromUtf8(r.corpo);
}

namespace Api {

int TempoLimite()
{
    bool ok = false;
    // A missing value, a word or a number too big for an int clears ok, and zero or less is
    // refused: "5000" gives 5000 ms, "0" and "abc" give the default.
    const int ms = configuracao().texto(ChaveTempoLimiteApi).trimmed().toInt(&ok);
    return ok && ms > 0 ? ms : TempoLimiteApiPadrao;
}

qint64 TamanhoMaximoResposta()
{
    bool ok = false;
    const qint64 kb = configuracao().texto(ChaveTamanhoMaximoResposta).trimmed().toLongLong(&ok);
    // Past this a setting would overflow the byte count: it is no limit at all.
    constexpr qint64 maiorKB = std::numeric_limits<qint64>::max() / 1024;
    // Tested before multiplying: "2048" gives 2097152 bytes.
    return ok && kb > 0 && kb <= maiorKB ? kb * 1024 : Web::TamanhoMaximoPadrao;
}

QString Servidor(bool modoDesenvolvedor)
{
    // The two modes never stand in for each other: a missing test server is an error, not a reason
    // to call the real one.
    const QString chave = modoDesenvolvedor ? ChaveServidorTeste : ChaveServidorApi;
    QString base = configuracao().texto(chave).trimmed();
    if (base.isEmpty())
        throw ErroApi(
            QStringLiteral("O endereço do servidor da API (%1) não está configurado.").arg(chave));
    const QUrl url(base, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    // A query or fragment is refused because Endereco appends the path as plain text, and after a
    // "?" or "#" it would no longer be part of the path.
    if (!url.isValid() || url.host().isEmpty() ||
        (esquema != QLatin1String("https") && esquema != QLatin1String("http")) || url.hasQuery() ||
        url.hasFragment())
        throw ErroApi(
            QStringLiteral("O endereço do servidor da API (%1) é inválido: %2").arg(chave, base));
    if (!Web::EnderecoSeguro(url))
        throw ErroApi(
            QStringLiteral("O servidor da API (%1) deve usar https: %2").arg(chave, base));
    // Callers therefore pass the path without a leading slash.
    if (!base.endsWith(QLatin1Char('/'))) base += QLatin1Char('/');
    return base;
}

QString PastaDoParametro(const QString& orgao)
{
    // Left as it is, the "%" would itself be encoded later and "%C3%87" would go out as
    // "%25C3%2587". The lower-case form is undone too.
    return QString(orgao).replace(QLatin1String("%C3%87"), QStringLiteral("\u00C7"),
                                  Qt::CaseInsensitive);
}

QUrl Endereco(bool modoDesenvolvedor, const QString& caminho,
              const QList<QPair<QString, QString>>& valores)
{
    UltimoStatusHttp() = 0; // a new request: no status of an earlier one stands
    // Servidor may throw here; with the status already 0, RegistraFalha reports the setting and
    // not an old HTTP error.
    QString texto = Servidor(modoDesenvolvedor) + caminho;
    // Only the values are encoded; the keys go in as given, so they must already be fit for an
    // address. An empty list adds no "?".
    for (qsizetype i = 0; i < valores.size(); ++i)
        texto += (i == 0 ? QLatin1Char('?') : QLatin1Char('&')) + valores[i].first +
                 QLatin1Char('=') + Web::Codifica(valores[i].second);
    const QUrl url(texto, QUrl::StrictMode);
    if (!url.isValid()) throw ErroApi(QStringLiteral("Endereço inválido: %1").arg(texto));
    return url;
}

ValorJson LeEnvelope(const QString& texto)
{
    LeitorJson leitor;
    const std::optional<ValorJson> raiz = leitor.interpreta(texto);
    if (!raiz || !raiz->ehObjeto())
        throw ErroApi(QStringLiteral("A resposta da API não é um objeto JSON."));
    if (!leitor.erros().isEmpty())
        throw ErroApi(QStringLiteral("A resposta da API está incompleta ou malformada: ") +
                      leitor.erros().trimmed());
    const ValorJson& status = (*raiz)[QStringLiteral("status")];
    // The status inside the JSON, separate from the HTTP one. It is tested before the list, so an
    // error answer without "obj" is reported by its status.
    const bool ok = (status.ehNumero() && status.numero().paraInteiro() == 200) ||
                    (status.ehTexto() && status.texto().trimmed() == QLatin1String("200"));
    if (!ok)
        throw ErroApi(QStringLiteral("A API respondeu com o status '%1'.").arg(status.texto()));
    if (!(*raiz)[QStringLiteral("obj")].ehLista())
        throw ErroApi(QStringLiteral("A resposta da API não traz a lista 'obj'."));
    return *raiz;
}

QString Texto(const ValorJson& valor, const QString& membro)
{
    const ValorJson& v = valor[membro];
    if (v.vazio() || v.ehNulo()) return QString();
    if (v.ehTexto() || v.ehNumero()) return v.texto();
    throw ErroApi(QStringLiteral("O membro '%1' da resposta da API não é um texto.").arg(membro));
}

QString TextoObrigatorio(const ValorJson& valor, const QString& membro)
{
    // Unlike Texto, this returns the value trimmed: " 12 " comes back as "12". Absent, null and
    // blank members all end in the same error.
    const QString t = Texto(valor, membro).trimmed();
    if (t.isEmpty())
        throw ErroApi(QStringLiteral("Falta o membro '%1' na resposta da API.").arg(membro));
    return t;
}

std::optional<qint64> Inteiro(const ValorJson& valor, const QString& membro)
{
    const ValorJson& v = valor[membro];
    if (v.vazio() || v.ehNulo()) return std::nullopt;
    // Stays empty when the member is of another kind, is unreadable text or has no whole value, so
    // the single test below catches all three.
    std::optional<qint64> n;
    if (v.ehNumero()) {
        n = v.numero().paraInteiro();
    } else if (v.ehTexto()) {
        if (const auto lido = NumeroJson::le(v.texto().trimmed())) n = lido->paraInteiro();
    }
    if (!n)
        throw ErroApi(QStringLiteral("O membro '%1' da resposta da API não é um número inteiro: %2")
                          .arg(membro, v.texto()));
    return n;
}

const ListaJson* Lista(const ValorJson& valor, const QString& membro)
{
    const ValorJson& v = valor[membro];
    // Null has to be told apart first. Callers must check for nullptr, which is not the same as an
    // empty array: that one gives a valid pointer.
    if (v.ehNulo()) return nullptr;
    if (!v.ehLista())
        throw ErroApi(
            v.vazio()
                ? QStringLiteral("Falta o membro '%1' na resposta da API.").arg(membro)
                : QStringLiteral("O membro '%1' da resposta da API não é uma lista.").arg(membro));
    return &v.lista();
}

int& UltimoStatusHttp()
{
    // Handed out by reference: the request functions write it and RegistraFalha reads it.
    static int status = 0;
    return status;
}

QString NomeServico(const QString& sincronizacao)
{
    if (sincronizacao == QLatin1String("SincronizaAnexo38"))
        return QStringLiteral("Anexo 38 (serviço anexo38)");
    if (sincronizacao == QLatin1String("SincronizaAnexo42"))
        return QStringLiteral("Anexo 42 - Responsáveis (serviço anexo42)");
    if (sincronizacao == QLatin1String("SincronizaOpcionalidade"))
        return QStringLiteral("Opcionalidade da RGF (serviço opcionalidadeRgf)");
    // An unlisted routine is shown under its own name.
    return sincronizacao;
}

std::function<QDate()>& Relogio()
{
    // Replaced by assigning another function to the reference; an empty one would throw when
    // called.
    static std::function<QDate()> relogio = [] { return QDate::currentDate(); };
    return relogio;
}

FalhaApi RegistraFalha(const QString& sincronizacao, const std::exception& erro)
{
    const auto* e = dynamic_cast<const Erro*>(&erro);
    // An Erro carries its own text; from other exceptions there are only the bytes of what(), read
    // in the system's encoding.
    const QString descricao = e ? e->descricao() : QString::fromLocal8Bit(erro.what());
    ultimaFalha() = sincronizacao + QStringLiteral(": ") + descricao;
    // Why, in the user's words: the connection, the status, or the answer.
    QString motivo;
    // The order of the tests matters. A connection failure comes first, then an ErroApi under a
    // bad HTTP status: a 503 with an HTML page reads "status HTTP 503" followed by the JSON
    // complaint. With status 0 or 2xx the ErroApi speaks for itself, and any other exception is
    // put down to storing the answer.
    if (dynamic_cast<const ErroWeb*>(&erro))
        motivo = QStringLiteral("sem resposta do servidor (") + descricao + u')';
    else if (const int status = UltimoStatusHttp();
             dynamic_cast<const ErroApi*>(&erro) && status != 0 && (status < 200 || status >= 300))
        motivo = QStringLiteral("o servidor respondeu com o status HTTP %1 (").arg(status) +
                 descricao + u')';
    else if (dynamic_cast<const ErroApi*>(&erro))
        motivo = descricao;
    else
        motivo = QStringLiteral("resposta que não pôde ser gravada (") + descricao + u')';
    return NomeServico(sincronizacao) + QStringLiteral(": ") + motivo;
}

QString UltimaFalha()
{
    return ultimaFalha();
}
void LimpaUltimaFalha()
{
    // Clears the text alone; the last HTTP status stays.
    ultimaFalha().clear();
}

} // namespace Api
