// The committed total of the commitments list is the sum of its commitments'
// current values: a reinforcement adds to the commitment it is tied to as the
// current value ties it (process, procedure, receipt, note and unit), and to no
// other.
#include "annexes/annex14/ImportacaoAnexo14.h"
#include "annexes/annex14/ListaAnexo14.h"
#include "annexes/annex14/SaldosAnexo14.h"
#include "platform/Valores.h"
#include "shell/Sessao.h"
#include "support/ArquivosImportacao.h"
#include "support/CadastrosAnexo14.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>

// The database is filled once, through an import, and the data rows start from it. The expected
// totals rest on the imported amounts: 1.000,00 and 2.000,00 for the two commitments and 50,00 for
// the reinforcement.
class TesteTotalEmpenhado : public QObject, CorpoTeste
{
    Q_OBJECT

    Moeda atual(qint64 id) { return ValorAtualEmpenho(banco(), *LeLimitesEmpenho(banco(), id)); }

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        PreencheCadastrosAnexo14(banco());
        prepara(QStringLiteral("P001"), QStringLiteral("201604"), {});
        // The header is laid out by fixed columns: padding to 36 characters puts the body code at
        // column 37.
        const QByteArray cabecalho = QByteArray(" A14_201604201604")
                                         .leftJustified(36, ' ')
                                         .append("P001")
                                         .leftJustified(160, ' ');
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorAnexo14DaSessao(m_sessao, {}),
                    EscreveArquivo(m_programa->caminho(QStringLiteral("em.txt")),
                                   {cabecalho, Empenho(100000, "NE1"), Empenho(200000, "ne2"),
                                    Reforco(), "9"}),
                    false);
        QVERIFY2(!r.houveErro && r.situacao == ResultadoImportacao::Situacao::Concluida,
                 qPrintable(r.mensagem));
    }
    void cleanupTestCase() { m_programa.reset(); }

    void somaDosValoresAtuais_data()
    {
        QTest::addColumn<QString>("mudanca"); // on the reinforcement
        QTest::addColumn<QString>("total");
        QTest::newRow("tied") << QString() << "3.050,00";
        // The notes NE2 and ne2 differ in case alone, so the 50,00 stays in the total only if the
        // match ignores case.
        QTest::newRow("note in capitals elsewhere")
            << "UPDATE tabAnexo14Movimento SET nota_empenho = 'NE2' WHERE "
               "TipoEmpenho_idTipoEmpenho = 4"
            << "3.050,00";
        // With no unit the reinforcement ties to neither commitment, and 3.050,00 drops to
        // 3.000,00.
        QTest::newRow("another unit")
            << "UPDATE tabAnexo14Movimento SET "
               "ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO = NULL "
               "WHERE TipoEmpenho_idTipoEmpenho = 4"
            << "3.000,00";
    }
    void somaDosValoresAtuais()
    {
        QFETCH(QString, mudanca);
        QFETCH(QString, total);
        // The change is made inside a transaction that this slot does not commit, so that the next
        // row starts from the imported reinforcement.
        Transacao t(banco());
        if (!mudanca.isEmpty()) banco().executa(mudanca);
        Moeda soma;
        // Type 4, the reinforcement, is left out of the loop: its 50,00 is already inside the
        // current value of the commitment it ties to and would count twice.
        for (Consulta c =
                 banco().consulta(QStringLiteral("SELECT idAnexo14Empenho FROM tabAnexo14Movimento "
                                                 "WHERE TipoEmpenho_idTipoEmpenho <> 4"));
             !c.eof(); c.proximo())
            soma += atual(c.inteiro(0));
        const Moeda listado = Anexo14::TotalEmpenhado(banco(), {m_sessao.periodo, false});
        // The literal is compared as well as the sum, because the two ways of adding could agree
        // with each other and still both be off.
        QCOMPARE(FormataValor(listado), total);
        QCOMPARE(listado, soma);
    }
};

VADU_TESTE_NUCLEO(TesteTotalEmpenhado)
#include "tst_totalempenhado.moc"
