/*
 * Checks how the Annex 42 register data of a body is refreshed from a web service. Each test
 * prepares an answer on a local HTTP server, runs SincronizaAnexo42Orgao through executa and
 * compares database rows, read back as text lines, with the expected ones. init builds the program
 * and the server, points the configured service address at it, fixes the clock and seeds rows that
 * the refresh must keep, rewrite or stamp; cleanup takes this down again. The failure cases
 * compare a picture of five tables from before and after the call, so a half-written answer would
 * show.
 */
#include "provisioning/Api.h"
#include "provisioning/SincronizaAnexo42.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "support/ServidorHttp.h"

#include <QtTest>

namespace {

QByteArray json(const QString& texto)
{
    return texto.toUtf8();
}

// The court's answer of the main cases: three managing units; one person is
// listed under two of them; one is already registered under another name.
QString respostaPrincipal()
{
    // The status is text here and a number in other tests, and Bruno's idFuncao is text too; both
    // forms are accepted. Two lists are null, which is allowed, unlike a missing key.
    // falhaNaoMudaNada_data derives its bad answers from this text by exact replacement, so a
    // change of spacing or values here can turn those cases into valid answers.
    return QStringLiteral(
        "{\"status\":\"200\",\"obj\":["
        "{\"cnpj\":\"08241747000143\",\"nomeUnidade\":\"Prefeitura d'Ali\","
        " \"responsaveis\":["
        "  {\"cpf\":\"11111111111\",\"nome\":\"Ana "
        "d'Arc\",\"idFuncao\":3,\"id\":901,\"funcao\":\"Ordenador\"},"
        "  "
        "{\"cpf\":\"22222222222\",\"nome\":\"Bruno\",\"idFuncao\":\"2\",\"id\":902,\"funcao\":"
        "\"Contador\"},"
        "  {\"cpf\":\"33333333333\",\"nome\":\"Nome "
        "Novo\",\"idFuncao\":1,\"id\":903,\"funcao\":\"Gestor\"}],"
        " \"unidadesOrcamentarias\":["
        "  "
        "{\"id\":70,\"classificacaoInstitucional\":\"02001\",\"nomeUnidadeOrcamentaria\":"
        "\"Gabinete d'O\"},"
        "  "
        "{\"id\":71,\"classificacaoInstitucional\":\"02002\",\"nomeUnidadeOrcamentaria\":"
        "\"Secretaria\"},"
        "  "
        "{\"id\":72,\"classificacaoInstitucional\":\"03\",\"nomeUnidadeOrcamentaria\":\"Fundo\"}]},"
        "{\"cnpj\":\"99999999000199\",\"nomeUnidade\":\"Fundo Municipal\","
        " \"responsaveis\":[{\"cpf\":\"11111111111\",\"nome\":\"Ana\",\"idFuncao\":2,\"id\":950,"
        "\"funcao\":\"Outro\"}],"
        " \"unidadesOrcamentarias\":null},"
        "{\"cnpj\":\"77777777000177\",\"nomeUnidade\":\"Camara\",\"responsaveis\":null,"
        " \"unidadesOrcamentarias\":[{\"id\":80,\"classificacaoInstitucional\":\"04001\","
        "  \"nomeUnidadeOrcamentaria\":\"Plenario\"}]}"
        "]}");
}

// Reads the body database of the global state and joins the columns of a row with bars. NULL is
// spelled out to keep it apart from empty text: a movement without a date reads 1|10|NULL, while a
// unit with an empty cnpj ends in a bare bar.
QStringList linhasTabela(const QString& sql)
{
    QStringList r;
    Consulta c = Estado().BancoOrgao.consulta(sql);
    for (; !c.eof(); c.proximo()) {
        QStringList campos;
        for (int i = 0; i < c.colunas(); ++i)
            campos << (c.valor(i).isNull() ? QStringLiteral("NULL") : c.texto(i));
        r << campos.join(QLatin1Char('|'));
    }
    return r;
}

QStringList pessoas()
{
    // The document number sorts as text, so 08241747000143 comes before 11111111111 although it is
    // the larger number.
    return linhasTabela(QStringLiteral(
        "SELECT numeroDocumentoIdentificador, idTipoDocumentoIdentificador, Nome, Deletado, "
        "PessoaOrdenador FROM Pessoa ORDER BY numeroDocumentoIdentificador"));
}

QStringList vinculos()
{
    // The left join keeps a link in the list, with NULL for the document, even when its idPessoa
    // matches no person.
    return linhasTabela(QStringLiteral(
        "SELECT r.id, r.idResponsavel, r.idAnexo42MovimentoAPI, p.numeroDocumentoIdentificador, "
        "r.funcao FROM tabAnexo42ResponsavelAPI r LEFT JOIN Pessoa p ON p.idPessoa = r.idPessoa "
        "ORDER BY r.id"));
}

QStringList orgaos()
{
    return linhasTabela(
        QStringLiteral("SELECT idClassificacaoInstitucionalOrgao, codigo, descricao, "
                       "cnpj FROM ClassificacaoInstitucionalOrgao ORDER BY 1"));
}

QStringList unidades()
{
    return linhasTabela(
        QStringLiteral("SELECT idClassificacaoInstitucionalUnidadeOrcamentaria, "
                       "ClassificacaoInstitucionalOrgao_idClassInstOrgao, codigo, nome, cnpj FROM "
                       "ClassificacaoInstitucionalUnidadeOrcamentaria ORDER BY 1"));
}

QStringList movimentos()
{
    return linhasTabela(QStringLiteral("SELECT Id, idTabClassificacaoInstitucionalUO, "
                                       "dataAtualizacao FROM tabAnexo42MovimentoAPI ORDER BY Id"));
}

QStringList retrato()
{
    // The -- lines mark where one table ends, so rows cannot seem to move from one table to the
    // next. Just the columns selected by the five helpers are compared.
    return pessoas() + QStringList{QStringLiteral("--")} + vinculos() +
           QStringList{QStringLiteral("--")} + orgaos() + QStringList{QStringLiteral("--")} +
           unidades() + QStringList{QStringLiteral("--")} + movimentos();
}

} // namespace

class TstSincroniza42 : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;
    // Held by pointer so that init can build a new one for each test; the recorded requests, like
    // the recorded boxes below, therefore start empty.
    std::unique_ptr<ServidorHttp> m_servidor;
    std::unique_ptr<MensagensGravadas> m_mensagens;
    bool m_erro = false; // the last synchronisation answered a failure
    Sessao m_sessao;     // the body init opened

    void responde(const QByteArray& corpo, int status = 200)
    {
        // The route is set without the query string, and the server still answers it for
        // /anexo42?orgao=PMTESTE&dataAtualizacao=.
        m_servidor->define(QStringLiteral("/anexo42"), status, corpo);
    }

    // A value in the returned optional means failure. The session is passed in, so a test can
    // alter m_sessao beforehand, as servidorTesteNoModoDesenvolvedor does.
    void executa() { m_erro = SincronizaAnexo42Orgao(m_sessao, m_sessao.pastaDados).has_value(); }

private Q_SLOTS:
    void init()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        // The session is copied after criaOrgao has made the body, and the server has to exist
        // before its address can be written to the configuration.
        m_sessao = SessaoAtual();
        m_servidor = std::make_unique<ServidorHttp>();
        m_programa->defineConfiguracao(ChaveServidorApi, m_servidor->base().toString());
        m_programa->defineConfiguracao(ChaveTempoLimiteApi, QStringLiteral("400"));
        m_mensagens = std::make_unique<MensagensGravadas>();
        // The clock is a replaceable global function. This date is the one that a stamped movement
        // receives, 2016-03-15 in the expected rows.
        Api::Relogio() = [] { return QDate(2016, 3, 15); };
        // The three persons stand for three outcomes: 33333333333 arrives as a responsible under
        // another name and keeps the old one; 99999999000199 arrives as a managing unit and is
        // rewritten, with Deletado and PessoaOrdenador back to 0; 44444444444 is not in the answer
        // and stays as it is.
        const Banco& b = Estado().BancoOrgao;
        // What the body holds before the refresh.
        b.executa(QStringLiteral("INSERT INTO Pessoa (numeroDocumentoIdentificador, "
                                 "idTipoDocumentoIdentificador, Nome, Deletado, PessoaOrdenador) "
                                 "VALUES ('33333333333', 0, 'Nome Antigo', 0, 0), "
                                 "('99999999000199', 0, 'Velho', 1, 1), "
                                 "('44444444444', 0, 'Dona', 0, 0)"));
        // New links are numbered on from this id 5: the main case expects 6 to 8, the large list a
        // highest id of 33005.
        b.executa(QStringLiteral("INSERT INTO tabAnexo42ResponsavelAPI (id, idResponsavel, "
                                 "idAnexo42MovimentoAPI, idPessoa, funcao) SELECT 5, 500, 5, "
                                 "idPessoa, 'Antiga' FROM Pessoa WHERE "
                                 "numeroDocumentoIdentificador = '44444444444'"));
        // Occupies id 70, which the first budget unit of the main answer also brings. The organ 02
        // therefore takes 71, and the later unit 71 finds that organ already there.
        b.executa(QStringLiteral("INSERT INTO ClassificacaoInstitucionalOrgao "
                                 "(idClassificacaoInstitucionalOrgao, codigo, descricao, cnpj) "
                                 "VALUES (70, '09', 'Outro', '1')"));
        // One movement has no date and the other has one, which shows that the stamp fills the
        // empty date and leaves 2016-01-02 alone.
        b.executa(QStringLiteral("INSERT INTO tabAnexo42MovimentoAPI (Id, "
                                 "idTabClassificacaoInstitucionalUO, classificacaoInstitucional, "
                                 "dataAtualizacao) VALUES (1, 10, '02001', NULL), "
                                 "(2, 11, '02002', '2016-01-02')"));
    }

    void cleanup()
    {
        m_mensagens.reset();
        m_servidor.reset();
        m_programa.reset();
        // The clock outlives the fixture, so the real date has to be put back for whatever runs
        // next.
        Api::Relogio() = [] { return QDate::currentDate(); };
    }

    void caminhoPrincipal()
    {
        responde(json(respostaPrincipal()));
        executa();
        QVERIFY2(!m_erro, qPrintable(Api::UltimaFalha()));
        QCOMPARE(m_servidor->pedidos,
                 QStringList{QStringLiteral("/anexo42?orgao=PMTESTE&dataAtualizacao=")});
        QVERIFY(m_mensagens->caixas.isEmpty());

        // A managing unit's name keeps its apostrophe in Pessoa, while a responsible's apostrophe
        // becomes a backtick. Ana is marked PessoaOrdenador by idFuncao 3 in the first unit, and
        // her second listing with idFuncao 2 changes neither the mark nor the name.
        QCOMPARE(pessoas(), (QStringList{
                                QStringLiteral("08241747000143|1|Prefeitura d'Ali|0|0"),
                                QStringLiteral("11111111111|0|Ana d`Arc|0|1"),
                                QStringLiteral("22222222222|0|Bruno|0|0"),
                                QStringLiteral("33333333333|0|Nome Antigo|0|0"),
                                QStringLiteral("44444444444|0|Dona|0|0"),
                                QStringLiteral("77777777000177|1|Camara|0|0"),
                                QStringLiteral("99999999000199|1|Fundo Municipal|0|0"),
                            }));
        // Ana's second listing, id 950, adds no link, so four entries in the answer give three new
        // rows. Each new row repeats its own id as idAnexo42MovimentoAPI.
        QCOMPARE(vinculos(), (QStringList{
                                 QStringLiteral("5|500|5|44444444444|Antiga"),
                                 QStringLiteral("6|901|6|11111111111|Ordenador"),
                                 QStringLiteral("7|902|7|22222222222|Contador"),
                                 QStringLiteral("8|903|8|33333333333|Gestor"),
                             }));
        // The organ takes the id of the budget unit that brings it, or the next
        // free one when another organ has it.
        QCOMPARE(orgaos(), (QStringList{
                               QStringLiteral("70|09|Outro|1"),
                               QStringLiteral("71|02|Prefeitura d`Ali|08241747000143"),
                               QStringLiteral("72|03|Prefeitura d`Ali|08241747000143"),
                               QStringLiteral("80|04|Camara|77777777000177"),
                           }));
        // The classification is split after two characters: 02001 gives organ 02 and unit 001, and
        // 03 leaves the unit an empty code. Both 02 units share organ 71.
        QCOMPARE(unidades(), (QStringList{
                                 QStringLiteral("1|71|001|Gabinete d`O|"),
                                 QStringLiteral("2|71|002|Secretaria|"),
                                 QStringLiteral("3|72||Fundo|"),
                                 QStringLiteral("4|80|001|Plenario|"),
                             }));
        QCOMPARE(movimentos(), (QStringList{QStringLiteral("1|10|2016-03-15"),
                                            QStringLiteral("2|11|2016-01-02")}));
    }

    void segundaVezNadaMuda()
    {
        responde(json(respostaPrincipal()));
        executa();
        QVERIFY(!m_erro);
        const QStringList depois = retrato();
        // Moving the clock one day on makes a renewed stamp visible: the movement dated in the
        // first run must keep 2016-03-15.
        Api::Relogio() = [] { return QDate(2016, 3, 16); };
        executa();
        QVERIFY(!m_erro);
        QCOMPARE(retrato(), depois);
    }

    void listaVaziaSoCarimba()
    {
        const QStringList antes = retrato();
        responde("{\"status\":200,\"obj\":[]}");
        executa();
        QVERIFY(!m_erro);
        QStringList esperado = antes;
        // The search relies on the seeded movement without a date, which linhasTabela prints as
        // NULL. The rest of the picture must come back unchanged.
        esperado.replace(esperado.indexOf(QStringLiteral("1|10|NULL")),
                         QStringLiteral("1|10|2016-03-15"));
        QCOMPARE(retrato(), esperado);
    }

    void falhaNaoMudaNada_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("corpo");
        QTest::addColumn<QString>("rota"); // "", "muda", "cortada"
        const QString principal = respostaPrincipal();
        // The body is valid in this case and the next, so the failure can come from the connection
        // alone. The time limit is the one configured in init.
        QTest::newRow("sem resposta no tempo") << 200 << principal << "muda";
        QTest::newRow("conexão cortada") << 200 << principal << "cortada";
        QTest::newRow("erro 500 em HTML")
            << 500 << "<html><body>Internal Server Error</body></html>"
            << "";
        // The HTTP status is 200 here, so the refusal has to come from the status inside the JSON.
        QTest::newRow("status 500 no envelope")
            << 200 << QString(principal).replace(QStringLiteral("\"200\""), QStringLiteral("500"))
            << "";
        QTest::newRow("corpo vazio") << 200 << ""
                                     << "";
        QTest::newRow("corpo cortado") << 200 << principal.left(principal.size() * 2 / 3) << "";
        QTest::newRow("corpo malformado")
            << 200
            << QString(principal).replace(QStringLiteral("\"id\":950"),
                                          QStringLiteral("\"id\":9-5"))
            << "";
        QTest::newRow("obj não é lista") << 200 << "{\"status\":200,\"obj\":{}}"
                                         << "";
        // The first managing unit is written before the fault is met: the
        // transaction takes it back.
        QTest::newRow("responsaveis ausente")
            << 200
            << QString(principal).replace(QStringLiteral("\"responsaveis\":null,"), QString())
            << "";
        QTest::newRow("unidadesOrcamentarias ausente")
            << 200
            << QString(principal).replace(QStringLiteral("\"unidadesOrcamentarias\":null"),
                                          QStringLiteral("\"x\":1"))
            << "";
        // The closing quote after Ana limits the replacement to the second unit, since the first
        // one spells the name Ana d'Arc.
        QTest::newRow("cpf ausente")
            << 200
            << QString(principal).replace(
                   QStringLiteral("\"cpf\":\"11111111111\",\"nome\":\"Ana\""),
                   QStringLiteral("\"nome\":\"Ana\""))
            << "";
        // One character cannot supply the two of the organ code; 03 in the main answer is the
        // shortest form accepted.
        QTest::newRow("classificação curta")
            << 200
            << QString(principal).replace(QStringLiteral("\"04001\""), QStringLiteral("\"4\""))
            << "";
        QTest::newRow("id de responsável com fração")
            << 200
            << QString(principal).replace(QStringLiteral("\"id\":901"),
                                          QStringLiteral("\"id\":9.01"))
            << "";
    }

    void falhaNaoMudaNada()
    {
        QFETCH(int, status);
        QFETCH(QString, corpo);
        QFETCH(QString, rota);
        ServidorHttp::Rota r;
        r.status = status;
        r.corpo = corpo.toUtf8();
        r.semResposta = rota == QLatin1String("muda");
        r.cortaConexao = rota == QLatin1String("cortada");
        m_servidor->define(QStringLiteral("/anexo42"), r);
        const QStringList antes = retrato();
        executa();
        QVERIFY(m_erro);
        QCOMPARE(retrato(), antes);
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    // An answer full of bad values is refused in one short fault, and one
    // larger than the configured limit is refused before it is read.
    void respostaHostil_data()
    {
        QTest::addColumn<QString>("limiteKB"); // empty: the default
        QTest::addColumn<QString>("falha");    // what the recorded failure says
        QTest::newRow("lida e recusada") << QString() << QStringLiteral("Invalid Boolean");
        QTest::newRow("acima do limite")
            << QStringLiteral("64") << QStringLiteral("tamanho máximo");
    }
    void respostaHostil()
    {
        QFETCH(QString, limiteKB);
        QFETCH(QString, falha);
        m_programa->defineConfiguracao(ChaveTamanhoMaximoResposta, limiteKB);
        // status and obj are valid and would pass as an empty list, so the refusal must come from
        // the 16000 bare t values. The text grows to about 132,900 bytes, which is over a limit of
        // 64 KB (65,536 bytes) but within the default.
        QByteArray corpo = "{\"status\":\"200\",\"obj\":[],\"extra\":{";
        for (int i = 0; i < 16000; ++i)
            corpo += "k" + QByteArray::number(i) + ":t,";
        corpo += "}}";
        QVERIFY(corpo.size() > 130000);
        responde(corpo);
        const QStringList antes = retrato();
        executa();
        QVERIFY(m_erro);
        QCOMPARE(retrato(), antes);
        QVERIFY2(Api::UltimaFalha().contains(falha), qPrintable(Api::UltimaFalha()));
        // The bound on the length shows that the message does not grow with the number of bad
        // values.
        QVERIFY2(Api::UltimaFalha().size() < 300, qPrintable(Api::UltimaFalha().left(300)));
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    void servidorTesteNoModoDesenvolvedor()
    {
        // A second server tells the two addresses apart: in developer mode the single request must
        // reach this one and leave m_servidor without any.
        ServidorHttp teste;
        teste.define(QStringLiteral("/anexo42"), 200, "{\"status\":200,\"obj\":[]}");
        m_programa->defineConfiguracao(ChaveServidorTeste, teste.base().toString());
        m_sessao.modoDesenvolvedor = true;
        executa();
        QVERIFY(!m_erro);
        QVERIFY(m_servidor->pedidos.isEmpty());
        QCOMPARE(teste.pedidos.size(), 1);
    }

    void listaMuitoGrande()
    {
        const int quantidade = 33000;
        QString texto = QStringLiteral("{\"status\":200,\"obj\":[{\"cnpj\":\"123\",\"nomeUnidade\":"
                                       "\"U\",\"unidadesOrcamentarias\":[],\"responsaveis\":[");
        // Each entry has its own 11-digit cpf, from 50000000000 upwards, so no two share a person
        // and each one yields a link. The body passes two million bytes and still fits the default
        // limit.
        for (int i = 0; i < quantidade; ++i)
            texto += QStringLiteral("%1{\"cpf\":\"%2\",\"nome\":\"P%3\",\"idFuncao\":2,\"id\":%3,"
                                    "\"funcao\":\"F\"}")
                         .arg(i ? QStringLiteral(",") : QString())
                         .arg(50000000000LL + i)
                         .arg(i);
        texto += QStringLiteral("]}]}");
        responde(json(texto));
        executa();
        QVERIFY2(!m_erro, qPrintable(Api::UltimaFalha()));
        const Banco& b = Estado().BancoOrgao;
        QCOMPARE(
            b.escalar(QStringLiteral("SELECT COUNT(*) FROM tabAnexo42ResponsavelAPI")).toLongLong(),
            qint64(quantidade + 1));
        // 33000 new links on top of the seeded id 5 end at 33005, so the numbering has neither
        // gaps nor reused ids.
        QCOMPARE(
            b.escalar(QStringLiteral("SELECT MAX(id) FROM tabAnexo42ResponsavelAPI")).toLongLong(),
            qint64(quantidade + 5));
        // None of the seeded names nor the unit's name U starts with P, so the pattern counts just
        // the generated people.
        QCOMPARE(b.escalar(QStringLiteral("SELECT COUNT(*) FROM Pessoa WHERE Nome LIKE 'P%'"))
                     .toLongLong(),
                 qint64(quantidade));
    }
};

// The class is declared in a .cpp file, so its Q_OBJECT needs the moc include that follows.
VADU_TESTE_NUCLEO(TstSincroniza42)
#include "tst_sincroniza42.moc"
