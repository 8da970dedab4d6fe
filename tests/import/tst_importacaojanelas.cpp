// Files of Annexes 03, 04, 06 and 12 imported into a body made by the real
// scripts, then shown by the annex windows: each imported amount on the
// window's row of its line, for a municipal and a state body.
#include "annexes/annex12/ui/frmAnexo12.h"
#include "annexes/frames/ArquivoImportacao.h"
#include "annexes/frames/ui/GradeDemonstrativo.h"
#include "annexes/statements/ui/frmAnexo03.h"
#include "annexes/statements/ui/frmAnexo04.h"
#include "annexes/statements/ui/frmAnexo06.h"
#include "import/ImportaGenerico.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"
#include "support/LinhasImportacao.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {

// The search by object name goes down through nested widgets and gives null when no grid has that
// name, so tests check the result before using it wherever a missing grid should end the test
// cleanly.
GradeDemonstrativo* Grade_(QWidget& j, const char* nome)
{
    return j.findChild<GradeDemonstrativo*>(QString::fromLatin1(nome));
}

// The text of the row whose column `colunaCampo` holds the line number.
QString NaLinha(Grade& g, int colunaCampo, int campo, int coluna)
{
    // Grid rows count from 1 and the last one is included. The cell is trimmed before the
    // comparison, so padding around the line number does not matter.
    for (int l = 1; l <= g.quantidadeLinhas(); ++l)
        if (g.texto(l, colunaCampo).trimmed() == QString::number(campo)) return g.texto(l, coluna);
    // A missing line gives a marker such as "<sem linha 3>" instead of an empty text, so the
    // failed comparison names the line that was not found.
    return QStringLiteral("<sem linha %1>").arg(campo);
}

} // namespace

// Each annex test follows the same path: prepara, importa, then a window built afterwards that has
// to show the imported amounts. Where a test also saves, a second window is opened to read back
// what was stored. The checks inside importa return only from importa itself: a failure there
// marks the test as failed, but the calling test still goes on.
class TesteImportacaoJanelas : public QObject, CorpoTeste
{
    Q_OBJECT

    void importa(int anexo, const QList<QByteArray>& detalhes)
    {
        // The file is a header, the given detail records and a closing "9" record. Period and body
        // code come from Estado(), so prepara has to run first. For annex 3 in 201602 the last
        // header argument becomes "A03_201602", the annex number being padded to two digits.
        const QString caminho = EscreveArquivo(
            m_programa->caminho(QStringLiteral("anexo.txt")),
            QList<QByteArray>{Cabecalho(anexo, Estado().BimReferenciaAtual.toLatin1(),
                                        Estado().CodigoOrgao.toLatin1(), " ",
                                        "A" + QByteArray::number(anexo).rightJustified(2, '0') +
                                            "_" + Estado().BimReferenciaAtual.toLatin1())} +
                detalhes + QList<QByteArray>{"9"});
        const ImportadorAnexo imp = *ImportadorGenerico(anexo, m_sessao);
        // The file must pass verification with no error text before it is imported, so a badly
        // built record shows up here and not as a wrong amount in a window.
        QCOMPARE(VerificaArquivo(m_sessao, caminho, imp).erro, QString());
        const ResultadoImportacao r = Importa(m_sessao, imp, caminho, false);
        QCOMPARE(r.mensagem, QString());
        // Compared as integers so that a mismatch prints both values.
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        // An import can finish and still write to its log; comparing with an empty list makes any
        // logged line a failure and shows its text.
        QCOMPARE(LinhasDoLog(r.arquivoLog), QStringList());
        QVERIFY(!r.houveErro);
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }

    // Shared rows for the annex tests, each of which runs once per body. The name ends in _data,
    // so Qt Test does not run this slot as a test of its own.
    void orgaos_data()
    {
        QTest::addColumn<QString>("orgao");
        QTest::newRow("municipal") << QStringLiteral("P001");
        QTest::newRow("estadual") << QStringLiteral("G001");
    }

    // Line codes of the file as the accounting systems write them: left or
    // right in their four columns.
    void anexo03_data() { orgaos_data(); }
    void anexo03()
    {
        QFETCH(QString, orgao);
        prepara(orgao, QStringLiteral("201602"), {"tabAnexo03Movimento"});
        // The detail line differs by body: 111 for codes starting with P, 114 otherwise. The
        // trailing space fills the fourth column of the code, since the month starts at column 7.
        const QByteArray detalhe = orgao.startsWith(u'P') ? "111 " : "114 ";
        importa(3, {L({{1, "1"}, {3, detalhe}, {7, "042016"}, {26, V(45678)}}),
                    L({{1, "1"}, {3, "  12"}, {7, "032016"}, {26, V(1000)}}),
                    L({{1, "1"}, {3, "221 "}, {7, "042016"}, {26, V(10000)}}),
                    L({{1, "1"}, {3, "12  "}, {7, "PA02  "}, {26, V(99900)}})});
        frmAnexo03 j(SessaoAtual());
        j.show();
        GradeDemonstrativo* g = Grade_(j, "grid");
        QVERIFY(g);
        const int d = g->linhaDoCampo(QString::fromLatin1(detalhe).trimmed().toInt());
        // Rows start at 1, so a result above zero means the line exists in this body's grid.
        QVERIFY(d > 0);
        QCOMPARE(g->texto(d, 14), QStringLiteral("456,78"));
        QCOMPARE(g->texto(g->linhaDoCampo(12), 13), QStringLiteral("10,00"));
        QCOMPARE(g->texto(g->linhaDoCampo(12), 16), QStringLiteral("999,00"));
        QCOMPARE(g->texto(g->linhaDoCampo(221), 14), QStringLiteral("100,00"));
        // No record in the file carries an amount for column 15. The line has a single imported
        // month, so the column must repeat its 456,78.
        QCOMPARE(g->texto(d, 15), QStringLiteral("456,78"));
        JanelaTeste::captura(j, QStringLiteral("importado_%1_frmAnexo03").arg(orgao));
    }

    void anexo04_data() { orgaos_data(); }
    void anexo04()
    {
        QFETCH(QString, orgao);
        prepara(orgao, QStringLiteral("201601"),
                {"tabAnexo04Movimento", "tabAnexo04DespesaMovimento"});
        importa(4, {L({{1, "1"}, {3, "05"}, {12, Vs({100, 200, 300, 400})}}),
                    L({{1, "2"}, {3, "64"}, {12, Vs({500, 600, 700, 800})}}),
                    L({{1, "3"}, {3, "30"}, {12, Vs({1, 2, 3, 4, 5, 6, 7, 8})}}),
                    L({{1, "4"}, {3, "83"}, {12, Vs({9, 9, 9, 9, 1100, 9, 9, 9})}}),
                    L({{1, "5"}, {3, "49"}, {12, V(1200)}}),
                    L({{1, "7"}, {3, "57"}, {12, Vs({1300, 1400})}}),
                    L({{1, "6"}, {3, "86"}, {12, V(1500)}})});
        frmAnexo04 j(SessaoAtual());
        j.show();
        GradeDemonstrativo* rec = Grade_(j, "GridRecPrev");
        GradeDemonstrativo* intra = Grade_(j, "GridReceitaIntra");
        GradeDemonstrativo* desp = Grade_(j, "GridDespPrev");
        GradeDemonstrativo* despIntra = Grade_(j, "GridDespPrevIntra");
        GradeDemonstrativo* aporte = Grade_(j, "GridAporte");
        // Ends the test here if a grid is missing, before any of the pointers is used.
        QVERIFY(rec && intra && desp && despIntra && aporte);
        QCOMPARE(rec->texto(rec->linhaDoCampo(5), 3), QStringLiteral("1,00"));
        // The third amount of the record lands in column 6, not 5: the file's order and the grid's
        // columns do not run in step here.
        QCOMPARE(rec->texto(rec->linhaDoCampo(5), 6), QStringLiteral("3,00"));
        QCOMPARE(rec->texto(rec->linhaDoCampo(5), 7), QStringLiteral("4,00"));
        QCOMPARE(intra->texto(intra->linhaDoCampo(64), 4), QStringLiteral("6,00"));
        QCOMPARE(desp->texto(desp->linhaDoCampo(30), 7), QStringLiteral("0,05"));
        QCOMPARE(despIntra->texto(despIntra->linhaDoCampo(83), 7), QStringLiteral("11,00"));
        QCOMPARE(aporte->texto(aporte->linhaDoCampo(49), 3), QStringLiteral("12,00"));
        QCOMPARE(j.findChild<QLineEdit*>(QStringLiteral("txt57b"))->text(),
                 QStringLiteral("13,00"));
        QCOMPARE(j.findChild<QLineEdit*>(QStringLiteral("txt57c"))->text(),
                 QStringLiteral("14,00"));
        QCOMPARE(j.findChild<QLineEdit*>(QStringLiteral("txt86"))->text(), QStringLiteral("15,00"));
        JanelaTeste::captura(j, QStringLiteral("importado_%1_frmAnexo04").arg(orgao));
        // Typed over the imported statement, saved, and opened again.
        QVERIFY(JanelaTeste::digita(*rec, rec->linhaDoCampo(6), 6, QStringLiteral("20")));
        QCOMPARE(rec->texto(rec->linhaDoCampo(1), 6), QStringLiteral("23,00"));
        JanelaTeste::clica(j, "cmdGravar");
        QCOMPARE(textos(), QStringList{QStringLiteral("Valores gravados com sucesso!")});
        // A new window has to load its values from the database, so what it shows proves the save
        // kept imported and typed amounts alike.
        frmAnexo04 k(SessaoAtual());
        k.show();
        GradeDemonstrativo* rk = Grade_(k, "GridRecPrev");
        QCOMPARE(rk->texto(rk->linhaDoCampo(5), 7), QStringLiteral("4,00"));
        QCOMPARE(rk->texto(rk->linhaDoCampo(6), 6), QStringLiteral("20,00"));
        QCOMPARE(Grade_(k, "GridDespPrev")->texto(Grade_(k, "GridDespPrev")->linhaDoCampo(30), 10),
                 QStringLiteral("0,08"));
        QCOMPARE(k.findChild<QLineEdit*>(QStringLiteral("txt57c"))->text(),
                 QStringLiteral("14,00"));
        QCOMPARE(k.findChild<QLineEdit*>(QStringLiteral("txt86"))->text(), QStringLiteral("15,00"));
    }

    void anexo06_data() { orgaos_data(); }
    void anexo06()
    {
        QFETCH(QString, orgao);
        prepara(orgao, QStringLiteral("201603"), {"tabAnexo06Movimento"});
        // The type 2 record has one amount at column 5 and six more from column 54. The 400 goes
        // to grid column 3 and the second group starts at column 4, so 800 is expected in column
        // 7. The last two, 900 and 1000, are checked in the table instead of the grid.
        importa(6,
                {L({{1, "1"}, {3, "02"}, {5, Vs({100, 200, 300})}}),
                 L({{1, "2"}, {3, "26"}, {5, V(400)}, {54, Vs({500, 600, 700, 800, 900, 1000})}})});
        frmAnexo06 j(SessaoAtual());
        j.show();
        GradeDemonstrativo* r = Grade_(j, "grid");
        GradeDemonstrativo* d = Grade_(j, "Griddesp");
        QVERIFY(r && d);
        QCOMPARE(r->texto(r->linhaDoCampo(2), 3), QStringLiteral("1,00"));
        QCOMPARE(r->texto(r->linhaDoCampo(2), 4), QStringLiteral("2,00"));
        QCOMPARE(r->texto(r->linhaDoCampo(2), 5), QStringLiteral("3,00"));
        QCOMPARE(d->texto(d->linhaDoCampo(26), 3), QStringLiteral("4,00"));
        QCOMPARE(d->texto(d->linhaDoCampo(26), 4), QStringLiteral("5,00"));
        QCOMPARE(d->texto(d->linhaDoCampo(26), 7), QStringLiteral("8,00"));
        JanelaTeste::captura(j, QStringLiteral("importado_%1_frmAnexo06").arg(orgao));
        QVERIFY(JanelaTeste::digita(*r, r->linhaDoCampo(4), 4, QStringLiteral("10")));
        JanelaTeste::clica(j, "cmdGravar");
        // The unpaid commitments, shown only in bimester 06, stay as imported.
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT IRPExercicio || '/' || IRPExercicioAnt FROM tabAnexo06Movimento "
                         "WHERE Campo = 26 AND BimReferencia = '201603'"))
                     .toString(),
                 QStringLiteral("9,00/10,00"));
        frmAnexo06 k(SessaoAtual());
        k.show();
        GradeDemonstrativo* rk = Grade_(k, "grid");
        QCOMPARE(rk->texto(rk->linhaDoCampo(2), 4), QStringLiteral("2,00"));
        QCOMPARE(rk->texto(rk->linhaDoCampo(4), 4), QStringLiteral("10,00"));
    }

    void anexo12_data() { orgaos_data(); }
    void anexo12()
    {
        QFETCH(QString, orgao);
        prepara(orgao, QStringLiteral("201605"),
                {"tabAnexo12Movimento", "tabAnexo12RNPInscritosDisponibilidadeCaixa",
                 "tabAnexo12ControleRPNIDisponibilidadeCaixa",
                 "tabAnexo12ControlePercentualMinimo"});
        importa(12, {L({{1, "1"}, {3, "002"}, {12, Vs({100, 200, 300, 0, 0, 0, 0})}}),
                     L({{1, "2"}, {3, "003"}, {12, Vs({10, 20, 30, 4000, 50})}}),
                     L({{1, "3"}, {3, "002"}, {12, Vs({1, 2, 600})}}),
                     L({{1, "4"}, {3, "002"}, {12, Vs({4, 5, 700})}})});
        frmAnexo12 j(SessaoAtual());
        j.show();
        using CR = frmAnexo12::ColReceita;
        using CI = frmAnexo12::ColInscritos;
        using CC = frmAnexo12::ColControle;
        QCOMPARE(NaLinha(*j.grade(1), int(CR::Campo), 2, int(CR::Inicial)), QStringLiteral("1,00"));
        QCOMPARE(NaLinha(*j.grade(1), int(CR::Campo), 2, int(CR::AteBimestre)),
                 QStringLiteral("3,00"));
        QCOMPARE(NaLinha(*j.grade(6), int(CI::Campo), 3, int(CI::APagar)), QStringLiteral("40,00"));
        QCOMPARE(NaLinha(*j.grade(7), int(CC::Campo), 2, int(CC::SaldoFinal)),
                 QStringLiteral("6,00"));
        QCOMPARE(NaLinha(*j.grade(8), int(CC::Campo), 2, int(CC::SaldoFinal)),
                 QStringLiteral("7,00"));
        JanelaTeste::captura(j, QStringLiteral("importado_%1_frmAnexo12").arg(orgao));
        QVERIFY(j.Gravar());
        // The fifth amount of the type 2 record, 50 centavos, is read from the table after the
        // save and compared in Moeda's raw unit, not as formatted text.
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT ParcelaConsideradanoLimite FROM tabAnexo12RNPInscritosDisponibilidadeCaixa "
                "WHERE Campo = 3 AND BimReferencia = '201605'")),
            Moeda::deCentavos(50).bruto());
        frmAnexo12 k(SessaoAtual());
        k.show();
        QCOMPARE(NaLinha(*k.grade(1), int(CR::Campo), 2, int(CR::AteBimestre)),
                 QStringLiteral("3,00"));
        QCOMPARE(NaLinha(*k.grade(8), int(CC::Campo), 2, int(CC::SaldoFinal)),
                 QStringLiteral("7,00"));
    }
    // A file imported while the window is open shows when the window is brought
    // forward; what is typed next does not put the old values back.
    void importaComJanelaAberta()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201602"),
                {"tabAnexo03Movimento", "tabAnexo06Movimento"});
        QMdiArea area;
        // Allocated on the heap because the MDI area takes ownership through its subwindows and
        // deletes them when it goes out of scope.
        auto* a03 = new frmAnexo03(SessaoAtual());
        auto* a06 = new frmAnexo06(SessaoAtual());
        QMdiSubWindow* s03 = area.addSubWindow(a03);
        QMdiSubWindow* s06 = area.addSubWindow(a06);
        // A plain third window takes the activation, so that bringing an annex window forward
        // later is a real change of active window.
        QMdiSubWindow* outra = area.addSubWindow(new QWidget);
        area.show();
        s03->show();
        s06->show();
        outra->show();
        area.setActiveSubWindow(outra);
        // Both imports run while the annex windows are open but not active, so the values those
        // windows loaded earlier are now out of date.
        importa(3, {L({{1, "1"}, {3, "111 "}, {7, "042016"}, {26, V(45678)}})});
        importa(6, {L({{1, "1"}, {3, "02"}, {5, Vs({100, 200, 300})}})});

        area.setActiveSubWindow(s03);
        GradeDemonstrativo* g = Grade_(*a03, "grid");
        // Retries while events are processed, since the refresh need not be finished when
        // setActiveSubWindow returns.
        QTRY_COMPARE(g->texto(g->linhaDoCampo(111), 14), QStringLiteral("456,78"));
        QVERIFY(JanelaTeste::digita(*g, g->linhaDoCampo(112), 14, QStringLiteral("1")));
        QCOMPARE(g->texto(g->linhaDoCampo(1), 14), QStringLiteral("457,78"));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT Valor FROM tabAnexo03Movimento WHERE Campo = '111' AND AnoMes = "
                     "'042016' AND BimReferencia = '201602'")),
                 Moeda::deCentavos(45678).bruto());

        area.setActiveSubWindow(s06);
        GradeDemonstrativo* r = Grade_(*a06, "grid");
        QTRY_COMPARE(r->texto(r->linhaDoCampo(2), 4), QStringLiteral("2,00"));
        // Saving without typing anything writes what the window holds, so the stored 2,00 shows
        // that it had taken in the import first.
        JanelaTeste::clica(*a06, "cmdGravar");
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT ReceitaAteBimExercicio FROM tabAnexo06Movimento WHERE Campo = 2 "
                         "AND BimReferencia = '201602'"))
                     .toString(),
                 QStringLiteral("2,00"));
    }
};

// The class is declared with Q_OBJECT in a .cpp file, so its generated .moc has to be included
// here, after the class definition.
VADU_TESTE_JANELAS(TesteImportacaoJanelas)
#include "shell/Sessao.h"
#include "tst_importacaojanelas.moc"
