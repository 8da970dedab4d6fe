/*
 * Checks the registry of checks and the routine that runs it. Two tests pin the real registry's
 * order and texts; the others hand ExecutaCriticas small made-up registries whose routines either
 * add a known problem or throw, so the problem list tells which ones ran and in what order. The
 * last test calls InformaMovimentoAusente directly with each way of treating a missing movement.
 * Problems gather in a ListaProblemas given by the caller, while the message boxes are recorded by
 * the fixture.
 */
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "platform/Erro.h"
#include "submission/ui/frmGerarDisquete.h"

#include <QTest>

using namespace BancoTeste;

// The static helpers build registry entries with recognisable texts. A problem row reads as three
// columns split by tabs, so acusa("g") leaves "X\tg\tY" in the list.
class tst_RegistroCriticas : public QObject, public FixtureEnvio
{
    Q_OBJECT

    static DefinicaoCritica critica(const QString& nome, int anexo, RotinaCritica rotina,
                                    bool encerra = false)
    {
        DefinicaoCritica d;
        d.nome = nome;
        d.anexo = anexo;
        // Annex 0 stands for a check tied to no annex, which runs every time; any other number
        // makes it depend on that annex being due.
        d.quando = anexo == 0 ? Quando::Sempre : Quando::AnexoDevido;
        d.titulos = {nome + QStringLiteral(" - Título")};
        // The box for a failing check starts with this text, unless erroEncerra is set, in which
        // case the general text takes its place.
        d.textoErro = QStringLiteral("Erro ao Criticar ") + nome;
        d.erroEncerra = encerra;
        d.rotina = std::move(rotina);
        return d;
    }
    static RotinaCritica acusa(const QString& texto)
    {
        // The text is captured by value because the routine runs long after this function has
        // returned and its reference parameter may be gone.
        return [texto](ContextoCritica& c) {
            c.problemas.InsereProblema(QStringLiteral("X"), texto, QStringLiteral("Y"));
        };
    }
    static RotinaCritica falha()
    {
        return [](ContextoCritica& c) {
            // A problem is added before the throw, so the tests can see that rows already in the
            // list survive the error.
            c.problemas.InsereProblema(QStringLiteral("X"), QStringLiteral("antes"),
                                       QStringLiteral("Y"));
            // Only the last argument, the database's own message, is expected to turn up in the
            // problem row.
            throw ErroBanco(QStringLiteral("teste"), 1, QStringLiteral("no such table: tabX"));
        };
    }

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init() { preparaEnvio({}); }

    void ordemDoRegistro()
    {
        QStringList nomes;
        for (const DefinicaoCritica& d : RegistroCriticas())
            nomes << d.nome;
        // The order is part of the contract, since checks run in registry order. limpaPessoas
        // comes second, right after VerificaPessoasMovimentos; verificaPessoas42 sits between 14
        // and 15; LimpaAditivos13 closes the list. There is no entry for 23. A new check must be
        // entered here at its exact place.
        const QStringList esperado = {"VerificaPessoasMovimentos",
                                      "limpaPessoas",
                                      "CriticaFontes",
                                      "CriticaInstitucional",
                                      "CriticaProgramatica",
                                      "Critica01",
                                      "Critica02",
                                      "Critica03",
                                      "Critica04",
                                      "Critica05",
                                      "Critica06",
                                      "Critica07",
                                      "Critica08",
                                      "Critica09",
                                      "Critica10",
                                      "Critica11",
                                      "Critica12",
                                      "Critica13",
                                      "Critica14",
                                      "verificaPessoas42",
                                      "Critica15",
                                      "Critica16",
                                      "Critica17",
                                      "Critica18",
                                      "Critica19",
                                      "Critica20",
                                      "Critica21",
                                      "Critica22",
                                      "Critica24",
                                      "Critica25",
                                      "Critica26",
                                      "Critica27",
                                      "Critica28",
                                      "Critica29",
                                      "Critica30",
                                      "Critica31",
                                      "Critica32",
                                      "Critica33",
                                      "Critica34",
                                      "Critica35",
                                      "Critica36",
                                      "Critica37",
                                      "CriticaResponsaveis",
                                      "LimpaAditivos13"};
        QCOMPARE(nomes, esperado);
    }

    void definicoesDoRegistro()
    {
        const DefinicaoCritica* c09 = BuscaCritica(QStringLiteral("Critica09"));
        // BuscaCritica gives a pointer, so the entry is tested before its fields are read.
        QVERIFY(c09);
        QCOMPARE(c09->movimento, FormaMovimento::Pergunta);
        QCOMPARE(c09->perguntaMovimento,
                 QStringLiteral("Movimento não encontrado para o Anexo 09."));
        // The question writes the annex as 09 and the error text as 9. Each wording is pinned as
        // it stands, as are the different phrasing for 13 and the double space in the title of 12.
        QCOMPARE(c09->textoErro, QStringLiteral("Erro ao Criticar Anexo 9"));
        const DefinicaoCritica* c11 = BuscaCritica(QStringLiteral("Critica11"));
        QVERIFY(c11->erroEncerra);
        QCOMPARE(BuscaCritica(QStringLiteral("Critica13"))->textoErro,
                 QStringLiteral("Erro Criticando Anexo 13"));
        QCOMPARE(BuscaCritica(QStringLiteral("Critica14"))->tituloLinhaMovimento(),
                 QStringLiteral("14 - Licitações"));
        // Titles count from zero, so this is the fifth of annex 12.
        QCOMPARE(BuscaCritica(QStringLiteral("Critica12"))->titulos.at(4),
                 QStringLiteral("12 -  R. P. Não Proces. Inscritos com Disponibilidade de Caixa"));
        QCOMPARE(BuscaCritica(QStringLiteral("verificaPessoas42"))->quando, Quando::ComInternet);
        // An error in the first check ends the whole generation, while one in CriticaInstitucional
        // only costs that check.
        QVERIFY(BuscaCritica(QStringLiteral("VerificaPessoasMovimentos"))->erroEncerra);
        QVERIFY(!BuscaCritica(QStringLiteral("CriticaInstitucional"))->erroEncerra);
        // The checks built in this version; the others stand in the registry without a routine.
        QStringList disponiveis;
        for (const DefinicaoCritica& d : RegistroCriticas())
            if (d.disponivel()) disponiveis << d.nome;
        // The expected names are the same, in the same order, as in ordemDoRegistro: every entry
        // must have a routine. An entry registered without one fails here, and a new check has to
        // be added to both lists.
        QCOMPARE(disponiveis, QStringList({"VerificaPessoasMovimentos",
                                           "limpaPessoas",
                                           "CriticaFontes",
                                           "CriticaInstitucional",
                                           "CriticaProgramatica",
                                           "Critica01",
                                           "Critica02",
                                           "Critica03",
                                           "Critica04",
                                           "Critica05",
                                           "Critica06",
                                           "Critica07",
                                           "Critica08",
                                           "Critica09",
                                           "Critica10",
                                           "Critica11",
                                           "Critica12",
                                           "Critica13",
                                           "Critica14",
                                           "verificaPessoas42",
                                           "Critica15",
                                           "Critica16",
                                           "Critica17",
                                           "Critica18",
                                           "Critica19",
                                           "Critica20",
                                           "Critica21",
                                           "Critica22",
                                           "Critica24",
                                           "Critica25",
                                           "Critica26",
                                           "Critica27",
                                           "Critica28",
                                           "Critica29",
                                           "Critica30",
                                           "Critica31",
                                           "Critica32",
                                           "Critica33",
                                           "Critica34",
                                           "Critica35",
                                           "Critica36",
                                           "Critica37",
                                           "CriticaResponsaveis",
                                           "LimpaAditivos13"}));
    }

    void checagemAusenteBloqueiaOAnexoDevido()
    {
        // Both entries have an empty routine, but only annex 3 is due. A therefore yields a
        // problem row and B, for annex 4, yields nothing.
        QVector<DefinicaoCritica> reg = {critica("A", 3, {}), critica("B", 4, {})};
        m_sessao.anexosHabilitados[3] = 1;
        ListaProblemas lista;
        // The empty third argument takes the place of the internet question; no entry in this
        // registry depends on it.
        const ResultadoCriticas r =
            ExecutaCriticas(m_sessao, lista, {}, reg, DialogoPadraoCriticas());
        QCOMPARE(lista.textos(),
                 QStringList({linha("A - Título", ProblemaCriticaAusente, SolucaoCriticaAusente)}));
        // A missing routine blocks the file through its problem row alone: the check does not
        // count as executed, and the run goes on to its end.
        QVERIFY(r.executadas.isEmpty());
        QVERIFY(!r.encerrada);
    }

    void ordemDeExecucaoEDevidos()
    {
        QVector<DefinicaoCritica> reg = {critica("G", 0, acusa("g")), critica("A", 5, acusa("a")),
                                         critica("B", 6, acusa("b")), critica("Z", 0, acusa("z"))};
        DefinicaoCritica web = critica("W", 0, acusa("w"));
        web.quando = Quando::ComInternet;
        // Inserted at position 2, which makes the order G, A, W, B, Z. With only annex 6 due, A
        // for annex 5 is passed over in both runs below.
        reg.insert(2, web);
        m_sessao.anexosHabilitados[6] = 1;
        int perguntas = 0;
        ListaProblemas lista;
        ExecutaCriticas(
            m_sessao, lista,
            [&] {
                ++perguntas;
                // Answering no leaves out W, so the list shows g, b and z. The counter proves that
                // the question was put once for the single check that needs it.
                return false;
            },
            reg, DialogoPadraoCriticas());
        QCOMPARE(lista.textos(), QStringList({"X\tg\tY", "X\tb\tY", "X\tz\tY"}));
        QCOMPARE(perguntas, 1);
        ListaProblemas outra;
        const ResultadoCriticas r = ExecutaCriticas(
            m_sessao, outra, [] { return true; }, reg, DialogoPadraoCriticas());
        // With the answer yes, W runs in its registry place, between G and B, not at the end. A is
        // absent from the executed names because it was not due.
        QCOMPARE(r.executadas, QStringList({"G", "W", "B", "Z"}));
    }

    void erroDeUmaChecagemImpedeOArquivoESegue()
    {
        // A fails without the flag that ends the run, so B must still be run after it.
        QVector<DefinicaoCritica> reg = {critica("A", 0, falha()), critica("B", 0, acusa("b"))};
        ListaProblemas lista;
        const ResultadoCriticas r =
            ExecutaCriticas(m_sessao, lista, {}, reg, DialogoPadraoCriticas());
        QCOMPARE(r.criticasComErro, 1);
        QVERIFY(!r.encerrada);
        // Three rows in order: the one A added before failing, the one made from the error with
        // the database message appended, and that of B. The error row is what keeps the file from
        // being written.
        QCOMPARE(lista.textos(),
                 QStringList({"X\tantes\tY",
                              linha("A - Título", ProblemaCriticaComErro + "no such table: tabX",
                                    SolucaoCriticaComErro),
                              "X\tb\tY"}));
        QCOMPARE(m_mensagens->caixas.size(), 1);
        QVERIFY(m_mensagens->ultima().texto.startsWith(QStringLiteral("Erro ao Criticar A\r")));
        QCOMPARE(m_mensagens->ultima().icone, Icone::Critico);
    }

    void erroQueEncerraAGeracao()
    {
        // The same failing routine, now with the last argument true. The run stops at A, so B
        // never adds its row.
        QVector<DefinicaoCritica> reg = {critica("A", 0, falha(), true),
                                         critica("B", 0, acusa("b"))};
        ListaProblemas lista;
        const ResultadoCriticas r =
            ExecutaCriticas(m_sessao, lista, {}, reg, DialogoPadraoCriticas());
        QVERIFY(r.encerrada);
        // The row added before the throw stays, but no error row joins it: an ending error is told
        // by the box and by r.encerrada, unlike in the test above.
        QCOMPARE(lista.textos(), QStringList({"X\tantes\tY"}));
        QVERIFY(m_mensagens->ultima().texto.startsWith(QStringLiteral("Erro ao Gerar arquivo.\r")));
    }

    void movimentoAusente_data()
    {
        // The enums travel through the data table as int and are cast back in the test, which
        // spares registering them as Qt meta-types.
        QTest::addColumn<int>("forma");
        QTest::addColumn<int>("resposta");
        // True when a problem row is expected; the same value is compared with what
        // InformaMovimentoAusente returns, so result and list must agree.
        QTest::addColumn<bool>("linha");
        QTest::addColumn<int>("caixas");
        QTest::newRow("linha") << int(FormaMovimento::Linha) << int(Resposta::Sim) << true << 0;
        // Yes means going on despite the missing movement, hence one box and no row. No brings the
        // box and also the row that blocks the file. The other two forms ask nothing, and the
        // answer given for them has no effect.
        QTest::newRow("pergunta sim")
            << int(FormaMovimento::Pergunta) << int(Resposta::Sim) << false << 1;
        QTest::newRow("pergunta não")
            << int(FormaMovimento::Pergunta) << int(Resposta::Nao) << true << 1;
        QTest::newRow("nenhuma") << int(FormaMovimento::Nenhuma) << int(Resposta::Nao) << false
                                 << 0;
    }
    void movimentoAusente()
    {
        QFETCH(int, forma);
        QFETCH(int, resposta);
        QFETCH(bool, linha);
        QFETCH(int, caixas);
        // A copy, so that changing the form of treatment leaves the shared registry entry alone
        // for the other tests.
        DefinicaoCritica d = *BuscaCritica(QStringLiteral("Critica09"));
        d.movimento = FormaMovimento(forma);
        // The answer has to be set before the call, since the question is asked and answered
        // inside it.
        m_mensagens->responde(Resposta(resposta));
        ListaProblemas lista;
        const Sessao sessao = m_sessao;
        ContextoCritica c{sessao.banco, sessao, lista, DialogoPadraoCriticas()};
        QCOMPARE(InformaMovimentoAusente(d, c), linha);
        // this-> is needed because the fetched bool named linha hides the fixture's function of
        // the same name.
        QCOMPARE(lista.textos(), linha
                                     ? QStringList({this->linha("09 - Regime de Previdência",
                                                                "Movimento do Anexo não informado.",
                                                                "Digitar informações do Anexo.")})
                                     : QStringList());
        QCOMPARE(m_mensagens->caixas.size(), caixas);
        if (caixas) {
            // The box joins the entry's own question and the fixed request to go on with a
            // carriage return.
            QCOMPARE(m_mensagens->ultima().texto,
                     QStringLiteral("Movimento não encontrado para o Anexo 09.\rDeseja prosseguir "
                                    "com a geração dos dados ?"));
            QCOMPARE(m_mensagens->ultima().botoes, Botoes::SimNao);
            QCOMPARE(m_mensagens->ultima().icone, Icone::Pergunta);
        }
    }
};

// The class is complete at this point, which the moc output included next requires.
VADU_TESTE_NUCLEO(tst_RegistroCriticas)
#include "tst_registrocriticas.moc"
