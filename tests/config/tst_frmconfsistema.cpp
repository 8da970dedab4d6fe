/*
 * Drives the settings window of a body through loading, leaving fields, saving, closing and
 * changing to another body, with a new program and database for each test. init turns the
 * program's exit into an exception, records message boxes and stands in for modal windows, so
 * nothing waits for a user and an exit can be checked; cleanup undoes this. The tests store
 * complete settings with configuraCompleto, change or spoil something, act, and then read boxes,
 * controls and tables. Answers to boxes are queued before the click that raises them. m_sessao is
 * a copy, so a change to it counts only after FixaSessao.
 */
#include "config/ui/RegistraJanelasConfig2.h"
#include "config/ui/frmConfSistema.h"
#include "platform/Banco.h"
#include "platform/Encerramento.h"
#include "platform/ui/Janelas.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

namespace {

// Reads the connection at each call, because the current body can change within a test: at the end
// of localizarOutroOrgaoEncerra this is the database of the second body.
Banco banco()
{
    return Estado().BancoOrgao;
}

// Digits only, as the database stores it. The check digits hold: for the first, the weighted sum
// of the twelve digits before it is 102, 102 mod 11 is 3, and 11 - 3 gives the 8. The tests spoil
// the last digits to get a number that must be refused.
const QString CNPJValido = QStringLiteral("11222333000181");
// Valid as well: the weighted sum for the first check digit is 295, 295 mod 11 is 9, and 11 - 9
// gives 2; the second comes to 5 in the same way.
const QString CPFValido = QStringLiteral("52998224725");

// Reads a single whole number, be it a count or a stored flag.
qint64 conta(const QString& sql)
{
    return banco().escalar(sql).toLongLong();
}

// The period open in the database and in the session, which the settings window finds.
void abrePeriodo(Sessao& sessao, const QString& periodo)
{
    // Any period opened before is removed, so that exactly one row is left.
    banco().executa(QStringLiteral("DELETE FROM tabControleMovimento"));
    banco().executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, "
                                   "DataAbertura, Situacao) VALUES (?, '2016-01-04 00:00:00', "
                                   "'ABERTO')"),
                    {periodo});
    // The session must name the same period as the table. It comes by reference, so the caller's
    // copy keeps the period and can be passed to FixaSessao again later.
    sessao.periodo = Bimestre::DaChave(periodo);
    FixaSessao(sessao);
}

// A body whose settings are complete for the period.
void configuraCompleto(Sessao& sessao, const QString& periodo = QStringLiteral("201601"))
{
    abrePeriodo(sessao, periodo);
    // Bairro, Logradouro and IntegradoSet are left out on purpose of the tests that follow: they
    // tell whether the window has saved by looking at these columns. The row is inserted, not
    // replaced, so call this once for each database.
    banco().executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, "
                                   "VersaoAtualAplicativo, RevisaoAtual, CGC, UF, backup, "
                                   "PossuiPortalTransparencia, LinkPortalTransparencia) VALUES "
                                   "('P001', '1.0', '1.52.0', ?, 'RN', 1, 1, 'https://portal.rn')"),
                    {CNPJValido});
    // These two tables take the same columns. The name is put in the text because SQL allows no
    // parameter in place of a table name; the values stay bound.
    for (const char* t : {"tabResponsavelInformacao", "tabResponsavelPreenchimento"})
        banco().executa(QStringLiteral("INSERT INTO %1 (BimReferencia, CPF, Nome, Telefone, UF) "
                                       "VALUES (?, ?, 'Maria', '8432220000', 'RN')")
                            .arg(QLatin1String(t)),
                        {periodo, CPFValido});
    // The accountant needs more than the other two: birth date, marital status and a full address.
    banco().executa(
        QStringLiteral("INSERT INTO tabResponsavelContabilidade (BimReferencia, CPF, Nome, "
                       "Telefone, Data_Nascimento, Estado_Civil, Logradouro, Bairro, Cidade, "
                       "CEP, UF) VALUES (?, ?, 'Carlos', '8432220001', '1970-03-05 00:00:00', "
                       "'Solteiro (a)', 'Rua B', 'Centro', 'Natal', '59000000', 'RN')"),
        {periodo, CPFValido});
}

// A missing control ends the whole run through qFatal, so callers use the pointer without checking
// it. Names are matched exactly, including case and an index in brackets such as "(0)".
template <typename T> T* controle(QWidget& w, const char* nome)
{
    T* c = w.findChild<T*>(QString::fromLatin1(nome));
    if (!c) qFatal("controle %s ausente", nome);
    return c;
}

// click() runs the connected slots within this call, so a ProgramaEncerrado thrown by one of them
// comes out to the test. Sent as a mouse event it would have to cross Qt's event handling, which
// is not made for exceptions. A disabled button ignores the call.
void clica(QWidget& w, const char* nome)
{
    controle<QPushButton>(w, nome)->click();
}

} // namespace

class TstFrmConfSistema : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_p;
    // Holds the boxes shown, in order, and the answers queued for them.
    std::unique_ptr<MensagensGravadas> m_m;
    // Class names of the dialogs opened modally, in order, filled by the function that init
    // installs.
    QStringList m_modais;
    Sessao m_sessao; // the body the program opened, its period set by configuraCompleto

private Q_SLOTS:
    void init()
    {
        // A real exit would end the test process. The exception leaves the window's code at the
        // same point and lets a test expect it.
        InstalaEncerramento([](int c) { throw ProgramaEncerrado(c); });
        m_p = std::make_unique<ProgramaTeste>();
        m_p->criaOrgao();
        m_sessao = SessaoAtual();
        m_m = std::make_unique<MensagensGravadas>();
        m_modais.clear();
        // No modal dialog really opens: its class name is noted and 0, the value of
        // QDialog::Rejected, is returned as if the user had closed it.
        Janelas::InstalaExibidorModal([this](QDialog& d) {
            m_modais << QString::fromLatin1(d.metaObject()->className());
            return 0;
        });
    }
    void cleanup()
    {
        // The installed function holds a pointer to this object and writes to m_modais, so it is
        // taken out first.
        Janelas::InstalaExibidorModal({});
        // Only localizarOutroOrgaoEncerra registers this window. Removing it here works even when
        // that test fails halfway, and localizarSemJanelaDeOrgaos depends on its absence.
        RemoveRegistroJanela(QStringLiteral("frmOrgaos"));
        m_m.reset();
        m_p.reset();
        InstalaEncerramento({});
    }

    void registro()
    {
        RegistraJanelasConfiguracao();
        QVERIFY(JanelaRegistrada(QStringLiteral("frmConfSistema")));
        // The window loads the settings as it is built, so they have to be stored before it is
        // opened.
        configuraCompleto(m_sessao);
        AbreJanela(QStringLiteral("frmConfSistema"), ModoJanela::Modal);
        QCOMPARE(m_modais, QStringList{QStringLiteral("frmConfSistema")});
    }

    void cargaEAtivacao()
    {
        configuraCompleto(m_sessao);
        frmConfSistema w;
        auto* tab = controle<QTabWidget>(w, "TabConf");
        // As built, the window stands on tab 3; showing it brings the first tab to the front.
        QCOMPARE(tab->currentIndex(), 3);
        w.show();
        QCOMPARE(w.windowTitle(), QStringLiteral("Configuração do Sistema 1º Bimestre"));
        QCOMPARE(tab->currentIndex(), 0);
        // Tabs 4 and 5 start hidden and appear only when asked for.
        QVERIFY(!tab->isTabVisible(4));
        QVERIFY(!tab->isTabVisible(5));
        QCOMPARE(controle<QLineEdit>(w, "txtCod")->text(), QStringLiteral("P001"));
        QCOMPARE(controle<QLineEdit>(w, "txtOrgao")->text(),
                 QStringLiteral("Prefeitura Municipal de Natal"));
        // Stored as 14 digits, shown with its punctuation.
        QCOMPARE(controle<QLineEdit>(w, "txtCGC")->text(), QStringLiteral("11.222.333/0001-81"));
        // Option 0 is the yes: the index of the button is not the stored value, which is 1 here.
        QVERIFY(controle<QRadioButton>(w, "OptionPossuiPortalTransp(0)")->isChecked());
        QVERIFY(!controle<QLineEdit>(w, "txtLinkPortalTransparencia")->isHidden());
        // Stored as 1970-03-05 and shown with the day first.
        QCOMPARE(controle<QLineEdit>(w, "txtCData_Nascimento")->text(),
                 QStringLiteral("05/03/1970"));
        QCOMPARE(controle<QComboBox>(w, "txtCEstado_Civil")->currentText(),
                 QStringLiteral("Solteiro (a)"));
        QVERIFY(controle<QGroupBox>(w, "Frame")->isEnabled());
        auto* importar = controle<QPushButton>(w, "cmdImportar");
        QCOMPARE(importar->text(), QStringLiteral("&Importar dados de configuração do VADU 2015"));
        QCOMPARE(importar->toolTip(), QStringLiteral("É possível importar os dados de "
                                                     "configuração do VADU 2015, para isto "
                                                     "click aqui."));
        QVERIFY(importar->isEnabled());

        // Activate goes back to the first tab whatever tab was left in front, unless
        // ExibeAbaIntegracao has been called before it; then it goes to tab 4, which is made
        // visible.
        tab->setCurrentIndex(2);
        w.Activate();
        QCOMPARE(tab->currentIndex(), 0);
        w.ExibeAbaIntegracao();
        w.Activate();
        QCOMPARE(tab->currentIndex(), 4);
        QVERIFY(tab->isTabVisible(4));
        QVERIFY(m_m->caixas.isEmpty());
    }

    void importarSoNoPrimeiroBimestre()
    {
        configuraCompleto(m_sessao, QStringLiteral("201602"));
        // Never shown: the fields checked below are filled by the constructor alone. The button is
        // off because the period is the second bimester.
        frmConfSistema w;
        QVERIFY(!controle<QPushButton>(w, "cmdImportar")->isEnabled());
        QCOMPARE(controle<QLineEdit>(w, "txtINome")->text(), QStringLiteral("Maria"));
        QCOMPARE(controle<QLineEdit>(w, "txtCData_Nascimento")->displayText(),
                 QStringLiteral("05/03/1970"));
    }

    void cpfAoSair_data()
    {
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        QTest::addColumn<bool>("aviso");
        // Leaving the box empty also brings the warning.
        QTest::newRow("vazio") << "txtICPF" << QString() << QString() << true;
        // An invalid number stays as typed, selected, with the focus, for correction.
        QTest::newRow("invalido") << "txtPCPF"
                                  << "52998224724"
                                  << "52998224724" << true;
        // Typed with part of its punctuation, a valid number is written again in full:
        // 529.982.24725 becomes 529.982.247-25.
        QTest::newRow("valido") << "txtCCpf"
                                << "529.982.24725"
                                << "529.982.247-25" << false;
    }
    void cpfAoSair()
    {
        QFETCH(QString, campo);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        QFETCH(bool, aviso);
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        // Leaving a box is noticed through focus events, and these need an active window.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* tab = controle<QTabWidget>(w, "TabConf");
        auto* cpf = w.findChild<QLineEdit*>(campo);
        // A box on a page that is not in front cannot take the focus. setCurrentWidget wants the
        // page itself, so the box has to be a direct child of it.
        tab->setCurrentWidget(cpf->parentWidget());
        cpf->setFocus();
        QTRY_VERIFY(cpf->hasFocus());
        // configuraCompleto has filled the box with a valid number, which must go before typing.
        cpf->clear();
        QTest::keyClicks(cpf, digitado);
        // Tab moves the focus away, and that sets off the check.
        QTest::keyClick(cpf, Qt::Key_Tab);
        QCOMPARE(cpf->text(), fica);
        if (aviso) {
            QCOMPARE(m_m->caixas.size(), 1);
            QCOMPARE(m_m->ultima().texto, QStringLiteral("O número de CPF é inválido."));
            QCOMPARE(m_m->ultima().titulo, QStringLiteral("Erro"));
            QCOMPARE(m_m->ultima().icone, Icone::Informacao);
            // In an empty box there is nothing to select, so focus and selection are checked only
            // for a number that stayed.
            if (!fica.isEmpty()) {
                // The focus may come back only after more events are handled, so this check waits
                // for it.
                QTRY_COMPARE(QApplication::focusWidget(), cpf);
                QCOMPARE(cpf->selectedText(), fica);
            }
        } else {
            QVERIFY(m_m->caixas.isEmpty());
        }
    }

    void cgcAoSair()
    {
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        auto* cgc = controle<QLineEdit>(w, "txtCGC");
        cgc->setFocus();
        QTRY_VERIFY(cgc->hasFocus());
        // The stray letter is dropped when the box is left, and the 14 remaining digits get their
        // punctuation again.
        cgc->setText(QStringLiteral("11a222.333/0001-81"));
        QTest::keyClick(cgc, Qt::Key_Tab);
        QCOMPARE(cgc->text(), QStringLiteral("11.222.333/0001-81"));
        cgc->setFocus();
        QTRY_VERIFY(cgc->hasFocus());
        // Unlike an empty CPF, an empty CGC brings no warning on leaving the box. It is still
        // compared with the recorder at the end, which covers both passes.
        cgc->clear();
        QTest::keyClick(cgc, Qt::Key_Tab);
        QCOMPARE(cgc->text(), QString());
        QVERIFY(m_m->caixas.isEmpty());
    }

    void salvarRecusaComFoco()
    {
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        // One missing field of the group is enough to refuse the save. The window then goes to tab
        // 1 and puts the focus on the first box of the group, not on the telephone that is empty.
        controle<QLineEdit>(w, "txtITelefone")->clear();
        clica(w, "cmdAplicarConf");
        QCOMPARE(m_m->textos(), QStringList{QStringLiteral(
                                    "Campos Obrigatórios do responsável pelas informações devem "
                                    "ser informados.")});
        QCOMPARE(m_m->ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(m_m->ultima().icone, Icone::Informacao);
        QCOMPARE(controle<QTabWidget>(w, "TabConf")->currentIndex(), 1);
        QTRY_COMPARE(QApplication::focusWidget(), controle<QLineEdit>(w, "txtINome"));

        m_m->limpa();
        // The check digits should be 81, not 99. The telephone is still empty, yet only the CGC is
        // reported: it is checked first, and the save stops at the first error.
        controle<QLineEdit>(w, "txtCGC")->setText(QStringLiteral("11.222.333/0001-99"));
        clica(w, "cmdAplicarConf");
        QCOMPARE(m_m->textos(), QStringList{QStringLiteral("O número de CGC é inválido.")});
        // Taken to the box, the number as typed and selected.
        QCOMPARE(controle<QTabWidget>(w, "TabConf")->currentIndex(), 0);
        QTRY_COMPARE(QApplication::focusWidget(), controle<QLineEdit>(w, "txtCGC"));
        QCOMPARE(controle<QLineEdit>(w, "txtCGC")->selectedText(),
                 QStringLiteral("11.222.333/0001-99"));
    }

    void salvarGrava()
    {
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        controle<QLineEdit>(w, "txtEndereco")->setText(QStringLiteral("Av. Central, 1"));
        controle<QLineEdit>(w, "txtPNome")->setText(QStringLiteral("Pedro"));
        // Both check boxes are turned away from their stored state, so the two flags read below
        // show a change in each direction.
        controle<QCheckBox>(w, "chkSet")->setChecked(true);
        controle<QCheckBox>(w, "chkBackup")->setChecked(false);
        clica(w, "cmdAplicarConf");
        QCOMPARE(m_m->textos(), QStringList{QStringLiteral("Configurações Salvas com Sucesso.")});
        QCOMPARE(banco().escalar(QStringLiteral("SELECT Logradouro FROM tabChave")).toString(),
                 QStringLiteral("Av. Central, 1"));
        QCOMPARE(conta(QStringLiteral("SELECT IntegradoSet FROM tabChave")), 1);
        QCOMPARE(conta(QStringLiteral("SELECT backup FROM tabChave")), 0);
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT Nome FROM tabResponsavelPreenchimento "
                                             "WHERE BimReferencia = '201601'"))
                     .toString(),
                 QStringLiteral("Pedro"));
        // The row of the period was updated: a second one for the same period would make this 2.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabResponsavelPreenchimento")), 1);
        // Applying saves and leaves the window open.
        QVERIFY(w.isVisible());
    }

    void salvarSemOrgaosCadPergunta_data()
    {
        QTest::addColumn<bool>("sim");
        QTest::newRow("sim") << true;
        QTest::newRow("nao") << false;
    }
    void salvarSemOrgaosCadPergunta()
    {
        QFETCH(bool, sim);
        configuraCompleto(m_sessao);
        // This table is in BancoData, not in the body's database. With no body listed there,
        // saving also asks about importing last year's data.
        Estado().BancoData.executa(QStringLiteral("DELETE FROM OrgaosCad"));
        frmConfSistema w;
        w.show();
        m_m->responde(sim ? Resposta::Sim : Resposta::Nao);
        clica(w, "cmdAplicarConf");
        QStringList esperado = {QStringLiteral(
            "O Programa VADU 2016 foi configurado corretamente.\r\rÉ possível importar dados "
            "digitados do exercício anterior \r\rDeseja importar os dados do exercício "
            "anterior?")};
        // A yes tries to open the import window, which is not available here, so the text saying
        // so comes between the question and the success message. Saving succeeds with either
        // answer.
        if (sim) esperado << TextoJanelaIndisponivel(QStringLiteral("frmImpDados2003"));
        esperado << QStringLiteral("Configurações Salvas com Sucesso.");
        QCOMPARE(m_m->textos(), esperado);
        QCOMPARE(m_m->caixas.first().titulo, QStringLiteral("VADU Coleta 2016"));
        QCOMPARE(m_m->caixas.first().botoes, Botoes::SimNao);
        QCOMPARE(m_m->caixas.first().icone, Icone::Pergunta);
    }

    void portalOpcoes()
    {
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        auto* link = controle<QLineEdit>(w, "txtLinkPortalTransparencia");
        auto* rotulo = controle<QLabel>(w, "lblLinkPortalTransparencia");
        // The body's answer is stored: the warning that asks for it has gone.
        QVERIFY(controle<QLabel>(w, "lblAtencao")->isHidden());
        // Option 1 is the no: without a portal there is no link to ask for, so the box and its
        // label disappear together.
        QTest::mouseClick(controle<QRadioButton>(w, "OptionPossuiPortalTransp(1)"), Qt::LeftButton);
        QVERIFY(link->isHidden());
        QVERIFY(rotulo->isHidden());
        QVERIFY(controle<QLabel>(w, "lblAtencao")->isHidden());
        QTest::mouseClick(controle<QRadioButton>(w, "OptionPossuiPortalTransp(0)"), Qt::LeftButton);
        QVERIFY(!link->isHidden());
        QVERIFY(!rotulo->isHidden());
    }

    // The red warning asks for the portal answer, and goes as soon as it is given.
    void atencaoAteResponderOPortal()
    {
        configuraCompleto(m_sessao);
        // NULL means the question was never answered, which differs from a stored no.
        banco().executa(QStringLiteral("UPDATE tabChave SET PossuiPortalTransparencia = NULL"));
        frmConfSistema w;
        w.show();
        auto* atencao = controle<QLabel>(w, "lblAtencao");
        QVERIFY(!atencao->isHidden());
        QTest::mouseClick(controle<QRadioButton>(w, "OptionPossuiPortalTransp(0)"), Qt::LeftButton);
        QVERIFY(atencao->isHidden());
    }

    void abaArquivosSemPreenchimento()
    {
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        auto* tab = controle<QTabWidget>(w, "TabConf");
        // Only the box is emptied; the table still holds "Maria". The warning therefore follows
        // what is on screen, not what was saved.
        controle<QLineEdit>(w, "txtPNome")->clear();
        // Hidden by default, so it has to be made visible before it can be chosen.
        tab->setTabVisible(5, true);
        tab->setCurrentIndex(5);
        QCOMPARE(m_m->textos(),
                 QStringList{QStringLiteral(
                     " Para informar RREO e ou RGF o Resp. pelo preenchimento tem que ter sido "
                     "informado, se você acabou de fazer isso feche a tela e entre novamente.")});
        QCOMPARE(m_m->ultima().icone, Icone::Nenhum);
    }

    // --- Closing ---

    void fecharSemOrgaoEncerra()
    {
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        // A code made of blanks counts as no body. It is changed after loading, so only the
        // closing sees it.
        m_sessao.codigoOrgao = QStringLiteral("  ");
        FixaSessao(m_sessao);
        // With no body to go on with, closing ends the whole program, and without asking anything.
        QVERIFY_THROWS_EXCEPTION(ProgramaEncerrado, clica(w, "cmdFechar"));
        QVERIFY(m_m->caixas.isEmpty());
    }

    void fecharValidoGravaEFecha()
    {
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        // No district was stored, so finding "Tirol" below proves that closing saved the form.
        // Valid settings are saved without a question.
        controle<QLineEdit>(w, "txtBairro")->setText(QStringLiteral("Tirol"));
        w.close();
        QVERIFY(!w.isVisible());
        QVERIFY(m_m->caixas.isEmpty());
        QCOMPARE(banco().escalar(QStringLiteral("SELECT Bairro FROM tabChave")).toString(),
                 QStringLiteral("Tirol"));
        QVERIFY(m_modais.isEmpty()); // the same body: no due-annexes window
    }

    void integracaoMudadaPerguntaAoFechar_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("fechou");
        QTest::addColumn<bool>("integrado");
        QTest::newRow("grava") << int(Resposta::Sim) << true << true;
        QTest::newRow("descarta") << int(Resposta::Nao) << true << false;
        QTest::newRow("continua") << int(Resposta::Cancelar) << false << false;
    }
    void integracaoMudadaPerguntaAoFechar()
    {
        // Only "Aplicar" stores the choice: a close must not drop it unasked.
        QFETCH(int, resposta);
        QFETCH(bool, fechou);
        QFETCH(bool, integrado);
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        // click() emits clicked as a user's click does; setChecked would change the mark without
        // that signal.
        controle<QCheckBox>(w, "chkSet")->click();
        m_m->responde(Resposta(resposta));
        clica(w, "cmdFechar");
        QCOMPARE(m_m->caixas.size(), 1);
        QCOMPARE(m_m->ultima().botoes, Botoes::SimNaoCancelar);
        QCOMPARE(w.isVisible(), !fechou);
        // A flag that was never stored reads as false, the same as a stored 0.
        QCOMPARE(banco().escalar(QStringLiteral("SELECT IntegradoSet FROM tabChave")).toBool(),
                 integrado);
    }

    void fecharInvalidoContinua()
    {
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        controle<QLineEdit>(w, "txtPNome")->clear();
        // A second change that is valid in itself: it must stay in the form but not reach the
        // table while the user goes on typing.
        controle<QLineEdit>(w, "txtBairro")->setText(QStringLiteral("Tirol"));
        // The first box reports the error, the second asks whether to continue. A yes keeps the
        // window open with nothing saved.
        m_m->responde(Resposta::Ok);
        m_m->responde(Resposta::Sim);
        clica(w, "cmdFechar");
        QVERIFY(w.isVisible());
        QCOMPARE(m_m->caixas.size(), 2);
        QCOMPARE(m_m->caixas.at(1).texto,
                 QStringLiteral("Foram encontrados erros na configuração do órgão.\r\nDeseja "
                                "continuar com a digitação dos dados ?"));
        QCOMPARE(m_m->caixas.at(1).titulo, QStringLiteral("VADU Coleta 2016"));
        QCOMPARE(controle<QLineEdit>(w, "txtBairro")->text(), QStringLiteral("Tirol"));
        QVERIFY(banco().escalar(QStringLiteral("SELECT Bairro FROM tabChave")).isNull());
    }

    void fecharInvalidoGravaComoDigitado()
    {
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        controle<QLineEdit>(w, "txtPNome")->clear();
        // Answers in the order of the boxes: the error is acknowledged, no to going on typing, no
        // to deleting the body.
        m_m->responde(Resposta::Ok);
        m_m->responde(Resposta::Nao);
        m_m->responde(Resposta::Nao);
        clica(w, "cmdFechar");
        QVERIFY(!w.isVisible());
        QCOMPARE(m_m->caixas.size(), 3);
        QCOMPARE(m_m->caixas.at(2).texto,
                 QStringLiteral("Você optou por não digitar os dados agora. Deseja excluir o "
                                "órgão cadastrado ?\r\n\r\nEsta operação irá apagar qualquer "
                                "informação que tenha sido cadastrada."));
        // The question would delete data, so its default button is no.
        QCOMPARE(m_m->caixas.at(2).padrao, Resposta::Nao);
        // With both questions refused the form is saved as it stands: the emptied name replaces
        // "Maria" even though it is not valid.
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT Nome FROM tabResponsavelPreenchimento"))
                     .toString(),
                 QString());
    }

    void fecharInvalidoRemoveOrgao()
    {
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        // The object name has a small c, unlike txtCCpf, and findChild would not find it written
        // otherwise.
        controle<QLineEdit>(w, "txtcNome")->clear();
        m_m->responde(Resposta::Ok);
        m_m->responde(Resposta::Nao);
        // This time the deletion is accepted. A further box announces the end of the program, and
        // then the exit is raised.
        m_m->responde(Resposta::Sim);
        QVERIFY_THROWS_EXCEPTION(ProgramaEncerrado, clica(w, "cmdFechar"));
        QCOMPARE(m_m->ultima().texto,
                 QStringLiteral("O VADU precisa ser finalizado, por favor proceda com a "
                                "reabertura"));
        QCOMPARE(m_m->ultima().icone, Icone::Exclamacao);
        QCOMPARE(m_m->ultima().titulo, QStringLiteral("VADU Coleta 2016"));
        QVERIFY(!Estado().BancoOrgao.aberto());
        // The body's folder is not erased but renamed with the date and time, eight digits and
        // six, as in PMTESTE_20160104_093000, and its database stays inside.
        QVERIFY(!QFileInfo::exists(m_p->caminho(QStringLiteral("PMTESTE"))));
        const QStringList pastas =
            QDir(m_p->pasta())
                .entryList({QStringLiteral("PMTESTE_*")}, QDir::Dirs | QDir::NoDotAndDotDot);
        QCOMPARE(pastas.size(), 1);
        QVERIFY(QRegularExpression(QStringLiteral("^PMTESTE_\\d{8}_\\d{6}$"))
                    .match(pastas.first())
                    .hasMatch());
        QVERIFY(
            QFileInfo::exists(m_p->caminho(pastas.first() + QLatin1Char('/') + NomeBancoPadrao)));
        // The body also leaves the list kept in the other database.
        QCOMPARE(Estado()
                     .BancoData.escalar(QStringLiteral("SELECT COUNT(*) FROM OrgaosCad"))
                     .toLongLong(),
                 0);
    }

    void fecharComOutroOrgaoMostraAnexos()
    {
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        // Another body becomes current while the window is open. Closing notices that the code is
        // no longer the one it loaded, and opens the window of annexes.
        m_sessao.codigoOrgao = QStringLiteral("P002");
        FixaSessao(m_sessao);
        banco().executa(QStringLiteral("UPDATE tabOrgaos SET NaoExigeContador = 1"));
        w.close();
        QVERIFY(!w.isVisible());
        QCOMPARE(m_modais, QStringList{QStringLiteral("frmAnexosdoBim")});
    }

    // --- Boxes of numbers ---

    // CEP and telephones take digits only; the mobile takes its 11 digits.
    void caixasDeNumeros_data()
    {
        QTest::addColumn<QString>("caixa");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("fica");
        // Letters and the hyphen are refused one by one while the digits around them stay: 59,
        // then 343, then 000.
        QTest::newRow("CEP do órgão") << "txtCEP"
                                      << "59ab343-000"
                                      << "59343000";
        QTest::newRow("CEP do dirigente") << "txtICEP"
                                          << "59 000.000"
                                          << "59000000";
        QTest::newRow("CEP do contador") << "txtCCEP"
                                         << "CEP59000000"
                                         << "59000000";
        QTest::newRow("telefone") << "txtITelefone"
                                  << "(84) 3222-0000"
                                  << "8432220000";
        QTest::newRow("telefone do contador") << "txtCTelefone"
                                              << "84x32220001"
                                              << "8432220001";
        QTest::newRow("celular de 11") << "txtPCelular"
                                       << "(84) 99876-5432"
                                       << "84998765432";
        // Twelve digits typed: the last one finds the box full and is lost.
        QTest::newRow("celular além de 11") << "txtICelular"
                                            << "849987654321"
                                            << "84998765432";
        // The blanks do not count towards the limit, so all 11 digits fit.
        QTest::newRow("celular do contador") << "txtCCelular"
                                             << "84 9 8765 4321"
                                             << "84987654321";
    }
    void caixasDeNumeros()
    {
        QFETCH(QString, caixa);
        QFETCH(QString, digitado);
        QFETCH(QString, fica);
        configuraCompleto(m_sessao);
        frmConfSistema w;
        auto* c = controle<QLineEdit>(w, qPrintable(caixa));
        c->clear();
        // Typed key by key, since what is tested is what the box accepts while typing. The window
        // need not be shown: the events go straight to the box.
        QTest::keyClicks(c, digitado);
        QCOMPARE(c->text(), fica);
    }

    // --- Another body ---

    void localizarSemJanelaDeOrgaos()
    {
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        // With no bodies window registered, the button only says so: the database stays open and
        // the window stays.
        clica(w, "cmdLoc");
        QCOMPARE(m_m->textos(), QStringList{TextoJanelaIndisponivel(QStringLiteral("frmOrgaos"))});
        QVERIFY(Estado().BancoOrgao.aberto());
        QVERIFY(w.isVisible());
    }

    void localizarOutroOrgaoEncerra()
    {
        m_p->criaOrgao(QStringLiteral("P002"), QStringLiteral("PMOUTRO"));
        // Has to be read between the two calls: it gives the path of the current body, and the
        // next criaOrgao makes the first one current again.
        const QString outro = CaminhoBancoOrgao();
        m_p->criaOrgao();
        // The copy taken in init is from before these two calls, so it is taken again.
        m_sessao = SessaoAtual();
        configuraCompleto(m_sessao);
        frmConfSistema w;
        w.show();
        // The bodies window makes another body current.
        RegistraJanela(QStringLiteral("frmOrgaos"), [](QWidget* p) {
            auto* d = new QDialog(p);
            d->setObjectName(QStringLiteral("frmOrgaos"));
            return d;
        });
        // Plays the user choosing the second body: it changes the session and returns 1, the value
        // of QDialog::Accepted. It replaces the function from init, so m_modais stays empty here.
        Janelas::InstalaExibidorModal([this](QDialog&) {
            Sessao escolhido = m_sessao;
            escolhido.codigoOrgao = QStringLiteral("P002");
            escolhido.pastaDados = QStringLiteral("PMOUTRO");
            escolhido.caminhoDados = QStringLiteral("/PMOUTRO/");
            FixaSessao(escolhido);
            return 1;
        });
        // An edit that was not applied. Moving to another body must not write it into the first
        // one.
        controle<QLineEdit>(w, "txtBairro")->setText(QStringLiteral("não gravado"));
        QVERIFY_THROWS_EXCEPTION(ProgramaEncerrado, clica(w, "cmdLoc"));
        // The same file can be written as different paths, so both are resolved before they are
        // compared.
        QCOMPARE(QFileInfo(Estado().BancoOrgao.caminho()).canonicalFilePath(),
                 QFileInfo(outro).canonicalFilePath());
        // The other body's settings row and first period were prepared by the load.
        QCOMPARE(
            banco().escalar(QStringLiteral("SELECT Codigo_tabOrgaos FROM tabChave")).toString(),
            QStringLiteral("P002"));
        // The test stored no period for the second body; this row was made when its settings were
        // loaded.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabControleMovimento "
                                      "WHERE BimReferencia = '201601'")),
                 1);
        // The program ends, but not without a word.
        QCOMPARE(m_m->textos(),
                 QStringList{QStringLiteral("O VADU será fechado agora. Abra o programa novamente "
                                            "para trabalhar com o órgão Prefeitura Municipal de "
                                            "Jardim do Seridó.")});
        // banco() now leads to the second body, so the first one's database is opened by its path
        // to see that the district was not saved.
        const Banco primeiro =
            Banco::abre(m_p->caminho(QStringLiteral("PMTESTE/") + NomeBancoPadrao));
        QVERIFY(primeiro.escalar(QStringLiteral("SELECT Bairro FROM tabChave")).isNull());
    }
};

// The test class is declared in a .cpp, so the code that moc makes for it has to be included here,
// after the class.
VADU_TESTE_JANELAS(TstFrmConfSistema)
#include "tst_frmconfsistema.moc"
