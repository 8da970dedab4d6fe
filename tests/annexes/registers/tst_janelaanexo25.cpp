// The Annex 25 window through its named controls: an advance typed, checked and
// written at once, its accountings on the second tab with the limit date, the
// advance kept while accountings hang on it, and an advance of an earlier
// bimester refused on change.
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/registers/Anexo25.h"
#include "annexes/registers/ui/frmAnexo25.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>

using namespace JanelaTeste;
using Anexo25::ColC;
using Anexo25::ColP;

// The slots share one database, so a slot that changes the rows init() leaves, or the fixed id 4
// in concessaoGravada, touches the others. Each slot builds its own window after the rows are in
// place, drives it through digita, clica and the grid, then compares the message texts in textos()
// and the rows read back with SQL.
class TesteJanelaAnexo25 : public QObject, CorpoTeste
{
    Q_OBJECT

    static void concessao(Grade& g, const char* cpf, const char* empenho)
    {
        // Fills the new-row line and leaves it in edit: nothing is stored until the caller clicks
        // cmdGravar. A failed QVERIFY returns from this helper only, so the calling slot would go
        // on with a half-filled row.
        QVERIFY(digita(g, Grade::LinhaNova, int(ColC::Processo), QStringLiteral("P-1")));
        QVERIFY(digita(g, Grade::LinhaNova, int(ColC::Unidade), QStringLiteral("SECRETARIA")));
        QVERIFY(digita(g, Grade::LinhaNova, int(ColC::Objeto), QStringLiteral("VIAGEM")));
        // Fundamento, like Empenho below, is set with defineValor instead of being typed. The cell
        // takes the code with its text, while concessaoGravada stores the code '01' alone.
        QVERIFY(g.defineValor(int(ColC::Fundamento), QStringLiteral("01-Lei")));
        QVERIFY(digita(g, Grade::LinhaNova, int(ColC::Nome), QStringLiteral("ANA")));
        QVERIFY(digita(g, Grade::LinhaNova, int(ColC::Cpf), QString::fromLatin1(cpf)));
        QVERIFY(digita(g, Grade::LinhaNova, int(ColC::Data), QStringLiteral("10/05/2016")));
        QVERIFY(g.defineValor(int(ColC::Empenho), QString::fromLatin1(empenho)));
        QVERIFY(digita(g, Grade::LinhaNova, int(ColC::Valor), QStringLiteral("1500,50")));
    }
    // A complete advance of the bimester, stored as the window would.
    static void concessaoGravada(const char* bimestre)
    {
        // idMovimento is fixed at 4 because datasGuardadasComoTexto ties its accounting to that
        // number. ValorSuprimento is stored at ten thousand times the amount, so 10000 is 1,00.
        // Empenho NE-7 is the one init() puts in Annex 14.
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo25Movimento (idMovimento, NumeroProcesso, BimReferencia, "
                "OrgaoBeneficiado, ObjetoSolicitacao, FundamentoLegal, Nome, CPF, "
                "DataConcessao, NumeroEmpenho, ValorSuprimento) VALUES (4, 'P-0', ?, 'U', "
                "'O', '01', 'BETO', '52998224725', '2016-03-01 00:00:00', 'NE-7', 10000)"),
            {QString::fromLatin1(bimestre)});
    }
    // Counts the advances of every bimester, so one of 201602 is counted even while the window is
    // on 201603.
    static qint64 concessoes()
    {
        return conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo25Movimento"));
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // The session is on the third bimester of 2016, May and June, which is where the typed
        // date 10/05/2016 falls.
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo25Movimento", "tabAnexo25PrestacaoContas", "tabAnexo14Movimento"});
        // The commitment is of bimester 201602, one before the session's. The advance accepted
        // later with NE-7 shows that a commitment of an earlier bimester serves.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo14Movimento (bimestre_referencia, nota_empenho) "
                           "VALUES ('201602', 'NE-7')"));
    }

    void concessaoEPrestacoes()
    {
        auto j = std::make_unique<frmAnexo25>(SessaoAtual());
        j->show();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo"));
        auto* abas = j->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        // The new-row line has no advance to open.
        abas->setCurrentIndex(1);
        // The refused change of tab puts the index back to 0 as well as giving its message.
        QCOMPARE(abas->currentIndex(), 0);
        QCOMPARE(textos(), QStringList{Anexo25::MsgSemProcesso});

        // Empties the recorded messages, so the next exact comparison of textos() sees just what
        // follows.
        m_caixas->limpa();
        concessao(*g, "52998224725", "NE-9");
        // The cell shows the CPF with its punctuation, but the table keeps the eleven bare digits,
        // as the SELECT after the write checks.
        QCOMPARE(g->valor(int(ColC::Cpf)).toString(), QStringLiteral("529.982.247-25"));
        clica(*j, "cmdGravar");
        // NE-9 is not in Annex 14. The notice ends in a carriage return, QChar(13), which has to
        // be part of the expected text.
        QCOMPARE(textos(),
                 QStringList{QStringLiteral("*Empenho Não Cadastro no Anexo 14.") + QChar(13)});
        QCOMPARE(concessoes(), 0);
        // The refused row is still in edit with its other cells filled, so correcting the one cell
        // is enough for the second cmdGravar.
        QVERIFY(g->defineValor(int(ColC::Empenho), QStringLiteral("NE-7")));
        clica(*j, "cmdGravar");
        QCOMPARE(concessoes(), 1);
        QCOMPARE(banco().escalar(QStringLiteral("SELECT CPF FROM tabAnexo25Movimento")).toString(),
                 QStringLiteral("52998224725"));

        // The accountings tab opens for the current row, so the written advance, now row 1, must
        // be selected before the tab is changed.
        QVERIFY(g->defineLinhaAtual(1));
        abas->setCurrentIndex(1);
        QCOMPARE(abas->currentIndex(), 1);
        QCOMPARE(j->findChild<QLabel*>(QStringLiteral("lblSuprimento"))->text(),
                 QStringLiteral("Nº do Processo : P-1 - Beneficiado : SECRETARIA"));
        auto* h = j->findChild<Grade*>(QStringLiteral("GridPrestacoes"));
        QCOMPARE(h->quantidadeLinhas(), 0);
        QVERIFY(digita(*h, Grade::LinhaNova, int(ColP::DataEntrega), QStringLiteral("01/05/2016")));
        QVERIFY(digita(*h, Grade::LinhaNova, int(ColP::Prazo), QStringLiteral("30")));
        // The limit is worked out from the two typed cells and is not typed itself: 01/05/2016
        // plus 30 days is 31/05/2016.
        QCOMPARE(h->valor(int(ColP::DataLimite)).toDate(), QDate(2016, 5, 31));
        clica(*j, "cmdGravar"); // no amount applied
        // The list still holds the earlier notice about NE-9, hence last(). The heading and the
        // missing field each end in a carriage return.
        QCOMPARE(textos().last(), QStringLiteral("Por favor, Informe corretamente: ") + QChar(13) +
                                      QStringLiteral("*Valor Aplicado.") + QChar(13));
        QVERIFY(digita(*h, Grade::LinhaNova, int(ColP::Valor), QStringLiteral("1000")));
        clica(*j, "cmdGravar");
        // dataprazo keeps the number of days, 30, and not the limit date. The accounting carries
        // the process number of its advance.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo25PrestacaoContas WHERE NumeroProcesso = 'P-1' "
                     "AND dataprazo = 30")),
                 1);
        captura(*j, QStringLiteral("frmAnexo25"));

        // The advance with an accounting stays.
        abas->setCurrentIndex(0);
        // Going back to the first tab empties the accountings grid, so its count says nothing here
        // about what is stored.
        QCOMPARE(h->quantidadeLinhas(), 0);
        QVERIFY(g->defineLinhaAtual(1));
        m_caixas->limpa();
        // The answer is given before the click that needs it. With Sim, the advance can stay only
        // because of its accounting, not because the user declined.
        m_caixas->responde(Resposta::Sim);
        clica(*j, "cmdExcluir");
        QCOMPARE(concessoes(), 1);
        QVERIFY(textos().contains(
            QStringLiteral("Existem Prestações de Contas Referentes ao Registro.")));
        // An advance changed and left in edit while the accountings are in view is
        // written when the window closes.
        QVERIFY(digita(*g, 1, int(ColC::Nome), QStringLiteral("ANA MARIA")));
        abas->setCurrentIndex(1);
        QVERIFY(j->close());
        QCOMPARE(banco().escalar(QStringLiteral("SELECT Nome FROM tabAnexo25Movimento")).toString(),
                 QStringLiteral("ANA MARIA"));

        // Reopened: the advance and its accounting are read again.
        auto k = std::make_unique<frmAnexo25>(SessaoAtual());
        auto* g2 = k->findChild<Grade*>(QStringLiteral("GridAnexo"));
        // This second window is never shown, so its rows must already be loaded when the
        // constructor returns.
        QCOMPARE(g2->quantidadeLinhas(), 1);
        QVERIFY(g2->defineLinhaAtual(1));
        k->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        QCOMPARE(k->findChild<Grade*>(QStringLiteral("GridPrestacoes"))->quantidadeLinhas(), 1);
    }

    // Dates an import kept as the file had them (no date) show as those texts; the
    // accounting is not written over them until they are typed again.
    void datasGuardadasComoTexto()
    {
        concessaoGravada("201603");
        // DataEntrega is a proper date, while '31/02/2016' and '99/99/2016' are days that do not
        // exist and so cannot be turned into one.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo25PrestacaoContas (idPrestacao, idMovimento, BimReferencia, "
            "DataEntrega, dataprazo, "
            "valor, saldoNaoAplicado, dataRecolhimento, dataPrestacao, NumeroProcesso) VALUES (1, "
            "4, '201603', "
            "'2016-03-02 00:00:00', 30, 10000, 0, '31/02/2016', '99/99/2016', 'P-0')"));
        auto j = std::make_unique<frmAnexo25>(SessaoAtual());
        j->show();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo"));
        QVERIFY(g->defineLinhaAtual(1));
        j->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        auto* h = j->findChild<Grade*>(QStringLiteral("GridPrestacoes"));
        QCOMPARE(h->quantidadeLinhas(), 1);
        QCOMPARE(h->texto(1, int(ColP::DataRecolhimento)), QStringLiteral("31/02/2016"));
        QCOMPARE(h->texto(1, int(ColP::DataPrestacao)), QStringLiteral("99/99/2016"));
        // The limit still comes out, since it needs just the valid delivery date and the term:
        // 02/03/2016 plus 30 days is 01/04/2016.
        QCOMPARE(h->texto(1, int(ColP::DataLimite)), QStringLiteral("01/04/2016"));
        QVERIFY(digita(*h, 1, int(ColP::Valor), QStringLiteral("200")));
        clica(*j, "cmdGravar");
        // Two cells hold impossible dates, yet a single notice is given.
        QCOMPARE(textos(), QStringList{QStringLiteral("Data Inválida.")});
        const QString sql =
            QStringLiteral("SELECT valor || '|' || dataRecolhimento || '|' || dataPrestacao FROM "
                           "tabAnexo25PrestacaoContas");
        // The valid new amount is held back along with the dates: the row is written whole or not
        // at all.
        QCOMPARE(banco().escalar(sql).toString(), QStringLiteral("10000|31/02/2016|99/99/2016"));
        // The row is still in edit, so the 200 typed before the refusal is written together with
        // the two corrected dates.
        QVERIFY(digita(*h, 1, int(ColP::DataRecolhimento), QStringLiteral("28/02/2016")));
        QVERIFY(digita(*h, 1, int(ColP::DataPrestacao), QStringLiteral("01/03/2016")));
        clica(*j, "cmdGravar");
        // 200 times 10000 gives 2000000, and the dates are now stored in year-month-day form with
        // a midnight time.
        QCOMPARE(banco().escalar(sql).toString(),
                 QStringLiteral("2000000|2016-02-28 00:00:00|2016-03-01 00:00:00"));
    }

    // A typed date before 1900 gets its notice and the cell takes back what it
    // held; none is replaced by today's.
    void datasAntesDe1900_data()
    {
        QTest::addColumn<QString>("grade");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<QString>("digitada");
        // The text the cell must show afterwards. Empty means the date is refused, and the test
        // takes the expected notice from that too.
        QTest::addColumn<QString>("fica");
        QTest::newRow("concessão") << "GridAnexo" << int(ColC::Data) << "15/03/1899" << QString();
        // 01/01/1900 is the first date accepted, and 31/12/1899 below is the last one refused.
        QTest::newRow("concessão, 1900") << "GridAnexo" << int(ColC::Data) << "01/01/1900"
                                         << "01/01/1900";
        QTest::newRow("prestação")
            << "GridPrestacoes" << int(ColP::DataEntrega) << "31/12/1899" << QString();
        QTest::newRow("recolhimento")
            << "GridPrestacoes" << int(ColP::DataRecolhimento) << "01/01/1000" << QString();
    }
    void datasAntesDe1900()
    {
        QFETCH(QString, grade);
        QFETCH(int, coluna);
        QFETCH(QString, digitada);
        QFETCH(QString, fica);
        concessaoGravada("201603");
        auto j = std::make_unique<frmAnexo25>(SessaoAtual());
        j->show();
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo"));
        // The accountings grid needs an advance selected and its tab open before it can be typed
        // in; the advances grid is ready at once.
        if (grade != g->objectName()) {
            QVERIFY(g->defineLinhaAtual(1));
            j->findChild<QTabWidget*>(QStringLiteral("SSTab1"))->setCurrentIndex(1);
        }
        auto* alvo = j->findChild<Grade*>(grade);
        QVERIFY(digita(*alvo, Grade::LinhaNova, coluna, digitada));
        // The notice may arrive after the typing has returned, so the comparison is repeated until
        // it holds or times out.
        QTRY_COMPARE(textos(),
                     fica.isEmpty()
                         ? QStringList{QStringLiteral("A Data não pode ser Antes de 1900.")}
                         : QStringList());
        QCOMPARE(alvo->texto(Grade::LinhaNova, coluna), fica);
        // Drops the open row, so the window is not destroyed with an edit pending.
        alvo->cancelaEdicao();
    }

    void cpfInvalidoEOutroBimestre()
    {
        concessaoGravada("201602");
        auto j = std::make_unique<frmAnexo25>(SessaoAtual());
        auto* g = j->findChild<Grade*>(QStringLiteral("GridAnexo"));
        // An advance of 201602 is not listed until chkBimAnteriores is checked.
        QCOMPARE(g->quantidadeLinhas(), 0);
        j->findChild<QCheckBox*>(QStringLiteral("chkBimAnteriores"))->click();
        QCOMPARE(g->quantidadeLinhas(), 1);
        // Passes whether the grid refuses the typing or accepts it and puts BETO back; what counts
        // is that the name does not change.
        QVERIFY(!digita(*g, 1, int(ColC::Nome), QStringLiteral("OUTRO")) ||
                g->texto(1, int(ColC::Nome)) == u"BETO");
        QCOMPARE(textos().value(0), Anexo25::MsgOutroBimestre);
        g->cancelaEdicao();

        m_caixas->limpa();
        // The check digits for 123456789 are 09, so a CPF ending in 00 has the right length but
        // fails the check.
        QVERIFY(digita(*g, Grade::LinhaNova, int(ColC::Cpf), QStringLiteral("12345678900")));
        QCOMPARE(textos(), QStringList{Anexo25::MsgCpf});
        QVERIFY(g->valor(int(ColC::Cpf)).isNull());
        g->cancelaEdicao();
        // Of another bimester, without accountings: deleted after the question.
        QVERIFY(g->defineLinhaAtual(1));
        m_caixas->responde(Resposta::Sim);
        clica(*j, "cmdExcluir");
        QCOMPARE(concessoes(), 0);
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo25)
#include "tst_janelaanexo25.moc"
