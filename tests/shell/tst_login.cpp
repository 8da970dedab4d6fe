// Login against the body's users, the after-login steps and the permission checks.
#include "CadastroLoginTeste.h"
#include "platform/Encerramento.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Login.h"
#include "shell/ui/Acesso.h"
#include "shell/ui/RegistroJanelas.h"
#include "shell/ui/frmLogin.h"
#include "support/Executor.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

namespace {

const QString Negado = QStringLiteral("Acesso Negado");

// Records the after-login steps in the order they run.
struct Passos
{
    QStringList feitos;
    GanchosLogin anteriores;

    Passos()
    {
        GanchosLogin g;
        g.EscreveStatus = [this](const QString& p1, const QString& p2) {
            feitos << QStringLiteral("status:") + p1 + QLatin1Char('|') + p2;
        };
        g.ExibeAnexosBimestre = [this] { feitos << QStringLiteral("anexos"); };
        g.HabilitaMenuAnexos = [this] { feitos << QStringLiteral("menus"); };
        g.ExibeConfSistema = [this] { feitos << QStringLiteral("configuracao"); };
        anteriores = DefineGanchosLogin(g);
    }
    ~Passos() { DefineGanchosLogin(anteriores); }
};

} // namespace

class TstLogin : public QObject
{
    Q_OBJECT
    MensagensGravadas* m_m = nullptr;
    CadastroLoginTeste* m_c = nullptr;

    static void cadastroBasico()
    {
        CadastroLoginTeste::grupo(QStringLiteral("01"), QStringLiteral("Administradores"),
                                  QStringLiteral("P00;"));
        CadastroLoginTeste::grupo(QStringLiteral("02"), QStringLiteral("Digitadores"),
                                  QStringLiteral("P01;P03;"));
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("ADMIN"),
                                    QStringLiteral("adm123"), QStringLiteral("01"));
        CadastroLoginTeste::usuario(QStringLiteral("002"), QStringLiteral("JOAO"),
                                    QStringLiteral("joao12"), QStringLiteral("02"));
    }

    static void chave(const QVariant& possui, const QVariant& link)
    {
        CadastroLoginTeste::banco().executa(
            QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, PossuiPortalTransparencia, "
                           "LinkPortalTransparencia) VALUES (?, ?, ?)"),
            {Estado().CodigoOrgao, possui, link});
    }

    static QLineEdit* campo(QWidget& w, const char* nome)
    {
        return w.findChild<QLineEdit*>(QString::fromLatin1(nome));
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_m = new MensagensGravadas;
        m_c = new CadastroLoginTeste;
    }
    void cleanupTestCase()
    {
        delete m_c;
        delete m_m;
    }
    void init()
    {
        m_c->limpa();
        cadastroBasico();
        chave(1, QStringLiteral("https://transparencia.exemplo.gov.br"));
        m_m->limpa();
    }

    void acessoLiberado_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("lista");
        QTest::addColumn<bool>("liberado");
        QTest::newRow("codigo na lista") << "P01"
                                         << "P01;P03;" << true;
        QTest::newRow("segundo codigo") << "P03"
                                        << "P01;P03;" << true;
        QTest::newRow("fora da lista") << "P02"
                                       << "P01;P03;" << false;
        QTest::newRow("total") << "P05"
                               << "P00;" << true;
        QTest::newRow("total no meio") << "P06"
                                       << "P02;P00;" << true;
        QTest::newRow("lista vazia") << "P01"
                                     << "" << false;
        QTest::newRow("sem ponto e virgula") << "P01"
                                             << "P01" << false;
        QTest::newRow("caixa exata") << "P01"
                                     << "p01;" << false;
        QTest::newRow("total em minusculas") << "P01"
                                             << "p00;" << false;
    }
    void acessoLiberado()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, lista);
        QFETCH(bool, liberado);
        QCOMPARE(AcessoLiberado(codigo, lista), liberado);
        QVERIFY(m_m->caixas.isEmpty());
    }

    void acessoLiberadoListaNula()
    {
        QVERIFY(!AcessoLiberado(QStringLiteral("P01"), QVariant()));
        QCOMPARE(m_m->caixas.size(), 1);
        QVERIFY(m_m->ultima().texto.startsWith(QStringLiteral("Erro em Acesso Liberado.")));
    }

    void verificaPermissao_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<bool>("liberado");
        QTest::newRow("P01 do grupo") << "JOAO"
                                      << "P01" << true;
        QTest::newRow("P03 do grupo") << "JOAO"
                                      << "P03" << true;
        QTest::newRow("P02 negado") << "JOAO"
                                    << "P02" << false;
        QTest::newRow("P06 negado") << "JOAO"
                                    << "P06" << false;
        for (const char* c : {"P01", "P02", "P03", "P04", "P05", "P06"})
            QTest::newRow(qPrintable(QStringLiteral("admin ") + QLatin1String(c)))
                << "ADMIN" << c << true;
    }
    void verificaPermissao()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, codigo);
        QFETCH(bool, liberado);
        Estado().UsuarioAtual = usuario;
        QCOMPARE(VerificaPermissao(codigo), liberado);
        if (liberado) {
            QVERIFY(m_m->caixas.isEmpty());
        } else {
            QCOMPARE(m_m->caixas.size(), 1);
            QCOMPARE(m_m->ultima().texto, QStringLiteral("O usuário '") + usuario +
                                              QStringLiteral("' não tem acesso a esta operação."));
            QCOMPARE(m_m->ultima().titulo, Negado);
            QCOMPARE(m_m->ultima().icone, Icone::Exclamacao);
        }
    }

    void semGrupoOuSemUsuario_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::newRow("ninguem conectado") << QString();
        QTest::newRow("grupo inexistente") << QStringLiteral("ORFAO");
        QTest::newRow("usuario que nao existe") << QStringLiteral("FANTASMA");
    }
    void semGrupoOuSemUsuario()
    {
        QFETCH(QString, usuario);
        CadastroLoginTeste::usuario(QStringLiteral("003"), QStringLiteral("ORFAO"),
                                    QStringLiteral("orfao1"), QStringLiteral("09"));
        Estado().UsuarioAtual = usuario;
        for (const char* c : {"P00", "P01", "P03"})
            QVERIFY(!VerificaPermissao(QString::fromLatin1(c)));
        QVERIFY(m_m->caixas.isEmpty());
    }

    void listaNulaMostraErroENegacao()
    {
        CadastroLoginTeste::banco().executa(
            QStringLiteral("UPDATE tabGrupos SET Permissoes = NULL WHERE Codigo = '02'"));
        Estado().UsuarioAtual = QStringLiteral("JOAO");
        QVERIFY(!VerificaPermissao(QStringLiteral("P01")));
        QCOMPARE(m_m->caixas.size(), 2);
        QVERIFY(m_m->caixas[0].texto.startsWith(QStringLiteral("Erro em Acesso Liberado.")));
        QCOMPARE(m_m->caixas[1].titulo, Negado);
    }

    void permissoesLidasACadaChamada()
    {
        Estado().UsuarioAtual = QStringLiteral("JOAO");
        QVERIFY(!VerificaPermissao(QStringLiteral("P02")));
        CadastroLoginTeste::banco().executa(
            QStringLiteral("UPDATE tabGrupos SET Permissoes = 'P02;' WHERE Codigo = '02'"));
        QVERIFY(VerificaPermissao(QStringLiteral("P02")));
        QVERIFY(!VerificaPermissao(QStringLiteral("P01")));
        CadastroLoginTeste::banco().executa(
            QStringLiteral("DELETE FROM tabGrupos WHERE Codigo = '02'"));
        m_m->limpa();
        QVERIFY(!VerificaPermissao(QStringLiteral("P02")));
        QVERIFY(m_m->caixas.isEmpty());
    }

    void erroAoLerPermissoes()
    {
        Estado().UsuarioAtual = QStringLiteral("JOAO");
        CadastroLoginTeste::banco().executa(QStringLiteral("ALTER TABLE tabGrupos RENAME TO x_g"));
        const bool r = VerificaPermissao(QStringLiteral("P01"));
        CadastroLoginTeste::banco().executa(QStringLiteral("ALTER TABLE x_g RENAME TO tabGrupos"));
        QVERIFY(!r);
        QCOMPARE(m_m->caixas.size(), 1);
        QVERIFY(m_m->ultima().texto.startsWith(QStringLiteral("Erro na operação de Logon.")));
    }

    void confereLogin_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QString>("mensagem");
        const QString nao = QStringLiteral("Identificação de Usuário ou Senha não reconhecido(s).");
        const int naoRec = int(ResultadoLogin::NaoReconhecido);
        QTest::newRow("aceito") << "JOAO"
                                << "joao12" << int(ResultadoLogin::Aceito) << "";
        QTest::newRow("nome em minusculas") << "joao"
                                            << "joao12" << int(ResultadoLogin::Aceito) << "";
        QTest::newRow("sem nome") << "  "
                                  << "joao12" << int(ResultadoLogin::SemUsuario)
                                  << "Por favor informe sua identificação de usuário.";
        QTest::newRow("sem senha")
            << "JOAO"
            << "   " << int(ResultadoLogin::SemSenha) << "Por favor informe sua senha.";
        QTest::newRow("senha errada") << "JOAO"
                                      << "joao13" << naoRec << nao;
        QTest::newRow("senha em outra caixa") << "JOAO"
                                              << "JOAO12" << naoRec << nao;
        QTest::newRow("senha de outro usuario") << "JOAO"
                                                << "adm123" << naoRec << nao;
        QTest::newRow("usuario desconhecido") << "MARIA"
                                              << "joao12" << naoRec << nao;
        QTest::newRow("aspas no nome") << "' OR '1'='1"
                                       << "x' OR '1'='1" << naoRec << nao;
    }
    void confereLogin()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(int, resultado);
        QFETCH(QString, mensagem);
        Estado().UsuarioAtual = QStringLiteral("ANTERIOR");
        QCOMPARE(int(ConfereLogin(usuario, senha)), resultado);
        if (resultado == int(ResultadoLogin::Aceito)) {
            QCOMPARE(Estado().UsuarioAtual, usuario.toUpper());
            QVERIFY(m_m->caixas.isEmpty());
            return;
        }
        QCOMPARE(Estado().UsuarioAtual, QStringLiteral("ANTERIOR"));
        QCOMPARE(m_m->caixas.size(), 1);
        QCOMPARE(m_m->ultima().texto, mensagem);
        QCOMPARE(m_m->ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(m_m->ultima().icone, resultado == int(ResultadoLogin::NaoReconhecido)
                                          ? Icone::Exclamacao
                                          : Icone::Informacao);
    }

    void nomeGuardadoEmCaixaMista()
    {
        CadastroLoginTeste::usuario(QStringLiteral("003"), QStringLiteral("Maria"),
                                    QStringLiteral("maria1"), QStringLiteral("02"));
        QCOMPARE(ConfereLogin(QStringLiteral("MARIA"), QStringLiteral("maria1")),
                 ResultadoLogin::Aceito);
        QCOMPARE(Estado().UsuarioAtual, QStringLiteral("MARIA"));
        QVERIFY(VerificaPermissao(QStringLiteral("P03")));
    }

    void erroNoLogin()
    {
        CadastroLoginTeste::banco().executa(
            QStringLiteral("ALTER TABLE tabUsuarios RENAME TO x_u"));
        const ResultadoLogin r = ConfereLogin(QStringLiteral("JOAO"), QStringLiteral("joao12"));
        CadastroLoginTeste::banco().executa(
            QStringLiteral("ALTER TABLE x_u RENAME TO tabUsuarios"));
        QCOMPARE(r, ResultadoLogin::Falha);
        QCOMPARE(m_m->caixas.size(), 1);
        QCOMPARE(m_m->ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(m_m->ultima().icone, Icone::Exclamacao);
        QVERIFY(Estado().UsuarioAtual.isEmpty());
    }

    void portal_data()
    {
        QTest::addColumn<bool>("comLinha");
        QTest::addColumn<QVariant>("possui");
        QTest::addColumn<QVariant>("link");
        QTest::addColumn<bool>("falta");
        QTest::newRow("sem linha") << false << QVariant() << QVariant() << false;
        QTest::newRow("possui e link nulo") << true << QVariant(1) << QVariant() << false;
        QTest::newRow("ambos nulos") << true << QVariant() << QVariant() << true;
        QTest::newRow("link vazio com possui")
            << true << QVariant(1) << QVariant(QString("")) << true;
        QTest::newRow("link vazio sem possui")
            << true << QVariant(0) << QVariant(QString("")) << true;
        QTest::newRow("link presente") << true << QVariant(1) << QVariant("https://a.b") << false;
        QTest::newRow("link sem possui") << true << QVariant() << QVariant("https://a.b") << false;
    }
    void portal()
    {
        QFETCH(bool, comLinha);
        QFETCH(QVariant, possui);
        QFETCH(QVariant, link);
        QFETCH(bool, falta);
        CadastroLoginTeste::banco().executa(QStringLiteral("DELETE FROM tabChave"));
        if (comLinha) chave(possui, link);
        QCOMPARE(FaltaConfiguracaoPortal(CadastroLoginTeste::banco(), Estado().CodigoOrgao), falta);

        // The after-login steps open the settings window exactly then, last.
        Passos passos;
        Estado().UsuarioAtual = QStringLiteral("JOAO");
        ConcluiLogin();
        QStringList esperado{QStringLiteral("status:") + CaminhoPrograma() +
                                 QStringLiteral("|Usuário: JOAO"),
                             QStringLiteral("anexos"), QStringLiteral("menus")};
        if (falta) esperado << QStringLiteral("configuracao");
        QCOMPARE(passos.feitos, esperado);
        QVERIFY(m_m->caixas.isEmpty());
    }

    void passosSemJanelas()
    {
        CadastroLoginTeste::banco().executa(QStringLiteral("DELETE FROM tabChave"));
        chave(QVariant(), QVariant());
        const GanchosLogin anteriores = DefineGanchosLogin({});
        ConcluiLogin();
        DefineGanchosLogin(anteriores);
        QCOMPARE(m_m->caixas.size(), 2);
        QVERIFY(m_m->caixas[0].texto.contains(QStringLiteral("Anexos Obrigatórios no Bimestre")));
        QVERIFY(m_m->caixas[1].texto.contains(QStringLiteral("Configuração do Sistema")));
        for (const Caixa& c : m_m->caixas)
            QVERIFY(c.texto.endsWith(QStringLiteral("ainda não está disponível nesta versão.")));
    }

    void erroNumPassoPara()
    {
        Passos passos;
        GanchosLogin g = DefineGanchosLogin({});
        g.ExibeAnexosBimestre = [] {
            throw ErroBanco(QStringLiteral("VADU"), 3, QStringLiteral("falhou"));
        };
        DefineGanchosLogin(g);
        ConcluiLogin();
        QCOMPARE(passos.feitos.size(), 1); // the status bar only
        QCOMPARE(m_m->caixas.size(), 1);
        QCOMPARE(m_m->ultima().texto, QStringLiteral("falhou"));
        QCOMPARE(m_m->ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(m_m->ultima().icone, Icone::Exclamacao);
    }

    void janela()
    {
        frmLogin w;
        QCOMPARE(w.objectName(), QStringLiteral("Identify"));
        QCOMPARE(w.windowTitle(), QStringLiteral("Identificação"));
        QLineEdit* user = campo(w, "txtUser");
        QLineEdit* senha = campo(w, "txtSenha");
        QCOMPARE(user->text(), QStringLiteral("ADMIN"));
        QCOMPARE(user->maxLength(), 10);
        QCOMPARE(senha->maxLength(), 10);
        QCOMPARE(senha->echoMode(), QLineEdit::Password);
        QVERIFY(senha->text().isEmpty());
        QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("Command1"))->text(),
                 QStringLiteral("&Ok"));
        QCOMPARE(w.findChild<QPushButton*>(QStringLiteral("Command2"))->text(),
                 QStringLiteral("&Fechar"));

        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        user->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(user->selectedText(), QStringLiteral("ADMIN")); // focus selects it all
        QTest::keyClicks(user, QStringLiteral("joao"));
        QCOMPARE(user->text(), QStringLiteral("JOAO"));
        user->clear();
        QTest::keyClicks(user, QStringLiteral("joao.da.silva"));
        QCOMPARE(user->text(), QStringLiteral("JOAO.DA.SI"));
        QTest::keyClick(user, Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), senha);
    }

    void tentativasENSucesso()
    {
        Passos passos;
        frmLogin w;
        w.show();
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QLineEdit* user = campo(w, "txtUser");
        QLineEdit* senha = campo(w, "txtSenha");
        user->setText(QStringLiteral("JOAO"));
        for (int i = 0; i < 3; ++i) {
            senha->setText(QStringLiteral("errada"));
            senha->setFocus();
            QTest::keyClick(senha, Qt::Key_Return);
            QVERIFY(w.isVisible());
            QCOMPARE(QApplication::focusWidget(), user);
        }
        QCOMPARE(m_m->caixas.size(), 3);
        QVERIFY(Estado().UsuarioAtual.isEmpty());
        QVERIFY(passos.feitos.isEmpty());

        senha->clear();
        w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QCOMPARE(m_m->ultima().texto, QStringLiteral("Por favor informe sua senha."));
        QCOMPARE(QApplication::focusWidget(), senha);

        senha->setText(QStringLiteral("joao12"));
        w.findChild<QPushButton*>(QStringLiteral("Command1"))->click();
        QVERIFY(!w.isVisible());
        QCOMPARE(Estado().UsuarioAtual, QStringLiteral("JOAO"));
        QCOMPARE(passos.feitos.size(), 3);
        QCOMPARE(passos.feitos.first(),
                 QStringLiteral("status:") + CaminhoPrograma() + QStringLiteral("|Usuário: JOAO"));
    }

    void fecharEncerraPrograma()
    {
        const auto anterior =
            InstalaEncerramento([](int codigo) { throw ProgramaEncerrado(codigo); });
        frmLogin w;
        w.show();
        bool encerrou = false;
        try {
            w.findChild<QPushButton*>(QStringLiteral("Command2"))->click();
        } catch (const ProgramaEncerrado& e) {
            encerrou = e.codigo == 0;
        }
        InstalaEncerramento(anterior);
        QVERIFY(encerrou);
        QVERIFY(!w.isVisible());
        QVERIFY(m_m->caixas.isEmpty());
    }

    void modoDesenvolvedor_data()
    {
        QTest::addColumn<bool>("modo");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<bool>("janela");
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<int>("caixas");
        QTest::newRow("senha certa") << true << "adm123" << false << "ADMIN" << 0;
        QTest::newRow("senha errada") << true << "9999" << false << "" << 1;
        QTest::newRow("sem senha configurada") << true << "" << true << "" << 0;
        QTest::newRow("fora do modo") << false << "adm123" << true << "" << 0;
    }
    void modoDesenvolvedor()
    {
        QFETCH(bool, modo);
        QFETCH(QString, senha);
        QFETCH(bool, janela);
        QFETCH(QString, usuario);
        QFETCH(int, caixas);
        Passos passos;
        Estado().ModoDesenvolvedor = modo;
        m_c->programa().defineConfiguracao(QStringLiteral("Desenvolvedor/Senha"), senha);
        QScopedPointer<QWidget> w(frmLogin::Cria(nullptr));
        QCOMPARE(!w.isNull(), janela);
        QCOMPARE(Estado().UsuarioAtual, usuario);
        QCOMPARE(m_m->caixas.size(), caixas);
        if (caixas)
            QCOMPARE(m_m->ultima().texto,
                     QStringLiteral("Identificação de Usuário ou Senha não reconhecido(s)."));
        QCOMPARE(passos.feitos.size(), usuario.isEmpty() ? 0 : 3);
    }

    void registroDasJanelas()
    {
        RegistraJanelasLogin();
        for (const char* nome : {"Identify", "frmUsuarios", "frmGrupos"})
            QVERIFY(JanelaRegistrada(QString::fromLatin1(nome)));
        QWidget* w = AbreJanela(QStringLiteral("Identify"), ModoJanela::Filha);
        QVERIFY(w);
        QCOMPARE(w->objectName(), QStringLiteral("Identify"));
        w->close();
    }
};

VADU_TESTE_JANELAS(TstLogin)
#include "tst_login.moc"
