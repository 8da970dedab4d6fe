// From a freshly installed program folder to the first login, through the
// program's own start-up and windows: the set-up wizard, the settings window,
// the bodies window and the published list, the ADMIN password, the note
// before the end, then a new start with the login, and one more that still
// knows the body. The folder is installed by the real install rules before
// every start, as run.sh does.
#include "app/Inicio.h"
#include "app/ui/frmMenu.h"
#include "platform/Desktop.h"
#include "platform/Encerramento.h"
#include "platform/InstanciaUnica.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Estado.h"
#include "support/CaminhosTeste.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

const QString Senha = QStringLiteral("Adm#2016");
const QString Orgao = QStringLiteral("Prefeitura Municipal de Jardim do Seridó");

void clica(QWidget& w, const char* nome)
{
    auto* b = w.findChild<QPushButton*>(QString::fromLatin1(nome));
    if (!b) qFatal("botão %s não encontrado em %s", nome, qPrintable(w.objectName()));
    b->click();
}

QLineEdit* caixa(QWidget& w, const char* nome)
{
    auto* c = w.findChild<QLineEdit*>(QString::fromLatin1(nome));
    if (!c) qFatal("caixa %s não encontrada em %s", nome, qPrintable(w.objectName()));
    return c;
}

QByteArray resumo(const QString& arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

// The login window, once the main window's load has opened it.
QWidget* janelaLogin()
{
    return frmMenu::existe() ? frmMenu::instancia()->findChild<QWidget*>(QStringLiteral("Identify"))
                             : nullptr;
}

} // namespace

class TstPrimeiroAcesso : public QObject
{
    Q_OBJECT
    QTemporaryDir m_dir;
    QString m_pasta;
    MensagensGravadas* m_m = nullptr;
    QStringList m_modais;
    QMap<QString, std::function<int(QDialog&)>> m_acoes;
    int m_etapa = 0;

    QString programa(const QString& relativo) const { return QDir(m_pasta).filePath(relativo); }

    // cmake --install over the same program folder.
    void instala()
    {
        QProcess p;
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(CaminhosTeste::Caminho("cmake"),
                {QStringLiteral("--install"), CaminhosTeste::Caminho("build"),
                 QStringLiteral("--prefix"), m_pasta});
        QVERIFY(p.waitForFinished(-1));
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0,
                 p.readAll().constData());
    }

    // What a new process of the program starts with.
    void novoProcesso()
    {
        if (frmMenu::existe()) delete frmMenu::instancia();
        Estado().BancoOrgao.fecha();
        Estado().BancoData.fecha();
        ReiniciaEstado();
        Estado().PastaPrograma = m_pasta;
        m_modais.clear();
        m_acoes.clear();
        m_m->limpa();
    }

    void entraComoAdmin()
    {
        QTRY_VERIFY(janelaLogin() != nullptr);
        QWidget& login = *janelaLogin();
        QCOMPARE(caixa(login, "txtUser")->text(), QStringLiteral("ADMIN"));
        QTest::keyClicks(caixa(login, "txtSenha"), Senha);
        clica(login, "Command1");
        QCOMPARE(Estado().UsuarioAtual, QStringLiteral("ADMIN"));
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_pasta = QDir::cleanPath(m_dir.path() + QStringLiteral("/VADU 2016"));
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
        m_m = new MensagensGravadas;
        Desktop::InstalaAbridor([](const QUrl&) { return true; });
        InstalaEncerramento([](int codigo) { throw ProgramaEncerrado(codigo); });
        Janelas::InstalaExibidorModal([this](QDialog& d) {
            m_modais << d.objectName();
            const auto acao = m_acoes.value(d.objectName());
            return acao ? acao(d) : int(QDialog::Rejected);
        });
        RegistraJanelasPrograma();
    }
    void cleanupTestCase()
    {
        if (frmMenu::existe()) delete frmMenu::instancia();
        Janelas::InstalaExibidorModal({});
        InstalaEncerramento({});
        Estado().BancoOrgao.fecha();
        Estado().BancoData.fecha();
        LiberaInstancia();
        delete m_m;
    }

    // Qt's own texts, those of the file dialogs included, are in Portuguese.
    void textosDoQtEmPortugues()
    {
        QVERIFY(CarregaTraducoesQt());
        QDialogButtonBox botoes(QDialogButtonBox::Open | QDialogButtonBox::Cancel);
        QCOMPARE(botoes.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancelar"));
        QCOMPARE(botoes.button(QDialogButtonBox::Open)->text(), QStringLiteral("Abrir"));
        QFileDialog dialogo;
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        auto* rotulo = dialogo.findChild<QLabel*>(QStringLiteral("lookInLabel"));
        QVERIFY(rotulo);
        QVERIFY2(rotulo->text() != QLatin1String("Look in:"), qPrintable(rotulo->text()));
    }

    void primeiraInstalacao()
    {
        instala();
        for (const char* item :
             {"vadu", "vadu.ini", "data.mdb", "data/data.mdb", "OrgaosVADU.xml", "Ajuda/index.html",
              "Ajuda/10001.html", "Manuais/Manual Vadu 2016.html"})
            QVERIFY2(QFileInfo::exists(programa(QString::fromLatin1(item))), item);
        QVERIFY(
            QDir(programa(QStringLiteral("ScriptSQL/CreateTable"))).entryList(QDir::Files).size() >
            0);
        m_etapa = 1;
    }

    // No body yet: the wizard, "Criar um novo orgão", the settings window's body
    // button, the published list, the creation with the ADMIN password asked, and
    // the note before the program ends.
    void primeiraAbertura()
    {
        QCOMPARE(m_etapa, 1);
        novoProcesso();
        QStringList copiaDuranteCriacao;
        m_acoes[QStringLiteral("frmAssistentePag01")] = [](QDialog& d) {
            clica(d, "cmdCriarNovoOrgao");
            return d.result();
        };
        m_acoes[QStringLiteral("frmConfSistema")] = [](QDialog& d) {
            if (!caixa(d, "txtCod")->text().isEmpty()) qFatal("já há um órgão");
            clica(d, "cmdLoc");
            return d.result();
        };
        m_acoes[QStringLiteral("frmLocalizaOrgaos")] = [](QDialog& d) {
            QTest::keyClicks(caixa(d, "txtOrgao"), QStringLiteral("Jardim"));
            QTest::keyClick(caixa(d, "txtOrgao"), Qt::Key_Return);
            Grade* g = d.findChild<Grade*>(QStringLiteral("GridOrgaos"));
            for (int l = 1; l <= g->quantidadeLinhas(); ++l)
                if (g->texto(l, 2) == QLatin1String("PMJARDIMSERIDO")) g->defineLinhaAtual(l);
            clica(d, "cmdOk");
            return d.result();
        };
        m_acoes[QStringLiteral("frmOrgaos")] = [](QDialog& d) {
            clica(d, "Command2");
            return d.result();
        };
        m_acoes[QStringLiteral("frmSenhaAdministrador")] = [](QDialog& d) {
            // A confirmation that differs is refused first.
            QTest::keyClicks(caixa(d, "txtSenha"), Senha);
            QTest::keyClicks(caixa(d, "txtConfirmacao"), QStringLiteral("Adm#2015"));
            clica(d, "cmdOk");
            QTest::keyClicks(caixa(d, "txtConfirmacao"), Senha);
            clica(d, "cmdOk");
            return d.result();
        };

        int codigo = -1;
        try {
            Main();
        } catch (const ProgramaEncerrado& e) {
            codigo = e.codigo;
        }
        QCOMPARE(codigo, 0);
        QCOMPARE(m_modais, (QStringList{"frmAssistentePag01", "frmConfSistema", "frmLocalizaOrgaos",
                                        "frmOrgaos", "frmSenhaAdministrador"}));
        const QStringList textos = m_m->textos();
        QVERIFY2(textos.size() >= 2, qPrintable(textos.join('\n')));
        QCOMPARE(textos.first(), QStringLiteral("A confirmação não confere com a senha digitada.\r"
                                                "Digite a mesma senha nas duas caixas."));
        // One sequence: what was made, then what happens now and what comes next;
        // the list refresh of the creation adds no box of its own.
        QCOMPARE(textos.last(),
                 QStringLiteral("O órgão %1 foi criado.\r\rO VADU será fechado agora para que a "
                                "atualização prepare o banco de dados do órgão; ao terminar, ela "
                                "oferece abrir o programa.\r\rAbra o programa novamente, entre com "
                                "o usuário ADMIN e a senha do administrador e complete os dados "
                                "dos responsáveis que faltarem.")
                     .arg(Orgao));
        QVERIFY2(!textos.contains(QStringLiteral("Atualização Realizada com Sucesso!")),
                 qPrintable(textos.join('\n')));
        for (const QString& t : textos) {
            QVERIFY2(!t.contains(Senha), qPrintable(t));
            QVERIFY2(!t.contains(QStringLiteral("ADMIN não foi criado")), qPrintable(t));
        }
        QVERIFY(QFileInfo(programa(QStringLiteral("PMJARDIMSERIDO/Vadu.mdb"))).isFile());
        // The program has ended: it lets go of the folder, the updater it started
        // upgrades the new body, and the user opens the program once it is done.
        QTRY_VERIFY_WITH_TIMEOUT(
            InstanciaUnica::ProcessoDaTrava(m_pasta, QStringLiteral("update")) != 0, 60000);
        LiberaInstancia();
        QTRY_VERIFY_WITH_TIMEOUT(
            InstanciaUnica::ProcessoDaTrava(m_pasta, QStringLiteral("update")) == 0 &&
                InstanciaUnica::ProcessoDaTrava(m_pasta, QStringLiteral("vadu")) == 0,
            240000);
        m_etapa = 2;
    }

    // Installing again keeps the bodies list, the settings and the body folder.
    void segundaInstalacaoGuardaOsDados()
    {
        QCOMPARE(m_etapa, 2);
        Estado().BancoOrgao.fecha();
        Estado().BancoData.fecha();
        const QStringList guardados = {QStringLiteral("data.mdb"), QStringLiteral("data/data.mdb"),
                                       QStringLiteral("vadu.ini"),
                                       QStringLiteral("PMJARDIMSERIDO/Vadu.mdb")};
        QList<QByteArray> antes;
        for (const QString& g : guardados)
            antes << resumo(programa(g));
        // A help page lost since is put back.
        QVERIFY(QFile::remove(programa(QStringLiteral("Ajuda/556.html"))));
        instala();
        for (int i = 0; i < guardados.size(); ++i)
            QVERIFY2(resumo(programa(guardados[i])) == antes[i], qPrintable(guardados[i]));
        QVERIFY(QFileInfo::exists(programa(QStringLiteral("Ajuda/556.html"))));
        m_etapa = 3;
    }

    // The new start takes the one body, shows the login, and ADMIN logs in with
    // the password chosen at the creation.
    void segundaAberturaEntraComAdmin()
    {
        QCOMPARE(m_etapa, 3);
        novoProcesso();
        QVERIFY(Main());
        QCOMPARE(Estado().CodigoOrgao, QStringLiteral("P002"));
        QTRY_VERIFY(janelaLogin() != nullptr);
        for (const QString& t : m_m->textos())
            QVERIFY2(!t.contains(QStringLiteral("ADMIN não foi criado")), qPrintable(t));
        // A wrong password is refused.
        m_m->limpa();
        QTest::keyClicks(caixa(*janelaLogin(), "txtSenha"), QStringLiteral("errada"));
        clica(*janelaLogin(), "Command1");
        QVERIFY(Estado().UsuarioAtual.isEmpty());
        QCOMPARE(m_m->textos(), QStringList{QStringLiteral(
                                    "Identificação de Usuário ou Senha não reconhecido(s).")});
        caixa(*janelaLogin(), "txtSenha")->clear();
        entraComoAdmin();
        QVERIFY(!m_modais.contains(QStringLiteral("frmAssistentePag01")));
        // Once logged in, the settings window asks for what the body still lacks.
        QVERIFY(m_modais.contains(QStringLiteral("frmConfSistema")));
        m_etapa = 4;
    }

    void terceiraAberturaConheceOOrgao()
    {
        QCOMPARE(m_etapa, 4);
        novoProcesso();
        instala();
        QVERIFY(Main());
        QCOMPARE(Estado().CodigoOrgao, QStringLiteral("P002"));
        QCOMPARE(Estado().PastaDados, QStringLiteral("PMJARDIMSERIDO"));
        entraComoAdmin();
        QVERIFY(!m_modais.contains(QStringLiteral("frmAssistentePag01")));
        QVERIFY(!m_modais.contains(QStringLiteral("frmOrgaos")));
    }
};

VADU_TESTE_JANELAS(TstPrimeiroAcesso)
#include "tst_primeiroacesso.moc"
