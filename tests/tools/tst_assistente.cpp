/*
 * Drives the wizard that imports bodies from an earlier installation through its real dialogs and
 * checks what the run leaves in the program's state and databases. Each window is opened by name
 * with AbreJanela, and a RoteiroModal holds, under that name, the action that plays the user on it
 * and returns the dialog's result. The actions write into locals captured by reference, so the
 * checks follow once AbreJanela has returned, and r.abertas then gives the order in which the
 * windows came up. The handlers for ending the program, choosing a file and migrating are global:
 * init installs them and cleanup takes them away again.
 */
#include "shell/Usuarios.h"
#include "support/CenarioMigracao.h"
#include "support/Executor.h"
#include "support/ProgramaTeste.h"

#include "platform/Encerramento.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Inicializacao.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/MensagensGravadas.h"
#include "support/RoteiroModal.h"
#include "tools/ui/RegistraJanelasAssistente.h"
#include "tools/ui/frmAssistentePag3.h"
#include "tools/ui/frmImportaConfiguracao.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QtTest>

using namespace Cenario;

namespace {

using Roteiro = RoteiroModal;

// Clicks through QPushButton::click, which needs no shown window but does nothing on a disabled
// button. A missing button ends the whole test program by qFatal, with its name in the message,
// instead of a null pointer being followed.
void clica(QDialog& d, const char* nome)
{
    auto* b = d.findChild<QPushButton*>(QString::fromLatin1(nome));
    if (!b) qFatal("botão %s não encontrado", nome);
    b->click();
}

// Null when the dialog has no Grade named "Grid"; the callers use the result at once, so it is
// meant only for the pages that have one.
Grade* grade(QDialog& d)
{
    return d.findChild<Grade*>(QStringLiteral("Grid"));
}

// Sets the tick in column 1 without the mouse. defineValor takes a column but no row, so the row
// has to be made current first. That leaves `linha` as the current row, which is why tests that
// depend on the current row set it again before cmdOK.
void marca(Grade* g, int linha, bool valor)
{
    g->defineLinhaAtual(linha);
    g->defineValor(1, valor);
    g->atualiza();
}

// The third page runs as soon as it is shown; its run ends inside this turn of
// the event loop.
struct Pagina3
{
    // One entry for each row, in row order: "OK" for a green background, "Error" for a red one,
    // "-" for another colour.
    QStringList estilos;
    QString copiando;
    QString status;
    // The flags and the row count start at the opposite of what the tests expect, so a page 3 that
    // never opened fails the checks instead of passing them by default.
    bool concluirVisivel = false;
    bool voltarVisivel = true;
    bool quadroVisivel = true;
    int linhas = -1;

    // Plays page 3: waits for the run to end, copies what the page shows into the fields, then
    // closes it with cmdConcluir. The fields are read after the window is gone, so the object must
    // be handed to the script by std::ref; a copy would be filled in its place.
    int operator()(QDialog& d)
    {
        d.show();
        auto* p = qobject_cast<frmAssistentePag3*>(&d);
        // At most 50 turns of the event loop: a run that does not end makes the checks fail
        // instead of hanging the test.
        for (int i = 0; i < 50 && !p->concluido(); ++i)
            QCoreApplication::processEvents();
        Grade* g = grade(d);
        linhas = g->quantidadeLinhas();
        for (int l = 1; l <= linhas; ++l) {
            // The colour of column 1 is taken for the whole row. QColor(255, 0, 0) there, for
            // instance, adds "Error" to the list.
            const QColor fundo = g->estilo(l, 1).fundo;
            estilos << (fundo == QColor(0, 255, 0)   ? QStringLiteral("OK")
                        : fundo == QColor(255, 0, 0) ? QStringLiteral("Error")
                                                     : QStringLiteral("-"));
        }
        copiando = d.findChild<QLabel*>(QStringLiteral("lblCopiando"))->text();
        status = d.findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
        // isHidden asks whether the button itself was hidden; isVisible would also be false
        // because of a hidden parent. The three are read before the click below, which closes the
        // page.
        concluirVisivel = !d.findChild<QPushButton*>(QStringLiteral("cmdConcluir"))->isHidden();
        voltarVisivel = !d.findChild<QPushButton*>(QStringLiteral("cmdVoltar"))->isHidden();
        quadroVisivel = !d.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isHidden();
        clica(d, "cmdConcluir");
        d.hide();
        return d.result();
    }
};

// Ticks a row's box with the mouse, as the user does.
void clicaMarca(Grade* g, int linha)
{
    // Grade counts rows and columns from 1, its model from 0: row 2 of the grid is index(1, 0),
    // whose column is the grid's column 1.
    const QModelIndex i = g->model()->index(linha - 1, 0);
    QStyleOptionViewItem o;
    o.initFrom(g->viewport());
    o.rect = g->visualRect(i);
    // The style gives a check box rectangle only to an item with this feature; its centre is the
    // point to click. The rectangle is in viewport coordinates, so the click goes to the viewport
    // and not to the grid.
    o.features = QStyleOptionViewItem::HasCheckIndicator;
    const QPoint p =
        g->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, g).center();
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, p);
}

// The codes of the registered bodies in rowid order, so that comparing two lists also compares the
// order in which the bodies were entered.
QStringList orgaosCad()
{
    QStringList r;
    Consulta c = Estado().BancoData.consulta(
        QStringLiteral("SELECT Codigo_Lrf FROM OrgaosCad ORDER BY rowid"));
    for (; !c.eof(); c.proximo())
        r << c.texto(0);
    return r;
}

} // namespace

// Each test sets up a program folder of its own, with ProgramaTeste or with Monta, which also
// gives it a previous installation. A slot ending in _data supplies the rows with which the slot
// of the same name is run, one run for each row.
class TstAssistente : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // AbreJanela knows windows only by name, so the names have to be registered before the first
    // test opens one.
    void initTestCase()
    {
        RegistraJanelasAssistente();
        // The settings window is another window's business: here it only has to open.
        RegistraJanela(QStringLiteral("frmConfSistema"), [](QWidget* p) {
            auto* d = new QDialog(p);
            d->setObjectName(QStringLiteral("frmConfSistema"));
            return d;
        });
    }
    // Ending the program becomes an exception that a test can catch, and the file dialog becomes
    // one that returns an empty path, as a cancelled one does, so no native dialog waits for a
    // user. Tests that need a choice install their own selector over this one.
    void init()
    {
        InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
        frmImportaConfiguracao::InstalaSeletorArquivo(
            [](QWidget*, const QString&, const QString&, const QString&) { return QString(); });
    }
    // Runs after a failed test too. The selectors and migration hooks that tests install may refer
    // to their locals, which are gone by now, so none may stay for the next test.
    void cleanup()
    {
        InstalaEncerramento({});
        frmImportaConfiguracao::InstalaSeletorArquivo({});
        Migracao::RestauraGanchos();
        Migracao::ReiniciaMigracao();
    }

    // A fresh program folder: the start-up shows the wizard, and ends the program
    // when it closes without a body chosen.
    void inicioSemOrgaosAbreAssistente()
    {
        ProgramaTeste p;
        Roteiro r;
        QString titulo, texto, ano;
        // The label texts are copied while the dialog is open, because the dialog need not outlive
        // the call that opened it.
        r.acoes[QStringLiteral("frmAssistentePag01")] = [&](QDialog& d) {
            titulo = d.windowTitle();
            texto = d.findChild<QLabel*>(QStringLiteral("lblTexto"))->text();
            ano = d.findChild<QLabel*>(QStringLiteral("lblAno"))->text();
            clica(d, "cmdSair");
            return d.result();
        };
        Inicializacao::EscolhaOrgao escolha;
        // The start-up is told here how to show the wizard: it calls this function instead of
        // opening a window of its own choice.
        escolha.assistente = [] {
            AbreJanela(QStringLiteral("frmAssistentePag01"), ModoJanela::Modal);
        };
        // The handler from init throws where the program would end, so this exception proves that
        // the start-up asked to end, and the state can still be looked at afterwards.
        QVERIFY_THROWS_EXCEPTION(ProgramaEncerrado, Inicializacao::AbreBancos(escolha));
        QVERIFY(Estado().SemOrgaos);
        QCOMPARE(r.abertas, QStringList{QStringLiteral("frmAssistentePag01")});
        QCOMPARE(titulo, QStringLiteral("Assistente Para Importação do dados do VADU 2015"));
        QCOMPARE(texto, QStringLiteral(
                            "Este Assistente lhe ajudará a importar os dados referente ao ano de"));
        QCOMPARE(ano, QStringLiteral("2015"));
    }

    // The button on page 1 for creating a new body leads to the settings window. The value stays
    // -1 unless that window's action runs, and r.abertas fixes the order of the two windows.
    void criarNovoOrgaoAbreConfiguracao()
    {
        ProgramaTeste p;
        Roteiro r;
        int resultadoPagina1 = -1;
        r.acoes[QStringLiteral("frmAssistentePag01")] = [&](QDialog& d) {
            clica(d, "cmdCriarNovoOrgao");
            return d.result();
        };
        r.acoes[QStringLiteral("frmConfSistema")] = [&](QDialog&) {
            // Page 1 has closed before the settings window opens.
            resultadoPagina1 = 1;
            return int(QDialog::Accepted);
        };
        AbreJanela(QStringLiteral("frmAssistentePag01"), ModoJanela::Modal);
        QCOMPARE(r.abertas, (QStringList{QStringLiteral("frmAssistentePag01"),
                                         QStringLiteral("frmConfSistema")}));
        QCOMPARE(resultadoPagina1, 1);
    }

    // The previous installation in the default folder: no notice, no dialog.
    void pagina2ListaInstalacaoPadrao_data() { EscritorJet::FormatosDoAnterior(); }
    void pagina2ListaInstalacaoPadrao()
    {
        QFETCH(bool, jet);
        auto i = Monta(false);
        if (jet) i->emJet();
        // This setting decides which folder counts as the default one. Here it is the previous
        // installation; in pagina2SemInstalacaoDialogoCancelado it is a folder that was not
        // created.
        i->atual->defineConfiguracao(QStringLiteral("Instalacao/PastaAnterior"),
                                     i->anterior->pasta());
        bool perguntou = false;
        // Replaces the cancelled dialog of init by one that also records that it was asked, since
        // with the list in the default folder no question may come.
        frmImportaConfiguracao::InstalaSeletorArquivo(
            [&](QWidget*, const QString&, const QString&, const QString&) {
                perguntou = true;
                return QString();
            });
        MensagensGravadas caixas;
        Roteiro r;
        QStringList linhas;
        bool importa = false, registra = true, podeMarcar = false;
        QString titulo, textoImporta;
        r.acoes[QStringLiteral("frmImportaConfiguracao")] = [&](QDialog& d) {
            titulo = d.windowTitle();
            Grade* g = grade(d);
            // A row becomes "tick|code|name", so a first row without a tick reads "false|P001|"
            // followed by the body's name. A tick already set would show up as "true".
            for (int l = 1; l <= g->quantidadeLinhas(); ++l)
                linhas << g->valor(l, 1).toString() + QLatin1Char('|') + g->valor(l, 2).toString() +
                              QLatin1Char('|') + g->valor(l, 3).toString();
            auto* opt = d.findChild<QRadioButton*>(QStringLiteral("optImporta"));
            importa = opt->isChecked() && opt->isEnabled();
            textoImporta = opt->text();
            registra = d.findChild<QRadioButton*>(QStringLiteral("optRegistra"))->isChecked();
            // Column 1 takes ticks only while importing is possible; the test without an
            // installation expects the opposite.
            podeMarcar = g->editavel(1);
            clica(d, "cmdSair");
            return d.result();
        };
        AbreJanela(QStringLiteral("frmImportaConfiguracao"), ModoJanela::Modal);
        QVERIFY(caixas.caixas.isEmpty());
        QVERIFY(!perguntou);
        QCOMPARE(titulo, QStringLiteral("Importação das Informações do VADU 2015"));
        QCOMPARE(textoImporta, QStringLiteral("Desejo importar as informações dos órgãos "
                                              "selecionados abaixo para o VADU 2016"));
        QCOMPARE(linhas, (QStringList{QStringLiteral("false|P001|") + NomeP,
                                      QStringLiteral("false|C001|") + NomeC}));
        QVERIFY(importa);
        QVERIFY(!registra);
        QVERIFY(podeMarcar);
        QCOMPARE(r.abertas, QStringList{QStringLiteral("frmImportaConfiguracao")});
    }

    // Nothing in the default folder and the dialog cancelled: only the register path.
    void pagina2SemInstalacaoDialogoCancelado()
    {
        ProgramaTeste p;
        p.defineConfiguracao(QStringLiteral("Instalacao/PastaAnterior"),
                             p.caminho(QStringLiteral("nada")));
        QString tituloDialogo, filtro, pastaDialogo;
        // Keeps the title, folder and filter the page asked with, then returns an empty path,
        // which is how a cancelled dialog looks to the page.
        frmImportaConfiguracao::InstalaSeletorArquivo(
            [&](QWidget*, const QString& t, const QString& pasta, const QString& f) {
                tituloDialogo = t;
                pastaDialogo = pasta;
                filtro = f;
                return QString();
            });
        MensagensGravadas caixas;
        Roteiro r;
        int linhas = -1;
        // Again the opposite of the expected values, so an action that did not run cannot pass.
        bool importaHabilitado = true, registra = false, podeMarcar = true;
        r.acoes[QStringLiteral("frmImportaConfiguracao")] = [&](QDialog& d) {
            linhas = grade(d)->quantidadeLinhas();
            importaHabilitado =
                d.findChild<QRadioButton*>(QStringLiteral("optImporta"))->isEnabled();
            registra = d.findChild<QRadioButton*>(QStringLiteral("optRegistra"))->isChecked();
            podeMarcar = grade(d)->editavel(1);
            clica(d, "cmdSair");
            return d.result();
        };
        AbreJanela(QStringLiteral("frmImportaConfiguracao"), ModoJanela::Modal);
        QCOMPARE(caixas.caixas.size(), 1);
        QCOMPARE(caixas.ultima().texto, Migracao::TextoSemInstalacaoPadrao());
        QCOMPARE(caixas.ultima().titulo, QStringLiteral("Mensagem do Sistema"));
        // The text was compared with the function that supplies it; its beginning is also fixed
        // literally, so that a change in that function does not go unnoticed.
        QVERIFY(caixas.ultima().texto.startsWith(
            QStringLiteral("O VADU 2016 não foi instalado na pasta padrão.")));
        QCOMPARE(tituloDialogo, QStringLiteral("Selecionar Banco de Dados do VADU 2016"));
        QVERIFY(filtro.contains(QStringLiteral("*.mdb")));
        QCOMPARE(pastaDialogo, QDir::homePath());
        QCOMPARE(linhas, 0);
        QVERIFY(!importaHabilitado);
        QVERIFY(registra);
        QVERIFY(!podeMarcar);
    }

    // The whole import: ticks on page 2, the run on page 3, each row coloured.
    // The list is chosen in the dialog under another name than data.mdb.
    void importaOrgaosMarcados_data()
    {
        // camaraQuebrada takes a table out of the second body's database so that its import fails;
        // jet puts the previous installation into Jet files; mouse ticks by clicking instead of
        // through marca.
        QTest::addColumn<bool>("camaraQuebrada");
        QTest::addColumn<bool>("jet");
        QTest::addColumn<bool>("mouse");
        QTest::newRow("dois orgaos") << false << false << false;
        QTest::newRow("um orgao quebrado") << true << false << false;
        // The previous installation's own files: its list and body databases in Jet.
        QTest::newRow("jet, dois orgaos") << false << true << false;
        QTest::newRow("jet, um orgao quebrado") << true << true << false;
        // Ticked with the mouse one after the other: each tick confirms the row
        // ticked before it, so both are brought over.
        QTest::newRow("dois orgaos marcados com o mouse") << false << false << true;
    }
    void importaOrgaosMarcados()
    {
        QFETCH(bool, camaraQuebrada);
        QFETCH(bool, jet);
        QFETCH(bool, mouse);
        auto i = Monta(false);
        i->atual->copiaScripts();
        // The migration creates each new body database through this hook. The test's own boxes are
        // passed, so that a message during creation does not wait for an answer.
        Migracao::GanchosMigracao().criaBanco = [](const QString& pasta) {
            return Orgaos::EstruturaBancoOrgao(SessaoAtual().bancoData, pasta,
                                               CaixasCriacaoTeste());
        };
        Estado().ModoImportacao.clear();
        // The table goes before emJet, so that in the Jet case the broken state is carried over as
        // well.
        if (camaraQuebrada)
            Banco::abre(i->bancoAnterior(PastaC)).executa(QStringLiteral("DROP TABLE tabChave"));
        if (jet) i->emJet();
        const QString escolhido = i->anterior->caminho(QStringLiteral("lista 2015.mdb"));
        QVERIFY(QFile::copy(i->lista, escolhido));
        frmImportaConfiguracao::InstalaSeletorArquivo(
            [&](QWidget*, const QString&, const QString&, const QString&) { return escolhido; });
        MensagensGravadas caixas;
        Roteiro r;
        Pagina3 pagina3;
        r.acoes[QStringLiteral("frmImportaConfiguracao")] = [&](QDialog& d) {
            Grade* g = grade(d);
            if (mouse) {
                // The click points come from the laid out grid, so the dialog has to be shown
                // before the mouse is used; marca does without that.
                d.show();
                clicaMarca(g, 1);
                clicaMarca(g, 2);
            } else {
                marca(g, 1, true);
                marca(g, 2, true);
            }
            // Ticking left row 2 current. cmdOK looks at the current row as well as at the ticked
            // ones, so it is put back on a known row.
            g->defineLinhaAtual(1);
            clica(d, "cmdOK");
            return d.result();
        };
        // By reference, because the results are read from pagina3 after the run.
        r.acoes[QStringLiteral("frmAssistentePag3")] = std::ref(pagina3);
        AbreJanela(QStringLiteral("frmImportaConfiguracao"), ModoJanela::Modal);

        QCOMPARE(r.abertas, (QStringList{QStringLiteral("frmImportaConfiguracao"),
                                         QStringLiteral("frmAssistentePag3")}));
        QCOMPARE(Estado().ModoImportacao, QStringLiteral("importacao"));
        QCOMPARE(pagina3.linhas, 2);
        // One broken body does not stop the run: the first row is green, the second red, and the
        // page still reports the copying as concluded.
        QCOMPARE(pagina3.estilos,
                 (QStringList{QStringLiteral("OK"),
                              camaraQuebrada ? QStringLiteral("Error") : QStringLiteral("OK")}));
        QCOMPARE(pagina3.copiando, QStringLiteral("Processo de Cópia de Dados Concluído."));
        QVERIFY(pagina3.concluirVisivel);
        QVERIFY(!pagina3.voltarVisivel);
        QVERIFY(!pagina3.quadroVisivel);
        // Body creation reported on this page.
        QVERIFY2(pagina3.status.startsWith(QStringLiteral("Órgão ")), qPrintable(pagina3.status));
        // Only a body that came over whole is registered. With the second one broken the list is
        // just P, and the check below on its folder shows that nothing of it stays on disk.
        QCOMPARE(orgaosCad(), camaraQuebrada ? QStringList{P} : (QStringList{P, C}));
        QVERIFY(QFileInfo::exists(i->bancoNovo(PastaP)));
        QCOMPARE(QFileInfo::exists(i->atual->caminho(PastaC)), !camaraQuebrada);
        // The start-up after the import never chose a body.
        QVERIFY(Estado().CaminhoDados.isEmpty());
    }

    // The availability check: the current row, and any ticked row.
    void recusaOrgaoIndisponivel_data()
    {
        // Both rows are ticked in either case, and row 2 is the unavailable body. With 2 it is the
        // current row too; with 1 only its tick can give it away.
        QTest::addColumn<int>("linhaAtual");
        QTest::newRow("linha atual") << 2;
        QTest::newRow("linha marcada") << 1;
    }
    void recusaOrgaoIndisponivel()
    {
        QFETCH(int, linhaAtual);
        auto i = Monta(false);
        // Cleared so that the check at the end speaks of this click and not of an import in an
        // earlier test.
        Estado().ModoImportacao.clear();
        i->atual->defineConfiguracao(QStringLiteral("Instalacao/PastaAnterior"),
                                     i->anterior->pasta());
        // A body is available while its code is in Orgaos of the data database. Taking C out after
        // the setup leaves it in the previous installation's list but unknown here.
        Estado().BancoData.executa(QStringLiteral("DELETE FROM Orgaos WHERE sigla_lrf = ?"), {C});
        const QStringList antes = orgaosCad();
        MensagensGravadas caixas;
        Roteiro r;
        bool ficouAberta = false;
        r.acoes[QStringLiteral("frmImportaConfiguracao")] = [&](QDialog& d) {
            Grade* g = grade(d);
            marca(g, 1, true);
            marca(g, 2, true);
            g->defineLinhaAtual(linhaAtual);
            clica(d, "cmdOK");
            // Looked at between the two clicks: after the refusal the dialog has no result yet and
            // page 3 has not opened. cmdSair then closes it, which would hide the difference.
            ficouAberta =
                d.result() == 0 && !r.abertas.contains(QStringLiteral("frmAssistentePag3"));
            clica(d, "cmdSair");
            return d.result();
        };
        AbreJanela(QStringLiteral("frmImportaConfiguracao"), ModoJanela::Modal);
        QVERIFY(ficouAberta);
        QCOMPARE(caixas.caixas.size(), 1);
        QCOMPARE(caixas.ultima().texto,
                 QStringLiteral("Este órgão (Câmara Municipal de Natal) não está mais disponível "
                                "nesta versão do VADU Coleta"));
        QCOMPARE(caixas.ultima().icone, Icone::Exclamacao);
        QCOMPARE(r.abertas, QStringList{QStringLiteral("frmImportaConfiguracao")});
        QVERIFY(Estado().ModoImportacao.isEmpty());
        QCOMPARE(orgaosCad(), antes);
    }

    // The register option: the settings window, whatever the ticks.
    void registraAbreConfiguracao()
    {
        auto i = Monta(false);
        Estado().ModoImportacao.clear();
        i->atual->defineConfiguracao(QStringLiteral("Instalacao/PastaAnterior"),
                                     i->anterior->pasta());
        Roteiro r;
        r.acoes[QStringLiteral("frmImportaConfiguracao")] = [&](QDialog& d) {
            // Row 1 is ticked on purpose: if the tick decided, page 3 would appear in r.abertas in
            // place of the settings window.
            marca(grade(d), 1, true);
            d.findChild<QRadioButton*>(QStringLiteral("optRegistra"))->setChecked(true);
            clica(d, "cmdOK");
            return d.result();
        };
        AbreJanela(QStringLiteral("frmImportaConfiguracao"), ModoJanela::Modal);
        QCOMPARE(r.abertas, (QStringList{QStringLiteral("frmImportaConfiguracao"),
                                         QStringLiteral("frmConfSistema")}));
        QVERIFY(Estado().ModoImportacao.isEmpty());
    }

    // Back to page 1 and forward again: page 2 is built anew, without ticks.
    void voltarEAvancarRecomeca()
    {
        auto i = Monta(false);
        i->atual->defineConfiguracao(QStringLiteral("Instalacao/PastaAnterior"),
                                     i->anterior->pasta());
        Roteiro r;
        int vez = 0;
        // Stays an invalid QVariant if page 2 does not come a second time, and that is not equal
        // to QVariant(false).
        QVariant marcaNaVolta;
        r.acoes[QStringLiteral("frmImportaConfiguracao")] = [&](QDialog& d) {
            // The same action serves both visits: the first ticks row 1 and goes back, the second
            // reads that tick and leaves.
            if (++vez == 1) {
                marca(grade(d), 1, true);
                clica(d, "cmdVoltar");
            } else {
                marcaNaVolta = grade(d)->valor(1, 1);
                clica(d, "cmdSair");
            }
            return d.result();
        };
        r.acoes[QStringLiteral("frmAssistentePag01")] = [&](QDialog& d) {
            clica(d, "cmdOK");
            return d.result();
        };
        AbreJanela(QStringLiteral("frmImportaConfiguracao"), ModoJanela::Modal);
        QCOMPARE(r.abertas, (QStringList{QStringLiteral("frmImportaConfiguracao"),
                                         QStringLiteral("frmAssistentePag01"),
                                         QStringLiteral("frmImportaConfiguracao")}));
        QCOMPARE(marcaNaVolta, QVariant(false));
    }

    // No body handed over (none ticked, or ticked and unticked): the run ends at
    // once and nothing is written.
    void nadaMarcado_data()
    {
        QTest::addColumn<bool>("marcaEDesmarca");
        QTest::newRow("nenhum marcado") << false;
        QTest::newRow("marcado e desmarcado") << true;
    }
    void nadaMarcado()
    {
        QFETCH(bool, marcaEDesmarca);
        auto i = Monta(false);
        i->atual->defineConfiguracao(QStringLiteral("Instalacao/PastaAnterior"),
                                     i->anterior->pasta());
        const QStringList antes = orgaosCad();
        Roteiro r;
        Pagina3 pagina3;
        r.acoes[QStringLiteral("frmImportaConfiguracao")] = [&](QDialog& d) {
            Grade* g = grade(d);
            // Ticked and then unticked must come to the same as not ticked at all: the value at
            // cmdOK counts, not that the row was touched.
            if (marcaEDesmarca) {
                marca(g, 1, true);
                marca(g, 1, false);
            }
            g->defineLinhaAtual(1);
            clica(d, "cmdOK");
            return d.result();
        };
        r.acoes[QStringLiteral("frmAssistentePag3")] = std::ref(pagina3);
        AbreJanela(QStringLiteral("frmImportaConfiguracao"), ModoJanela::Modal);
        // linhas starts at -1, so 0 says that page 3 did open and had no rows.
        QCOMPARE(pagina3.linhas, 0);
        QVERIFY(pagina3.concluirVisivel);
        QCOMPARE(orgaosCad(), antes);
        QVERIFY(!QFileInfo::exists(i->atual->caminho(PastaP)));
    }

    // While a body is being migrated the page does not close under it.
    void paginaNaoFechaDuranteExecucao()
    {
        ProgramaTeste p;
        Estado().SemOrgaos = true;
        // A body already set up here, and its database in the previous installation.
        QVERIFY(QDir().mkpath(p.caminho(QStringLiteral("ant/PMNATAL"))));
        Banco::abre(p.caminho(QStringLiteral("ant/PMNATAL/") + NomeBancoPadrao))
            .executa(QStringLiteral("CREATE TABLE t (a INTEGER)"));
        p.criaOrgaoInteiro(P, PastaP);
        // The setup opened a body; closing it and setting SemOrgaos again brings back the state of
        // a start-up without one, in which the wizard runs.
        Estado().BancoOrgao.fecha();
        Estado().SemOrgaos = true;
        frmAssistentePag3 pagina;
        // Built by hand as page 2 would hand it over: five columns by one row, with the column
        // given first in define.
        MatrizGrid m(5, 1);
        m.define(int(Migracao::ColOrgao::Marca), 1, true);
        m.define(int(Migracao::ColOrgao::Codigo), 1, P);
        m.define(int(Migracao::ColOrgao::Nome), 1, NomeP);
        m.define(int(Migracao::ColOrgao::Pasta), 1, PastaP);
        // The page needs both the rows and the path of the previous list before DoImport.
        pagina.CopiaMatriz(m);
        pagina.setFile(p.caminho(QStringLiteral("ant/data.mdb")));
        bool abertaDurante = false;
        // Stands in for the copying, so it runs in the middle of the migration. It tries both ways
        // out, reject as Escape does and close as the window frame does, and records whether the
        // page is still visible. Returning true reports the body as brought over, hence the green
        // row below.
        Migracao::GanchosMigracao().transporte = [&](const QString&, const QString&,
                                                     const Migracao::ExecucaoMigracao&,
                                                     const Migracao::AvisosMigracao&) {
            pagina.reject();
            pagina.close();
            abertaDurante = pagina.isVisible();
            return true;
        };
        // Shown first, because isVisible inside the hook says nothing about a page that was not
        // visible to begin with.
        pagina.show();
        pagina.DoImport();
        QVERIFY(abertaDurante);
        QVERIFY(pagina.concluido());
        QCOMPARE(grade(pagina)->estilo(1, 1).fundo, QColor(0, 255, 0));
        // The same call that was ignored during the run now hides the page: the refusal lasts only
        // as long as the run.
        pagina.reject();
        QVERIFY(pagina.isHidden());
    }
};

VADU_TESTE_JANELAS(TstAssistente)
#include "tst_assistente.moc"
