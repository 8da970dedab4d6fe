/*
 * Runs the periodicity and Annex 38 synchronisations against a local HTTP server and checks the
 * requests sent, the rows written and the message boxes shown. preparaOrgao creates a body, points
 * the configuration at the server and keeps the session; a test then defines the server's answer
 * and calls opcionalidade or anexo38, which leave the outcome in m_erro. Tests of failures compare
 * a snapshot of the tables taken before the run with one taken after it. The clock is fixed,
 * because receipt stamps and later request dates depend on it.
 */
#include "annexes/kestal/SincronizaAnexo38.h"
#include "provisioning/Api.h"
#include "provisioning/SincronizaOutros.h"
#include "shell/Estado.h"
#include "shell/Periodo.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "support/ServidorHttp.h"

#include <QtTest>

namespace {

// Compared whole with the recorded box in semConexaoNaoGrava, so a change of wording has to be
// made here too.
const QString AvisoConexao = QStringLiteral(
    "Por favor verifique sua conexão com internet, caso o erro persista entre em contato com "
    "suporte do VADU.");

// Turns each row into one text with its fields joined by a bar, such as "7|70|a|b|2016-03-15", so
// whole results can be compared as lists. A null is written as NULL to tell it from an empty text.
QStringList linhasTabela(const QString& sql, const QVariantList& parametros = {})
{
    QStringList r;
    Consulta c = Estado().BancoOrgao.consulta(sql, parametros);
    // The query already stands on its first row, so the row is read before moving on; an empty
    // result gives an empty list.
    for (; !c.eof(); c.proximo()) {
        QStringList campos;
        for (int i = 0; i < c.colunas(); ++i)
            campos << (c.valor(i).isNull() ? QStringLiteral("NULL") : c.texto(i));
        r << campos.join(QLatin1Char('|'));
    }
    return r;
}

// Annexes of a menu type whose due bimesters are the given digits.
QStringList anexosCom(const QString& tipoMenu, const QString& bimestre)
{
    // The digits must match as a whole: asking for "36" does not return rows with "6" or "246".
    return linhasTabela(QStringLiteral("SELECT Anexo FROM tabMenu WHERE TipoMenu = ? AND "
                                       "Bimestre = ? ORDER BY Anexo"),
                        {tipoMenu, bimestre});
}

// Ordered by id, so value(1) in the tests is the second row stored.
QStringList opcionalidades()
{
    return linhasTabela(QStringLiteral("SELECT id, tipo, periodicidade, motivo, dataInclusao FROM "
                                       "OpcionalidadeRREORGF ORDER BY id"));
}

// Snapshot of both tables that the periodicity run writes. The order covers all three menu
// columns, so equal contents give equal lists wherever the rows are stored.
QStringList retratoMenu()
{
    return linhasTabela(QStringLiteral("SELECT TipoMenu, Anexo, Bimestre FROM tabMenu ORDER BY "
                                       "TipoMenu, Anexo, Bimestre")) +
           opcionalidades();
}

QStringList recibos()
{
    return linhasTabela(
        QStringLiteral("SELECT id, recibo, processoDespesa, procedimentoLicitatorio, "
                       "dataAtualizacao FROM tabAnexo38MovimentoAPI ORDER BY id"));
}

QByteArray respostaOpcionalidade(const QString& itens,
                                 const QString& data = QStringLiteral("2016-03-15 10:20:30"))
{
    // The status is a number here and a quoted text in respostaRecibos; the synchronisations have
    // to accept the form they are given. An empty itens gives an empty list, which is a valid
    // answer with nothing to store.
    return QStringLiteral("{\"status\":200,\"data\":\"%1\",\"obj\":[%2]}")
        .arg(data, itens)
        .toUtf8();
}

// The values are put in as they are, without JSON escaping, so a quotation mark in one would break
// the body.
QString item(const QString& tipo, const QString& periodicidade,
             const QString& motivo = QStringLiteral("Municipio com menos de 50 mil habitantes"))
{
    return QStringLiteral("{\"tipo\":\"%1\",\"periodicidade\":\"%2\",\"motivo\":\"%3\"}")
        .arg(tipo, periodicidade, motivo);
}

QByteArray respostaRecibos(const QStringList& itens)
{
    return (QStringLiteral("{\"status\":\"200\",\"obj\":[") + itens.join(QLatin1Char(',')) +
            QStringLiteral("]}"))
        .toUtf8();
}

QString recibo(qint64 numero, const QString& processo, const QString& procedimento)
{
    // The receipt number is written without quotes, as a JSON number. This lets
    // recibosDesdeAUltimaAtualizacao check that large numbers keep their last digit.
    return QStringLiteral("{\"recibo\":%1,\"processoDespesa\":\"%2\","
                          "\"procedimentoLicitatorio\":\"%3\"}")
        .arg(numero)
        .arg(processo, procedimento);
}

} // namespace

// A fresh program folder, server and message recorder are made for each call of preparaOrgao and
// dropped in cleanup, so rows and requests do not pass from one test to the next.
class TstSincroniza38 : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;
    // Serves as both the court's site and the API; pedidosApi separates the two kinds of request.
    std::unique_ptr<ServidorHttp> m_servidor;
    // Created last in preparaOrgao, so the boxes it holds come from the test itself and not from
    // its preparation.
    std::unique_ptr<MensagensGravadas> m_mensagens;
    bool m_erro = false; // the last synchronisation answered a failure
    Sessao m_sessao;     // the body preparaOrgao opened

    // The order matters: the body must be open before SessaoAtual is read, and the server must be
    // running before its address can go into the configuration.
    void preparaOrgao(const QString& codigo, const QString& pasta)
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(codigo, pasta);
        m_sessao = SessaoAtual();
        m_servidor = std::make_unique<ServidorHttp>();
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/Site"),
                                       m_servidor->base().toString());
        m_programa->defineConfiguracao(ChaveServidorApi, m_servidor->base().toString());
        m_programa->defineConfiguracao(ChaveTempoLimiteApi, QStringLiteral("400"));
        m_mensagens = std::make_unique<MensagensGravadas>();
        // 201602 is the open period, which is why the periodicity request in primeiraRespostaMenuD
        // carries that number.
        Estado().BancoOrgao.executa(QStringLiteral(
            "INSERT INTO tabControleMovimento (BimReferencia, Situacao) VALUES ('201601', "
            "'FECHADO'), ('201602', 'ABERTO')"));
    }

    void opcionalidade(const QString& orgao)
    {
        // A copy receives the period, so m_sessao stays as the test left it.
        Sessao s = m_sessao;
        // The period is read from the database at each run, because semPeriodoAberto closes it
        // after the body has been prepared.
        s.periodo = LePeriodoAberto(s.banco);
        // A value in the answer means failure. Warnings go through the callback to MsgBox instead,
        // so a test can tell a failure from a notice.
        m_erro = SincronizaOpcionalidadeOrgao(s, orgao, [](const QString& texto) {
                     MsgBox(texto, Botoes::Ok, Icone::Exclamacao, TituloPrograma);
                 }).has_value();
    }

    void anexo38()
    {
        // No period is read here, since the Annex 38 request goes by the date of the last update.
        m_erro = SincronizaAnexo38Orgao(m_sessao, m_sessao.pastaDados, &MostraMensagem).has_value();
    }

    // Requests of the API only, not the connection probe of the site.
    QStringList pedidosApi() const
    {
        // The connection probe asks for "/", which is left out so that tests can compare the exact
        // list of API calls.
        QStringList r;
        for (const QString& p : m_servidor->pedidos)
            if (p != QLatin1String("/")) r << p;
        return r;
    }

private Q_SLOTS:
    void init()
    {
        // Receipts stored without another setting of the clock are stamped 2016-03-15; the
        // expected rows below rely on it.
        Api::Relogio() = [] { return QDate(2016, 3, 15); };
    }

    void cleanup()
    {
        // The objects are released in the reverse of the order in which preparaOrgao made them.
        m_mensagens.reset();
        m_servidor.reset();
        m_programa.reset();
        // The clock outlives the test object's members, so the real date is put back here.
        Api::Relogio() = [] { return QDate::currentDate(); };
    }

    // --- periodicity ---

    void primeiraRespostaMenuD()
    {
        // The folder name does not begin with P, so of the two items in the answer the RGF one
        // alone applies.
        preparaOrgao(QStringLiteral("C002"), QStringLiteral("CMJARDIM"));
        m_servidor->define(
            QStringLiteral("/opcionalidadeRgf"), 200,
            respostaOpcionalidade(item(QStringLiteral("RGF"), QStringLiteral("36")) +
                                  QLatin1Char(',') +
                                  item(QStringLiteral("RREO"), QStringLiteral("36"))));
        // The rest of the menu is saved before the run, to prove later that the four annexes of
        // menu D were changed and nothing else.
        const QStringList outrosAntes = linhasTabela(QStringLiteral(
            "SELECT TipoMenu, Anexo, Bimestre FROM tabMenu WHERE NOT (TipoMenu = 'D' AND Anexo IN "
            "('15', '19', '22', '23')) ORDER BY 1, 2"));
        opcionalidade(m_sessao.pastaDados);
        QVERIFY2(!m_erro, qPrintable(Api::UltimaFalha()));
        // One request is expected, with the body's folder and the open period.
        QCOMPARE(pedidosApi(),
                 QStringList{QStringLiteral(
                     "/opcionalidadeRgf?orgao=CMJARDIM&anobimestrereferencia=201602")});
        for (const char* anexo : {"15", "19", "22", "23"})
            QVERIFY2(anexosCom(QStringLiteral("D"), QStringLiteral("36"))
                         .contains(QString::fromLatin1(anexo)),
                     anexo);
        QCOMPARE(linhasTabela(QStringLiteral(
                     "SELECT TipoMenu, Anexo, Bimestre FROM tabMenu WHERE NOT (TipoMenu = 'D' AND "
                     "Anexo IN ('15', '19', '22', '23')) ORDER BY 1, 2")),
                 outrosAntes);
        // The RREO item is not for a body whose folder does not begin with P.
        QCOMPARE(opcionalidades(),
                 QStringList{QStringLiteral(
                     "1|RGF|36|Municipio com menos de 50 mil habitantes|2016-03-15 10:20:30")});
        // Reads the menu back as the program does: the bimesters 36 must come out as "S". The same
        // reading gives "Q" for 246 in novaPeriodicidadeReescreve.
        Sessao s = m_sessao;
        s.periodo = LePeriodoAberto(s.banco);
        LeAnexosBimestre(s);
        QCOMPARE(s.periodicidadeRGF, QStringLiteral("S"));
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    void mesmaRespostaNadaMuda()
    {
        preparaOrgao(QStringLiteral("C002"), QStringLiteral("CMJARDIM"));
        m_servidor->define(
            QStringLiteral("/opcionalidadeRgf"), 200,
            respostaOpcionalidade(item(QStringLiteral("RGF"), QStringLiteral("36"))));
        opcionalidade(m_sessao.pastaDados);
        // Taken after the first run, which writes; the second run with the same answer must add no
        // row and change none.
        const QStringList depois = retratoMenu();
        opcionalidade(m_sessao.pastaDados);
        QVERIFY(!m_erro);
        QCOMPARE(retratoMenu(), depois);

        // The menu's Annex 22 changed by other means: the menu is written again.
        Estado().BancoOrgao.executa(QStringLiteral(
            "UPDATE tabMenu SET Bimestre = '246' WHERE TipoMenu = 'D' AND Anexo IN ('22', '19')"));
        opcionalidade(m_sessao.pastaDados);
        QVERIFY(!m_erro);
        // One row more than before, although the answer equals the one already stored: the
        // decision to write depends on the menu as well as on the last stored answer.
        QCOMPARE(retratoMenu().size(), depois.size() + 1);
        QVERIFY(
            anexosCom(QStringLiteral("D"), QStringLiteral("36")).contains(QStringLiteral("19")));
        QVERIFY(
            anexosCom(QStringLiteral("D"), QStringLiteral("36")).contains(QStringLiteral("22")));
    }

    void novaPeriodicidadeReescreve()
    {
        preparaOrgao(QStringLiteral("C002"), QStringLiteral("CMJARDIM"));
        m_servidor->define(
            QStringLiteral("/opcionalidadeRgf"), 200,
            respostaOpcionalidade(item(QStringLiteral("RGF"), QStringLiteral("36"))));
        opcionalidade(m_sessao.pastaDados);
        // Besides the new bimesters, this answer separates date and time with a T, while the
        // stored text below has a space.
        m_servidor->define(QStringLiteral("/opcionalidadeRgf"), 200,
                           respostaOpcionalidade(item(QStringLiteral("RGF"), QStringLiteral("246"),
                                                      QStringLiteral("Novo")),
                                                 QStringLiteral("2016-05-02T08:00:00")));
        opcionalidade(m_sessao.pastaDados);
        QVERIFY(!m_erro);
        // Exact comparison: the four annexes must have moved to 246 and no other annex of menu D
        // may hold that value.
        QCOMPARE(anexosCom(QStringLiteral("D"), QStringLiteral("246")).mid(0),
                 (QStringList{QStringLiteral("15"), QStringLiteral("19"), QStringLiteral("22"),
                              QStringLiteral("23")}) +
                     QStringList());
        // The earlier answer is not overwritten; the new one becomes row 2. If it were missing,
        // value(1) would give an empty text and the comparison would fail without reading past the
        // list.
        QCOMPARE(opcionalidades().value(1), QStringLiteral("2|RGF|246|Novo|2016-05-02 08:00:00"));
        Sessao s = m_sessao;
        s.periodo = LePeriodoAberto(s.banco);
        LeAnexosBimestre(s);
        QCOMPARE(s.periodicidadeRGF, QStringLiteral("Q"));
    }

    void prefeituraMenuC()
    {
        // A folder that begins with P takes both kinds of item, and for this body they are written
        // to menu C.
        preparaOrgao(QStringLiteral("P002"), QStringLiteral("PMJARDIM"));
        m_servidor->define(QStringLiteral("/opcionalidadeRgf"), 200,
                           respostaOpcionalidade(
                               item(QStringLiteral("RGF"), QStringLiteral("6")) + QLatin1Char(',') +
                               item(QStringLiteral("RREO"), QStringLiteral("36")) +
                               QLatin1Char(',') +
                               item(QStringLiteral("OUTRO"), QStringLiteral("1"))));
        opcionalidade(m_sessao.pastaDados);
        QVERIFY2(!m_erro, qPrintable(Api::UltimaFalha()));
        // The RGF item moves exactly these seven annexes to bimester 6.
        QCOMPARE(anexosCom(QStringLiteral("C"), QStringLiteral("6")),
                 (QStringList{QStringLiteral("15"), QStringLiteral("16"), QStringLiteral("17"),
                              QStringLiteral("18"), QStringLiteral("19"), QStringLiteral("22"),
                              QStringLiteral("23")}));
        // The RREO item covers a different set. The check asks that the six are present, so other
        // annexes with 36 do not disturb it.
        const QStringList rreo = anexosCom(QStringLiteral("C"), QStringLiteral("36"));
        for (const char* anexo : {"03", "04", "05", "06", "07", "11"})
            QVERIFY2(rreo.contains(QString::fromLatin1(anexo)), anexo);
        // Three items were sent and two are stored: the type OUTRO is passed over without an
        // error.
        QCOMPARE(opcionalidades().size(), 2);
        QVERIFY(opcionalidades().value(1).startsWith(QStringLiteral("2|RREO|36|")));
    }

    // For this body the request is made and answered well, yet neither the menu nor the stored
    // options change.
    void outroTipoDeMenuNaoGrava()
    {
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        m_servidor->define(
            QStringLiteral("/opcionalidadeRgf"), 200,
            respostaOpcionalidade(item(QStringLiteral("RGF"), QStringLiteral("36")) +
                                  QLatin1Char(',') +
                                  item(QStringLiteral("RREO"), QStringLiteral("36"))));
        const QStringList antes = retratoMenu();
        opcionalidade(m_sessao.pastaDados);
        QVERIFY(!m_erro);
        QCOMPARE(pedidosApi().size(), 1);
        QCOMPARE(retratoMenu(), antes);
    }

    // Without an open period the two servers are asked differently. The court's server gets
    // 201601, not the later closed period 201602; the test server gets an empty value, under a
    // parameter name with a capital R.
    void semPeriodoAberto_data()
    {
        QTest::addColumn<bool>("desenvolvedor");
        QTest::addColumn<QString>("pedido");
        QTest::newRow("servidor do tribunal")
            << false << "/opcionalidadeRgf?orgao=CMJARDIM&anobimestrereferencia=201601";
        QTest::newRow("servidor de teste")
            << true << "/opcionalidadeRgf?orgao=CMJARDIM&anobimestreReferencia=";
    }

    void semPeriodoAberto()
    {
        QFETCH(bool, desenvolvedor);
        QFETCH(QString, pedido);
        preparaOrgao(QStringLiteral("C002"), QStringLiteral("CMJARDIM"));
        // Closes 201602 too, so that no open period is left for opcionalidade to find.
        Estado().BancoOrgao.executa(
            QStringLiteral("UPDATE tabControleMovimento SET Situacao = 'FECHADO'"));
        // A second server stands for the test environment. Both give the same answer, so the lists
        // of requests alone show which was used.
        ServidorHttp teste;
        const QByteArray corpo = respostaOpcionalidade(QString());
        m_servidor->define(QStringLiteral("/opcionalidadeRgf"), 200, corpo);
        teste.define(QStringLiteral("/opcionalidadeRgf"), 200, corpo);
        m_programa->defineConfiguracao(ChaveServidorTeste, teste.base().toString());
        // Set in the session copy, this flag is what moves the request from one server to the
        // other.
        m_sessao.modoDesenvolvedor = desenvolvedor;
        opcionalidade(m_sessao.pastaDados);
        QVERIFY2(!m_erro, qPrintable(Api::UltimaFalha()));
        QCOMPARE(desenvolvedor ? teste.pedidos : pedidosApi(), QStringList{pedido});
        // The server not chosen must have received no API request.
        QVERIFY((desenvolvedor ? pedidosApi() : teste.pedidos).isEmpty());
        // The run state still says that no period is open.
        QCOMPARE(Estado().BimReferenciaAtual, QString());
    }

    void orgaoForaDoCatalogo()
    {
        preparaOrgao(QStringLiteral("C002"), QStringLiteral("CMJARDIM"));
        // The code is changed in the session alone; the body's folder and database stay valid, so
        // what is tested is the missing catalogue entry.
        m_sessao.codigoOrgao = QStringLiteral("X999");
        m_servidor->define(
            QStringLiteral("/opcionalidadeRgf"), 200,
            respostaOpcionalidade(item(QStringLiteral("RGF"), QStringLiteral("36"))));
        const QStringList antes = retratoMenu();
        opcionalidade(m_sessao.pastaDados);
        // A body outside the catalogue counts as a notice, not a failure: one box is shown and
        // nothing is written.
        QVERIFY(!m_erro);
        QCOMPARE(
            m_mensagens->textos(),
            QStringList{QStringLiteral(
                "Este órgão (CMJARDIM) não está mais disponível nesta versão do VADU Coleta")});
        QCOMPARE(m_mensagens->ultima().icone, Icone::Exclamacao);
        QCOMPARE(retratoMenu(), antes);
    }

    void falhaDeOpcionalidade_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<bool>("muda");
        // Accepted as it stands, this answer would store a row, so an unchanged snapshot proves
        // that the damaged forms below were refused.
        const QByteArray boa =
            respostaOpcionalidade(item(QStringLiteral("RGF"), QStringLiteral("246")));
        // The body is good, but the server does not send it: the last column sets semResposta.
        QTest::newRow("sem resposta no tempo") << 200 << boa << true;
        QTest::newRow("erro 500 em HTML") << 500 << QByteArray("<html>erro</html>") << false;
        // The HTTP status is 200 while the status inside the body is 404, and the inner one must
        // be enough to refuse the answer.
        QTest::newRow("status 404 no envelope")
            << 200 << QByteArray(boa).replace("\"status\":200", "\"status\":404") << false;
        // The last three characters close the item, the list and the object, so the JSON ends
        // before it is complete.
        QTest::newRow("corpo cortado") << 200 << boa.left(boa.size() - 3) << false;
        // The date is required even though the item itself is complete, as it becomes dataInclusao
        // in the stored row.
        QTest::newRow("sem data") << 200
                                  << QByteArray(boa).replace("\"data\":\"2016-03-15 10:20:30\",",
                                                             "")
                                  << false;
        QTest::newRow("data inválida")
            << 200 << QByteArray(boa).replace("2016-03-15 10:20:30", "ontem") << false;
        QTest::newRow("periodicidade ausente")
            << 200 << respostaOpcionalidade(QStringLiteral("{\"tipo\":\"RGF\",\"motivo\":\"x\"}"))
            << false;
        // A blank between the digits is not trimmed or skipped; formaDaPeriodicidade tests the
        // same rule on its own.
        QTest::newRow("periodicidade inválida")
            << 200 << respostaOpcionalidade(item(QStringLiteral("RGF"), QStringLiteral("3 6")))
            << false;
        // The first item rewrites the menu before the fault: taken back.
        QTest::newRow("item que não é objeto")
            << 200
            << respostaOpcionalidade(item(QStringLiteral("RGF"), QStringLiteral("246")) +
                                     QStringLiteral(",7"))
            << false;
    }

    void falhaDeOpcionalidade()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(bool, muda);
        preparaOrgao(QStringLiteral("C002"), QStringLiteral("CMJARDIM"));
        ServidorHttp::Rota r;
        r.status = status;
        r.corpo = corpo;
        r.semResposta = muda;
        m_servidor->define(QStringLiteral("/opcionalidadeRgf"), r);
        // Covers the menu and the stored options together, so a write to just one of them is
        // noticed too.
        const QStringList antes = retratoMenu();
        opcionalidade(m_sessao.pastaDados);
        QVERIFY(m_erro);
        QCOMPARE(retratoMenu(), antes);
        // A failure is handed back to the caller, which decides how to show it; the
        // synchronisation opens no box of its own.
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    // The accepted form is one or more digits from 1 to 6 and nothing else.
    void formaDaPeriodicidade_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("semestral") << "36" << true;
        QTest::newRow("todos") << "123456" << true;
        QTest::newRow("vazia") << "" << false;
        QTest::newRow("bimestre 7") << "37" << false;
        QTest::newRow("branco no meio") << "3 6" << false;
        // A regular expression that ends in $ also matches before a final line feed, so this row
        // fails if the check is written that way.
        QTest::newRow("quebra final") << "36\n" << false;
        QTest::newRow("quebra inicial") << "\n36" << false;
    }
    void formaDaPeriodicidade()
    {
        QFETCH(QString, texto);
        QFETCH(bool, aceita);
        QCOMPARE(PeriodicidadeValida(texto), aceita);
    }

    void menuSemAnexo22()
    {
        preparaOrgao(QStringLiteral("C002"), QStringLiteral("CMJARDIM"));
        const Banco& b = Estado().BancoOrgao;
        // Stores an earlier answer with another periodicity, so the run has both a previous row
        // and a new value to deal with.
        b.executa(
            QStringLiteral("INSERT INTO OpcionalidadeRREORGF (tipo, periodicidade, motivo, "
                           "dataInclusao) VALUES ('RGF', '246', 'x', '2016-01-01 00:00:00')"));
        // With Annex 22 gone from menu D, the state of the menu can no longer be read from it, and
        // the run must fail instead of rewriting.
        b.executa(QStringLiteral("DELETE FROM tabMenu WHERE TipoMenu = 'D' AND Anexo = '22'"));
        m_servidor->define(
            QStringLiteral("/opcionalidadeRgf"), 200,
            respostaOpcionalidade(item(QStringLiteral("RGF"), QStringLiteral("36"))));
        // Taken after the two changes above, so it holds the state that the failed run must leave.
        const QStringList antes = retratoMenu();
        opcionalidade(m_sessao.pastaDados);
        QVERIFY(m_erro);
        QCOMPARE(retratoMenu(), antes);
    }

    // --- Annex 38 ---

    void recibosDesdeAUltimaAtualizacao()
    {
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        // The apostrophe in L'2 must reach the table unharmed. The third number is 2^53 + 1, which
        // a double cannot hold: read as one, it would end in 2 instead of 3.
        m_servidor->define(
            QStringLiteral("/anexo38"), 200,
            respostaRecibos(
                {recibo(1001, QStringLiteral("P-1"), QStringLiteral("L-1")),
                 recibo(1002, QStringLiteral("P-2"), QStringLiteral("L'2")),
                 recibo(9007199254740993LL, QStringLiteral("P-3"), QStringLiteral("L-3"))}));
        anexo38();
        QVERIFY2(!m_erro, qPrintable(Api::UltimaFalha()));
        // With no receipt stored yet, the request starts from 1 January 2015.
        QCOMPARE(pedidosApi(),
                 QStringList{QStringLiteral("/anexo38?orgao=PMNATAL&dataAtualizacao=01-01-2015")});
        // Ids start at 1 in the order of the answer, and the stamp is the day given by the clock.
        QCOMPARE(recibos(), (QStringList{QStringLiteral("1|1001|P-1|L-1|2016-03-15"),
                                         QStringLiteral("2|1002|P-2|L'2|2016-03-15"),
                                         QStringLiteral("3|9007199254740993|P-3|L-3|2016-03-15")}));

        // The court sends again what it sent on the day of the last request.
        m_servidor->pedidos.clear();
        // Moving the clock forward makes rows written by the second run distinguishable from those
        // of the first.
        Api::Relogio() = [] { return QDate(2016, 3, 20); };
        // One receipt comes back unchanged, one with another processoDespesa, and one is new;
        // 9007199254740993 is not sent again.
        m_servidor->define(
            QStringLiteral("/anexo38"), 200,
            respostaRecibos({recibo(1001, QStringLiteral("P-1"), QStringLiteral("L-1")),
                             recibo(1002, QStringLiteral("P-2b"), QStringLiteral("L'2")),
                             recibo(1004, QStringLiteral("P-4"), QStringLiteral("L-4"))}));
        anexo38();
        QVERIFY(!m_erro);
        // The date is the latest stamp in the table, 2016-03-15, written with the day first.
        QCOMPARE(pedidosApi(),
                 QStringList{QStringLiteral("/anexo38?orgao=PMNATAL&dataAtualizacao=15-03-2016")});
        // The unchanged receipt keeps its old stamp, the altered one keeps id 2 but is stamped
        // again, the new one takes id 4, and the one not sent stays.
        const QStringList esperado = {QStringLiteral("1|1001|P-1|L-1|2016-03-15"),
                                      QStringLiteral("2|1002|P-2b|L'2|2016-03-20"),
                                      QStringLiteral("3|9007199254740993|P-3|L-3|2016-03-15"),
                                      QStringLiteral("4|1004|P-4|L-4|2016-03-20")};
        QCOMPARE(recibos(), esperado);

        // A third run on another day with the same answer must not touch the rows, not even their
        // stamps.
        Api::Relogio() = [] { return QDate(2016, 3, 21); };
        anexo38();
        QVERIFY(!m_erro);
        QCOMPARE(recibos(), esperado);
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    void linhasSemCarimboSaoCarimbadas()
    {
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        // Row 7 has no stamp and row 3 has one. The ids are out of order and apart, so the run
        // cannot rely on them for the latest date.
        Estado().BancoOrgao.executa(QStringLiteral(
            "INSERT INTO tabAnexo38MovimentoAPI (id, recibo, processoDespesa, "
            "procedimentoLicitatorio, dataAtualizacao) VALUES (7, 70, 'a', 'b', NULL), "
            "(3, 30, 'c', 'd', '2016-02-10')"));
        // An empty list is a success. The unstamped row is still given the current day, so that
        // work does not depend on receipts arriving.
        m_servidor->define(QStringLiteral("/anexo38"), 200, respostaRecibos({}));
        anexo38();
        QVERIFY(!m_erro);
        // The null stamp is ignored and the request starts from the one date present, 2016-02-10.
        QCOMPARE(pedidosApi(),
                 QStringList{QStringLiteral("/anexo38?orgao=PMNATAL&dataAtualizacao=10-02-2016")});
        QCOMPARE(recibos(), (QStringList{QStringLiteral("3|30|c|d|2016-02-10"),
                                         QStringLiteral("7|70|a|b|2016-03-15")}));
    }

    void semConexaoNaoGrava()
    {
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        // The site is moved to a local port where no server is expected, while the API address
        // still works. The probe therefore fails first.
        m_programa->defineConfiguracao(QStringLiteral("Tribunal/Site"),
                                       QStringLiteral("http://127.0.0.1:1/"));
        m_servidor->define(QStringLiteral("/anexo38"), 200,
                           respostaRecibos({recibo(1, QStringLiteral("a"), QStringLiteral("b"))}));
        // A missing connection is shown to the user and not returned as a failure, so the answer
        // is empty here.
        QVERIFY(!SincronizaAnexo38Orgao(m_sessao, m_sessao.pastaDados, &MostraMensagem));
        QCOMPARE(m_mensagens->textos(), QStringList{AvisoConexao});
        // The unfiltered list is used: neither the probe nor an API call may have reached the
        // server.
        QVERIFY(m_servidor->pedidos.isEmpty());
        QVERIFY(recibos().isEmpty());
    }

    void falhaDoAnexo38_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<bool>("muda");
        // Receipt 2001 is already in the table with other texts, and 2002 would be new, so a
        // partial write shows either as a changed row or as an added one.
        const QByteArray boa =
            respostaRecibos({recibo(2001, QStringLiteral("N"), QStringLiteral("M")),
                             recibo(2002, QStringLiteral("O"), QStringLiteral("Q"))});
        QTest::newRow("sem resposta no tempo") << 200 << boa << true;
        QTest::newRow("erro 500 em HTML") << 500 << QByteArray("<html>erro</html>") << false;
        QTest::newRow("corpo vazio") << 200 << QByteArray() << false;
        // Half of the body may hold a complete first receipt, but the answer must be refused as a
        // whole.
        QTest::newRow("corpo cortado") << 200 << boa.left(boa.size() / 2) << false;
        // With the hyphen the number is no longer valid JSON, so the fault lies in the text itself
        // and not in a field.
        QTest::newRow("corpo malformado")
            << 200 << QByteArray(boa).replace("2002", "20-02") << false;
        // A null is not taken as an empty list, which linhasSemCarimboSaoCarimbadas shows to be
        // accepted.
        QTest::newRow("obj nulo") << 200 << QByteArray("{\"status\":200,\"obj\":null}") << false;
        // The first receipt is written before the fault is met: taken back.
        QTest::newRow("recibo ausente")
            << 200 << QByteArray(boa).replace("\"recibo\":2002,", "") << false;
        // The number is valid JSON but not a whole one; it must not be rounded or cut to 2002.
        QTest::newRow("recibo com fração")
            << 200 << QByteArray(boa).replace("2002", "2002.5") << false;
    }

    void falhaDoAnexo38()
    {
        QFETCH(int, status);
        QFETCH(QByteArray, corpo);
        QFETCH(bool, muda);
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        // This row can be altered in two ways, by the new texts for 2001 and by the stamping of
        // null dates. Both must be undone when the run fails.
        Estado().BancoOrgao.executa(QStringLiteral(
            "INSERT INTO tabAnexo38MovimentoAPI (id, recibo, processoDespesa, "
            "procedimentoLicitatorio, dataAtualizacao) VALUES (1, 2001, 'antigo', 'x', NULL)"));
        ServidorHttp::Rota r;
        r.status = status;
        r.corpo = corpo;
        r.semResposta = muda;
        m_servidor->define(QStringLiteral("/anexo38"), r);
        const QStringList antes = recibos();
        anexo38();
        QVERIFY(m_erro);
        // The null stamp and the text 'antigo' must both still be there.
        QCOMPARE(recibos(), antes);
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    void semServidorConfigurado()
    {
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        // The site address is left in place, so the connection probe can succeed and the failure
        // comes from the missing API address.
        m_programa->defineConfiguracao(ChaveServidorApi, QString());
        anexo38();
        QVERIFY(m_erro);
        QVERIFY(pedidosApi().isEmpty());
        // The periodicity run has to fail in the same way, again without an API request.
        opcionalidade(m_sessao.pastaDados);
        QVERIFY(m_erro);
        QVERIFY(pedidosApi().isEmpty());
    }

    void listaMuitoGrande()
    {
        preparaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        QStringList itens;
        // Large enough to show whether reading and storing cope with a long list in one answer.
        const int quantidade = 40000;
        for (int i = 1; i <= quantidade; ++i)
            itens << recibo(i, QStringLiteral("P%1").arg(i), QStringLiteral("L"));
        m_servidor->define(QStringLiteral("/anexo38"), 200, respostaRecibos(itens));
        anexo38();
        QVERIFY2(!m_erro, qPrintable(Api::UltimaFalha()));
        const Banco& b = Estado().BancoOrgao;
        // The count shows that no receipt was lost; together with the highest id below, which must
        // be the same number, it shows that ids were given without gaps.
        QCOMPARE(
            b.escalar(QStringLiteral("SELECT COUNT(*) FROM tabAnexo38MovimentoAPI")).toLongLong(),
            qint64(quantidade));
        QCOMPARE(
            b.escalar(QStringLiteral("SELECT MAX(id) FROM tabAnexo38MovimentoAPI")).toLongLong(),
            qint64(quantidade));
        // The last id must belong to the last receipt sent, so the order of the answer was kept to
        // the end.
        QCOMPARE(b.escalar(QStringLiteral("SELECT recibo FROM tabAnexo38MovimentoAPI WHERE id = ?"),
                           {quantidade})
                     .toLongLong(),
                 qint64(quantidade));
    }
};

VADU_TESTE_NUCLEO(TstSincroniza38)
#include "tst_sincroniza38.moc"
