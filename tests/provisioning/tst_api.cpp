/*
 * Checks the way from the configured server address to the three refreshes that use it: building
 * the address, fetching the text, opening its envelope and reading its members. An envelope is an
 * object with status 200 and a list in obj, and anything else is refused. ProgramaTeste supplies
 * the settings and the state that the calls read, so it has to be built before them. The last
 * tests run whole refreshes against local servers and check how a failure is told and that the
 * database count stays the same after a cut answer.
 */
#include "annexes/kestal/SincronizaAnexo38.h"
#include "provisioning/Api.h"
#include "provisioning/SincronizaAnexo42.h"
#include "provisioning/SincronizaOutros.h"
#include "shell/Estado.h"
#include "shell/Inicializacao.h"
#include "shell/Rotinas.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "support/ServidorHttp.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// The smallest envelope that is accepted: good status and nothing to store.
const QByteArray Vazio = "{\"status\":200,\"obj\":[]}";
const QByteArray PaginaErro = "<html><body><h1>500 Internal Server Error</h1></body></html>";

// Tells whether the call threw an Erro; other exceptions pass through and fail the test. It suits
// calls whose result is of no interest.
bool falha(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Erro&) {
        return true;
    }
    return false;
}

// A server that announces a longer body than it sends and then hangs up, as a
// dropped connection leaves an answer.
class ServidorCortado : public QObject
{
public:
    // Listening starts here on a port the system picks, so base() can be read as soon as the
    // object exists.
    explicit ServidorCortado(QByteArray corpo) : m_corpo(std::move(corpo))
    {
        m_servidor.listen(QHostAddress::LocalHost, 0);
        connect(&m_servidor, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = m_servidor.nextPendingConnection();
            // The socket frees itself once the client is gone, so the class keeps no list of
            // connections.
            connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                // Answers when the data read holds the blank line that closes the request's
                // headers.
                if (!s->readAll().contains("\r\n\r\n")) return;
                // Announces twice the real size, so the client is still waiting for as many bytes
                // as it got when the connection ends.
                s->write("HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                         QByteArray::number(m_corpo.size() * 2) + "\r\n\r\n" + m_corpo);
                s->flush();
                // Closes after the pending bytes are sent, so the client does receive the start of
                // the body.
                s->disconnectFromHost();
            });
        });
    }
    QString base() const
    {
        return QStringLiteral("http://127.0.0.1:%1/").arg(m_servidor.serverPort());
    }

private:
    QTcpServer m_servidor;
    QByteArray m_corpo;
};

} // namespace

class TstApi : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The flag chooses which of the two settings is used. An unusable setting is refused and does
    // not fall back to the other.
    void servidor_data()
    {
        QTest::addColumn<QString>("api");
        QTest::addColumn<QString>("teste");
        QTest::addColumn<bool>("desenvolvedor");
        QTest::addColumn<QString>("base"); // empty: the setting is refused
        QTest::newRow("tribunal") << "https://api.tribunal.example/rest/"
                                  << "https://t.example/" << false
                                  << "https://api.tribunal.example/rest/";
        QTest::newRow("teste no modo desenvolvedor")
            << "https://api.tribunal.example/"
            << "https://teste.tribunal.example/api/" << true
            << "https://teste.tribunal.example/api/";
        // Blanks around the address are dropped and the final slash is added.
        QTest::newRow("barra final acrescentada")
            << " https://api.tribunal.example/rest "
            << "" << false << "https://api.tribunal.example/rest/";
        QTest::newRow("sem configuração") << ""
                                          << "https://t.example/" << false << "";
        // In developer mode the good main address does not stand in for the missing test one.
        QTest::newRow("teste sem configuração") << "https://api.example/"
                                                << "" << true << "";
        // Plain http is refused for a remote host and accepted for the loopback address in the
        // next row.
        QTest::newRow("http fora desta máquina") << "http://api.tribunal.example/"
                                                 << "" << false << "";
        QTest::newRow("http nesta máquina") << "http://127.0.0.1:8080/"
                                            << "" << false << "http://127.0.0.1:8080/";
        QTest::newRow("sem esquema") << "api.tribunal.example/"
                                     << "" << false << "";
        QTest::newRow("outro esquema") << "ftp://api.tribunal.example/"
                                       << "" << false << "";
        // The address is a base to which a service and its parameters are added, so it may not
        // bring a query of its own.
        QTest::newRow("com consulta") << "https://api.tribunal.example/?x=1"
                                      << "" << false << "";
    }

    void servidor()
    {
        QFETCH(QString, api);
        QFETCH(QString, teste);
        QFETCH(bool, desenvolvedor);
        QFETCH(QString, base);
        ProgramaTeste p;
        // Both settings are written for every row, so the flag alone decides between them.
        p.defineConfiguracao(ChaveServidorApi, api);
        p.defineConfiguracao(ChaveServidorTeste, teste);
        if (base.isEmpty()) {
            QVERIFY_THROWS_EXCEPTION(ErroApi, Api::Servidor(desenvolvedor));
        } else {
            QCOMPARE(Api::Servidor(desenvolvedor), base);
        }
    }

    void enderecoCodificaCadaValorUmaVez()
    {
        ProgramaTeste p;
        p.defineConfiguracao(ChaveServidorApi, QStringLiteral("https://api.tribunal.example/"));
        // A folder name that arrives encoded is decoded, and one already plain stays as it is.
        // Without this step the percent sign would itself be encoded, giving PMA%25C3%2587U.
        QCOMPARE(Api::PastaDoParametro(QStringLiteral("PMA%C3%87U")), QStringLiteral("PMA\u00C7U"));
        QCOMPARE(Api::PastaDoParametro(QStringLiteral("PMA\u00C7U")), QStringLiteral("PMA\u00C7U"));
        // The parameters keep the order given. Reserved characters inside a value are encoded, a
        // blank becomes %20, and an empty value still sends its name with the equals sign.
        const QUrl url = Api::Endereco(
            /*modoDesenvolvedor=*/false, QStringLiteral("anexo38"),
            {{QStringLiteral("orgao"), Api::PastaDoParametro(QStringLiteral("PMA%C3%87U"))},
             {QStringLiteral("x"), QStringLiteral("a&b=c d#e")},
             {QStringLiteral("dataAtualizacao"), QString()}});
        QCOMPARE(
            url.toEncoded(),
            QByteArray("https://api.tribunal.example/anexo38?orgao=PMA%C3%87U&x=a%26b%3Dc%20d%23e"
                       "&dataAtualizacao="));
    }

    void envelope_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("itens"); // -1: refused
        QTest::newRow("status numérico") << "{\"status\":200,\"obj\":[1,2]}" << 2;
        // The reader is lenient about the form, with single quotes and a bare name, and takes the
        // status as text too.
        QTest::newRow("status em texto") << "{'status':'200',obj:[]}" << 0;
        // The status is compared as a number, so 200.0 is as good as 200.
        QTest::newRow("status 200.0") << "{\"status\":200.0,\"obj\":[]}" << 0;
        QTest::newRow("outro status") << "{\"status\":404,\"obj\":[]}" << -1;
        QTest::newRow("status de texto") << "{\"status\":\"OK\",\"obj\":[]}" << -1;
        QTest::newRow("sem status") << "{\"obj\":[]}" << -1;
        // A null or missing status does not count as success, even with a good list beside it.
        QTest::newRow("status nulo") << "{\"status\":null,\"obj\":[]}" << -1;
        QTest::newRow("sem obj") << "{\"status\":200}" << -1;
        QTest::newRow("obj nulo") << "{\"status\":200,\"obj\":null}" << -1;
        // An empty object is not an empty list: taking it for one would hide a changed answer.
        QTest::newRow("obj objeto") << "{\"status\":200,\"obj\":{}}" << -1;
        QTest::newRow("lista no topo") << "[{\"status\":200,\"obj\":[]}]" << -1;
        QTest::newRow("HTML") << QString::fromLatin1(PaginaErro) << -1;
        QTest::newRow("vazio") << "" << -1;
        QTest::newRow("cortado") << "{\"status\":200,\"obj\":[{\"cpf\":\"1\"},{\"cpf\":\"2\"" << -1;
        // The list is complete and just the last brace is missing. It is still refused, since a
        // cut answer must not pass for a whole one.
        QTest::newRow("cortado depois do status") << "{\"status\":200,\"obj\":[]" << -1;
        QTest::newRow("malformado") << "{\"status\":200,\"obj\":[1,x]}" << -1;
    }

    void envelope()
    {
        QFETCH(QString, texto);
        QFETCH(int, itens);
        if (itens < 0) {
            QVERIFY_THROWS_EXCEPTION(ErroApi, Api::LeEnvelope(texto));
        } else {
            const ValorJson r = Api::LeEnvelope(texto);
            QCOMPARE(r[QStringLiteral("obj")].lista().quantidade(), qsizetype(itens));
        }
    }

    void membros()
    {
        const auto r = InterpretaJSON(QStringLiteral(
            "{\"t\":\" 12 "
            "\",\"n\":12,\"f\":1.5,\"z\":null,\"o\":{},\"l\":[],\"g\":9007199254740993}"));
        // The parse result must hold a value before the lines below dereference it.
        QVERIFY(r);
        // Texto keeps the blanks as received, whereas Inteiro below reads 12 from the same member.
        QCOMPARE(Api::Texto(*r, QStringLiteral("t")), QStringLiteral(" 12 "));
        QCOMPARE(Api::Texto(*r, QStringLiteral("n")), QStringLiteral("12"));
        // A null member and a missing one both read as empty text; TextoObrigatorio refuses the
        // null.
        QCOMPARE(Api::Texto(*r, QStringLiteral("z")), QString());
        QCOMPARE(Api::Texto(*r, QStringLiteral("ausente")), QString());
        QVERIFY(falha([&] { Api::Texto(*r, QStringLiteral("o")); }));
        QVERIFY(falha([&] { Api::TextoObrigatorio(*r, QStringLiteral("z")); }));
        QCOMPARE(Api::Inteiro(*r, QStringLiteral("t")).value(), qint64(12));
        // 9007199254740993 is 2^53 + 1, which a double cannot hold. It comes out exact only if the
        // number never passes through one.
        QCOMPARE(Api::Inteiro(*r, QStringLiteral("g")).value(), qint64(9007199254740993LL));
        QVERIFY(!Api::Inteiro(*r, QStringLiteral("z")));
        // A fraction is refused, not cut to 1.
        QVERIFY(falha([&] { Api::Inteiro(*r, QStringLiteral("f")); }));
        QVERIFY(Api::Lista(*r, QStringLiteral("l")));
        // A null list counts as no list, but a missing member is an error, stricter than Texto is.
        QVERIFY(!Api::Lista(*r, QStringLiteral("z")));
        QVERIFY(falha([&] { Api::Lista(*r, QStringLiteral("ausente")); }));
        QVERIFY(falha([&] { Api::Lista(*r, QStringLiteral("o")); }));
    }

    void requisicao()
    {
        ProgramaTeste p;
        ServidorHttp s;
        // The error status comes with a body worth reading, to show that the caller gets the text
        // all the same.
        s.define(QStringLiteral("/erro"), 500, "{\"status\":200}");
        ServidorHttp::Rota muda;
        muda.semResposta = true;
        s.define(QStringLiteral("/muda"), muda);
        ServidorHttp::Rota cortada;
        cortada.cortaConexao = true;
        s.define(QStringLiteral("/cortada"), cortada);
        // The accented letter takes two bytes in UTF-8, so reading the body byte by byte would
        // give two wrong characters.
        s.define(QStringLiteral("/acento"), 200, QStringLiteral("{\"n\":\"Jos\u00E9\"}").toUtf8());
        // Shortens the wait, so that the route that never answers fails after 300 ms.
        p.defineConfiguracao(ChaveTempoLimiteApi, QStringLiteral("300"));
        QCOMPARE(Api::TempoLimite(), 300);

        // The HTTP status is not looked at: the envelope decides.
        QCOMPARE(RequisicaoGet(s.base().resolved(QUrl(QStringLiteral("erro")))),
                 QStringLiteral("{\"status\":200}"));
        QCOMPARE(RequisicaoGet(s.base().resolved(QUrl(QStringLiteral("acento")))),
                 QStringLiteral("{\"n\":\"Jos\u00E9\"}"));
        QVERIFY_THROWS_EXCEPTION(ErroWeb,
                                 RequisicaoGet(s.base().resolved(QUrl(QStringLiteral("muda")))));
        QVERIFY_THROWS_EXCEPTION(ErroWeb,
                                 RequisicaoGet(s.base().resolved(QUrl(QStringLiteral("cortada")))));
        QVERIFY_THROWS_EXCEPTION(ErroWeb,
                                 RequisicaoGet(QUrl(QStringLiteral("http://127.0.0.1:1/x"))));

        // A setting that is no number gives the default wait instead of an error or a wait of
        // zero.
        p.defineConfiguracao(ChaveTempoLimiteApi, QStringLiteral("abc"));
        QCOMPARE(Api::TempoLimite(), TempoLimiteApiPadrao);
    }

    // The start-up's run of the three refreshes: the folder reaches the court
    // with its C-cedilla encoded once, and a failure of all three is told once.
    void inicializacao_data()
    {
        QTest::addColumn<bool>("falham");
        QTest::newRow("todas falham") << true;
        QTest::newRow("todas respondem") << false;
    }

    void inicializacao()
    {
        QFETCH(bool, falham);
        ProgramaTeste p;
        p.criaOrgao(QStringLiteral("P001"), QStringLiteral("PMA\u00C7U"));
        // Taken before the start-up run, to serve as the session for the direct call at the end.
        const Sessao doOrgao = SessaoAtual();
        MensagensGravadas m;
        ServidorHttp s;
        // The site address also points to the local server, so a request for the root can turn up
        // among those recorded.
        p.defineConfiguracao(QStringLiteral("Tribunal/Site"), s.base().toString());
        p.defineConfiguracao(ChaveServidorApi, s.base().toString());
        if (falham) {
            // Three different failures: an error page with status 500, an empty body with status
            // 200, and a well-formed envelope that reports status 500 itself.
            s.define(QStringLiteral("/anexo38"), 500, PaginaErro);
            s.define(QStringLiteral("/anexo42"), 200, "");
            s.define(QStringLiteral("/opcionalidadeRgf"), 200, "{\"status\":\"500\",\"obj\":[]}");
        } else {
            s.define(QStringLiteral("/anexo38"), 200, Vazio);
            // An error status whose body is a good envelope is accepted.
            s.define(QStringLiteral("/anexo42"), 500, Vazio);
            s.define(QStringLiteral("/opcionalidadeRgf"), 200,
                     "{\"status\":200,\"data\":\"2016-03-15 10:00:00\",\"obj\":[]}");
        }
        // This is a reference to the shared table of routines, so the assignments below change it
        // for the whole program. The copy in antes is what puts it back.
        RotinasExternas& r = Rotinas();
        const RotinasExternas antes = r;
        // The lambda adds the third argument, the function that shows a message, to fit the two
        // parameters the table expects.
        r.SincronizaAnexo38 = [](const Sessao& sessao, const QString& orgao) {
            return SincronizaAnexo38Orgao(sessao, orgao, &MostraMensagem);
        };
        r.SincronizaAnexo42 = &SincronizaAnexo42Orgao;
        r.SincronizaOpcionalidade = [](const Sessao& sessao, const QString& orgao) {
            return SincronizaOpcionalidadeOrgao(sessao, orgao, [](const QString& texto) {
                MsgBox(texto, Botoes::Ok, Icone::Exclamacao, TituloPrograma);
            });
        };
        // Set beforehand so that the row where all answer proves the flag is really cleared.
        Estado().ErroAPI = true; // the start-up clears it first
        Inicializacao::AtualizaDadosWeb(SessaoAtual());
        // Restored before the checks, because a failing QCOMPARE leaves the function at once and
        // would leave the replaced routines behind.
        r = antes;

        QCOMPARE(Estado().ErroAPI, falham);
        // Three failures are gathered into one box; when all answer there is none.
        QCOMPARE(m.caixas.size(), falham ? 1 : 0);
        if (falham) {
            // The box names each service that failed and why.
            QCOMPARE(m.ultima().icone, Icone::Exclamacao);
            // The lines of the box are separated by a carriage return: a heading, a blank line and
            // one line per service in the order called. The HTTP status is named for the first,
            // which had 500, and not for the second, which had 200.
            QCOMPARE(
                m.ultima().texto.split(u'\r'),
                (QStringList{
                    QStringLiteral("Houve um erro de atualização dos dados através da API."),
                    QString(),
                    QStringLiteral(
                        "Anexo 38 (serviço anexo38): o servidor respondeu com o status HTTP 500 "
                        "(A resposta da API não é um objeto JSON.)"),
                    QStringLiteral(
                        "Anexo 42 - Responsáveis (serviço anexo42): A resposta da API não é um "
                        "objeto JSON."),
                    QStringLiteral(
                        "Opcionalidade da RGF (serviço opcionalidadeRgf): A API respondeu com o "
                        "status '500'.")}));
        }

        // Requests for the bare root are left out, so that just the service calls are counted.
        QStringList api;
        for (const QString& pedido : s.pedidos)
            if (pedido != QLatin1String("/")) api << pedido;
        // Must come before the indexing below, which needs three entries.
        QCOMPARE(api.size(), 3);
        // Just the start is compared where a further part of the address is not fixed by this
        // test; the anexo42 request is compared whole, with its empty date.
        QVERIFY(api[0].startsWith(QStringLiteral("/anexo38?orgao=PMA%C3%87U&dataAtualizacao=")));
        QCOMPARE(api[1], QStringLiteral("/anexo42?orgao=PMA%C3%87U&dataAtualizacao="));
        QVERIFY(api[2].startsWith(QStringLiteral("/opcionalidadeRgf?orgao=PMA%C3%87U&")));

        // From a button the folder comes unchanged and reaches the court the same way.
        s.pedidos.clear();
        // Calls the refresh directly, without the table, and gives the folder in plain letters;
        // the address must come out encoded as before.
        SincronizaAnexo42Orgao(doOrgao, QStringLiteral("PMA\u00C7U"));
        // value(0) gives an empty text if no request was made, so the comparison fails instead of
        // reading past the end.
        QCOMPARE(s.pedidos.value(0), QStringLiteral("/anexo42?orgao=PMA%C3%87U&dataAtualizacao="));
    }

    void conexaoCaiNoMeioDoCorpo()
    {
        ProgramaTeste p;
        p.criaOrgao();
        const Sessao sessao = SessaoAtual();
        MensagensGravadas m;
        // The text breaks off inside the second unit, after a complete first one, which a careless
        // reader might store.
        ServidorCortado s("{\"status\":200,\"obj\":[{\"cnpj\":\"1\",\"nomeUnidade\":\"U\","
                          "\"responsaveis\":[],\"unidadesOrcamentarias\":[]},{\"cnpj\":");
        p.defineConfiguracao(ChaveServidorApi, s.base());
        // Bounds the wait for the rest of the body, which never comes.
        p.defineConfiguracao(ChaveTempoLimiteApi, QStringLiteral("2000"));
        // Counted before the call, so the comparison does not depend on how many rows the new
        // database starts with.
        const qint64 antes =
            Estado().BancoOrgao.escalar(QStringLiteral("SELECT COUNT(*) FROM Pessoa")).toLongLong();
        // The result is true when the refresh failed, and dereferencing it gives the message. This
        // local hides the helper function of the same name.
        const FalhaApi falha = SincronizaAnexo42Orgao(sessao, sessao.pastaDados);
        QVERIFY(falha);
        // Just the fixed beginning is compared; the detail inside the parentheses is left open.
        QVERIFY2(falha->startsWith(QStringLiteral(
                     "Anexo 42 - Responsáveis (serviço anexo42): sem resposta do servidor (")),
                 qPrintable(*falha));
        // The same count as before shows that no person from the broken answer was added.
        QCOMPARE(
            Estado().BancoOrgao.escalar(QStringLiteral("SELECT COUNT(*) FROM Pessoa")).toLongLong(),
            antes);
        // The refresh hands its failure back to the caller and shows no box itself.
        QVERIFY(m.caixas.isEmpty());
    }

    void semServidorConfigurado()
    {
        ProgramaTeste p;
        p.criaOrgao();
        const Sessao sessao = SessaoAtual();
        MensagensGravadas m;
        // No server address is set in this test, so the refresh fails by its return value and does
        // not throw.
        QVERIFY(SincronizaAnexo42Orgao(sessao, sessao.pastaDados));
        // The recorded failure names the missing setting, so the reader of the message knows which
        // one to fill in.
        QVERIFY(Api::UltimaFalha().contains(ChaveServidorApi));
        QVERIFY(m.caixas.isEmpty());
    }
};

VADU_TESTE_NUCLEO(TstApi)
#include "tst_api.moc"
