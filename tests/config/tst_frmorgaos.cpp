// The bodies window and the published bodies list window, driven offscreen.
#include "config/ListaOrgaos.h"
#include "config/ui/RegistraJanelasConfig3.h"
#include "config/ui/frmLocalizaOrgaos.h"
#include "config/ui/frmOrgaos.h"
#include "platform/Desktop.h"
#include "platform/Encerramento.h"
#include "platform/ui/Grade.h"
#include "platform/ui/ImpressaoRelatorio.h"
#include "platform/ui/Janelas.h"
#include "provisioning/Versao.h"
#include "shell/Estado.h"
#include "shell/MontagemOrgao.h"
#include "shell/Programa.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// The refresh's warning when no court address is set up.
QString semEnderecos()
{
    // The same reason fills both arguments, and the full warning comes from ListaOrgaos itself. A
    // test that compares with it checks that the warning appears with this reason, not how the
    // sentence around it is worded.
    const QString motivo = QStringLiteral("o endereço não está configurado");
    return ListaOrgaos::TextoFalhaAtualizacao(motivo, motivo);
}

// Estado() is asked again on every call, so a check made after ReiniciaEstado() and
// abreBancoData() reads the database that is open then.
const Banco& data()
{
    return Estado().BancoData;
}

// Gives each registered body as "code|folder", for example "P001|PMNATAL", in rowid order. A body
// added later therefore comes after the earlier ones, whatever its name, which the window's own
// list does not promise.
QStringList orgaosCad()
{
    QStringList r;
    for (Consulta c = data().consulta(
             QStringLiteral("SELECT Codigo_Lrf, Pasta_Dados FROM OrgaosCad ORDER BY rowid"));
         !c.eof(); c.proximo())
        r << c.texto(0) + QLatin1Char('|') + c.texto(1);
    return r;
}

// Null when w has no button of that name; clica() checks for this before it clicks.
QPushButton* botao(QWidget& w, const char* nome)
{
    return w.findChild<QPushButton*>(QString::fromLatin1(nome));
}

// The click is delivered at once: when this returns, the button's slot has run, with any modal
// window it opened through the displayer set in init(). The enabled check matters because a
// disabled button ignores the click, and a test that expects "nothing happened" would then pass
// for the wrong reason.
void clica(QWidget& w, const char* nome)
{
    QPushButton* b = botao(w, nome);
    QVERIFY2(b, nome);
    QVERIFY2(b->isEnabled(), nome);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Texts keep the order of the rows, so comparing with a QStringList checks the sorting as well as
// the content.
QStringList itens(const QListWidget& l)
{
    QStringList r;
    for (int i = 0; i < l.count(); ++i)
        r << l.item(i)->text();
    return r;
}

QListWidget* lista(QWidget& w)
{
    return w.findChild<QListWidget*>(QStringLiteral("List1"));
}

// Sets both the current item and the selected state, which a QListWidget keeps apart, so the
// window finds the choice whichever of the two it reads.
void seleciona(QListWidget& l, const QString& texto)
{
    const QList<QListWidgetItem*> achados = l.findItems(texto, Qt::MatchExactly);
    QVERIFY2(!achados.isEmpty(), qPrintable(texto));
    l.setCurrentItem(achados.first());
    achados.first()->setSelected(true);
}

// What a step of the published list window does when the bodies window opens it.
using AcaoLista = std::function<void(frmLocalizaOrgaos&)>;

} // namespace

// Each test gets a new program folder, state and message recorder from init(). Modal windows do
// not block: a test queues in m_acoes what the user would do, then triggers the opening, and the
// displayer runs the queued step on the window before handing its result back to the caller.
class TesteFrmOrgaos : public QObject
{
    Q_OBJECT

private:
    // Built before m_msg and released after it; it owns the folder in which the bodies and their
    // databases are created.
    std::unique_ptr<ProgramaTeste> m_programa;
    // Stands in for the message boxes: it keeps the text, title and icon of each, and gives the
    // answers set with responde().
    std::unique_ptr<MensagensGravadas> m_msg;
    QList<AcaoLista> m_acoes; // one per modal window opened, in order
    // Object names of the dialogs shown modally, in order, including those for which no step was
    // queued.
    QStringList m_modais;
    // Local paths the windows asked the desktop to open; the installed opener only notes them.
    QStringList m_abertos;

    // Must run before the creation of a body in tests that expect no warning about the updater;
    // semAtualizadorAvisaEConfigura leaves it out on purpose.
    void criaAtualizador()
    {
        // A stand-in for the updater: the creation starts it and does not wait for it.
        const QString caminho = m_programa->caminho(QStringLiteral("update"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.close();
        // Without the execute permission the system would refuse to start the script, although the
        // file is there.
        QFile::setPermissions(caminho, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

private Q_SLOTS:
    void init()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->copiaScripts(); // the OK button creates bodies from them
        m_msg = std::make_unique<MensagensGravadas>();
        m_acoes.clear();
        m_modais.clear();
        m_abertos.clear();
        // Ending the program becomes an exception, so that the test process lives on and the test
        // can catch ProgramaEncerrado as proof that the end was asked for.
        InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
        // Replaces the blocking exec() of a dialog: show, play one queued step, hide, return the
        // result. A step that calls neither accept nor reject leaves the result at 0, the same as
        // QDialog::Rejected.
        Janelas::InstalaExibidorModal([this](QDialog& d) {
            m_modais << d.objectName();
            d.show();
            // A step is taken only when the dialog is a frmLocalizaOrgaos. Another dialog, such as
            // frmOrgaos opened by name, leaves the queue as it is, and an empty queue just shows
            // and hides the window.
            if (!m_acoes.isEmpty()) {
                auto* l = qobject_cast<frmLocalizaOrgaos*>(&d);
                if (l) m_acoes.takeFirst()(*l);
            }
            d.hide();
            return d.result();
        });
        // Returning true tells the caller that the document was opened, so no failure message
        // follows.
        Desktop::InstalaAbridor([this](const QUrl& u) {
            m_abertos << u.toLocalFile();
            return true;
        });
    }
    // The handlers that capture this object are taken out first, then the window names, and only
    // then do the recorder and the program folder go. QtTest calls this after a failed test too,
    // so nothing installed by one test reaches the next.
    void cleanup()
    {
        Desktop::InstalaAbridor({});
        Janelas::InstalaExibidorModal({});
        InstalaEncerramento({});
        RemoveRegistroJanela(QStringLiteral("frmOrgaos"));
        RemoveRegistroJanela(QStringLiteral("frmLocalizaOrgaos"));
        DefineAtualizacaoListaOrgaos({});
        m_msg.reset();
        m_programa.reset();
    }

    // With several bodies registered and none current, the window serves only to choose one: New
    // and Remove are closed, OK needs a selection and a double click accepts.
    void inicioComVariosOrgaosSoEscolhe()
    {
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        m_programa->criaOrgao(QStringLiteral("C001"), QStringLiteral("CMNATAL"));
        // Plays a fresh program start. The reset drops what criaOrgao() left in the state, and the
        // folder and the database are then set again before the window is built, as it reads its
        // list from there.
        ReiniciaEstado();
        Estado().PastaPrograma = m_programa->pasta();
        m_programa->abreBancoData();

        frmOrgaos j;
        j.show();
        QCOMPARE(j.windowTitle(), QStringLiteral("Órgãos Cadastrados no VADU Coleta 2016"));
        // The list is sorted by name: "Câmara" comes first although C001 was registered second.
        QCOMPARE(itens(*lista(j)),
                 (QStringList{"Câmara Municipal de Natal", "Prefeitura Municipal de Natal"}));
        QVERIFY(!botao(j, "Command1")->isEnabled());
        QVERIFY(!botao(j, "Command3")->isEnabled());
        QVERIFY(!j.findChild<QGroupBox*>(QStringLiteral("Frame1"))->isVisible());

        clica(j, "Command2");
        QCOMPARE(m_msg->textos(),
                 QStringList{QStringLiteral("Selecione o órgão a ser mostrado no sistema.")});
        QCOMPARE(m_msg->ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(m_msg->ultima().icone, Icone::Exclamacao);
        // The refused OK made no body current.
        QVERIFY(Estado().CaminhoDados.isEmpty());

        seleciona(*lista(j), QStringLiteral("Prefeitura Municipal de Natal"));
        // visualItemRect() gives viewport coordinates, so the clicks below go to the viewport and
        // not to the list widget itself.
        const QPoint ponto = lista(j)->visualItemRect(lista(j)->currentItem()).center();
        QTest::mouseClick(lista(j)->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(lista(j)->viewport(), Qt::LeftButton, {}, ponto);
        QCOMPARE(j.result(), int(QDialog::Accepted));
        QCOMPARE(Estado().CodigoOrgao, QStringLiteral("P001"));
        QCOMPARE(Estado().PastaDados, QStringLiteral("PMNATAL"));
        // The data path is the folder name between slashes: PMNATAL becomes "/PMNATAL/".
        QCOMPARE(Estado().CaminhoDados, QStringLiteral("/PMNATAL/"));
        // Choosing a body writes nothing to the register; the rows keep their order of creation.
        QCOMPARE(orgaosCad(), (QStringList{"P001|PMNATAL", "C001|CMNATAL"}));
        // The one box is still that of the refused OK; the accepted choice shows none.
        QCOMPARE(m_msg->caixas.size(), 1);
    }

    // From the set-up wizard no body is open: New stays available, so that a
    // listed body whose set-up was cut off can be set up again.
    void doAssistenteNovoDisponivel()
    {
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        ReiniciaEstado();
        Estado().PastaPrograma = m_programa->pasta();
        m_programa->abreBancoData();
        // Has to be set before the window is built, because the buttons are read right after the
        // constructor, with no show() in between. This flag is what differs from
        // inicioComVariosOrgaosSoEscolhe, where both buttons are closed.
        Estado().SemOrgaos = true;
        frmOrgaos j;
        QVERIFY(botao(j, "Command1")->isEnabled());
        QVERIFY(botao(j, "Command3")->isEnabled());
    }

    void listaVaziaAbreAListaPublicada()
    {
        // Queued before the window exists: with no body registered, the constructor of frmOrgaos
        // itself opens the published list.
        m_acoes << [](frmLocalizaOrgaos& l) { clica(l, "cmdFechar"); };
        frmOrgaos j;
        QCOMPARE(m_modais, QStringList{QStringLiteral("frmLocalizaOrgaos")});
        QCOMPARE(lista(j)->count(), 0);
        QVERIFY(botao(j, "Command1")->isEnabled());
        // Closing the published list without a choice leaves no body waiting to be set up.
        QVERIFY(!j.novoOrgaoPendente());
        // OK on an empty list ends the program.
        try {
            // Called directly, not by a mouse click: the exception thrown by the ending handler
            // would otherwise have to cross Qt's event delivery, which does not support that.
            j.Command2_Click();
            QFAIL("o programa não foi encerrado");
        } catch (const ProgramaEncerrado&) {
        }
    }

    // Follows one pending body through its life: chosen from the published list, blocking a second
    // one, removed again. A pending body exists only as a line of the window until OK is pressed.
    void umNovoOrgaoPorVez()
    {
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        frmOrgaos j;
        j.show();
        // The state is not reset here, unlike in inicioComVariosOrgaosSoEscolhe, and New is
        // available.
        QVERIFY(botao(j, "Command1")->isEnabled());
        // The list window returns the chosen body; the window adds its line.
        m_acoes << [](frmLocalizaOrgaos& l) {
            // The Sigla LRF of CMNATAL.
            l.findChild<QLineEdit*>(QStringLiteral("txtCodigo"))->setText(QStringLiteral("C001"));
            clica(l, "cmdConsultar");
            Grade* g = l.findChild<Grade*>(QStringLiteral("GridOrgaos"));
            QCOMPARE(g->quantidadeLinhas(), 1);
            clica(l, "cmdOk");
        };
        clica(j, "Command1");
        // The new line goes to the end instead of into name order, and becomes the current one,
        // ready for OK.
        QCOMPARE(itens(*lista(j)),
                 (QStringList{"Prefeitura Municipal de Natal", "Câmara Municipal de Natal"}));
        QCOMPARE(lista(j)->currentItem()->text(), QStringLiteral("Câmara Municipal de Natal"));
        QVERIFY(j.novoOrgaoPendente());

        clica(j, "Command1");
        // Still one modal window in total: the second click was answered by the message, and the
        // published list did not open.
        QCOMPARE(m_modais.size(), 1);
        QCOMPARE(m_msg->textos(), QStringList{QStringLiteral(
                                      "Apenas um órgão pode ser configurado por vez.\rApós salvar "
                                      "os dados do novo órgão, retorne à tela atual para "
                                      "adicionar outro, se necessário.")});
        QCOMPARE(m_msg->ultima().titulo, QStringLiteral("VADU Coleta 2016"));
        QCOMPARE(m_msg->ultima().icone, Icone::Informacao);

        // A set-up body is never removed here.
        m_msg->limpa();
        seleciona(*lista(j), QStringLiteral("Prefeitura Municipal de Natal"));
        clica(j, "Command3");
        QCOMPARE(m_msg->textos(),
                 QStringList{QStringLiteral(
                     "Órgão não pode ser removido pois já existem dados para ele.")});
        QCOMPARE(m_msg->ultima().icone, Icone::Critico);
        // The refusal leaves both lines in place.
        QCOMPARE(lista(j)->count(), 2);

        // The pending line goes; then New works again, and closing the list
        // without a choice adds nothing, even after an earlier choice.
        seleciona(*lista(j), QStringLiteral("Câmara Municipal de Natal"));
        clica(j, "Command3");
        QCOMPARE(itens(*lista(j)), QStringList{QStringLiteral("Prefeitura Municipal de Natal")});
        QVERIFY(!j.novoOrgaoPendente());
        m_acoes << [](frmLocalizaOrgaos& l) { clica(l, "cmdFechar"); };
        clica(j, "Command1");
        QCOMPARE(m_modais.size(), 2);
        QCOMPARE(lista(j)->count(), 1);
        // The body chosen and then dropped left neither a row in OrgaosCad nor, as checked next, a
        // folder on disk.
        QCOMPARE(orgaosCad(), QStringList{QStringLiteral("P001|PMNATAL")});
        QVERIFY(QDir(m_programa->caminho(QStringLiteral("CMNATAL"))).exists() == false);
    }

    // Covers the whole creation of a body, from the search in the published list to the next
    // program start, which has to offer it.
    void novoOrgaoCriadoPelosScripts()
    {
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        criaAtualizador();
        // Needed for AbreJanela() further down, which finds windows by their registered names.
        RegistraJanelasOrgaos();
        frmOrgaos j;
        j.show();
        m_acoes << [](frmLocalizaOrgaos& l) {
            QTest::keyClicks(l.findChild<QLineEdit*>(QStringLiteral("txtOrgao")),
                             QStringLiteral("Jardim"));
            QTest::keyClick(l.findChild<QLineEdit*>(QStringLiteral("txtOrgao")), Qt::Key_Return);
            Grade* g = l.findChild<Grade*>(QStringLiteral("GridOrgaos"));
            QCOMPARE(g->quantidadeLinhas(), 2);
            // Grid rows and columns count from 1, so (2, 2) is the second line's "Código do
            // Órgão".
            QCOMPARE(g->texto(2, 2), QStringLiteral("PMJARDIMSERIDO"));
            // Two lines match "Jardim" and OK takes the current one, so the second has to be made
            // current first.
            g->defineLinhaAtual(2);
            clica(l, "cmdOk");
        };
        clica(j, "Command1");
        const QString nome = QStringLiteral("Prefeitura Municipal de Jardim do Seridó");
        QCOMPARE(lista(j)->currentItem()->text(), nome);

        clica(j, "Command2");
        // No court address is set up: the refresh after the creation says so and goes on.
        QCOMPARE(m_msg->textos(),
                 (QStringList{semEnderecos(),
                              QStringLiteral("O programa VADU criou uma pasta para armazenar as "
                                             "informações do órgão ") +
                                  nome +
                                  QStringLiteral(". Para concluir a configuração, informe os dados "
                                                 "referente ao responsável pelo órgão, responsável "
                                                 "pela contabilidade e responsável pelo "
                                                 "preenchimento das informações.")}));
        QCOMPARE(m_msg->ultima().titulo, QStringLiteral("VADU"));
        QCOMPARE(j.result(), int(QDialog::Accepted));
        // The new body is added after the existing one, with the Sigla LRF and the folder taken
        // from the published list.
        QCOMPARE(orgaosCad(), (QStringList{"P001|PMNATAL", "P002|PMJARDIMSERIDO"}));
        QCOMPARE(Estado().CodigoOrgao, QStringLiteral("P002"));
        QCOMPARE(Estado().CaminhoDados, QStringLiteral("/PMJARDIMSERIDO/"));
        QVERIFY(!j.novoOrgaoPendente());
        auto* quadro = j.findChild<QGroupBox*>(QStringLiteral("Frame1"));
        // The frame is hidden again once the work is done, while its label keeps the last status
        // text, which can still be read.
        QVERIFY(!quadro->isVisible());
        QCOMPARE(j.findChild<QLabel*>(QStringLiteral("lblStatus"))->text(),
                 QStringLiteral("Órgão PMJARDIMSERIDO Concluído."));

        // The new database was built by the scripts, and the next start offers the body.
        const Banco novo =
            Banco::abre(m_programa->caminho(QStringLiteral("PMJARDIMSERIDO/") + NomeBancoPadrao));
        QVERIFY(novo.existeTabela(QStringLiteral("tabChave")));
        // A database with its tables but without the rows loaded by the scripts would pass the
        // check above and fail this one.
        QVERIFY(novo.escalar(QStringLiteral("SELECT count(*) FROM AuxiliarBanco")).toInt() > 100);
        ReiniciaEstado();
        Estado().PastaPrograma = m_programa->pasta();
        m_programa->abreBancoData();
        m_msg->limpa();
        AbreJanela(QStringLiteral("frmOrgaos"), ModoJanela::Modal);
        // last() is used because the published list opened earlier is already in m_modais.
        QCOMPARE(m_modais.last(), QStringLiteral("frmOrgaos"));
        QVERIFY(m_msg->caixas.isEmpty());
        // A second window is built directly to read its list, as the one opened by name is out of
        // the test's reach. The new body now stands in name order, before Natal.
        frmOrgaos inicio;
        QCOMPARE(itens(*lista(inicio)), (QStringList{"Prefeitura Municipal de Jardim do Seridó",
                                                     "Prefeitura Municipal de Natal"}));
    }

    // Without the updater the body is still set up: the user is told that its
    // database was not upgraded, and the creation goes on to its end.
    void semAtualizadorAvisaEConfigura()
    {
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        frmOrgaos j;
        j.show();
        // Adds the pending line without passing through the published list; the arguments are the
        // Sigla LRF, the folder and the name.
        j.AbreRegistro(QStringLiteral("G001"), QStringLiteral("GOVERNO"),
                       QStringLiteral("Governo do Estado"));
        clica(j, "Command2");
        // Guards the first() below, which must not be called on an empty list.
        QVERIFY(!m_msg->caixas.isEmpty());
        QCOMPARE(m_msg->caixas.first().texto, MensagemAtualizadorAusente());
        QVERIFY2(m_msg->ultima().texto.startsWith(QStringLiteral(
                     "O programa VADU criou uma pasta para armazenar as informações do órgão "
                     "Governo do Estado.")),
                 qPrintable(m_msg->ultima().texto));
        QCOMPARE(orgaosCad(), (QStringList{"P001|PMNATAL", "G001|GOVERNO"}));
        QVERIFY(Banco::abre(m_programa->caminho(QStringLiteral("GOVERNO/") + NomeBancoPadrao))
                    .existeTabela(QStringLiteral("tabChave")));
    }

    // A folder already there that holds a whole body: the body is listed on it,
    // with the access box and nothing written; one that holds no body (empty, a
    // creation cut off) is built whole.
    void pastaExistenteFicaComORegistro_data()
    {
        // QtTest pairs this with the test of the same name without "_data" and runs that test once
        // for each row, with init() and cleanup() around each run.
        QTest::addColumn<bool>("inteiro");
        QTest::newRow("orgao inteiro") << true;
        QTest::newRow("pasta vazia") << false;
    }
    void pastaExistenteFicaComORegistro()
    {
        QFETCH(bool, inteiro);
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        const QString banco = m_programa->caminho(QStringLiteral("CMNATAL/") + NomeBancoPadrao);
        QDir().mkpath(m_programa->caminho(QStringLiteral("CMNATAL")));
        // "CGC-AQUI" is a marker: if the window rebuilt or overwrote the database, it would be
        // gone when tabChave is read below.
        if (inteiro)
            QVERIFY(m_programa->copiaBancoInteiro(QStringLiteral("CMNATAL"), QStringLiteral("C001"),
                                                  QStringLiteral("CGC-AQUI"),
                                                  QStringLiteral("201602")));
        frmOrgaos j;
        j.show();
        // The spaces around the code are dropped, and the missing Sigla LRF and name are filled in
        // from the published list: the result is registered as C001|CMNATAL.
        j.AbreRegistro({}, QStringLiteral(" CMNATAL "), {});
        QVERIFY(j.novoOrgaoPendente());
        clica(j, "Command2");
        if (inteiro) {
            QCOMPARE(m_msg->textos(), QStringList{QStringLiteral(
                                          "75 - Erro de acesso à arquivo ou pasta.\rInformações "
                                          "para órgão possivelmente já existentes.")});
            QCOMPARE(m_msg->ultima().titulo, QStringLiteral("Erro"));
            QCOMPARE(Banco::abre(banco).escalar(QStringLiteral("SELECT CGC FROM tabChave")),
                     QVariant(QStringLiteral("CGC-AQUI")));
        } else {
            // Only the last box is checked, by its beginning: no updater was created here, so
            // other messages may come before it.
            QVERIFY2(m_msg->ultima().texto.startsWith(QStringLiteral(
                         "O programa VADU criou uma pasta para armazenar as informações do órgão "
                         "Câmara Municipal de Natal.")),
                     qPrintable(m_msg->ultima().texto));
        }
        // Both rows end alike, one because its database was kept and the other because it was
        // built.
        QCOMPARE(MontagemOrgao::SituacaoDoBanco(banco), MontagemOrgao::Situacao::Inteiro);
        QVERIFY(!j.novoOrgaoPendente());
        QCOMPARE(orgaosCad(), (QStringList{"P001|PMNATAL", "C001|CMNATAL"}));
        // The body is then current on that folder.
        QCOMPARE(j.result(), int(QDialog::Accepted));
        QCOMPARE(Estado().CaminhoDados, QStringLiteral("/CMNATAL/"));
    }

    // The code of a body becomes the name of its folder, so "../FORA" would lead out of the
    // program's folder. The window has to refuse it before anything is created or registered.
    void codigoHostilNaoCriaPasta()
    {
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        // The row goes into the published list so that the name can be looked up from the code;
        // the message expected below quotes that name.
        data().executa(QStringLiteral("INSERT INTO Orgaos (codigo, sigla_lrf, nome) "
                                      "VALUES ('../FORA', 'P666', 'Órgão Hostil')"));
        frmOrgaos j;
        j.show();
        j.AbreRegistro({}, QStringLiteral("../FORA"), {});
        clica(j, "Command2");
        QCOMPARE(m_msg->textos(),
                 QStringList{
                     QStringLiteral("O código de órgão \"../FORA\" não é um nome de pasta válido: "
                                    "apenas letras e dígitos são aceitos. O órgão Órgão Hostil "
                                    "não foi configurado.")});
        // After the refusal the window stays open, so the user can pick another body.
        QVERIFY(j.isVisible());
        QCOMPARE(orgaosCad(), QStringList{QStringLiteral("P001|PMNATAL")});
        // The path is resolved from the program's folder, which is where the code would have
        // pointed.
        QVERIFY(!QFileInfo::exists(QDir(m_programa->pasta()).filePath(QStringLiteral("../FORA"))));
    }

    void orgaoJaCadastradoNaoECriadoDeNovo()
    {
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMNATAL"));
        frmOrgaos j;
        j.show();
        j.AbreRegistro({}, QStringLiteral("PMNATAL"), {});
        // AbreRegistro() adds a line even for a body already registered; OK recognises it by its
        // folder and makes it current without a second row.
        QCOMPARE(lista(j)->count(), 2);
        clica(j, "Command2");
        QVERIFY(m_msg->caixas.isEmpty());
        QCOMPARE(j.result(), int(QDialog::Accepted));
        QCOMPARE(orgaosCad(), QStringList{QStringLiteral("P001|PMNATAL")});
        // Its database lacked the settings row and period a body starts with: it
        // got them where it is, and the start-up takes it as whole.
        QCOMPARE(MontagemOrgao::SituacaoDoBanco(
                     m_programa->caminho(QStringLiteral("PMNATAL/") + NomeBancoPadrao)),
                 MontagemOrgao::Situacao::Inteiro);
    }

    // --- frmLocalizaOrgaos ---

    void listaPublicadaFiltraEEscolhe()
    {
        // Built directly, with no modal displayer involved, so the window stays open between the
        // steps and its result can be read at the end.
        frmLocalizaOrgaos l;
        l.show();
        QCOMPARE(l.windowTitle(), QStringLiteral("Órgãos"));
        Grade* g = l.findChild<Grade*>(QStringLiteral("GridOrgaos"));
        QCOMPARE(g->coluna(1).titulo, QStringLiteral("Sigla LRF"));
        QCOMPARE(g->coluna(2).titulo, QStringLiteral("Código do Órgão"));
        QCOMPARE(g->coluna(3).titulo, QStringLiteral("Nome do Órgão"));
        QCOMPARE(g->quantidadeLinhas(), 5);
        QCOMPARE(g->texto(1, 2), QStringLiteral("CMJARDIMSERIDO"));
        QCOMPARE(
            l.findChild<QLabel*>(QStringLiteral("lbls(2)"))->text(),
            QStringLiteral("Para filtrar as informações pressione ENTER ou o botão CONSULTAR"));

        auto* codigo = l.findChild<QLineEdit*>(QStringLiteral("txtCodigo"));
        // "Sigla:" searches the "Sigla LRF" column, not the body's code.
        QTest::keyClicks(codigo, QStringLiteral("p001"));
        // The search ignores case: "p001" finds P001. "NATAL" below finds nothing, as it occurs in
        // codes and names but not in a Sigla LRF.
        QTest::keyClick(codigo, Qt::Key_Return);
        QCOMPARE(g->quantidadeLinhas(), 1);
        QCOMPARE(g->texto(1, 2), QStringLiteral("PMNATAL"));
        codigo->clear();
        QTest::keyClicks(codigo, QStringLiteral("NATAL"));
        QTest::keyClick(codigo, Qt::Key_Return);
        QCOMPARE(g->quantidadeLinhas(), 0);
        // With no line in the grid there is nothing to choose, so OK neither closes the window nor
        // records a choice.
        clica(l, "cmdOk");
        QVERIFY(l.isVisible());
        QVERIFY(!l.escolhido());

        // Clears the filter and lists the five bodies again.
        clica(l, "cmdNovo");
        QVERIFY(codigo->text().isEmpty());
        QCOMPARE(g->quantidadeLinhas(), 5);
        // A deletion asked in the grid leaves the tables alone.
        g->defineLinhaAtual(1);
        m_msg->responde(Resposta::Nao);
        QVERIFY(!g->excluiLinha());
        QCOMPARE(m_msg->ultima().texto, QStringLiteral("Confirma a Exclusão da Linha ?"));
        QCOMPARE(g->quantidadeLinhas(), 5);
        m_msg->responde(Resposta::Sim);
        // The confirmed deletion takes the line out of the grid alone: four lines are left there,
        // and the table still counts five.
        QVERIFY(g->excluiLinha());
        QCOMPARE(g->quantidadeLinhas(), 4);
        QCOMPARE(data().escalar(QStringLiteral("SELECT count(*) FROM Orgaos")).toInt(), 5);

        const QRect r = g->visualRect(g->model()->index(3, 0));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(g->viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(l.result(), int(QDialog::Accepted));
        QVERIFY(l.escolhido());
        QCOMPARE(l.siglaEscolhida(), QStringLiteral("P001"));
        QCOMPARE(l.codigoEscolhido(), QStringLiteral("PMNATAL"));
        QCOMPARE(l.nomeEscolhido(), QStringLiteral("Prefeitura Municipal de Natal"));
    }

    void listaPublicadaHtmlImprimirEAtualizar()
    {
        frmLocalizaOrgaos l;
        l.show();
        clica(l, "cmdRelatorioHTML");
        QCOMPARE(m_abertos, QStringList{m_programa->caminho(
                                QStringLiteral("RelatoriosGerados/RelatorioCodigoOrgaos.htm"))});
        QVERIFY(m_msg->caixas.isEmpty());

        int impressoes = 0;
        // The lambda refers to the local counter, so it is taken out again right after the click,
        // before the counter goes out of scope.
        ImpressaoRelatorio::InstalaSaida(
            [&](const RelatorioGerado& r, ImpressaoRelatorio::Destino d, int copias) {
                // The condition adds 1 or 0: a print counts only if it has lines, goes to the
                // printer and asks for one copy.
                impressoes +=
                    r.linhas > 0 && d == ImpressaoRelatorio::Destino::Impressora && copias == 1;
            });
        clica(l, "btnImprimir");
        ImpressaoRelatorio::InstalaSaida({});
        QCOMPARE(impressoes, 1);
        QVERIFY(m_msg->caixas.isEmpty());

        m_msg->limpa();
        clica(l, "cmdAtualizar");
        QCOMPARE(m_msg->textos(), QStringList{semEnderecos()});
        // The progress label is hidden again even though the refresh failed.
        QVERIFY(!l.findChild<QLabel*>(QStringLiteral("lblTotal"))->isVisible());
    }

    void menuAbrePorNome()
    {
        RegistraJanelasOrgaos();
        m_acoes << [](frmLocalizaOrgaos& l) {
            QCOMPARE(l.windowTitle(), QStringLiteral("Órgãos Jurisdicionados"));
            clica(l, "cmdFechar");
        };
        // The last argument prepares the window before it is shown: the new title is already there
        // when the queued step checks it.
        AbreJanela(QStringLiteral("frmLocalizaOrgaos"), ModoJanela::Modal,
                   [](QWidget& w) { w.setWindowTitle(QStringLiteral("Órgãos Jurisdicionados")); });
        QCOMPARE(m_modais, QStringList{QStringLiteral("frmLocalizaOrgaos")});
        // An empty queue proves that the window opened by name really was a frmLocalizaOrgaos,
        // since the displayer takes a step for no other type.
        QVERIFY(m_acoes.isEmpty());
        QVERIFY(JanelaRegistrada(QStringLiteral("frmConsultaGeral")));
        QVERIFY(JanelaRegistrada(QStringLiteral("bancos")));
        QVERIFY(JanelaRegistrada(QStringLiteral("frmLocalizaCidade")));
    }
};

VADU_TESTE_JANELAS(TesteFrmOrgaos)
#include "tst_frmorgaos.moc"
