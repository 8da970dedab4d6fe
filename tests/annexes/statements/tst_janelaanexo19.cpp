// The Annex 19 window through its named grids: rows stored as they are written,
// the totals shown after each, the untied grid's check, save and reopening.
#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/statements/ui/RegistraJanelasDemonstrativos.h"
#include "annexes/statements/ui/frmAnexo19.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/JanelaTeste.h"

#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace JanelaTeste;

// Types rows into the grids of frmAnexo19 and reads the one-row total grids after each row is
// stored. A row is typed cell by cell on Grade::LinhaNova and goes to the table when atualiza is
// called, which also brings the totals up to date; when the check refuses it, it stays in edit and
// can be completed. The window is then saved, destroyed and opened again to compare rows and
// totals.
class TesteJanelaAnexo19 : public QObject, CorpoTeste
{
    Q_OBJECT

    static QString total(QWidget& j, const char* nome, int coluna)
    {
        // A missing grid or an empty cell gives "<sem>", so the caller's comparison fails with a
        // readable value instead of reading through a null pointer. Index 0 is the description and
        // 1 the first amount: index 6 reads column 7 of the table widget.
        auto* t = j.findChild<QTableWidget*>(QString::fromLatin1(nome));
        // Column 0 is the grid's id, 1 the description, 2 on the amounts.
        return t && t->item(0, coluna + 1) ? t->item(0, coluna + 1)->text()
                                           : QStringLiteral("<sem>");
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // The table has to start empty: the row counts and totals below are exact.
        prepara(QStringLiteral("P001"), QStringLiteral("201602"), {"tabAnexo19Movimento"});
    }

    void registrada()
    {
        RegistraJanelasDemonstrativos();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmAnexo19")));
    }

    void digitaGravaEReabre()
    {
        auto j = std::make_unique<frmAnexo19>(SessaoAtual());
        j->show();
        QCOMPARE(j->windowTitle(),
                 QStringLiteral(
                     "Anexo 19 - Demonstrativo da Disponibilidade de Caixa e dos Restos a Pagar"));
        auto* abas = j->findChild<QTabWidget*>(QStringLiteral("SSTab1"));
        QCOMPARE(abas->tabText(0), QStringLiteral("Recursos  Vinculados"));
        auto* vinc = j->findChild<GradeRegistro*>(QStringLiteral("GridVinc"));
        auto* nvinc = j->findChild<GradeRegistro*>(QStringLiteral("GridNVinc"));
        auto* rpps = j->findChild<GradeRegistro*>(QStringLiteral("GridRPPS"));
        QVERIFY(vinc && nvinc && rpps);
        // This grid already holds a row on the first opening, before anything is typed.
        QCOMPARE(rpps->quantidadeLinhas(), 1);
        QCOMPARE(total(*j, "GridTotalVinc", 0),
                 QStringLiteral("TOTAL DOS RECURSOS VINCULADOS (I)"));

        // The cells of a new row are addressed through LinhaNova until atualiza stores it; after
        // that LinhaNova means the next new row.
        QVERIFY(digita(*vinc, Grade::LinhaNova, 2, QStringLiteral("Saúde")));
        QVERIFY(digita(*vinc, Grade::LinhaNova, 3, QStringLiteral("100")));
        QVERIFY(digita(*vinc, Grade::LinhaNova, 4, QStringLiteral("30")));
        QVERIFY(vinc->atualiza());
        QCOMPARE(total(*j, "GridTotalVinc", 1), QStringLiteral("100,00"));
        // The last total is the first amount less the second: 100,00 - 30,00 = 70,00.
        QCOMPARE(total(*j, "GridTotalVinc", 6), QStringLiteral("70,00"));

        abas->setCurrentIndex(1);
        // The untied grid wants the description, (a) and (b).
        QVERIFY(digita(*nvinc, Grade::LinhaNova, 3, QStringLiteral("30")));
        // A description made of spaces counts as empty, so the row is refused.
        QVERIFY(digita(*nvinc, Grade::LinhaNova, 2, QStringLiteral("   ")));
        QVERIFY(!nvinc->atualiza());
        // textos() keeps the boxes shown so far, so the newest is read with last().
        QCOMPARE(textos().last(), QStringLiteral("Preencha Todos os Campos."));
        QVERIFY(digita(*nvinc, Grade::LinhaNova, 2, QStringLiteral("Livre")));
        // The refused row kept its 30, so the description alone completes it. Column 4 was never
        // typed and the row still passes: an untouched amount does not count as a blank.
        QVERIFY(nvinc->atualiza());
        // This total covers the tied and the untied rows together: 100,00 + 30,00 = 130,00.
        QCOMPARE(total(*j, "GridTotalRPPS", 1), QStringLiteral("130,00"));
        captura(*j, QStringLiteral("frmAnexo19"));

        clica(*j, "cmdGravar");
        QCOMPARE(textos().last(), QStringLiteral("Valores gravados com sucesso!"));
        j.reset();
        auto k = std::make_unique<frmAnexo19>(SessaoAtual());
        k->show();
        QCOMPARE(k->findChild<GradeRegistro*>(QStringLiteral("GridVinc"))->quantidadeLinhas(), 1);
        QCOMPARE(total(*k, "GridTotalRPPS", 1), QStringLiteral("130,00"));
        // Counted after the second opening, so it also shows that reopening adds no further total
        // rows to the three that were there.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo19Movimento WHERE TipoTotalizador = 1")),
                 3);
    }
};

VADU_TESTE_JANELAS(TesteJanelaAnexo19)
#include "tst_janelaanexo19.moc"
