// The generic import window opened as the import menu opens it (the annex in
// its "Tag"), driven as a user does.
#include "annexes/frames/ui/JanelaImportacao.h"
#include "import/ui/RegistraJanelasImportacao.h"
#include "import/ui/frmImpAnexoGenerico.h"
#include "platform/Desktop.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

namespace {

// Drives the generic import window through its buttons and checks the boxes it shows, the state of
// its controls and the rows left in the annex tables. Each test builds fixed-width lines with the
// helpers below, writes them with `escreve` and clicks inside the window, by way of `abre` in
// nearly every test. The file chooser and the opener of documents are replaced once for the whole
// run, so what `escreve` last wrote is what the window gets. Answers to questions are queued
// before the click that raises them, because that click returns only when the run is over.
QByteArray CabecalhoGenerico(int anexo, const QByteArray& periodo = "201604")
{
    const QByteArray tag = "A" + QByteArray::number(anexo).rightJustified(2, '0') + "_201604";
    return (" " + tag + periodo).leftJustified(36, ' ').append("P001").leftJustified(160, ' ');
}

// An amount as the layouts take it: centavos in 14 digits, zeros on the left, no separator. 100
// gives "00000000000100", that is 1,00.
QByteArray ValorGenerico(qint64 centavos)
{
    return QByteArray::number(centavos).rightJustified(14, '0');
}

// An Annex 10 line: the line number in columns 2-3 and seven amounts.
QByteArray Linha10(int campo, const QByteArray& primeiro = ValorGenerico(100))
{
    // The number fills columns 2-3 and the padding ends at column 11, so `primeiro` takes columns
    // 12-25 and the six others follow, 14 columns each. A `primeiro` of another width would shift
    // all of those.
    QByteArray l = "1" + QByteArray::number(campo).rightJustified(2, '0');
    l = l.leftJustified(11, ' ') + primeiro;
    for (int i = 0; i < 6; ++i)
        l += ValorGenerico(200 + i);
    return l;
}

// An Annex 11 line: here the number has three digits, in columns 3-5 after a blank, and eight
// amounts fill columns 12-123.
QByteArray Linha11(int campo)
{
    QByteArray l = "1 " + QByteArray::number(campo).rightJustified(3, '0');
    l = l.leftJustified(11, ' ');
    for (int i = 0; i < 8; ++i)
        l += ValorGenerico(100 + i);
    return l;
}

} // namespace

// `QObject` has to stay the first base, as moc requires. The database, the program folder and the
// recorded boxes come from the privately inherited `CorpoTeste`.
class TesteFrmImpAnexoGenerico : public QObject, CorpoTeste
{
    Q_OBJECT

    QString m_escolhido;
    // Title the window gave the chooser the last time it asked for a file.
    QString m_tituloDialogo;
    // Local paths handed to the opener during the current test; `init` empties the list.
    QStringList m_abertos;

    // Writes the lines to the one path used throughout and makes it the chooser's answer. A second
    // call within a test replaces the file, but the window sees the new content only after another
    // click on `cmdAbrir`. `inicio` holds bytes to put before the first line.
    void escreve(const QList<QByteArray>& linhas, const QByteArray& inicio = {})
    {
        m_escolhido =
            EscreveArquivo(m_programa->caminho(QStringLiteral("anexo.dat")), linhas, inicio);
    }
    // Finds a control by type and object name. A missing one aborts the whole run, since a null
    // pointer would crash at the next click anyway. It is static so that steps that capture
    // nothing can call it.
    template <typename T> static T* filho(QWidget& w, const char* nome)
    {
        T* c = w.findChild<T*>(QLatin1String(nome));
        if (!c) qFatal("control %s missing", nome);
        return c;
    }
    // Opens the window as the menu does and runs `passos` once it is up.
    void abre(int anexo, const std::function<void(QWidget&)>& passos, const QString& titulo = {})
    {
        AbreJanela(QStringLiteral("frmImpAnexoGenerico"), ModoJanela::Modal, [&](QWidget& w) {
            w.setProperty("Tag", QString::number(anexo));
            if (!titulo.isEmpty()) w.setWindowTitle(titulo);
            // The call is queued, so it waits for the event loop that the modal window runs.
            // `passos` is copied because this callback has returned by then. The steps may still
            // capture a test's locals by reference, as `abre` comes back only after the window is
            // closed.
            QMetaObject::invokeMethod(
                &w,
                [&w, passos] {
                    // A failed check inside `passos` returns from that lambda alone, so control
                    // still reaches the closing click and the modal loop ends.
                    passos(w);
                    // The window may have closed itself, as it does after an Annex 11 import; then
                    // there is nothing to click.
                    if (w.isVisible())
                        QTest::mouseClick(filho<QPushButton>(w, "cmdFechar"), Qt::LeftButton);
                },
                Qt::QueuedConnection);
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        criaCorpo();
        RegistraJanelasImportacao();
        // The path is read at each call, not when the hook is installed, so a test can change the
        // file between two clicks.
        JanelaImportacao::DefineEscolhaArquivo([this](QWidget*, const QString& titulo) {
            m_tituloDialogo = titulo;
            return m_escolhido;
        });
        // Returning true tells the program that the document was opened; nothing is launched.
        Desktop::InstalaAbridor([this](const QUrl& u) {
            m_abertos << u.toLocalFile();
            return true;
        });
    }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        // The body and period are the ones `CabecalhoGenerico` writes by default. Most counts in
        // the tests have no period filter, so they hold only if these tables start without rows.
        // `tabAnexo03Campos` is in the list because `valoresForaDoLayout` adds a row to it.
        prepara(QStringLiteral("P001"), QStringLiteral("201604"),
                {"tabAnexo03Campos", "tabAnexo03Movimento", "tabAnexo08Movimento",
                 "tabAnexo10Movimento", "tabAnexo11Movimento"});
        m_abertos.clear();
    }

    // A file whose name does not end in txt is checked all the same, then imported.
    void importa()
    {
        escreve({CabecalhoGenerico(10), Linha10(1), Linha10(2), Linha10(3), "9"});
        abre(10, [this](QWidget& w) {
            QCOMPARE(w.windowTitle(), QStringLiteral("Importação de dados Anexo 10"));
            // `cmdOk` stays disabled until a file has been chosen and has passed its check.
            QVERIFY(!filho<QPushButton>(w, "cmdOk")->isEnabled());
            QCOMPARE(filho<QLabel>(w, "lblNomeArquivo")->text(), QStringLiteral("ARQUIVO"));
            QTest::mouseClick(filho<QPushButton>(w, "cmdAbrir"), Qt::LeftButton);
            QCOMPARE(m_tituloDialogo,
                     QStringLiteral("Localizar arquivo de dados de Despesa por Função"));
            QCOMPARE(filho<QLineEdit>(w, "txtLinhas")->text(),
                     QString::fromLatin1(CabecalhoGenerico(10)));
            // The file has five lines, header and trailer included, and the window counts 4.
            QCOMPARE(filho<QLabel>(w, "lblTotal")->text(), QStringLiteral("4"));
            QVERIFY(filho<QPushButton>(w, "cmdOk")->isEnabled());
            QTest::mouseClick(filho<QPushButton>(w, "cmdOk"), Qt::LeftButton);
            QCOMPARE(filho<QLabel>(w, "lblParcial")->text(), QStringLiteral("4"));
            QCOMPARE(filho<QProgressBar>(w, "ProgressBar1")->value(), 100);
            // The button is available again after the run, which `substitui` relies on for its
            // second import.
            QVERIFY(filho<QPushButton>(w, "cmdOk")->isEnabled());
        });
        QCOMPARE(textos(), QStringList{QStringLiteral("Importação efetuada com sucesso.")});
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo10Movimento WHERE BimReferencia = '201604'")),
                 3);
    }

    // The title the menu gives stays; a second run asks before replacing, and "Não"
    // ends it: the stored rows stay as they were and no closing box follows.
    void substitui()
    {
        escreve({CabecalhoGenerico(10), Linha10(1), "9"});
        const QString titulo =
            QStringLiteral("Anexo 10  - Dem. da Rec. de Alien. de Ativos e Aplic. dos Recursos");
        abre(
            10,
            [&](QWidget& w) {
                QCOMPARE(w.windowTitle(), titulo);
                QTest::mouseClick(filho<QPushButton>(w, "cmdAbrir"), Qt::LeftButton);
                QTest::mouseClick(filho<QPushButton>(w, "cmdOk"), Qt::LeftButton);
                escreve({CabecalhoGenerico(10), Linha10(1, ValorGenerico(999)), Linha10(2), "9"});
                QTest::mouseClick(filho<QPushButton>(w, "cmdAbrir"), Qt::LeftButton);
                // Drops the success box of the first run, leaving the question as the only text to
                // compare.
                m_caixas->limpa();
                m_caixas->responde(Resposta::Nao);
                QTest::mouseClick(filho<QPushButton>(w, "cmdOk"), Qt::LeftButton);
                QVERIFY(w.isVisible());
                QVERIFY(filho<QPushButton>(w, "cmdOk")->isEnabled());
                QVERIFY(filho<QPushButton>(w, "cmdFechar")->isEnabled());
            },
            titulo);
        QCOMPARE(textos(),
                 (QStringList{QStringLiteral("Já existem dados deste movimento gravados no banco.\r"
                                             "Deseja excluir todos os registros do bimestre?")}));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo10Movimento")), 1);
        // The stored amount is in ten-thousandths: 100 centavos, or 1,00, is kept as 10000. The
        // 999 of the second file would have been 99900.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo10Movimento WHERE Campo = 1 AND A = 10000")),
                 1);
    }

    // A byte-order mark: its notice, then the header's own, and no import.
    void marcaDeOrdem()
    {
        // The mark's three bytes push the header to the right: columns 12-17 of the file then hold
        // "604201" where "201604" stood, in keeping with the second notice.
        escreve({CabecalhoGenerico(10), Linha10(1), "9"}, "\xEF\xBB\xBF");
        abre(10, [](QWidget& w) {
            QTest::mouseClick(filho<QPushButton>(w, "cmdAbrir"), Qt::LeftButton);
            QVERIFY(!filho<QPushButton>(w, "cmdOk")->isEnabled());
        });
        QCOMPARE(
            textos(),
            (QStringList{
                QStringLiteral("O Arquivo selecionado não está codificado em formato ANSI."),
                QStringLiteral("O Bim. de Referência do arquivo não corresponde com o atual.")}));
        QCOMPARE(m_caixas->caixas.value(0).titulo, QStringLiteral("Erro"));
    }

    // A line that cannot be read ends the run and leaves nothing of the file.
    void falha()
    {
        escreve({CabecalhoGenerico(10), Linha10(1), Linha10(2, QByteArray(14, ' ')), "9"});
        abre(10, [](QWidget& w) {
            QTest::mouseClick(filho<QPushButton>(w, "cmdAbrir"), Qt::LeftButton);
            QTest::mouseClick(filho<QPushButton>(w, "cmdOk"), Qt::LeftButton);
        });
        QCOMPARE(
            textos(),
            QStringList{
                MensagemErroFatal +
                QStringLiteral("\r\nLinha 3, campo A (colunas 12 a 25): o campo está em branco.")});
        // The good line before the bad one is not kept either.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo10Movimento")), 0);
    }

    // After a clean Annex 11 import the import window gives way to the annex window
    // of the body's sphere (not part of this build, so it says so).
    void anexo11()
    {
        escreve({CabecalhoGenerico(11), Linha11(1), Linha11(2), "9"});
        bool fechou = false;
        abre(11, [&](QWidget& w) {
            QTest::mouseClick(filho<QPushButton>(w, "cmdAbrir"), Qt::LeftButton);
            QTest::mouseClick(filho<QPushButton>(w, "cmdOk"), Qt::LeftButton);
            // Read here, while the window surely exists; after `abre` returns the reference must
            // not be used.
            fechou = !w.isVisible();
        });
        QVERIFY(fechou);
        // The second box may come only after further turns of the event loop, so the check waits
        // for it.
        QTRY_COMPARE(textos().size(), 2);
        QCOMPARE(textos(),
                 (QStringList{QStringLiteral("Importação efetuada com sucesso."),
                              TextoJanelaIndisponivel(QStringLiteral("frmAnexo11_mun"))}));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo11Movimento")), 2);
    }

    // A refused line: the others are written and the log is offered.
    void linhaRecusada()
    {
        QByteArray l1 = QByteArray("1 01").leftJustified(11, ' ') + ValorGenerico(100) +
                        ValorGenerico(1) + ValorGenerico(2) + ValorGenerico(100) + ValorGenerico(3);
        // Differs from `l1` only in the fourth amount, 101 centavos against 100, where the first
        // amount is 100 in both. One of the two is stored and the other gives the single line of
        // the log.
        QByteArray l2 = QByteArray("1 01").leftJustified(11, ' ') + ValorGenerico(100) +
                        ValorGenerico(1) + ValorGenerico(2) + ValorGenerico(101) + ValorGenerico(3);
        escreve({CabecalhoGenerico(8), l1, l2, "9"});
        m_caixas->responde(Resposta::Sim);
        abre(8, [](QWidget& w) {
            QTest::mouseClick(filho<QPushButton>(w, "cmdAbrir"), Qt::LeftButton);
            QTest::mouseClick(filho<QPushButton>(w, "cmdOk"), Qt::LeftButton);
        });
        QCOMPARE(textos().size(), 1);
        QVERIFY(textos()[0].startsWith(
            QStringLiteral("Ocorreu um problema na importação, porém alguns registros já "
                           "foram salvos.\rVerifique o(s) erro(s) no arquivo ")));
        QCOMPARE(m_abertos.size(), 1);
        // The path named in the question is the very one passed to the opener after "Sim".
        QVERIFY(textos()[0].contains(m_abertos[0]));
        QCOMPARE(LinhasDoLog(m_abertos[0]).size(), 1);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo08Movimento")), 1);
    }

    // "Sim" to the log question on a machine where nothing can show the log: the user is told.
    void logSemVisualizador()
    {
        QByteArray l1 = QByteArray("1 01").leftJustified(11, ' ') + ValorGenerico(100) +
                        ValorGenerico(1) + ValorGenerico(2) + ValorGenerico(100) + ValorGenerico(3);
        QByteArray l2 = QByteArray("1 01").leftJustified(11, ' ') + ValorGenerico(100) +
                        ValorGenerico(1) + ValorGenerico(2) + ValorGenerico(101) + ValorGenerico(3);
        escreve({CabecalhoGenerico(8), l1, l2, "9"});
        // The opener is shared by the whole program, and installing one returns the one before it,
        // kept here to be put back.
        const Desktop::Abridor anterior =
            Desktop::InstalaAbridor([](const QUrl&) { return false; });
        m_caixas->responde(Resposta::Sim);
        abre(8, [](QWidget& w) {
            QTest::mouseClick(filho<QPushButton>(w, "cmdAbrir"), Qt::LeftButton);
            QTest::mouseClick(filho<QPushButton>(w, "cmdOk"), Qt::LeftButton);
        });
        // Restored ahead of the checks: a failed one leaves the function at once, and later tests
        // would lose the opener that fills `m_abertos`.
        Desktop::InstalaAbridor(anterior);
        QCOMPARE(textos().size(), 2);
        // Box 0 is the question about the log, box 1 the notice that it could not be shown.
        QVERIFY(textos()[1].startsWith(
            QStringLiteral("Não há programa neste computador que abra o arquivo ")));
        QVERIFY(textos()[1].contains(QStringLiteral(".LOG")));
    }

    // An amount that is not of the layout's form: the fatal box names its line and
    // field, and nothing of the file is written.
    void valoresForaDoLayout()
    {
        // The code both detail lines carry in columns 3-6 is registered first, leaving the amount
        // as the only defect.
        banco().executa(QStringLiteral("INSERT INTO tabAnexo03Campos (Campo) VALUES ('0001')"));
        const QByteArray l = QByteArray("1 0001012016").leftJustified(25, ' ');
        // The bad amount has 13 characters and a blank, filling the 14 columns 26-39; the message
        // quotes it without that blank.
        escreve({CabecalhoGenerico(3), l + ValorGenerico(100), l + "000001.000,00 ", "9"});
        abre(3, [](QWidget& w) {
            QTest::mouseClick(filho<QPushButton>(w, "cmdAbrir"), Qt::LeftButton);
            QTest::mouseClick(filho<QPushButton>(w, "cmdOk"), Qt::LeftButton);
        });
        QCOMPARE(textos(),
                 QStringList{MensagemErroFatal +
                             QStringLiteral("\r\nLinha 3, campo Valor (colunas 26 a 39): "
                                            "'000001.000,00' não é um valor do layout: só "
                                            "algarismos, em centavos, sem ponto nem vírgula "
                                            "(00000000012345 = 123,45).")});
        QCOMPARE(m_caixas->caixas.value(0).titulo, QStringLiteral("Erro"));
        QVERIFY(!textos().contains(MensagemSucesso));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo03Movimento")), 0);
    }

    // An annex number without an importer: the window is turned down with a notice. No steps are
    // queued and nobody clicks to close, so the call has to return by itself.
    void indisponivel()
    {
        // -1 is neither `Rejected` (0) nor `Accepted` (1), so the last comparison also proves that
        // a result was written.
        int resultado = -1;
        AbreJanela(
            QStringLiteral("frmImpAnexoGenerico"), ModoJanela::Modal,
            [](QWidget& w) { w.setProperty("Tag", QStringLiteral("40")); }, &resultado);
        QCOMPARE(textos(),
                 QStringList{QStringLiteral(
                     "A importação do Anexo 40 ainda não está disponível nesta versão do VADU.")});
        QCOMPARE(resultado, int(QDialog::Rejected));
    }

    // A close asked in the middle of a run cancels it; nothing of the file stays.
    void cancela()
    {
        // Sixty detail lines keep the run long enough to be interrupted. With header and trailer
        // the file has 62 lines, which makes a total of 61 by the count seen in `importa`.
        QList<QByteArray> linhas{CabecalhoGenerico(10)};
        for (int i = 1; i <= 60; ++i)
            linhas << Linha10(i % 90);
        linhas << "9";
        escreve(linhas);
        // Built directly rather than through `AbreJanela`, because the test needs the class's own
        // `importando` and `reject`.
        frmImpAnexoGenerico w(SessaoAtual());
        w.setProperty("Tag", QStringLiteral("10"));
        w.show();
        QTest::mouseClick(filho<QPushButton>(w, "cmdAbrir"), Qt::LeftButton);
        m_caixas->responde(Resposta::Sim); // the cancel question
        bool pedido = false;
        // Queued before the click on `cmdOk`, which does not return until the run ends. The lambda
        // gets its turn only when the import lets events through, and `pedido` records that the
        // run was really under way.
        QMetaObject::invokeMethod(
            &w,
            [&] {
                pedido = w.importando();
                // A second click during the run starts nothing.
                QTest::mouseClick(filho<QPushButton>(w, "cmdOk"), Qt::LeftButton);
                w.reject();
            },
            Qt::QueuedConnection);
        QTest::mouseClick(filho<QPushButton>(w, "cmdOk"), Qt::LeftButton);
        QVERIFY(pedido);
        // Below the total of 61, so the run stopped before its end.
        QVERIFY(filho<QLabel>(w, "lblParcial")->text().toInt() < 61);
        QCOMPARE(textos().last(),
                 QStringLiteral("Importação cancelada. Nenhum registro foi gravado."));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo10Movimento")), 0);
        // The close request ended the import and not the window, which stays open for another try.
        QVERIFY(w.isVisible());
    }
};

VADU_TESTE_JANELAS(TesteFrmImpAnexoGenerico)
#include "tst_frmimpanexogenerico.moc"
