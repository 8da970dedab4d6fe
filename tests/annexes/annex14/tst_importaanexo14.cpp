// The Annex 14 file: each record type in and its rows or log lines out, the
// chain's bounds, company mode with its restart, the rollback and the window.
#include "annexes/annex14/CadeiaAnexo14.h"
#include "annexes/annex14/ImportacaoAnexo14.h"
#include "annexes/annex14/ui/ModeloEmpenhos.h"
#include "annexes/annex14/ui/RegistraJanelasAnexo14.h"
#include "annexes/annex14/ui/frmAnexo14.h"
#include "annexes/frames/ui/JanelaImportacao.h"
#include "platform/Mensagens.h"
#include "platform/ui/Grade.h"
#include "shell/CaminhosPrograma.h"
#include "shell/DadosOrgao.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/ArquivosImportacao.h"
#include "support/CadastrosAnexo14.h"
#include "support/CorpoTeste.h"
#include "support/EscritorJet.h"
#include "support/Executor.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

namespace {

// Builds the 160-column first line of the file. The prefix fills 17 columns, so the replace flag
// is column 18, and the body code starts at column 37 after the padding to 36. P001 and 201604
// match what init() prepares; a test that prepares another body or period needs another header.
QByteArray Cabecalho(char substitui = ' ')
{
    return (QByteArray(" A14_201604201604") + substitui)
        .leftJustified(36, ' ')
        .append("P001")
        .leftJustified(160, ' ');
}

// The order is the contract for each expected list of counts: commitments, liquidations, payments,
// then the annulments of each in the same order. Reinforcements share the first table, so a
// commitment with one reinforcement counts 2 there.
const char* const Tabelas[] = {"tabAnexo14Movimento",           "tabAnexo14_Liquidacao",
                               "tabAnexo14_Pagamento",          "tabAnexo14Anulacoes",
                               "tabAnexo14_AnulacaoLiquidacao", "tabAnexo14AnulacaoPagamento"};

} // namespace

// Most tests build detail lines in memory, write them with escreve(), pass the path to Importa,
// then compare the table counts, the log and the message boxes. The database lives as long as the
// test case, so init() puts back the state that each test, and each data row, starts from.
class TesteImportaAnexo14 : public QObject, CorpoTeste
{
    Q_OBJECT

    QString m_escolhido;

    QString escreve(const QList<QByteArray>& detalhes, char substitui = ' ')
    {
        m_escolhido = EscreveArquivo(m_programa->caminho(QStringLiteral("em.txt")),
                                     QList<QByteArray>{Cabecalho(substitui)} + detalhes +
                                         QList<QByteArray>{"9"});
        return m_escolhido;
    }
    // Rows of the six chain tables, in their order.
    static QList<int> linhas()
    {
        QList<int> r;
        for (const char* t : Tabelas)
            r << int(conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(t))));
        return r;
    }
    // Empties the six tables and restarts their ids, so that a test can rely on ids as well as on
    // counts.
    void limpaCadeia()
    {
        for (const char* t : Tabelas)
            banco().executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        // SQLite keeps AUTOINCREMENT counters after a DELETE, so without this the ids would go on
        // from the previous test. The pattern has no underscore after 14 because the table names
        // come both with and without one.
        banco().executa(
            QStringLiteral("DELETE FROM sqlite_sequence WHERE name LIKE 'tabAnexo14%'"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        m_programa->copiaScripts(); // the company switch rebuilds the tables from them
        // The detail lines carry codes of creditors, accounts and classifications that the import
        // turns into ids, so these registers have to be there before the first run.
        PreencheCadastrosAnexo14(banco());
        // Stands in for the file dialog. The lambda reads m_escolhido when the button is clicked,
        // not now, so a test can set the path at any time before its click.
        JanelaImportacao::DefineEscolhaArquivo(
            [this](QWidget*, const QString&) { return m_escolhido; });
    }
    void cleanupTestCase() { m_programa.reset(); }
    // QtTest calls this before each data row too, so rows of the same table of cases do not see
    // each other's commitments.
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201604"), {});
        limpaCadeia();
        // Company mode is stored in the database and would outlast the test that turned it on;
        // left at 1, it would change how the next test's payments and replaces behave.
        banco().executa(QStringLiteral("UPDATE tabChave SET Orgao_Sas = 0"));
    }

    // Each row gives the detail lines, the expected count per table and the exact log. A refused
    // line adds one log entry and no row, while the lines accepted before it stay stored.
    void tipos_data()
    {
        QTest::addColumn<QList<QByteArray>>("detalhes");
        QTest::addColumn<QList<int>>("gravadas"); // rows of the six tables
        QTest::addColumn<QStringList>("log");
        const QString a = QStringLiteral(" - Arquivo : ");
        // Seven lines give seven rows: the commitment and its reinforcement make the 2, and each
        // other type fills its own table once.
        QTest::newRow("cadeia inteira")
            << QList<QByteArray>{Empenho(),      Reforco(),         Liquidacao(),    Pagamento(),
                                 AnulaEmpenho(), AnulaLiquidacao(), AnulaPagamento()}
            << QList<int>{2, 1, 1, 1, 1, 1} << QStringList();
        // A zero amount of the file stores zero, at every level; the window's typed
        // entries still ask for more than zero.
        QTest::newRow("valores zerados")
            << QList<QByteArray>{Empenho(0),      Liquidacao(0),      Pagamento(0),
                                 AnulaEmpenho(0), AnulaLiquidacao(0), AnulaPagamento(0)}
            << QList<int>{1, 1, 1, 1, 1, 1} << QStringList();
        // The third argument is the justification. With it empty the commitment is refused, and
        // since it is the sole detail line all six counts stay at zero.
        QTest::newRow("justificativa vazia")
            << QList<QByteArray>{Empenho(100000, "NE1", "")} << QList<int>{0, 0, 0, 0, 0, 0}
            << QStringList{
                   a + QStringLiteral(
                           "EMPENHO - Num. Linha : 2 - Erro : 945 - Justificativa não informada ou "
                           "inválido")};
        // The chain's bound: what is paid never passes what was liquidated.
        QTest::newRow("pago acima do liquidado")
            << QList<QByteArray>{Empenho(), Liquidacao(50000), Pagamento(60000)}
            << QList<int>{1, 1, 0, 0, 0, 0}
            << QStringList{a +
                           QStringLiteral(
                               "PAGAMENTOS - Num. Linha : 4 - Erro : Somatório excedente ao valor "
                               "liquidado.")};
        // Amounts are in cents: annulling 20.00 of a 10.00 commitment is refused, and the
        // commitment itself stays.
        QTest::newRow("anulacao acima do empenho")
            << QList<QByteArray>{Empenho(1000), AnulaEmpenho(2000)} << QList<int>{1, 0, 0, 0, 0, 0}
            << QStringList{
                   a + QStringLiteral(
                           "ANULAÇÕES DE EMPENHOS - Num. Linha : 3 - Erro : Não é possível anular "
                           "um valor maior que o empenho.")};
        // A repeated liquidation is passed over in silence: one row, no log entry, and the run
        // does not count as having errors. Compare the repeated commitment below, which is logged.
        QTest::newRow("liquidacao repetida")
            << QList<QByteArray>{Empenho(), Liquidacao(), Liquidacao()}
            << QList<int>{1, 1, 0, 0, 0, 0} << QStringList();
        // The second commitment has the same key as the one stored a line earlier in this run, so
        // the duplicate check has to see rows the run itself has written. The two blanks after
        // "Erro :" belong to the text compared.
        QTest::newRow("empenho repetido")
            << QList<QByteArray>{Empenho(), Empenho()} << QList<int>{1, 0, 0, 0, 0, 0}
            << QStringList{
                   a + QStringLiteral(
                           "EMPENHO - Num. Linha : 3 - Erro :  - Já existe um empenho único com "
                           "estes parâmetros")};
        // The message names the three values that identify a commitment: process, commitment note
        // and institutional classification. A payment whose commitment is not found by them is
        // refused.
        QTest::newRow("pagamento sem empenho")
            << QList<QByteArray>{Pagamento()} << QList<int>{0, 0, 0, 0, 0, 0}
            << QStringList{
                   a +
                   QStringLiteral("PAGAMENTOS - Num. Linha : 2 - Erro : Empenho (Processo:PROC1 - "
                                  "NotaEmpenho: NE1 - ClassificacaoInstitucional: 02010000000) não "
                                  "existentente na tabela de movimento")};
        // The second argument replaces the payment's kind code. The refusal concerns this line
        // alone: commitment and liquidation remain, which gives the counts 1, 1, 0.
        QTest::newRow("especie de pagamento")
            << QList<QByteArray>{Empenho(), Liquidacao(), Pagamento(20000, "004")}
            << QList<int>{1, 1, 0, 0, 0, 0}
            << QStringList{a +
                           QStringLiteral(
                               "PAGAMENTOS - Num. Linha : 4 - Erro : 955 - Espécie do documento de "
                               "pagamento não informado ou inválido")};
        // A reinforcement is stored beside commitments but is not one: without an existing
        // commitment to raise, it is refused just like a payment.
        QTest::newRow("reforco sem empenho")
            << QList<QByteArray>{Reforco()} << QList<int>{0, 0, 0, 0, 0, 0}
            << QStringList{
                   a +
                   QStringLiteral("REFORÇOS - Num. Linha : 2 - Erro : Empenho (Processo:PROC1 - "
                                  "NotaEmpenho: NE1 - ClassificacaoInstitucional: 02010000000) não "
                                  "existentente na tabela de movimento")};
        // Lines that begin with 0 or a blank are neither stored nor logged, so they do not turn
        // the run into one with errors.
        QTest::newRow("outro tipo") << QList<QByteArray>{Empenho(), "0ignorada", " em branco"}
                                    << QList<int>{1, 0, 0, 0, 0, 0} << QStringList();
    }
    // Runs each case with the replace turned off, the last argument of Importa. A run with refused
    // lines still ends as Concluida; what tells them apart is houveErro, which must agree with the
    // log.
    void tipos()
    {
        QFETCH(QList<QByteArray>, detalhes);
        QFETCH(QList<int>, gravadas);
        QFETCH(QStringList, log);
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao), escreve(detalhes), false);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(LinhasDoLog(r.arquivoLog), log);
        QCOMPARE(linhas(), gravadas);
        QCOMPARE(r.houveErro, !log.isEmpty());
        // Refused lines go to the log alone: an import called without a window shows no message
        // box for them.
        QCOMPARE(textos(), QStringList());
    }

    // Lines that refer to rows an earlier run stored (of an earlier period): the
    // run's bounds start from what is stored, each line at its limit passes and
    // one over it is refused.
    void cadeiaGuardadaAntes_data()
    {
        // Two files per case: "antes" is stored by a first run, "depois" is checked against it. In
        // the first four cases the amounts sit exactly on the limit and one cent beyond it.
        QTest::addColumn<QList<QByteArray>>("antes");
        QTest::addColumn<QList<QByteArray>>("depois");
        QTest::addColumn<QList<int>>("gravadas"); // rows of the six tables after both runs
        QTest::addColumn<QStringList>("log");
        const QString a = QStringLiteral(" - Arquivo : ");
        // Of 100000 committed, 50000 is liquidated already. L2 would bring the sum to 100001 and
        // is refused; L3 brings it to exactly 100000 and is stored. L3 passes only if the refused
        // L2 was not added to the running sum.
        QTest::newRow("liquidacao")
            << QList<QByteArray>{Empenho(100000), Liquidacao(50000)}
            << QList<QByteArray>{Liquidacao(50001, "L2"), Liquidacao(50000, "L3")}
            << QList<int>{1, 2, 0, 0, 0, 0}
            << QStringList{a +
                           QStringLiteral(
                               "LIQUIDAÇÃO - Num. Linha : 2 - Erro : Somatório excedente ao valor "
                               "empenhado.")};
        QTest::newRow("reforco")
            << QList<QByteArray>{Empenho(100000), Liquidacao(100000)}
            << QList<QByteArray>{Reforco(), Liquidacao(5000, "L2"), Liquidacao(1, "L3")}
            << QList<int>{2, 2, 0, 0, 0, 0}
            << QStringList{a +
                           QStringLiteral(
                               "LIQUIDAÇÃO - Num. Linha : 4 - Erro : Somatório excedente ao valor "
                               "empenhado.")};
        // 50000 liquidated less 20000 paid leaves 30000. The payment of 30001 is refused, the next
        // one of 30000 is stored, and with the earlier payment that makes two rows.
        QTest::newRow("pagamento")
            << QList<QByteArray>{Empenho(), Liquidacao(50000), Pagamento(20000)}
            << QList<QByteArray>{Pagamento(30001), Pagamento(30000)} << QList<int>{1, 1, 2, 0, 0, 0}
            << QStringList{a +
                           QStringLiteral(
                               "PAGAMENTOS - Num. Linha : 2 - Erro : Somatório excedente ao valor "
                               "liquidado.")};
        // An annulment may not cut the commitment below what is liquidated: 100000 less 99500
        // leaves 500 to annul, so 501 is refused and 500 passes.
        QTest::newRow("anulacao do empenho")
            << QList<QByteArray>{Empenho(100000), Liquidacao(99500)}
            << QList<QByteArray>{AnulaEmpenho(501), AnulaEmpenho(500)}
            << QList<int>{1, 1, 0, 1, 0, 0}
            << QStringList{a + QStringLiteral("ANULAÇÕES DE EMPENHOS - Num. Linha : 2 - Erro : ") +
                           Anexo14::MsgAnulacaoDeixaEmpenhoMenor};
        // With 49000 paid out of 50000, 1000 of the liquidation can still be annulled. The first
        // annulment fits in it; the second, equal one would leave less than what was paid.
        QTest::newRow("anulacao da liquidacao")
            << QList<QByteArray>{Empenho(), Liquidacao(50000), Pagamento(49000)}
            << QList<QByteArray>{AnulaLiquidacao(), AnulaLiquidacao()}
            << QList<int>{1, 1, 1, 0, 1, 0}
            << QStringList{a +
                           QStringLiteral("ANULAÇÕES DE LIQUIDAÇÕES - Num. Linha : 3 - Erro : ") +
                           Anexo14::MsgAnulacaoDeixaLiquidacaoMenor};
        // The bound here is the payment itself, 1500: one annulment fits, and a second of the same
        // amount would take the sum past it.
        QTest::newRow("anulacao do pagamento")
            << QList<QByteArray>{Empenho(), Liquidacao(), Pagamento(1500)}
            << QList<QByteArray>{AnulaPagamento(), AnulaPagamento()} << QList<int>{1, 1, 1, 0, 0, 1}
            << QStringList{a +
                           QStringLiteral(
                               "ANULAÇÕES DE PAGAMENTOS - Num. Linha : 3 - Erro : Não é possível "
                               "anular esse valor. Somatório excede ao valor do Pagamento.")};
    }
    void cadeiaGuardadaAntes()
    {
        QFETCH(QList<QByteArray>, antes);
        QFETCH(QList<QByteArray>, depois);
        QFETCH(QList<int>, gravadas);
        QFETCH(QStringList, log);
        // The first file has to go in without a single refusal; otherwise the limits worked out
        // for the second would rest on rows that are not there.
        QVERIFY(
            !Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao), escreve(antes), false).houveErro);
        // Moves the stored rows to the month before, so the second run, for 201604, has to find
        // them and count their amounts across periods.
        for (const char* t : Tabelas)
            banco().executa(QStringLiteral("UPDATE %1 SET bimestre_referencia = '201603'")
                                .arg(QLatin1String(t)));
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao), escreve(depois), false);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(LinhasDoLog(r.arquivoLog), log);
        QCOMPARE(linhas(), gravadas);
    }

    // What a stored commitment and its payment hold, as the file gave them.
    void valores()
    {
        QVERIFY(!Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao),
                         escreve({Empenho(98765), Liquidacao(), Pagamento()}), false)
                     .houveErro);
        // Apart from valor_empenho, which is read by name, the checks below read columns by
        // position: a column added in the middle of this list shifts the ones after it.
        Consulta e = banco().consulta(
            QStringLiteral("SELECT bimestre_referencia, valor_empenho, data_empenho, nota_empenho, "
                           "TipoEmpenho_idTipoEmpenho, "
                           "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO, "
                           "Pessoa_idPessoa_Credor FROM "
                           "tabAnexo14Movimento"));
        QCOMPARE(e.texto(0), QStringLiteral("201604"));
        QCOMPARE(e.moeda(QStringLiteral("valor_empenho")), Moeda::deCentavos(98765));
        // The file writes dates as day/month/year; the comparison is made on a real date, so day
        // and month swapped would show up here.
        QCOMPARE(DataDoBanco(e.valor(2)).date(), QDate(2016, 7, 5));
        QCOMPARE(e.texto(3), QStringLiteral("NE1"));
        QCOMPARE(e.inteiro(4), 1);
        // The row holds the id of the classification, not the code written in the file; the
        // creditor below is likewise stored as the id of the person with that document number.
        QCOMPARE(e.inteiro(5), 901);
        QCOMPARE(e.inteiro(6),
                 conta(QStringLiteral(
                           "SELECT idPessoa FROM Pessoa WHERE numeroDocumentoIdentificador = ?"),
                       {QString::fromLatin1(Cnpj)}));
        // The payment must point to the bank account in the register, compared by the id read from
        // there and not by a number fixed in the test.
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT Anexo26ContaBancaria_idContaBancaria FROM tabAnexo14_Pagamento")),
            conta(QStringLiteral("SELECT idAnexo26ContaBancaria FROM tabAnexo26ContaBancaria")));
    }

    // A liquidation finds a commitment stored by an earlier run, of another period;
    // a second run of the same commitment is refused as a duplicate.
    void empenhoGuardadoAntes()
    {
        QVERIFY(!Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao), escreve({Empenho()}), false)
                     .houveErro);
        // With the commitment now in 201603, the two runs below show that neither the search for a
        // commitment nor the duplicate check stops at the current period.
        banco().executa(
            QStringLiteral("UPDATE tabAnexo14Movimento SET bimestre_referencia = '201603'"));
        ResultadoImportacao r =
            Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao), escreve({Liquidacao()}), false);
        QVERIFY(!r.houveErro);
        QCOMPARE(linhas(), (QList<int>{1, 1, 0, 0, 0, 0}));
        // The stored row belongs to another period and still blocks the same commitment, so the
        // counts do not move.
        r = Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao), escreve({Empenho()}), false);
        QVERIFY(r.houveErro);
        QCOMPARE(linhas(), (QList<int>{1, 1, 0, 0, 0, 0}));
    }

    // A state body writes the payment document number one column wider.
    void corteEstadual()
    {
        QByteArray l = Pagamento();
        // The inserted character moves the rest of the line one column to the right, which makes a
        // line for the state layout out of the ordinary one.
        l.insert(113, '7'); // column 114 of the state layout
        prepara(QStringLiteral("G001"), QStringLiteral("201604"), {});
        const ImportadorAnexo imp = ImportadorJanelaAnexo14(m_sessao);
        // The layout depends on the body. As no import runs here, the test calls aoIniciar by hand
        // after each change of body, before asking for a layout; the same importer object then
        // serves both bodies.
        imp.aoIniciar();
        CamposLinha c = CortaLinha(l, imp.layout(u'3'));
        QCOMPARE(c.value(QStringLiteral("documento_pagamento_numero")), QStringLiteral("OB1"));
        QCOMPARE(c.value(QStringLiteral("documento_pagamento_data")), QStringLiteral("07/07/2016"));
        prepara(QStringLiteral("P001"), QStringLiteral("201604"), {});
        imp.aoIniciar();
        // In a type 1 line the cut turns an apostrophe into a backquote; in a type 4 line, with
        // the same text at the same column, the apostrophe stays. Code that matches a process
        // number between the two types has to allow for that.
        c = CortaLinha(Linha('1', {{8, "A'B"}}), imp.layout(u'1'));
        QCOMPARE(c.value(QStringLiteral("numero_processo_despesa")), QStringLiteral("A`B"));
        c = CortaLinha(Linha('4', {{8, "A'B"}}), imp.layout(u'4'));
        QCOMPARE(c.value(QStringLiteral("numero_processo_despesa")), QStringLiteral("A'B"));
    }

    // A type 8 line of a body with commitments: both questions, then the switch;
    // the run starts again and stores the whole file into the rebuilt tables.
    void modoEmpresa()
    {
        // A stored commitment is what brings up the question about deleting data in addition to
        // the one confirming the switch; without it one question is asked, as the next test shows.
        QVERIFY(!Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao), escreve({Empenho()}), false)
                     .houveErro);
        // The answers are queued before the run and used up in order, one for each question.
        m_caixas->responde(Resposta::Sim);
        m_caixas->responde(Resposta::Sim);
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao),
                    escreve({PagamentoEmpresa("OB8"), PagamentoEmpresa("OB9")}), false);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QVERIFY(!r.houveErro);
        // Two boxes in all: neither the restart nor the second type 8 line asks again once the
        // switch is made.
        QCOMPARE(m_caixas->caixas.size(), 2);
        QCOMPARE(m_caixas->caixas[0].titulo, QStringLiteral("Confirmação de Exclusão de Dados"));
        QCOMPARE(m_caixas->caixas[1].titulo, QStringLiteral("Confirmação de Exclusão"));
        QCOMPARE(
            RetornaOrgaoSas(m_sessao, [](const QString& contexto,
                                         const std::exception& e) { MostraErro(contexto, e); }),
            QVariant(true));
        // The placeholder commitment, one placeholder liquidation per payment.
        QCOMPARE(linhas(), (QList<int>{1, 2, 2, 0, 0, 0}));
        // Both placeholder liquidations hang on commitment 1, the placeholder that took the place
        // of the NE1 stored before the switch.
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT COUNT(*) FROM tabAnexo14_Liquidacao WHERE "
                "Anexo14Empenho_idAnexo14Empenho = 1 AND numero_processo_pagamento LIKE 'PP9%'")),
            2);
        // Counts the two payments of the file, not the placeholder rows made for them, and not
        // twice because of the restart.
        QCOMPARE(r.gravadas, 2);

        // A company's payment annulment finds its payment by the process number.
        m_caixas->limpa();
        // Each pair is a starting column and the text put there. PP9 is the process number and OB9
        // the payment document; the line names no commitment, since a company's file has none.
        const QByteArray anula = Linha('6', {{8, "PP9"},
                                             {69, "OB9"},
                                             {79, "AP1"},
                                             {92, Valor(1000)},
                                             {106, "Erro"},
                                             {156, "08/07/2016"}});
        QVERIFY(!Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao), escreve({anula}), false)
                     .houveErro);
        QCOMPARE(linhas(), (QList<int>{1, 2, 2, 0, 0, 1}));
        // The mode is on by now, so the annulment run asks nothing.
        QCOMPARE(textos(), QStringList());
    }

    // A company's payment the chain refuses (a deduction with nothing retained)
    // takes its placeholder liquidation back: the next payment's placeholder gets
    // its id, stands alone, and its annulment finds it.
    void pagamentoEmpresaRecusado()
    {
        m_caixas->responde(Resposta::Sim);
        QByteArray deducao = PagamentoEmpresa("OB8");
        // Turns the first payment into a deduction. The replacement is three characters for three,
        // so the columns after it stay where they are.
        deducao.replace(161, 3, "900");
        // The annulment comes in the same file as its payment, so it has to find a row stored
        // moments before in the same run.
        const QByteArray anula = Linha('6', {{8, "PP9"},
                                             {69, "OB9"},
                                             {79, "AP1"},
                                             {92, Valor(3000)},
                                             {106, "Erro"},
                                             {156, "08/07/2016"}});
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao),
                    escreve({deducao, PagamentoEmpresa("OB9"), anula}), false);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(
            RetornaOrgaoSas(m_sessao, [](const QString& contexto,
                                         const std::exception& e) { MostraErro(contexto, e); }),
            QVariant(true));
        QCOMPARE(m_caixas->caixas.size(), 1); // no commitment stored: one question
        QCOMPARE(LinhasDoLog(r.arquivoLog),
                 QStringList{QStringLiteral(
                     " - Arquivo : PAGAMENTOS - Num. Linha : 2 - Erro : Dedução liquidas "
                     "resultará em valor negativo para as retenções.")});
        QCOMPARE(linhas(), (QList<int>{1, 1, 1, 0, 0, 1}));
        // Liquidation 1 must belong to OB9. Had the refused OB8 left its placeholder behind or
        // used up its id, OB9 would hang on liquidation 2 and this count would be 0.
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT COUNT(*) FROM tabAnexo14_Pagamento p JOIN tabAnexo14_Liquidacao l ON "
                "l.idAnexo14Liquidacao = p.Anexo14Liquidacao_idAnexo14Liquidacao WHERE "
                "p.documento_pagamento_numero = 'OB9' AND l.Anexo14Empenho_idAnexo14Empenho = 1 "
                "AND l.idAnexo14Liquidacao = 1")),
            1);
    }

    // Declining leaves each type 8 line unstored; every one asks again.
    void modoEmpresaRecusado()
    {
        // No commitment is stored, so each of the two lines asks one question; two refusals are
        // needed.
        m_caixas->responde(Resposta::Nao);
        m_caixas->responde(Resposta::Nao);
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao),
                    escreve({PagamentoEmpresa("OB8"), PagamentoEmpresa("OB9")}), false);
        // Declining is a choice, not an error: the lines are left out and the run still counts as
        // free of errors.
        QVERIFY(!r.houveErro);
        QCOMPARE(m_caixas->caixas.size(), 2);
        QCOMPARE(linhas(), (QList<int>{0, 0, 0, 0, 0, 0}));
        // Compares with "not true" instead of false, so a flag that comes back empty passes as
        // well.
        QVERIFY(RetornaOrgaoSas(m_sessao, [](const QString& contexto, const std::exception& e) {
                    MostraErro(contexto, e);
                }) != QVariant(true));
    }

    // A run that fails after its replace leaves the database file byte for byte as it was.
    void desfaz()
    {
        // Puts rows of the period in place first, so the replace in the failing run has something
        // to delete and the undo something to bring back.
        QVERIFY(!Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao),
                         escreve({Empenho(), Liquidacao()}), false)
                     .houveErro);
        const QByteArray antes = BytesDoArquivo(CaminhoBancoOrgao());
        // Written without escreve(), which would add the closing "9": its absence is what makes
        // this run fail, after the valid lines before it have been read.
        const QString semFinal = EscreveArquivo(m_programa->caminho(QStringLiteral("em.txt")),
                                                {Cabecalho('R'), Empenho(), Liquidacao()});
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao), semFinal, true);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Falhou);
        // A failed run carries its reason in the message; the beginning is fixed, and the test
        // leaves the rest open.
        QVERIFY(r.mensagem.startsWith(QStringLiteral("Erro Importando Dados do Anexo 14 - ")));
        QVERIFY(BytesDoArquivo(CaminhoBancoOrgao()) == antes);
    }

    // The replace keeps a company's placeholder commitment and empties the rest of the period.
    void substituicao()
    {
        // The replace question has two triggers: the R in the header, even with nothing stored, or
        // rows already stored for the period. A blank flag on an empty period asks nothing.
        QVERIFY(PerguntaSubstituicao(m_sessao, ImportadorJanelaAnexo14(m_sessao),
                                     QString::fromLatin1(Cabecalho('R'))));
        QVERIFY(!PerguntaSubstituicao(m_sessao, ImportadorJanelaAnexo14(m_sessao),
                                      QString::fromLatin1(Cabecalho())));
        QVERIFY(!Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao),
                         escreve({Empenho(), Liquidacao()}), false)
                     .houveErro);
        // Same header with the blank flag as before, but now the period has rows, so the question
        // is due.
        QVERIFY(PerguntaSubstituicao(m_sessao, ImportadorJanelaAnexo14(m_sessao),
                                     QString::fromLatin1(Cabecalho())));
        // The file brings NE2 alone. A single commitment and no liquidation show that NE1 and what
        // hung on it went first.
        QVERIFY(!Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao),
                         escreve({Empenho(100000, "NE2")}), true)
                     .houveErro);
        QCOMPARE(linhas(), (QList<int>{1, 0, 0, 0, 0, 0}));
        banco().executa(QStringLiteral("UPDATE tabChave SET Orgao_Sas = 1"));
        // With the company flag on, replacing with a file that has no detail lines leaves the
        // commitment where it is; with the flag off, the replace above removed it.
        QVERIFY(!Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao), escreve({}), true).houveErro);
        QCOMPARE(linhas(), (QList<int>{1, 0, 0, 0, 0, 0}));
    }

    // The same file again with the replace: the period's rows go first, and the
    // whole chain comes in again, each line finding the rows of this run.
    void substituicaoDoMesmoArquivo()
    {
        const QList<QByteArray> cadeia{Empenho(),       Reforco(),      Liquidacao(),
                                       Pagamento(),     AnulaEmpenho(), AnulaLiquidacao(),
                                       AnulaPagamento()};
        QVERIFY(!Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao), escreve(cadeia), false)
                     .houveErro);
        // If the old rows were not removed before the lines are read, NE1 would be refused here as
        // a duplicate and the log would not be empty.
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao), escreve(cadeia), true);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(LinhasDoLog(r.arquivoLog), QStringList());
        QCOMPARE(linhas(), (QList<int>{2, 1, 1, 1, 1, 1}));
        // Every row hangs on a row that is there.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo14_Pagamento p JOIN tabAnexo14_Liquidacao l ON "
                     "l.idAnexo14Liquidacao = p.Anexo14Liquidacao_idAnexo14Liquidacao JOIN "
                     "tabAnexo14Movimento e ON e.idAnexo14Empenho = "
                     "l.Anexo14Empenho_idAnexo14Empenho JOIN tabAnexo14AnulacaoPagamento a ON "
                     "a.Anexo14Pagamento_idAnexo14Pagamento = p.idAnexo14Pagamento")),
                 1);
    }

    // An older database of the same body: its rows of every period come in beside
    // what is stored, a row whose key is stored is left out; another body's is refused.
    void bancoAnterior_data() { EscritorJet::FormatosDoAnterior(); }
    // Runs once per format of the older file: with jet set, the copy is converted to Jet;
    // otherwise it stays a SQLite file under the .mdb name. The result has to be the same.
    void bancoAnterior()
    {
        QFETCH(bool, jet);
        QVERIFY(!Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao),
                         escreve({Empenho(), Liquidacao()}), false)
                     .houveErro);
        // Done before the copy is taken, so the older database holds a liquidation of another
        // period, which has to come in too.
        banco().executa(
            QStringLiteral("UPDATE tabAnexo14_Liquidacao SET bimestre_referencia = '201603'"));
        const QString anterior = m_programa->caminho(QStringLiteral("anterior.mdb"));
        // QFile::copy does not overwrite, so a file left by the previous data row would make it
        // fail.
        QFile::remove(anterior);
        QVERIFY(QFile::copy(CaminhoBancoOrgao(), anterior));
        // A second copy stays in SQLite form, because the test edits it further down through
        // Banco, after the first may have become a Jet file.
        const QString sqlite = anterior + QStringLiteral(".sqlite");
        QFile::remove(sqlite);
        QVERIFY(QFile::copy(anterior, sqlite));
        if (jet) EscritorJet::ConverteParaJet(anterior);
        // Leaves the commitment and removes the liquidation: of the two rows in the older file one
        // is a duplicate and one is new, hence the 1 in gravadas.
        banco().executa(QStringLiteral("DELETE FROM tabAnexo14_Liquidacao"));
        ResultadoImportacao r =
            ImportaBancoAnterior(m_sessao, ImportadorJanelaAnexo14(m_sessao), anterior);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(r.gravadas, 1); // the commitment is stored already
        QCOMPARE(linhas(), (QList<int>{1, 1, 0, 0, 0, 0}));

        {
            // Turns the copy into another body's database by its code in tabChave. It is closed
            // before being copied, so that the change is in the file by then.
            Banco outro = Banco::abre(sqlite);
            outro.executa(QStringLiteral("UPDATE tabChave SET Codigo_tabOrgaos = 'X001'"));
            outro.fecha();
            QFile::remove(anterior);
            QVERIFY(QFile::copy(sqlite, anterior));
            if (jet) EscritorJet::ConverteParaJet(anterior);
        }
        // Taken just before the refused run: the refusal must come before anything is written,
        // down to the bytes of the file.
        const QByteArray antes = BytesDoArquivo(CaminhoBancoOrgao());
        r = ImportaBancoAnterior(m_sessao, ImportadorJanelaAnexo14(m_sessao), anterior);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Recusada);
        QCOMPARE(r.mensagem,
                 QStringLiteral(
                     "O Órgão informado no arquivo não corresponde com o cadastrado no sistema."));
        QVERIFY(BytesDoArquivo(CaminhoBancoOrgao()) == antes);

        // From the window: the kind is told by the extension, capitals or not.
        const QString maiusculas = m_programa->caminho(QStringLiteral("ANTERIOR.MDB"));
        // Where file names ignore case this is the same file as anterior.mdb, whose content is no
        // longer needed by now, so it goes before the copy.
        QFile::remove(maiusculas);
        QVERIFY(QFile::copy(CaminhoBancoOrgao(), maiusculas));
        if (jet) EscritorJet::ConverteParaJet(maiusculas);
        // Removes the liquidation the first import brought back, so the window's import again has
        // one row to store, after the copy that holds it was made.
        banco().executa(QStringLiteral("DELETE FROM tabAnexo14_Liquidacao"));
        m_escolhido = maiusculas;
        JanelaImportacao w(SessaoAtual(), ImportadorJanelaAnexo14(m_sessao),
                           QStringLiteral("frmImpAnexo14"));
        // For a database, choosing the file is enough: this click already runs the import and
        // shows the success box, and cmdOk stays disabled.
        QTest::mouseClick(Filho<QPushButton>(w, "cmdAbrir"), Qt::LeftButton);
        QCOMPARE(textos(), QStringList{QStringLiteral("Importação efetuada com sucesso.")});
        QVERIFY(!Filho<QPushButton>(w, "cmdOk")->isEnabled());
        QCOMPARE(linhas(), (QList<int>{1, 1, 0, 0, 0, 0}));
    }

    // The Annex 14 window open while a file replaces the period's chain: brought
    // forward, it reads the chain again as it opens (the lower tabs empty, their
    // rows gone), and the row typed and not stored gives way with a word.
    void janelaAbertaLeDeNovoAposImportacao()
    {
        QVERIFY(!Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao),
                         escreve({Empenho(), Liquidacao()}), false)
                     .houveErro);
        frmAnexo14 w(SessaoAtual());
        w.show();
        QCOMPARE(w.modeloEmpenhos()->rowCount(), 1);
        w.btnLiquidacao_Click();
        Grade* liq = w.grade(frmAnexo14::AbaLiquidacoes);
        QCOMPARE(liq->quantidadeLinhas(), 1);
        // Opens a new row and types into it without storing it, so the window holds an unfinished
        // edit when its data is replaced underneath.
        QVERIFY(liq->defineLinhaAtual(Grade::LinhaNova));
        QVERIFY(liq->defineValor(6, QStringLiteral("PP-9")));
        // The replace runs behind the open window and deletes the very rows it shows; the window
        // learns of it at its next activation.
        QVERIFY(!Importa(m_sessao, ImportadorJanelaAnexo14(m_sessao),
                         escreve({Empenho(), Empenho(100000, "NE2"), Liquidacao()}), true)
                     .houveErro);
        // From here on textos() holds what the window itself says, nothing from before.
        m_caixas->limpa();
        // The activation is sent directly, so the test does not depend on a window system giving
        // the window focus.
        QEvent ativa(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&w, &ativa);
        QCOMPARE(w.modeloEmpenhos()->rowCount(), 2);
        QCOMPARE(Filho<QLabel>(w, "Label17_1")->text(), QStringLiteral("2"));
        // The window goes back to the commitments tab. The liquidations grid is empty although the
        // new file has one, because the commitment it was showing is gone.
        QCOMPARE(w.abas()->currentIndex(), int(frmAnexo14::AbaEmpenhos));
        QCOMPARE(liq->quantidadeLinhas(), 0);
        QVERIFY(!liq->emEdicao());
        QCOMPARE(textos().size(), 1);
        QVERIFY(textos().first().contains(QStringLiteral("descartado")));
        // Read once: brought forward again, nothing more.
        QCoreApplication::sendEvent(&w, &ativa);
        QCOMPARE(textos().size(), 1);
        // close() returns true only if the window accepted it, so no discarded edit is left
        // holding it open.
        QVERIFY(w.close());
    }

    // The window from the registry, offscreen: the file chosen and imported, the
    // success box, and the window closes itself.
    void janela()
    {
        // AbreJanela finds the window by its name, so the Annex 14 windows have to be registered
        // first.
        RegistraJanelasAnexo14();
        escreve({Empenho(), Liquidacao(), Pagamento()});
        // Starts as true so that the test fails if the queued steps below did not run.
        bool visivelAoFim = true;
        QString total;
        AbreJanela(QStringLiteral("frmImpAnexo14"), ModoJanela::Modal, [&](QWidget& j) {
            QCOMPARE(j.windowTitle(), QStringLiteral("Importação de dados Anexo 14 - Empenhos"));
            QCOMPARE(Filho<QLabel>(j, "Label10")->text(), QStringLiteral("Recomendações:"));
            QVERIFY(Filho<QLabel>(j, "Label1")
                        ->text()
                        .contains(
                            QStringLiteral("1) O campo autenticador pode ser resgatado "
                                           "automaticamente do site da Secretaria do "
                                           "Estado da Tributação, para saber mais click aqui...")));
            // The modal call does not return until the window closes, so the clicks are queued and
            // run inside its event loop, once it is open.
            QMetaObject::invokeMethod(
                &j,
                [&] {
                    QTest::mouseClick(Filho<QPushButton>(j, "cmdAbrir"), Qt::LeftButton);
                    total = Filho<QLabel>(j, "lblTotal")->text();
                    QTest::mouseClick(Filho<QPushButton>(j, "cmdOk"), Qt::LeftButton);
                    // Read right after the click returns: by then the import is over and the
                    // window must have closed itself.
                    visivelAoFim = j.isVisible();
                    if (visivelAoFim) j.close(); // a failed run must not leave the test waiting
                },
                Qt::QueuedConnection);
        });
        // The file has five lines: header, three details and the closing one; the label is
        // expected to show 4.
        QCOMPARE(total, QStringLiteral("4"));
        QVERIFY(!visivelAoFim);
        QCOMPARE(textos(), QStringList{QStringLiteral("Importação efetuada com sucesso.")});
        QCOMPARE(linhas(), (QList<int>{1, 1, 1, 0, 0, 0}));
    }
};

VADU_TESTE_JANELAS(TesteImportaAnexo14)
#include "tst_importaanexo14.moc"
