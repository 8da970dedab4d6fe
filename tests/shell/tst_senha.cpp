// Password digests, the first administrator of a body (its password from the
// settings or asked of the user) and the password change window.
#include "CadastroLoginTeste.h"
#include "platform/ui/Janelas.h"
#include "shell/Login.h"
#include "shell/Senha.h"
#include "shell/Usuarios.h"
#include "shell/ui/Acesso.h"
#include "shell/ui/UsuariosJanelas.h"
#include "shell/ui/frmAlteraSenha.h"
#include "shell/ui/frmSenhaAdministrador.h"
#include "support/Executor.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

namespace {

// findChild searches the whole tree under the window by object name and gives null when nothing
// matches. The callers use the pointer at once, so the names passed here must equal the object
// names set in the window.
QLineEdit* caixa(QDialog& d, const char* nome)
{
    return d.findChild<QLineEdit*>(QString::fromLatin1(nome));
}

// Types into the window's two boxes and presses "&Ok".
void digita(QDialog& d, const QString& senha, const QString& confirmacao)
{
    // QTest::keyClicks adds to what a box already holds, so both boxes are emptied first.
    // semConfiguracaoPergunta types twice into the same window, and without this the second try
    // would be appended to the first.
    caixa(d, "txtSenha")->clear();
    caixa(d, "txtConfirmacao")->clear();
    QTest::keyClicks(caixa(d, "txtSenha"), senha);
    QTest::keyClicks(caixa(d, "txtConfirmacao"), confirmacao);
    // click() emits its signal before it returns, so the caller can read result(), the boxes and
    // the recorded messages on the next line. It works on a window that was not shown, which is
    // how janelaConfere uses it.
    d.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
}

} // namespace

// Slots run in the order they are declared, and a slot whose name ends in _data feeds its rows to
// the slot without the suffix. Tests share the message recorder and the test body, so none may
// count on what an earlier one left: init() empties both before each test and each data row.
class TstSenha : public QObject
{
    Q_OBJECT
    MensagensGravadas* m_m = nullptr;
    // Owned through a raw pointer, like the recorder above: made in initTestCase, deleted in
    // cleanupTestCase and valid in between, which covers all the tests.
    CadastroLoginTeste* m_c = nullptr;

    // Fills the three boxes of the change window without pressing anything, so a test can choose
    // between "cmdOk" and "cmdFechar". setText replaces the old text, so unlike digita it needs no
    // clearing before a second try on the same window.
    static void preenche(frmAlteraSenha& j, const QString& antiga, const QString& nova,
                         const QString& confirmacao)
    {
        j.findChild<QLineEdit*>(QStringLiteral("txtSenhaAnt"))->setText(antiga);
        j.findChild<QLineEdit*>(QStringLiteral("txtSenhaNova"))->setText(nova);
        j.findChild<QLineEdit*>(QStringLiteral("txtConSenha"))->setText(confirmacao);
    }

private Q_SLOTS:
    void initTestCase()
    {
        // The recorder is made before the body and deleted after it, so it is there for the body's
        // whole life. Keep the two orders mirrored.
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
        m_m->limpa();
    }
    void cleanup()
    {
        // Both hooks are global and some tests install lambdas that capture their own locals by
        // reference. Cleanup also runs when a check fails and the test returns early, so no hook
        // outlives the variables it points to, and the next test starts with no password question
        // installed.
        DefinePedidoSenhaAdministrador({});
        Janelas::InstalaExibidorModal({});
    }

    // Codes the same password twice: the two results must differ, and yet both must be accepted.
    // That holds because the salt is stored in the text itself and ConfereSenha takes it from
    // there, so comparing two digests as text says nothing about the passwords being equal.
    void digestSalgadoSemASenha()
    {
        const QString a = CodificaSenha(QStringLiteral("Abc123"));
        const QString b = CodificaSenha(QStringLiteral("Abc123"));
        // Four parts split by '$': the scheme, the iteration count in decimal, the salt as 32 hex
        // digits (16 bytes) and the digest as 64 hex digits (32 bytes). Only lowercase hex
        // matches.
        const QRegularExpression forma(
            QStringLiteral("^pbkdf2\\$\\d+\\$[0-9a-f]{32}\\$[0-9a-f]{64}$"));
        QVERIFY2(forma.match(a).hasMatch(), qPrintable(a));
        QVERIFY(!a.contains(QStringLiteral("Abc123")));
        QVERIFY(!a.contains(QLatin1Char('\'')));
        QVERIFY(a != b); // a new salt each time
        QVERIFY(ConfereSenha(QStringLiteral("Abc123"), a));
        QVERIFY(ConfereSenha(QStringLiteral("Abc123"), b));
        // An empty password gets no digest at all: the result is an empty text, and the row
        // "vazia" of guardadaInvalida shows that such a stored value refuses a typed password.
        QCOMPARE(CodificaSenha(QString()), QString());
    }

    void confere_data()
    {
        QTest::addColumn<QString>("guardada");
        QTest::addColumn<QString>("digitada");
        QTest::addColumn<bool>("aceita");
        QTest::newRow("igual") << "Abc123"
                               << "Abc123" << true;
        QTest::newRow("caixa diferente") << "Abc123"
                                         << "abc123" << false;
        QTest::newRow("prefixo") << "Abc123"
                                 << "Abc12" << false;
        QTest::newRow("mais longa") << "Abc123"
                                    << "Abc1234" << false;
        // Spaces are part of the password: nothing is trimmed before the comparison, so one extra
        // space at the end is enough for a refusal.
        QTest::newRow("espaco ao fim") << "Abc123"
                                       << "Abc123 " << false;
        QTest::newRow("vazia") << "Abc123"
                               << "" << false;
        // The row's text is read as UTF-8 into a QString, so this covers letters that take more
        // than one byte when the password is turned into bytes for the digest.
        QTest::newRow("acentos") << "ção1"
                                 << "ção1" << true;
    }
    void confere()
    {
        QFETCH(QString, guardada);
        QFETCH(QString, digitada);
        QFETCH(bool, aceita);
        // The stored digest is made afresh for every row, with a new salt, so the row goes through
        // the full path of coding and checking rather than a comparison with a fixed text.
        QCOMPARE(ConfereSenha(digitada, CodificaSenha(guardada)), aceita);
    }

    // A digest of the standard PBKDF2-HMAC-SHA256, so that any other tool can check it.
    void digestPadrao()
    {
        // The salt is the 16 characters as bytes, written in hex: '0' becomes "30", which gives
        // the 32 digits the format asks for. ConfereSenha has to turn them back into bytes;
        // hashing the hex text itself would give another digest.
        const QString sal = QString::fromLatin1(QByteArray("0123456789abcdef").toHex());
        const QString digest =
            QStringLiteral("547140e35c8ba104c481c2f1492c62b5f23917f0167b10030452a12eee783b55");
        // The other tests make and check digests with the same code, so they would still pass if
        // both sides changed together. This fixed value would not: it fails if the hash, the use
        // of the salt or the reading of the iteration count changes, and then passwords already
        // stored would stop working too.
        const QString guardada = QStringLiteral("pbkdf2$10000$") + sal + QLatin1Char('$') + digest;
        QVERIFY(ConfereSenha(QStringLiteral("senha123"), guardada));
        QString alterada = guardada;
        // The digest ends in '5', so '4' keeps the length and the hex form intact. The refusal
        // must therefore come from comparing the digests, down to the last digit.
        alterada.back() = QLatin1Char('4');
        QVERIFY(!ConfereSenha(QStringLiteral("senha123"), alterada));
    }

    // Starts from a good digest of the very password the test then types and spoils one thing per
    // row. The typed password is right in the rows built from it, so acceptance would mean the
    // damage went unnoticed.
    void guardadaInvalida_data()
    {
        QTest::addColumn<QString>("guardada");
        const QString d = CodificaSenha(QStringLiteral("senha123"));
        const QStringList p = d.split(QLatin1Char('$'));
        QTest::newRow("vazia") << QString();
        QTest::newRow("senha em claro") << QStringLiteral("senha123");
        // Swaps the first six characters, "pbkdf2", for another six-character name and leaves the
        // other parts valid, so the scheme name alone must cause the refusal.
        QTest::newRow("outro prefixo") << QString(d).replace(0, 6, QStringLiteral("sha256"));
        QTest::newRow("zero iteracoes")
            << QStringList{p[0], QStringLiteral("0"), p[2], p[3]}.join('$');
        QTest::newRow("iteracoes sem numero")
            << QStringList{p[0], QStringLiteral("abc"), p[2], p[3]}.join('$');
        // The count still fits a signed 32-bit integer, whose largest value is 2147483647, so
        // converting the text to a number does not fail by itself as it does for "abc".
        QTest::newRow("iteracoes demais")
            << QStringList{p[0], QStringLiteral("2000000000"), p[2], p[3]}.join('$');
        QTest::newRow("sal nao hexadecimal")
            << QStringList{p[0], p[1], QStringLiteral("zz"), p[3]}.join('$');
        // 62 of the 64 digits are 31 of the 32 bytes, all of them correct. A comparison that
        // stopped at the shorter length would accept this row.
        QTest::newRow("digest curto") << QStringList{p[0], p[1], p[2], p[3].left(62)}.join('$');
        // A fifth part after a digest that is otherwise complete and right: extra text at the end
        // must not be ignored.
        QTest::newRow("partes a mais") << d + QStringLiteral("$00");
    }
    void guardadaInvalida()
    {
        QFETCH(QString, guardada);
        QVERIFY(!ConfereSenha(QStringLiteral("senha123"), guardada));
    }

    // Runs the whole path on an empty body: the password comes from the setting, group and user
    // are written, and the new user logs in. It then seeds a second time to show that the call can
    // be repeated without changing anything.
    void semeiaAdministrador()
    {
        m_c->programa().defineConfiguracao(QStringLiteral("Administrador/SenhaInicial"),
                                           QStringLiteral("Adm#2016"));
        QVERIFY(SemeiaAdministrador(CadastroLoginTeste::banco()));
        QVERIFY2(m_m->caixas.isEmpty(), qPrintable(m_m->textos().join('\n')));
        const Consulta g = CadastroLoginTeste::banco().consulta(
            QStringLiteral("SELECT Codigo, Permissoes FROM tabGrupos"));
        QCOMPARE(g.quantidade(), 1);
        QCOMPARE(g.texto(0), QStringLiteral("01"));
        QCOMPARE(g.texto(1), QStringLiteral("P00;"));
        const Consulta u = CadastroLoginTeste::banco().consulta(
            QStringLiteral("SELECT Codigo, Username, Senha, Codigo_tabGrupos FROM tabUsuarios"));
        QCOMPARE(u.quantidade(), 1);
        QCOMPARE(u.texto(0), QStringLiteral("001"));
        QCOMPARE(u.texto(1), QStringLiteral("ADMIN"));
        QVERIFY(!u.texto(2).contains(QStringLiteral("Adm#2016")));
        QCOMPARE(u.texto(3), QStringLiteral("01"));

        // The login has to come before the permission check below, which looks at the user who is
        // logged in.
        QCOMPARE(ConfereLogin(QStringLiteral("ADMIN"), QStringLiteral("Adm#2016")),
                 ResultadoLogin::Aceito);
        // The group holds just "P00;", so P06 is not listed by name. It passes because P00 stands
        // for all permissions.
        QVERIFY(VerificaPermissao(QStringLiteral("P06")));

        // A body with users is left alone, whatever the setting says now.
        m_c->programa().defineConfiguracao(QStringLiteral("Administrador/SenhaInicial"),
                                           QStringLiteral("outra123"));
        // True here means that the body has its users, not that one was created. The setting now
        // holds another valid password, so the count and the old password together show that
        // nothing was added or overwritten.
        QVERIFY(SemeiaAdministrador(CadastroLoginTeste::banco()));
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabUsuarios")), 1);
        QVERIFY(
            ConfereSenha(QStringLiteral("Adm#2016"), CadastroLoginTeste::senhaArmazenada("001")));
    }

    // Group "01" is there but there are no users: the administrator is added to the existing group
    // and no second group appears. The password "1234" has four characters, the shortest length
    // accepted.
    void semeiaComGrupoExistente()
    {
        CadastroLoginTeste::grupo(QStringLiteral("01"), QStringLiteral("Gestores"),
                                  QStringLiteral("P00;"));
        m_c->programa().defineConfiguracao(QStringLiteral("Administrador/SenhaInicial"),
                                           QStringLiteral("1234"));
        QVERIFY(SemeiaAdministrador(CadastroLoginTeste::banco()));
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabGrupos")), 1);
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabUsuarios")), 1);
    }

    void semeiaRecusada_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::newRow("sem configuracao") << QString();
        QTest::newRow("curta") << QStringLiteral("abc");
        // Eleven characters, one more than the login box takes. Storing it would leave an
        // administrator who could not type the password in full.
        QTest::newRow("longa demais para o login") << QStringLiteral("12345678901");
    }
    void semeiaRecusada()
    {
        QFETCH(QString, senha);
        m_c->programa().defineConfiguracao(QStringLiteral("Administrador/SenhaInicial"), senha);
        QVERIFY(!SemeiaAdministrador(CadastroLoginTeste::banco()));
        QCOMPARE(m_m->caixas.size(), 1);
        // No password question is installed at this point, so the one message has to tell the
        // reader which setting to fill in. With a question installed the text is another one, as
        // desistenciaNaoCriaUsuario shows.
        QVERIFY(m_m->ultima().texto.contains(QStringLiteral("Administrador/SenhaInicial")));
        // Both tables stay empty. A group left behind without its user would be a half-made
        // administrator, so the refusal must cover the two writes together.
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabUsuarios")), 0);
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabGrupos")), 0);
    }

    // Each row gives the shown user's code, the three boxes, the result and the message; an empty
    // message means that no box may appear.
    void trocaSenha_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<QString>("nova");
        QTest::addColumn<QString>("confirmacao");
        QTest::addColumn<int>("resultado");
        QTest::addColumn<QString>("mensagem");
        const QString errada = QStringLiteral("A Senha digitada não confere com a atual.\r"
                                              "Favor verifique se a senha atual foi digitada "
                                              "corretamente.");
        const QString difere = QStringLiteral("A Senha nova não confere com sua confirmação.\r"
                                              "Favor verifique se a senha nova foi digitada "
                                              "corretamente.");
        const QString curta =
            QStringLiteral("Impossível alterar: \rA Senha deve conter no mínimo 4 dígitos.");
        const int aceita = int(ResultadoTrocaSenha::Aceita);
        QTest::newRow("aceita com 4 letras") << "002"
                                             << "velha1"
                                             << "abcd"
                                             << "abcd" << aceita << "";
        QTest::newRow("aceita com 4 digitos") << "002"
                                              << "velha1"
                                              << "1234"
                                              << "1234" << aceita << "";
        // An empty code matches no user, and the answer is the same as for a wrong password, with
        // the same text.
        QTest::newRow("sem usuario mostrado")
            << ""
            << "velha1"
            << "abcd"
            << "abcd" << int(ResultadoTrocaSenha::SenhaAtualErrada) << errada;
        // "outra1" is the password of user 001 while 002 is shown. The old password must be
        // compared with that of the given code, not looked up among all users.
        QTest::newRow("senha de outro usuario")
            << "002"
            << "outra1"
            << "abcd"
            << "abcd" << int(ResultadoTrocaSenha::SenhaAtualErrada) << errada;
        // Two things are wrong here: the case of the old password and the confirmation. Only the
        // first is reported, so the old password is checked before the other two boxes.
        QTest::newRow("antiga errada antes de tudo")
            << "002"
            << "VELHA1"
            << "abcd"
            << "xyzw" << int(ResultadoTrocaSenha::SenhaAtualErrada) << errada;
        QTest::newRow("confirmacao em outra caixa")
            << "002"
            << "velha1"
            << "abcd"
            << "ABCD" << int(ResultadoTrocaSenha::ConfirmacaoDiferente) << difere;
        QTest::newRow("tres caracteres") << "002"
                                         << "velha1"
                                         << "abc"
                                         << "abc" << int(ResultadoTrocaSenha::SenhaCurta) << curta;
        // Two spaces, a letter and a space make four characters, which meets the minimum without
        // trimming. The administrator window is stricter and refuses a password made of spaces
        // alone.
        QTest::newRow("espacos contam") << "002"
                                        << "velha1"
                                        << "  a "
                                        << "  a " << aceita << "";
    }
    void trocaSenha()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, antiga);
        QFETCH(QString, nova);
        QFETCH(QString, confirmacao);
        QFETCH(int, resultado);
        QFETCH(QString, mensagem);
        CadastroLoginTeste::grupo(QStringLiteral("01"), QStringLiteral("Adm"),
                                  QStringLiteral("P00;"));
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("ADMIN"),
                                    QStringLiteral("outra1"), QStringLiteral("01"));
        CadastroLoginTeste::usuario(QStringLiteral("002"), QStringLiteral("JOAO"),
                                    QStringLiteral("velha1"), QStringLiteral("01"));
        // Comparing this digest with the one read at the end shows even a rewrite of the same
        // password, since each coding uses a new salt.
        const QString antes = CadastroLoginTeste::senhaArmazenada(QStringLiteral("002"));
        // The enum travels as an int because the data column is an int, so it needs no
        // registration with Qt's metatypes.
        QCOMPARE(
            int(ConfereTrocaSenha(CadastroLoginTeste::banco(), codigo, antiga, nova, confirmacao)),
            resultado);
        if (mensagem.isEmpty()) {
            QVERIFY(m_m->caixas.isEmpty());
        } else {
            QCOMPARE(m_m->caixas.size(), 1);
            QCOMPARE(m_m->ultima().texto, mensagem);
            QCOMPARE(m_m->ultima().titulo, QStringLiteral("Erro"));
            QCOMPARE(m_m->ultima().icone, Icone::Informacao);
        }
        // The check writes nothing; the users window stores the new password.
        QCOMPARE(CadastroLoginTeste::senhaArmazenada(QStringLiteral("002")), antes);
    }

    void trocaSenhaErroDeBanco()
    {
        // With the table renamed, the query on tabUsuarios fails, which gives a real database
        // error without a special connection.
        CadastroLoginTeste::banco().executa(
            QStringLiteral("ALTER TABLE tabUsuarios RENAME TO x_u"));
        const auto r =
            ConfereTrocaSenha(CadastroLoginTeste::banco(), QStringLiteral("001"),
                              QStringLiteral("a"), QStringLiteral("abcd"), QStringLiteral("abcd"));
        // The name goes back before any check: a failing QCOMPARE returns from the function at
        // once and would leave the later tests without tabUsuarios.
        CadastroLoginTeste::banco().executa(
            QStringLiteral("ALTER TABLE x_u RENAME TO tabUsuarios"));
        QCOMPARE(r, ResultadoTrocaSenha::Falha);
        QCOMPARE(m_m->caixas.size(), 1);
        QCOMPARE(m_m->ultima().titulo, QStringLiteral("Erro"));
        // Same title as a refusal but another icon: a database failure shows Exclamacao, wrong
        // input shows Informacao.
        QCOMPARE(m_m->ultima().icone, Icone::Exclamacao);
    }

    void janelaTrocaSenha()
    {
        CadastroLoginTeste::grupo(QStringLiteral("01"), QStringLiteral("Adm"),
                                  QStringLiteral("P00;"));
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("ADMIN"),
                                    QStringLiteral("velha1"), QStringLiteral("01"));
        frmAlteraSenha j(QStringLiteral("001"));
        QCOMPARE(j.windowTitle(), QStringLiteral("Alterar Senha"));
        for (const char* nome : {"txtSenhaAnt", "txtSenhaNova", "txtConSenha"})
            QCOMPARE(j.findChild<QLineEdit*>(QString::fromLatin1(nome))->echoMode(),
                     QLineEdit::Password);
        // The window has to be active before the checks below, because QApplication::focusWidget()
        // gives null while no window of the program has the focus.
        j.show();
        QVERIFY(QTest::qWaitForWindowActive(&j));

        // A wrong old password leaves the window open, puts the focus on that box and keeps
        // novaSenha() empty, so a caller cannot pick up a password that was refused.
        preenche(j, QStringLiteral("errada"), QStringLiteral("nova1"), QStringLiteral("nova1"));
        j.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        QVERIFY(j.isVisible());
        QCOMPARE(QApplication::focusWidget(),
                 j.findChild<QLineEdit*>(QStringLiteral("txtSenhaAnt")));
        QVERIFY(j.novaSenha().isEmpty());

        // The old password is now right and only the confirmation differs, so the focus goes to
        // the new password instead.
        preenche(j, QStringLiteral("velha1"), QStringLiteral("nova1"), QStringLiteral("nova2"));
        j.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        QVERIFY(j.isVisible());
        QCOMPARE(QApplication::focusWidget(),
                 j.findChild<QLineEdit*>(QStringLiteral("txtSenhaNova")));

        preenche(j, QStringLiteral("velha1"), QStringLiteral("nova1"), QStringLiteral("nova1"));
        j.findChild<QPushButton*>(QStringLiteral("cmdOk"))->click();
        QCOMPARE(j.result(), int(QDialog::Accepted));
        QCOMPARE(j.novaSenha(), QStringLiteral("nova1"));
        // Two refusals gave two boxes; the accepted change adds none.
        QCOMPARE(m_m->caixas.size(), 2);
    }

    // User 001 does not exist here and "x" would be refused, yet no message appears: closing skips
    // the check altogether and hands back no password.
    void janelaTrocaSenhaFechar()
    {
        frmAlteraSenha j(QStringLiteral("001"));
        j.show();
        preenche(j, QStringLiteral("x"), QStringLiteral("nova1"), QStringLiteral("nova1"));
        j.findChild<QPushButton*>(QStringLiteral("cmdFechar"))->click();
        QCOMPARE(j.result(), int(QDialog::Rejected));
        QVERIFY(j.novaSenha().isEmpty());
        QVERIFY(m_m->caixas.isEmpty());
    }

    // ---- the ADMIN password asked of the user ----

    void janelaConfere_data()
    {
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("confirmacao");
        QTest::addColumn<QString>("mensagem"); // empty: accepted
        const QString tamanho = QStringLiteral("A senha do ADMIN deve ter de 4 a 10 caracteres.");
        const QString difere = QStringLiteral("A confirmação não confere com a senha digitada.\r"
                                              "Digite a mesma senha nas duas caixas.");
        QTest::newRow("curta") << "abc"
                               << "abc" << tamanho;
        // Four spaces have the length asked for but are refused like an empty password, with the
        // message about the length.
        QTest::newRow("só espaços") << "    "
                                    << "    " << tamanho;
        QTest::newRow("vazia") << ""
                               << "" << tamanho;
        QTest::newRow("confirmação diferente") << "abcd1"
                                               << "abcd2" << difere;
        QTest::newRow("quatro") << "abcd"
                                << "abcd" << QString();
        QTest::newRow("dez") << "Abc#567890"
                             << "Abc#567890" << QString();
    }
    void janelaConfere()
    {
        QFETCH(QString, senha);
        QFETCH(QString, confirmacao);
        QFETCH(QString, mensagem);
        frmSenhaAdministrador j;
        QCOMPARE(j.windowTitle(), QStringLiteral("Senha do Administrador"));
        digita(j, senha, confirmacao);
        if (mensagem.isEmpty()) {
            QVERIFY(m_m->caixas.isEmpty());
            QCOMPARE(j.result(), int(QDialog::Accepted));
            QCOMPARE(j.senha(), senha);
            // Nothing of the password stays in the window.
            QVERIFY(caixa(j, "txtSenha")->text().isEmpty());
            // senha() still gives the password after the boxes are emptied, so the window must
            // copy it out before clearing them.
            QVERIFY(caixa(j, "txtConfirmacao")->text().isEmpty());
        } else {
            QCOMPARE(m_m->textos(), QStringList{mensagem});
            QCOMPARE(m_m->ultima().titulo, QStringLiteral("Erro"));
            // A QDialog's result starts as 0, which is Rejected, and the window is not shown here.
            // The check therefore says that "&Ok" did not accept the window, not that it closed.
            QCOMPARE(j.result(), int(QDialog::Rejected));
            QVERIFY(j.senha().isEmpty());
            // The message must not repeat what was typed. Blank input is left out because every
            // text contains the empty string, and the check would fail on the row "vazia".
            if (!senha.trimmed().isEmpty()) QVERIFY(!m_m->ultima().texto.contains(senha));
        }
    }

    // The login takes at most ten characters, so neither box takes more.
    void janelaNaoPassaDeDez()
    {
        frmSenhaAdministrador j;
        // Both boxes drop the last two of the twelve digits as they are typed, so the confirmation
        // still agrees and the window accepts "1234567890".
        digita(j, QStringLiteral("123456789012"), QStringLiteral("123456789012"));
        QCOMPARE(j.senha(), QStringLiteral("1234567890"));
    }

    // No setting: the user is asked through the window, and ADMIN can then log in
    // with what was typed; the password is stored only as its digest and shown nowhere.
    void semConfiguracaoPergunta()
    {
        DefinePedidoSenhaAdministrador(&frmSenhaAdministrador::Pede);
        QStringList janelas;
        // The installed function takes the place of the modal loop: it gets the window, acts as
        // the user and returns the result. The first try has a different confirmation and is
        // refused, the second is accepted in the same window, so the list of windows holds one
        // name and not two.
        Janelas::InstalaExibidorModal([&](QDialog& d) {
            janelas << d.objectName();
            digita(d, QStringLiteral("Nova#2016"), QStringLiteral("Nova#2017"));
            digita(d, QStringLiteral("Nova#2016"), QStringLiteral("Nova#2016"));
            return d.result();
        });
        QVERIFY(SemeiaAdministrador(CadastroLoginTeste::banco()));
        QCOMPARE(janelas, QStringList{QStringLiteral("frmSenhaAdministrador")});
        QCOMPARE(m_m->caixas.size(), 1); // the refused confirmation
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabUsuarios")), 1);
        const QString guardada = CadastroLoginTeste::senhaArmazenada(QStringLiteral("001"));
        QVERIFY(!guardada.contains(QStringLiteral("Nova#2016")));
        QVERIFY(ConfereSenha(QStringLiteral("Nova#2016"), guardada));
        m_m->limpa();
        QCOMPARE(ConfereLogin(QStringLiteral("ADMIN"), QStringLiteral("Nova#2016")),
                 ResultadoLogin::Aceito);
        for (const QString& t : m_m->textos())
            QVERIFY(!t.contains(QStringLiteral("Nova#2016")));
    }

    // Given up: no user, the reason told, and the question comes again next time.
    void desistenciaNaoCriaUsuario()
    {
        int pedidos = 0;
        // nullopt means that the user gave up, which is different from typing a wrong password.
        // The counter shows that the answer is not remembered: the second call to
        // SemeiaAdministrador asks again and brings it to 2.
        DefinePedidoSenhaAdministrador([&]() -> std::optional<QString> {
            ++pedidos;
            return std::nullopt;
        });
        QVERIFY(!SemeiaAdministrador(CadastroLoginTeste::banco()));
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabUsuarios")), 0);
        QCOMPARE(m_m->textos(),
                 QStringList{QStringLiteral("O usuário ADMIN não foi criado: a senha do "
                                            "administrador não foi informada. Ela será pedida "
                                            "novamente quando o programa for aberto.")});
        QVERIFY(!SemeiaAdministrador(CadastroLoginTeste::banco()));
        QCOMPARE(pedidos, 2);
    }

    // Unattended installs: the setting serves and nobody is asked.
    void configuracaoNaoPergunta()
    {
        m_c->programa().defineConfiguracao(QStringLiteral("Administrador/SenhaInicial"),
                                           QStringLiteral("Inst#2016"));
        bool perguntou = false;
        // "outra" has five characters and would be accepted if it were used, so a wrong choice of
        // source shows both in the flag and in the stored password.
        DefinePedidoSenhaAdministrador([&]() -> std::optional<QString> {
            perguntou = true;
            return QStringLiteral("outra");
        });
        QVERIFY(SemeiaAdministrador(CadastroLoginTeste::banco()));
        QVERIFY(!perguntou);
        QVERIFY(ConfereSenha(QStringLiteral("Inst#2016"),
                             CadastroLoginTeste::senhaArmazenada(QStringLiteral("001"))));
    }
};

// The Q_OBJECT class is defined in a .cpp file, so its generated code has to be included after it;
// without the .moc line the class has no metaobject to link with.
VADU_TESTE_JANELAS(TstSenha)
#include "tst_senha.moc"
