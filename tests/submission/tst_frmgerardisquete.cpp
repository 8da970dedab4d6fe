/*
 * Drives the file generation window and the problems window as a user would, against a test
 * database and real folders, and checks labels, message boxes, files on disk and reports. Hooks
 * installed once for the whole class divert the problems window and the report output into member
 * records, so nothing waits for a person. Before each test the records are emptied and leftover
 * files removed. A typical test then sets the menu or damages a table, builds the window, types
 * the target folder, clicks Command1 and reads the outcome.
 */
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "platform/ui/ImpressaoRelatorio.h"
#include "platform/ui/Janelas.h"
#include "submission/ArquivoEnvio.h"
#include "submission/ui/RegistraJanelasEnvio.h"
#include "submission/ui/frmGerarDisquete.h"
#include "submission/ui/frmProblemas.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace BancoTeste;

namespace {

// The rows of a rendered report, headings and details, one line of HTML each.
QStringList linhasDoRelatorio(const QString& html)
{
    // MultilineOption makes ^ and $ match at every line break; without it the pattern would have
    // to span the whole document. A row counts only when its opening and closing tags stand on the
    // same line.
    static const QRegularExpression linha(QStringLiteral("^<tr>.*</tr>$"),
                                          QRegularExpression::MultilineOption);
    QStringList r;
    for (auto it = linha.globalMatch(html); it.hasNext();)
        r << it.next().captured();
    return r;
}

// Gives the exact HTML of one heading row, so that headings and details can be compared as whole
// lines. A change of markup or of the 15% width in the report template has to be repeated here.
QString cabecalho(const QString& legenda, const QString& valor)
{
    return QStringLiteral("<tr><td width=\"15%\"><b>") + legenda + QStringLiteral("</b></td><td>") +
           valor + QStringLiteral("</td></tr>");
}

} // namespace

// Qt Test runs initTestCase once, then init before every test function and every data row, and
// cleanupTestCase last. A slot whose name ends in _data fills the table from which the test of the
// same name fetches its values.
class tst_frmGerarDisquete : public QObject, public FixtureEnvio
{
    Q_OBJECT

    QTemporaryDir m_destino;
    QStringList m_problemas; // rows of the problems window, when it was shown
    // Counts how often the problems window was asked for. Tests compare it with 0 to prove that a
    // run ended without reaching that window, which an empty m_problemas alone would not show.
    int m_mostrados = 0;
    // Keeps only what the tests compare, taken out of the report while the output hook runs, so no
    // test depends on the report object afterwards.
    struct Saida
    {
        QString titulo;
        QStringList linhas;
        ImpressaoRelatorio::Destino destino;
    };
    QList<Saida> m_relatorios; // reports sent to the preview or the printer

    QString pastaOrgao() const { return CaminhoPrograma(Estado().CaminhoDados); }
    // What the window says of the file once a run has ended; empty while it says nothing.
    static QString arquivo(const frmGerarDisquete& w)
    {
        const QLabel* l = w.findChild<QLabel*>("lblArquivo");
        // The tests never show this window, so isVisible() would be false for every label.
        // isVisibleTo(&w) asks instead whether the label would appear if the window were shown,
        // which is what hiding or showing it by code decides.
        return l->isVisibleTo(&w) ? l->text() : QString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        abreOrgaoMunicipal();
        RegistraJanelasEnvio();
        instalaJanelaProblemas(m_problemas, m_mostrados);
        // The hook captures this and stays installed across tests, hence the call in
        // cleanupTestCase that takes it out before the test object is gone. The number passed as
        // third argument is ignored.
        ImpressaoRelatorio::InstalaSaida(
            [this](const RelatorioGerado& r, ImpressaoRelatorio::Destino d, int) {
                m_relatorios << Saida{r.titulo, linhasDoRelatorio(r.html), d};
            });
    }
    void cleanupTestCase()
    {
        ImpressaoRelatorio::InstalaSaida({});
        Janelas::InstalaExibidorModal({});
        fechaOrgaoMunicipal();
    }
    void init()
    {
        preparaEnvio({"tabControleMovimento", "tabChave", "ClassificacaoInstitucionalOrgao",
                      "ClassificacaoInstitucionalUnidadeOrcamentaria",
                      "ClassificacaoProgramaticaPrograma", "ClassificacaoProgramaticaProjeto",
                      "tabResponsavelInformacao", "tabResponsavelPreenchimento",
                      "tabResponsavelContabilidade", "tabDespFuncMovimento", "tabResumo",
                      "Pessoa"});
        defineEsfera(QStringLiteral("M"));
        menu({});
        orgaoEmOrdem();
        // These three outlive a test because one object serves them all. Counts such as one report
        // or one shown window hold for a single run only if they start from nothing here.
        m_problemas.clear();
        m_mostrados = 0;
        m_relatorios.clear();
        // A file left by an earlier run would make the checks for a written file pass without any
        // writing, and break those that expect none.
        for (const QString& f : QDir(pastaOrgao()).entryList({"*.lrf", "export*"}))
            QFile::remove(QDir(pastaOrgao()).filePath(f));
        // The temporary folder lasts as long as the test object, so the copy made by one test
        // would still be there for the next.
        QFile::remove(QDir(m_destino.path()).filePath("data0316.lrf"));
    }

    void listaDosAnexosDevidos()
    {
        // Six annexes go into the menu and four rows come out, in ascending order: 23 and 44 get
        // no row of their own.
        menu({"02", "22", "23", "24", "38", "44"});
        frmGerarDisquete w;
        QCOMPARE(w.windowTitle(), QStringLiteral("Geração de Arquivos para o ZEL"));
        const QStringList linhas = linhasDaGrade(*w.findChild<QTableWidget*>("grd"));
        QCOMPARE(linhas.size(), 4);
        QVERIFY(linhas[0].startsWith("2 - Anexo 02 - "));
        QVERIFY(linhas[1].startsWith("22 - "));
        QVERIFY(linhas[2].startsWith("24 - "));
        QVERIFY(linhas[3].startsWith("38 - "));
        QVERIFY(w.findChild<QPushButton*>("Command1")->isEnabled());
        QVERIFY(!w.findChild<QLabel*>("lblStatus")->isVisibleTo(&w));
    }

    void semPeriodoAbertoOuOutroOrgao_data()
    {
        QTest::addColumn<QString>("sql");
        // Expected number of message boxes while the window opens. A closed period disables the
        // button silently (0), whereas another body's code or an empty tabChave also brings up one
        // box.
        QTest::addColumn<int>("caixas");
        QTest::newRow("sem período") << "UPDATE tabControleMovimento SET Situacao = 'FECHADO'" << 0;
        QTest::newRow("outro órgão") << "UPDATE tabChave SET Codigo_tabOrgaos = 'P002'" << 1;
        QTest::newRow("sem configuração") << "DELETE FROM tabChave" << 1;
    }
    void semPeriodoAbertoOuOutroOrgao()
    {
        QFETCH(QString, sql);
        QFETCH(int, caixas);
        // The change has to come before the window is built: the button state and the boxes are
        // checked straight after construction, with no click in between.
        banco().executa(sql);
        frmGerarDisquete w;
        QVERIFY(!w.findChild<QPushButton*>("Command1")->isEnabled());
        QCOMPARE(m_mensagens->caixas.size(), caixas);
        // The window read the periods again: the test's session is the run's once more.
        FixaSessao(m_sessao);
    }

    void escolhaDaPasta()
    {
        QString proposto;
        // Stands in for the file dialog. Returning an empty string plays the user who cancels, and
        // the folder already typed must then stay as it was. The lambda holds references to
        // locals, so the last line of the test removes it before they go out of scope.
        frmGerarDisquete::DefineEscolhaArquivo([&](QWidget*, const QString& p) {
            proposto = p;
            return QString();
        });
        frmGerarDisquete w;
        auto* txt = w.findChild<QLineEdit*>("txtArquivo");
        txt->setText(m_destino.path());
        QTest::mouseClick(w.findChild<QPushButton*>("cmdArquivo"), Qt::LeftButton);
        // The proposed name carries the period as two digits of the number and two of the year:
        // 03/2016 gives data0316.lrf.
        QCOMPARE(QFileInfo(proposto).fileName(), QStringLiteral("data0316.lrf"));
        QCOMPARE(txt->text(), m_destino.path());
        frmGerarDisquete::DefineEscolhaArquivo(
            [&](QWidget*, const QString&) { return m_destino.filePath("outro.lrf"); });
        QTest::mouseClick(w.findChild<QPushButton*>("cmdArquivo"), Qt::LeftButton);
        // Only the folder of the chosen file is kept, with a closing separator; the name outro.lrf
        // is dropped. The text is converted first because the field may hold the platform's own
        // separators.
        QCOMPARE(QDir::fromNativeSeparators(txt->text()), m_destino.path() + "/");
        frmGerarDisquete::DefineEscolhaArquivo({});
    }

    void orgaoLimpoGravaOArquivoEMostraOResumo_data()
    {
        QTest::addColumn<bool>("anexo02");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("nenhum anexo devido") << false << QStringList();
        QTest::newRow("anexo 02") << true
                                  << QStringList({"<tr><td>Anexo 02- Demonstrativo Da execução das "
                                                  "Despesas por Função/Subfunção - "
                                                  "Empenhadas </td><td>250</td></tr>",
                                                  "<tr><td>Anexo 02- Demonstrativo Da execução das "
                                                  "Despesas por Função/Subfunção - "
                                                  "Liquidada </td><td>1000,5</td></tr>"});
    }
    void orgaoLimpoGravaOArquivoEMostraOResumo()
    {
        QFETCH(bool, anexo02);
        QFETCH(QStringList, linhas);
        if (anexo02) {
            menu({"02"});
            // Amounts are given in hundredths: 25000 is expected in the report as 250 and 100050
            // as 1000,5, with no trailing zeros.
            insereDespFunc(25000, 100050);
        }
        frmGerarDisquete w;
        w.findChild<QLineEdit*>("txtArquivo")->setText(m_destino.path());
        QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCOMPARE(m_mostrados, 0);
        // A successful run leaves the file twice, first in the body folder and then as a copy in
        // the folder typed by the user.
        QVERIFY(QFile::exists(QDir(pastaOrgao()).filePath("data0316.lrf")));
        QVERIFY(QFile::exists(QDir(m_destino.path()).filePath("data0316.lrf")));
        QCOMPARE(w.findChild<QLabel*>("lblStatus")->text(),
                 QStringLiteral("Informações gravadas com sucesso."));
        QCOMPARE(arquivo(w), "Arquivo gravado: " +
                                 QDir::toNativeSeparators(m_destino.filePath("data0316.lrf")));
        QVERIFY(w.findChild<QPushButton*>("Command1")->isEnabled());
        // The whole list is compared, so any further box during a good run fails the test, not
        // just a wrong text.
        QCOMPARE(m_mensagens->textos(),
                 QStringList({"O sistema agora vai fazer a cópia do banco de dados de exportação. "
                              "Clique em OK"}));
        QCOMPARE(m_relatorios.size(), 1);
        const Saida& r = m_relatorios.first();
        QCOMPARE(r.titulo, QStringLiteral("RESUMO DAS INFORMAÇÕES ENVIADAS"));
        QCOMPARE(r.destino, ImpressaoRelatorio::Destino::Tela);
        // The two headings come out even when no annex is due; the detail rows follow them, one
        // for each summary line.
        QCOMPARE(r.linhas,
                 QStringList({cabecalho("Órgão", "Teste"), cabecalho("Período", "03/2016")}) +
                     linhas);
    }

    void resumoSemModeloMostraOErro()
    {
        // The template has to be missing from both places: the body folder's file is deleted and
        // the one under data renamed.
        QFile::remove(QDir(pastaOrgao()).filePath("resumo.rpt"));
        const QString modelo = CaminhoPrograma(QStringLiteral("data/resumo.rpt"));
        QVERIFY(QFile::rename(modelo, modelo + ".x"));
        frmGerarDisquete w;
        w.findChild<QLineEdit*>("txtArquivo")->setText(m_destino.path());
        QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        // Put back before the first check, because a failing QVERIFY leaves the function at once
        // and later tests would then find no template.
        QVERIFY(QFile::rename(modelo + ".x", modelo));
        QVERIFY(m_relatorios.isEmpty());
        QVERIFY(m_mensagens->ultima().texto.startsWith("Erro ao Gerar Resumo\r"));
        // The summary comes after the file, so its failure is reported in a box but neither
        // removes the copy nor changes the success status.
        QVERIFY(QFile::exists(QDir(m_destino.path()).filePath("data0316.lrf")));
        QCOMPARE(w.findChild<QLabel*>("lblStatus")->text(),
                 QStringLiteral("Informações gravadas com sucesso."));
    }

    void faltasMostramOsProblemasEmOrdem()
    {
        // Of the three annexes, 02 and 17 are reported as having no movement, while 23 adds no
        // row. The missing person in charge comes after the annexes.
        menu({"02", "17", "23"});
        banco().executa("DELETE FROM tabResponsavelPreenchimento");
        insere("Pessoa", {{"numeroDocumentoIdentificador", "1"}});
        frmGerarDisquete w;
        w.findChild<QLineEdit*>("txtArquivo")->setText(m_destino.path());
        QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCOMPARE(m_mostrados, 1);
        QCOMPARE(
            m_problemas,
            QStringList({linha("02 - Despesa por Função", "Movimento do Anexo não informado.",
                               "Digitar informações do Anexo."),
                         linha("17 - Garantias", "Movimento do Anexo não informado.",
                               "Digitar informações do Anexo."),
                         linha("Resp. pelo Preenchimento",
                               "Registro não encontrado para o cadastro de responsável.", "")}));
        QCOMPARE(conta("Pessoa"), 0); // the persons in use only
        // With problems listed, nothing may be written in either folder, not even the first file
        // that would normally precede the copy.
        QVERIFY(!QFile::exists(QDir(pastaOrgao()).filePath("data0316.lrf")));
        QVERIFY(!QFile::exists(QDir(m_destino.path()).filePath("data0316.lrf")));
        // The run ends with a word: no file, and why.
        QCOMPARE(w.findChild<QLabel*>("lblStatus")->text(),
                 QStringLiteral("Inconsistências na geração do arquivo."));
        QCOMPARE(arquivo(w),
                 QStringLiteral("Nenhum arquivo foi gravado: corrija as inconsistências listadas e "
                                "grave novamente."));
    }

    // A file written in the body folder and not copied to the chosen one says both.
    void copiaQueFalhaDizOndeFicouOArquivo()
    {
        frmGerarDisquete w;
        // This folder is never created, so the copy fails after the file has already been written
        // in the body folder. The final text must therefore name both places, the second exactly
        // as typed.
        const QString pasta = m_destino.filePath("nao-existe");
        w.findChild<QLineEdit*>("txtArquivo")->setText(pasta);
        QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCOMPARE(m_mensagens->ultima().texto, QStringLiteral("Operação de cópia falhou."));
        QCOMPARE(w.findChild<QLabel*>("lblStatus")->text(),
                 QStringLiteral("Problemas na Geração do Arquivo. Tente novamente."));
        QCOMPARE(arquivo(w),
                 "O arquivo foi gravado em " +
                     QDir::toNativeSeparators(QDir(pastaOrgao()).filePath("data0316.lrf")) +
                     ", mas não foi copiado para " + pasta + ".");
    }

    void tabelaDanificadaNaoGravaNada()
    {
        // Renaming the table makes each statement that names it fail with a database error, and
        // the data survives to be renamed back before the checks.
        banco().executa(
            "ALTER TABLE tabResponsavelInformacao RENAME TO tabResponsavelInformacao_x");
        frmGerarDisquete w;
        w.findChild<QLineEdit*>("txtArquivo")->setText(m_destino.path());
        QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        banco().executa(
            "ALTER TABLE tabResponsavelInformacao_x RENAME TO tabResponsavelInformacao");
        QVERIFY(m_mensagens->ultima().texto.startsWith("Erro ao Criticar Responsável.\r"));
        // An error inside this check does not end the run: it becomes a problem row, so the window
        // is shown once and the file is still withheld.
        QCOMPARE(m_mostrados, 1);
        QCOMPARE(m_problemas.size(), 1);
        QVERIFY(m_problemas[0].startsWith("Dirigente do Órgão\t" + ProblemaCriticaComErro));
        QVERIFY(!QFile::exists(QDir(pastaOrgao()).filePath("data0316.lrf")));
    }

    void erroQueEncerraAGeracao()
    {
        // Here the error ends the run instead: no problems window, the general error text in the
        // box, and a status that asks to try again. It happens with an empty menu, so the table is
        // needed even when no annex is due.
        banco().executa("ALTER TABLE tabAnexo13Contratos RENAME TO tabAnexo13Contratos_x");
        frmGerarDisquete w;
        w.findChild<QLineEdit*>("txtArquivo")->setText(m_destino.path());
        QTest::mouseClick(w.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        banco().executa("ALTER TABLE tabAnexo13Contratos_x RENAME TO tabAnexo13Contratos");
        QVERIFY(m_mensagens->ultima().texto.startsWith("Erro ao Gerar arquivo.\r"));
        QCOMPARE(m_mostrados, 0);
        QVERIFY(!QFile::exists(QDir(pastaOrgao()).filePath("data0316.lrf")));
        QCOMPARE(w.findChild<QLabel*>("lblStatus")->text(),
                 QStringLiteral("Problemas na Geração do Arquivo. Tente novamente."));
        QCOMPARE(arquivo(w), QStringLiteral("Nenhum arquivo foi gravado."));
    }

    void janelaDeProblemas()
    {
        ListaProblemas lista;
        lista.InsereProblema("01 - Receita", "Fonte d'água", "Rever");
        // Called without a solution, which must give an empty third column, seen below as a row
        // ending in a tab.
        lista.InsereProblema("Órgão", "CNPJ inválido para o órgão.");
        frmProblemas p;
        p.defineProblemas(lista);
        auto* grid = p.findChild<QTableWidget*>("grid");
        QCOMPARE(grid->horizontalHeaderItem(0)->text(), QStringLiteral("Problema(s)"));
        QCOMPARE(grid->horizontalHeaderItem(1)->text(), QStringLiteral("Descrição do Problema"));
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Como resolvê-lo"));
        QCOMPARE(linhasDaGrade(*grid), QStringList({"01 - Receita\tFonte d'água\tRever",
                                                    "Órgão\tCNPJ inválido para o órgão.\t"}));
        p.resize(1000, 600);
        p.show();
        // The layout settles only once events are processed, so this comparison retries. The grid
        // ends up 38 pixels narrower than the window's 1000, and the widths and edges checked next
        // depend on that final size.
        QTRY_COMPARE(grid->width(), 962);
        QCOMPARE(grid->columnWidth(1), grid->columnWidth(2));
        auto* fechar = p.findChild<QPushButton*>("cmdFechar");
        QCOMPARE(fechar->geometry().right(), grid->geometry().right());

        // The period changes after the window was built and filled. The report must show 05/2016,
        // which proves that the heading is taken from the session at printing time.
        m_sessao.periodo = Bimestre(2016, 5);
        FixaSessao(m_sessao);
        QTest::mouseClick(p.findChild<QPushButton*>("cmdImprimir"), Qt::LeftButton);
        // Printing twice shows that the stored rows are replaced, not added to: tabProblemas must
        // hold 2 rows afterwards, not 4. The apostrophe in the first problem has to reach both
        // reports intact.
        QTest::mouseClick(p.findChild<QPushButton*>("cmdImprimir"), Qt::LeftButton);
        // The usual period returns before any comparison, so that a failure below does not leave
        // the other tests in period 5.
        m_sessao.periodo = Bimestre(2016, 3);
        FixaSessao(m_sessao);
        QCOMPARE(conta("tabProblemas"), 2);
        QVERIFY(m_mensagens->caixas.isEmpty());
        QCOMPARE(m_relatorios.size(), 2);
        for (const Saida& r : m_relatorios) {
            QCOMPARE(r.titulo, QStringLiteral("INCONSISTÊNCIAS NA GERAÇÃO DO ARQUIVO"));
            QCOMPARE(r.destino, ImpressaoRelatorio::Destino::Tela);
            QCOMPARE(r.linhas,
                     QStringList(
                         {cabecalho("Órgão", "Teste"), cabecalho("Período", "05/2016"),
                          "<tr><td>01 - Receita</td><td>Fonte d'água</td><td>Rever</td></tr>",
                          "<tr><td>Órgão</td><td>CNPJ inválido para o órgão.</td><td></td></tr>"}));
        }
        // Printing must leave the grid's rows and their order untouched.
        QCOMPARE(linhasDaGrade(*grid), QStringList({"01 - Receita\tFonte d'água\tRever",
                                                    "Órgão\tCNPJ inválido para o órgão.\t"}));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included after it, at
// the end; otherwise its meta-object code would not be compiled with the class in view.
VADU_TESTE_JANELAS(tst_frmGerarDisquete)
#include "tst_frmgerardisquete.moc"
