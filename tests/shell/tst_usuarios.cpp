// The users and groups windows, driven through their controls over a real body.
#include "CadastroLoginTeste.h"
#include "platform/ui/Grade.h"
#include "platform/ui/Janelas.h"
#include "shell/Login.h"
#include "shell/Sessao.h"
#include "shell/Usuarios.h"
#include "shell/ui/Acesso.h"
#include "shell/ui/frmAlteraSenha.h"
#include "shell/ui/frmGrupos.h"
#include "shell/ui/frmUsuarios.h"
#include "support/Executor.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Tests compare the whole list of messages with a list holding this text, so a second message
// fails them just as a missing one does.
const QString Sucesso = QStringLiteral("Informações registradas com sucesso.");
// The window shows the reason after "\r"; passing the reason alone keeps the tests apart from the
// common first line.
QString recusa(const QString& item)
{
    return QStringLiteral("Impossível gravar: \r") + item;
}

// Finds a child by type and object name and does not return null: a wrong name or type stops the
// whole run with the name in the message, instead of crashing later on a null pointer. The window
// keeps ownership of the control.
template <typename T> T* filho(QWidget& w, const char* nome)
{
    T* c = w.findChild<T*>(QString::fromLatin1(nome));
    if (!c) qFatal("control %s missing", nome);
    return c;
}

// click() runs the connected slots before it returns, so effects can be checked on the next line.
// On a disabled button it does nothing.
void clica(QWidget& w, const char* botao)
{
    filho<QPushButton>(w, botao)->click();
}

// Clicks the row of the grid whose first column holds the code.
void clicaLinha(Grade* grade, const QString& codigo)
{
    // Grade counts rows and columns from 1 while its Qt model counts from 0, hence index(l - 1, 0)
    // for row l. A code in the second row is found with l = 2 and clicked at model row 1.
    for (int l = 1; l <= grade->quantidadeLinhas(); ++l) {
        if (grade->texto(l, 1) == codigo) {
            const QRect r = grade->visualRect(grade->model()->index(l - 1, 0));
            // A real click goes to the viewport, since that is the widget of an item view that
            // receives the mouse, and visualRect gives its coordinates in that same widget. The
            // row therefore has to be scrolled into view.
            QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, r.center());
            return;
        }
    }
    // QFAIL returns from this helper, not from the test that called it: the test is marked as
    // failed but its next lines still run.
    QFAIL(qPrintable(QStringLiteral("row %1 not in the grid").arg(codigo)));
}

// The texts of a column, counted from 0 as the header's sections.
QStringList coluna(Grade* grade, int c)
{
    // Rows are read from 1 and c is raised by one to match Grade's own count: coluna(grade, 2)
    // reads its third column. An empty grid gives an empty list.
    QStringList r;
    for (int l = 1; l <= grade->quantidadeLinhas(); ++l)
        r << grade->texto(l, c + 1);
    return r;
}

// Counts sections from 0, as coluna does, so the same number names a header and its texts: 2 is
// "Username" in the users window.
QString cabecalho(Grade* grade, int c)
{
    return grade->model()->headerData(c, Qt::Horizontal).toString();
}

// Answers the password change window as a user would: fills it and presses a button.
struct TrocaDeSenha
{
    // The function that was installed before this one, kept so that the destructor can put it
    // back.
    Janelas::Exibidor anterior;
    // From here to the end of the object's scope, any modal window opened through Janelas is
    // answered by this function, so the object must exist before the button that opens the window
    // is pressed. The lambda copies the three texts, but of botao it copies just the pointer,
    // which must therefore point to a literal or to something that lives as long.
    TrocaDeSenha(QString antiga, QString nova, QString confirmacao, const char* botao = "cmdOk")
    {
        anterior = Janelas::InstalaExibidorModal([=](QDialog& d) {
            filho<QLineEdit>(d, "txtSenhaAnt")->setText(antiga);
            filho<QLineEdit>(d, "txtSenhaNova")->setText(nova);
            filho<QLineEdit>(d, "txtConSenha")->setText(confirmacao);
            clica(d, botao);
            // There is one try: if "cmdOk" is refused, the window's result is still 0, which is
            // Rejected, and the caller sees it as closed without a new password.
            return d.result();
        });
    }
    // Restores the earlier function even when a failed check leaves the test early. Objects of
    // this type must end in the reverse order of their creation, which scopes ensure.
    ~TrocaDeSenha() { Janelas::InstalaExibidorModal(anterior); }
};

} // namespace

// Each test fills the body, opens a window on it, works its controls and then looks at three
// places: the recorded messages, the window and the tables. The body has to be filled before the
// window is created, since the grids and the group box are expected to be ready on opening.
class TstUsuarios : public QObject
{
    Q_OBJECT
    MensagensGravadas* m_m = nullptr;
    // Made and deleted together with the recorder in initTestCase and cleanupTestCase; init()
    // empties both before each test and each data row.
    CadastroLoginTeste* m_c = nullptr;
    Sessao m_sessao;

    // The user logged in for the windows the test opens.
    void conecta(const QString& usuario)
    {
        // Changes the user in the copy kept here and installs that copy, so the other fields stay
        // as initTestCase found them. No password is involved: it replaces a login when a test
        // needs just a connected user.
        m_sessao.usuario = usuario;
        FixaSessao(m_sessao);
    }

    // Codes "01" to "03" appear in the group box at positions 0 to 2. Each group has a different
    // permission, so a user put in the wrong group is noticed by the permission checks.
    static void tresGrupos()
    {
        CadastroLoginTeste::grupo(QStringLiteral("01"), QStringLiteral("Administradores"),
                                  QStringLiteral("P00;"));
        CadastroLoginTeste::grupo(QStringLiteral("02"), QStringLiteral("Digitadores"),
                                  QStringLiteral("P03;"));
        CadastroLoginTeste::grupo(QStringLiteral("03"), QStringLiteral("Consulta"),
                                  QStringLiteral("P05;"));
    }

    // grupo is a position in the group box, not a code: 2 picks "03" after tresGrupos(), and -1
    // picks none. The code box is left alone, so after a row was clicked the save still concerns
    // that user.
    static void preencheUsuario(QWidget& w, const QString& nome, const QString& user,
                                const QString& senha, int grupo)
    {
        filho<QLineEdit>(w, "txtNome")->setText(nome);
        filho<QLineEdit>(w, "txtUser")->setText(user);
        filho<QLineEdit>(w, "txtSenha")->setText(senha);
        filho<QComboBox>(w, "cmbGrupo")->setCurrentIndex(grupo);
    }

    // Opens the users window for one test and destroys it at the end of the scope. The wait for
    // activation is needed by the focus checks, as focusWidget() is null while the window is
    // inactive.
    struct Janela
    {
        frmUsuarios w;
        Janela()
        {
            w.show();
            // A constructor cannot end the test that calls it, so a window that does not become
            // active gives a warning and the focus checks fail later.
            if (!QTest::qWaitForWindowActive(&w)) qWarning("window not active");
        }
        Grade* grade() { return filho<Grade>(w, "grdUsuarios"); }
        QLineEdit* txt(const char* n) { return filho<QLineEdit>(w, n); }
        QComboBox* grupo() { return filho<QComboBox>(w, "cmbGrupo"); }
    };

    // The same for the groups window, with helpers for its list of permissions, whose items have a
    // check box each.
    struct JanelaGrupos
    {
        frmGrupos w;
        JanelaGrupos()
        {
            w.show();
            if (!QTest::qWaitForWindowActive(&w)) qWarning("window not active");
        }
        Grade* grade() { return filho<Grade>(w, "grdGrupos"); }
        QLineEdit* txt(const char* n) { return filho<QLineEdit>(w, n); }
        QListWidget* lista() { return filho<QListWidget>(w, "lstPermissoes"); }
        // Gives the descriptions of the ticked items in the order of the list, whatever the order
        // they were ticked in.
        QStringList marcadas()
        {
            QStringList r;
            for (int i = 0; i < lista()->count(); ++i)
                if (lista()->item(i)->checkState() == Qt::Checked) r << lista()->item(i)->text();
            return r;
        }
        // Finds the item by the permission's number, stored under Qt::UserRole, so the tests do
        // not depend on descriptions or positions: marca(5) ticks P05. It ticks without clearing
        // other marks, and a number that is not in the list changes nothing.
        void marca(int numero)
        {
            for (int i = 0; i < lista()->count(); ++i)
                if (lista()->item(i)->data(Qt::UserRole).toInt() == numero)
                    lista()->item(i)->setCheckState(Qt::Checked);
        }
    };

    // One user, in group "02", next to the three groups: the common start of the tests about
    // changing a password.
    static void joao()
    {
        tresGrupos();
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("JOAO"),
                                    QStringLiteral("joao12"), QStringLiteral("02"));
    }
    // JOAO ("joao12") shown, and his password changed to "Nova#Senha" in its window.
    static void trocaSenhaDeJoao(Janela& j)
    {
        clicaLinha(j.grade(), QStringLiteral("001"));
        // Has to be alive while "cmdAltSenha" is clicked, since the change window opens and closes
        // within that click. The new password has twelve characters, two more than the password
        // box of the users window takes.
        TrocaDeSenha t(QStringLiteral("joao12"), QStringLiteral("Nova#Senha99"),
                       QStringLiteral("Nova#Senha99"));
        clica(j.w, "cmdAltSenha");
    }

    // Turns a code such as "P05" into the text the list shows, so that the result of marcadas()
    // can be compared without writing the catalogue's descriptions here.
    static QString descricaoPermissao(const QString& codigo)
    {
        return CadastroLoginTeste::banco()
            .escalar(QStringLiteral("SELECT descricao FROM tabPermissoes WHERE Codigo = ?"),
                     {codigo})
            .toString();
    }

private Q_SLOTS:
    void initTestCase()
    {
        m_m = new MensagensGravadas;
        m_c = new CadastroLoginTeste;
        // A copy of the current session, taken once; conecta() changes its user and leaves the
        // rest.
        m_sessao = SessaoAtual();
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

    // ---- users window

    void carga()
    {
        tresGrupos();
        // User 002 is written before 001, so the grid shows them in order only if it sorts by
        // code.
        CadastroLoginTeste::usuario(QStringLiteral("002"), QStringLiteral("JOAO"),
                                    QStringLiteral("joao12"), QStringLiteral("02"), "João");
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("ADMIN"),
                                    QStringLiteral("adm123"), QStringLiteral("01"), "Admin");
        Janela j;
        QCOMPARE(j.w.windowTitle(), QStringLiteral("Usuários"));
        QCOMPARE(cabecalho(j.grade(), 0), QStringLiteral("Codigo"));
        QCOMPARE(cabecalho(j.grade(), 2), QStringLiteral("Username"));
        QCOMPARE(coluna(j.grade(), 0), (QStringList{"001", "002"}));
        QCOMPARE(coluna(j.grade(), 1), (QStringList{"Admin", "João"}));
        QCOMPARE(j.grupo()->count(), 3);
        QCOMPARE(j.grupo()->itemText(2), QStringLiteral("Consulta"));
        // No group is chosen on opening, although there are three: the user must pick one, and a
        // save without that is refused.
        QCOMPARE(j.grupo()->currentIndex(), -1);
        QVERIFY(!j.txt("txtSenha")->isReadOnly());
        QVERIFY(j.txt("txtCod")->isReadOnly());
        QCOMPARE(j.txt("txtSenha")->echoMode(), QLineEdit::Password);
        QCOMPARE(j.txt("txtNome")->maxLength(), 50);
        QCOMPARE(j.txt("txtUser")->maxLength(), 10);
        QCOMPARE(j.txt("txtSenha")->maxLength(), 10);
    }

    void primeiroUsuarioNoTerceiroGrupo()
    {
        tresGrupos();
        Janela j;
        // Position 2 is the third group, so its code "03" in the table shows that the choice is
        // stored by code and not as the first group or as a position.
        preencheUsuario(j.w, QStringLiteral("Maria Souza"), QStringLiteral("maria"),
                        QStringLiteral("Ma1234"), 2);
        clica(j.w, "cmdOk");
        QCOMPARE(m_m->textos(), QStringList{Sucesso});
        QCOMPARE(m_m->ultima().titulo, QStringLiteral("VADU Coleta 2016"));
        QCOMPARE(m_m->ultima().icone, Icone::Informacao);
        const Consulta u = CadastroLoginTeste::banco().consulta(QStringLiteral(
            "SELECT Codigo, Nome, Username, Senha, Codigo_tabGrupos FROM tabUsuarios"));
        QCOMPARE(u.quantidade(), 1);
        QCOMPARE(u.texto(0), QStringLiteral("001"));
        QCOMPARE(u.texto(1), QStringLiteral("Maria Souza"));
        // "maria" was typed: user names are stored in capitals, while the login further down
        // accepts them in small letters.
        QCOMPARE(u.texto(2), QStringLiteral("MARIA"));
        QVERIFY(ConfereSenha(QStringLiteral("Ma1234"), u.texto(3)));
        QCOMPARE(u.texto(4), QStringLiteral("03"));
        QCOMPARE(coluna(j.grade(), 2), QStringList{QStringLiteral("MARIA")});
        QVERIFY(j.txt("txtCod")->text().isEmpty()); // the boxes keep what was typed

        // The login and the checks find her group.
        QCOMPARE(ConfereLogin(QStringLiteral("maria"), QStringLiteral("Ma1234")),
                 ResultadoLogin::Aceito);
        // P05 belongs to group "03" and P03 to group "02", so the pair shows that the permissions
        // come from the group chosen in the window.
        QVERIFY(VerificaPermissao(QStringLiteral("P05")));
        QVERIFY(!VerificaPermissao(QStringLiteral("P03")));

        // A second "&Ok" with the code box still empty is a duplicate.
        m_m->limpa();
        clica(j.w, "cmdOk");
        // The message repeats the name as it was typed, 'maria', though the table holds it in
        // capitals.
        QCOMPARE(m_m->textos(), QStringList{recusa(QStringLiteral(
                                    "Já existe um Usuário com a identificação 'maria'."))});
        QCOMPARE(QApplication::focusWidget(), j.txt("txtUser"));
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabUsuarios")), 1);
    }

    void proximoCodigo()
    {
        tresGrupos();
        // Written straight to the table because only the codes matter. The rows have no name and
        // no password, which the grid has to bear when it loads.
        for (int i = 1; i <= 7; ++i)
            CadastroLoginTeste::banco().executa(
                QStringLiteral("INSERT INTO tabUsuarios (Codigo, Username, Codigo_tabGrupos) "
                               "VALUES (?, ?, '02')"),
                {FormataCodigoUsuario(i), QStringLiteral("U%1").arg(i)});
        Janela j;
        preencheUsuario(j.w, QStringLiteral("Oitavo"), QStringLiteral("u8"), QStringLiteral("1234"),
                        1);
        clica(j.w, "cmdOk");
        // After 001 to 007 the next code is 8, shown with three digits. The new row comes last
        // because the grid is in code order.
        QCOMPARE(coluna(j.grade(), 0).last(), QStringLiteral("008"));
        // Groups have their own sequence: three groups give 4 however many users there are. The
        // result is a number, and padding it is left to FormataCodigoGrupo.
        QCOMPARE(ProximoCodigoGrupo(CadastroLoginTeste::banco()), 4);
    }

    void codigoAlemDeNoventaENove()
    {
        // Largest code as a number, not as text: "100" comes after "099".
        CadastroLoginTeste::grupo(QStringLiteral("99"), QStringLiteral("a"),
                                  QStringLiteral("P01;"));
        CadastroLoginTeste::grupo(QStringLiteral("100"), QStringLiteral("b"),
                                  QStringLiteral("P01;"));
        // As text, "99" is greater than "100", so the largest text would lead to 100, a code
        // already in use. As numbers the largest is 100 and the next is 101.
        QCOMPARE(ProximoCodigoGrupo(CadastroLoginTeste::banco()), 101);
        // Two digits are a minimum, not a limit: 3 becomes "03" and 101 keeps its three digits.
        QCOMPARE(FormataCodigoGrupo(101), QStringLiteral("101"));
        QCOMPARE(FormataCodigoGrupo(3), QStringLiteral("03"));
    }

    void validacao_data()
    {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<int>("grupo");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("foco");
        // Everything is missing here and yet one message is expected, about the name: the checks
        // stop at the first failure. The rows follow the order of the checks, each with the fields
        // before the tested one filled in.
        QTest::newRow("sem nada") << ""
                                  << ""
                                  << "" << -1 << "O campo 'Nome' não pode estar vazio."
                                  << "txtNome";
        QTest::newRow("nome em branco") << "   "
                                        << "ana"
                                        << "1234" << 0 << "O campo 'Nome' não pode estar vazio."
                                        << "txtNome";
        QTest::newRow("sem identificacao")
            << "Ana"
            << " "
            << "1234" << 0 << "O campo 'Identificação do Usuário' não pode estar vazio."
            << "txtUser";
        // Spaces alone count as an empty password. The window relies on this, because it fills the
        // box with ten spaces when it shows a stored user, and those must not be saved as a
        // password.
        QTest::newRow("sem senha") << "Ana"
                                   << "ana"
                                   << "    " << 0 << "O campo 'Senha' não pode estar vazio."
                                   << "txtSenha";
        // The password "1234" is valid, so the missing group is the one thing left to refuse; the
        // focus goes to the combo box instead of a text box.
        QTest::newRow("sem grupo") << "Ana"
                                   << "ana"
                                   << "1234" << -1 << "O Usuário deve ser inserido em algum Grupo."
                                   << "cmbGrupo";
    }
    void validacao()
    {
        QFETCH(QString, nome);
        QFETCH(QString, user);
        QFETCH(QString, senha);
        QFETCH(int, grupo);
        QFETCH(QString, item);
        QFETCH(QString, foco);
        tresGrupos();
        Janela j;
        preencheUsuario(j.w, nome, user, senha, grupo);
        clica(j.w, "cmdOk");
        QCOMPARE(m_m->textos(), QStringList{recusa(item)});
        QCOMPARE(m_m->ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(m_m->ultima().icone, Icone::Informacao);
        // The focus moves to the field the message is about. This needs the active window that
        // Janela waits for.
        QCOMPARE(QApplication::focusWidget()->objectName(), foco);
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabUsuarios")), 0);
    }

    void identificacaoRepetidaEmOutraCaixa()
    {
        tresGrupos();
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("JOAO"),
                                    QStringLiteral("joao12"), QStringLiteral("02"));
        Janela j;
        // Stored as "JOAO" and typed as "JoAo": the search for a duplicate ignores case, and the
        // message keeps the typed form.
        preencheUsuario(j.w, QStringLiteral("Outro João"), QStringLiteral("JoAo"),
                        QStringLiteral("1234"), 1);
        clica(j.w, "cmdOk");
        QCOMPARE(m_m->textos(), QStringList{recusa(QStringLiteral(
                                    "Já existe um Usuário com a identificação 'JoAo'."))});
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabUsuarios")), 1);
    }

    void mostraUsuarioGuardado()
    {
        tresGrupos();
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("JOAO"),
                                    QStringLiteral("joao12"), QStringLiteral("03"), "João");
        Janela j;
        clicaLinha(j.grade(), QStringLiteral("001"));
        QCOMPARE(j.txt("txtCod")->text(), QStringLiteral("001"));
        QCOMPARE(j.txt("txtNome")->text(), QStringLiteral("João"));
        QCOMPARE(j.txt("txtUser")->text(), QStringLiteral("JOAO"));
        QCOMPARE(j.grupo()->currentText(), QStringLiteral("Consulta"));
        // Ten spaces stand in for the password, since the stored digest cannot be turned back into
        // it. They fill the box to its full length of ten, and the box is locked so they cannot be
        // edited by hand.
        QCOMPARE(j.txt("txtSenha")->text(), QString(10, QLatin1Char(' ')));
        QVERIFY(j.txt("txtSenha")->isReadOnly());
        QCOMPARE(QApplication::focusWidget(), j.txt("txtNome"));

        // Without a new password through "Alterar..." the save is refused.
        clica(j.w, "cmdOk");
        // The ten spaces count as empty, so even a save that changes just the name is refused
        // until a password has been given through the change window.
        QCOMPARE(m_m->textos(),
                 QStringList{recusa(QStringLiteral("O campo 'Senha' não pode estar vazio."))});
        QVERIFY(ConfereSenha(QStringLiteral("joao12"), CadastroLoginTeste::senhaArmazenada("001")));

        // "cmdNovo" is what unlocks the password box again: a new user's password is typed here
        // directly, while a stored one changes through its own window.
        clica(j.w, "cmdNovo");
        QVERIFY(j.txt("txtCod")->text().isEmpty());
        QVERIFY(j.txt("txtSenha")->text().isEmpty());
        QVERIFY(!j.txt("txtSenha")->isReadOnly());
        QCOMPARE(j.grupo()->currentIndex(), -1);
        QCOMPARE(QApplication::focusWidget(), j.txt("txtNome"));
    }

    void alteraSenhaEGrava()
    {
        joao();
        Janela j;
        trocaSenhaDeJoao(j);
        // The box takes ten characters, and those ten are what is stored.
        QCOMPARE(j.txt("txtSenha")->text(), QStringLiteral("Nova#Senha"));
        QVERIFY(j.txt("txtSenha")->isReadOnly());
        // At this point the new password is just in the box. The change window checks and hands it
        // over, and the table is not touched until "cmdOk".
        QVERIFY(ConfereSenha(QStringLiteral("joao12"), CadastroLoginTeste::senhaArmazenada("001")));
        clica(j.w, "cmdOk");
        QCOMPARE(m_m->textos(), QStringList{Sucesso});
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabUsuarios")), 1);
        // "Nova#Senha" is what remains of "Nova#Senha99" after the cut to ten characters. The user
        // must log in with the ten that were kept, as the last check does.
        QVERIFY(
            ConfereSenha(QStringLiteral("Nova#Senha"), CadastroLoginTeste::senhaArmazenada("001")));
        // The old password stops working as soon as the save is done, so there is no time during
        // which both are accepted.
        QCOMPARE(ConfereLogin(QStringLiteral("JOAO"), QStringLiteral("joao12")),
                 ResultadoLogin::NaoReconhecido);
        QCOMPARE(ConfereLogin(QStringLiteral("JOAO"), QStringLiteral("Nova#Senha")),
                 ResultadoLogin::Aceito);
    }

    void senhaAlteradaPerguntaAoFechar_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("fechou");
        QTest::addColumn<QString>("senhaGuardada");
        // The three answers: yes saves and closes, no closes and keeps the old password, cancel
        // keeps the window open with nothing written.
        QTest::newRow("grava") << int(Resposta::Sim) << true << "Nova#Senha";
        QTest::newRow("descarta") << int(Resposta::Nao) << true << "joao12";
        QTest::newRow("continua") << int(Resposta::Cancelar) << false << "joao12";
    }
    void senhaAlteradaPerguntaAoFechar()
    {
        QFETCH(int, resposta);
        QFETCH(bool, fechou);
        QFETCH(QString, senhaGuardada);
        joao();
        Janela j;
        trocaSenhaDeJoao(j);
        m_m->limpa();
        // The answer must be set before the click, because the question is asked and answered
        // within it.
        m_m->responde(Resposta(resposta));
        clica(j.w, "cmdFechar");
        QVERIFY(!m_m->caixas.isEmpty());
        // first() is the question itself; the answer may lead to further boxes after it, which
        // ultima() would give instead.
        QVERIFY(m_m->caixas.first().texto.contains(QStringLiteral("não foram gravadas")));
        QCOMPARE(m_m->caixas.first().botoes, Botoes::SimNaoCancelar);
        QCOMPARE(j.w.isVisible(), !fechou);
        QVERIFY(ConfereSenha(senhaGuardada, CadastroLoginTeste::senhaArmazenada("001")));
        // Nothing left to ask once saved, dropped or shown again.
        if (!fechou) {
            // Clicking the row loads the user again and puts the ten spaces back, so the pending
            // password is dropped and closing asks nothing.
            clicaLinha(j.grade(), QStringLiteral("001"));
            m_m->limpa();
            clica(j.w, "cmdFechar");
            QVERIFY(m_m->caixas.isEmpty());
            QVERIFY(!j.w.isVisible());
        }
    }

    void alteraSenhaRecusadaOuFechada_data()
    {
        QTest::addColumn<QString>("antiga");
        QTest::addColumn<QString>("botao");
        // Two ways to come back without a password: a wrong old one, where "cmdOk" is refused, and
        // a right one, where the user closes the window.
        QTest::newRow("senha antiga errada") << "errada"
                                             << "cmdOk";
        QTest::newRow("fechar") << "joao12"
                                << "cmdFechar";
    }
    void alteraSenhaRecusadaOuFechada()
    {
        QFETCH(QString, antiga);
        QFETCH(QString, botao);
        tresGrupos();
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("JOAO"),
                                    QStringLiteral("joao12"), QStringLiteral("02"));
        Janela j;
        clicaLinha(j.grade(), QStringLiteral("001"));
        {
            // botao is turned back into a literal because TrocaDeSenha keeps just the pointer, and
            // one taken from a temporary conversion of the QString would be invalid by the time it
            // is used. The inner block puts the earlier function back right after the click.
            TrocaDeSenha t(antiga, QStringLiteral("abcd"), QStringLiteral("abcd"),
                           botao == QLatin1String("cmdOk") ? "cmdOk" : "cmdFechar");
            clica(j.w, "cmdAltSenha");
        }
        // The ten spaces are still there: a change that was refused or closed leaves the box as it
        // was, and a save would still be refused as empty.
        QCOMPARE(j.txt("txtSenha")->text(), QString(10, QLatin1Char(' ')));
    }

    void alteraSenhaSemUsuarioMostrado()
    {
        tresGrupos();
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("JOAO"),
                                    QStringLiteral("joao12"), QStringLiteral("02"));
        Janela j;
        // "joao12" is a right password for a user in the table, but no row was clicked and the
        // code is empty. The change is refused as if the old password were wrong, and the box
        // stays empty.
        TrocaDeSenha t(QStringLiteral("joao12"), QStringLiteral("abcd"), QStringLiteral("abcd"));
        clica(j.w, "cmdAltSenha");
        QCOMPARE(m_m->caixas.size(), 1);
        QVERIFY(m_m->ultima().texto.startsWith(QStringLiteral("A Senha digitada não confere")));
        QVERIFY(j.txt("txtSenha")->text().isEmpty());
    }

    void renomeiaUsuarioGuardado()
    {
        tresGrupos();
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("JOAO"),
                                    QStringLiteral("joao12"), QStringLiteral("02"));
        CadastroLoginTeste::usuario(QStringLiteral("002"), QStringLiteral("MARIA"),
                                    QStringLiteral("maria1"), QStringLiteral("02"));
        Janela j;
        clicaLinha(j.grade(), QStringLiteral("001"));
        // The same password as old and new: it changes nothing for the user but replaces the ten
        // spaces in the box, without which the saves below would be refused.
        TrocaDeSenha t(QStringLiteral("joao12"), QStringLiteral("joao12"),
                       QStringLiteral("joao12"));
        clica(j.w, "cmdAltSenha");

        // A name no one else holds: the user shown is renamed, no user is added.
        j.txt("txtUser")->setText(QStringLiteral("pedro"));
        clica(j.w, "cmdOk");
        QCOMPARE(m_m->textos(), QStringList{Sucesso});
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabUsuarios")), 2);
        // The rows keep the order of the codes, so PEDRO, who is 001, stays first although the
        // name would come after MARIA.
        QCOMPARE(coluna(j.grade(), 2), (QStringList{"PEDRO", "MARIA"}));

        // Another user's name: refused, nothing changes.
        m_m->limpa();
        // The shown user is still 001, and the name belongs to 002. Holding one's own name is no
        // obstacle to a save, but holding someone else's is, in any mix of capitals.
        j.txt("txtUser")->setText(QStringLiteral("Maria"));
        clica(j.w, "cmdOk");
        QCOMPARE(m_m->textos(), QStringList{recusa(QStringLiteral(
                                    "Já existe um Usuário com a identificação 'Maria'."))});
        QCOMPARE(coluna(j.grade(), 2), (QStringList{"PEDRO", "MARIA"}));
    }

    void usuarioDeGrupoExcluidoMantemEscolha()
    {
        tresGrupos();
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("JOAO"),
                                    QStringLiteral("joao12"), QStringLiteral("03"));
        // Group "09" does not exist, so there is no entry in the group box for this user.
        CadastroLoginTeste::usuario(QStringLiteral("002"), QStringLiteral("ORFAO"),
                                    QStringLiteral("orfao1"), QStringLiteral("09"));
        Janela j;
        clicaLinha(j.grade(), QStringLiteral("001"));
        // Clicking 001 first leaves "Consulta" in the group box. The second click finds no entry
        // for "09" and does not touch the choice, so what is shown there still comes from the user
        // before.
        clicaLinha(j.grade(), QStringLiteral("002"));
        QCOMPARE(j.txt("txtUser")->text(), QStringLiteral("ORFAO"));
        QCOMPARE(j.grupo()->currentText(), QStringLiteral("Consulta"));
    }

    void exclui()
    {
        tresGrupos();
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("ADMIN"),
                                    QStringLiteral("adm123"), QStringLiteral("01"));
        CadastroLoginTeste::usuario(QStringLiteral("002"), QStringLiteral("JOAO"),
                                    QStringLiteral("joao12"), QStringLiteral("02"));
        // The user who is connected cannot be deleted, so the session belongs to ADMIN while the
        // test deletes the other one.
        conecta(QStringLiteral("ADMIN"));
        Janela j;
        clica(j.w, "cmdExcluir"); // nothing shown: nothing happens
        QVERIFY(m_m->caixas.isEmpty());

        clicaLinha(j.grade(), QStringLiteral("002"));
        // With the answer no, the count stays at 2 and the user stays in the boxes, which lets the
        // next click ask about the same record without choosing it again.
        m_m->responde(Resposta::Nao);
        clica(j.w, "cmdExcluir");
        QCOMPARE(m_m->ultima().texto, QStringLiteral("Deseja realmente excluir o registro 002 ?"));
        QCOMPARE(m_m->ultima().titulo, QStringLiteral("Excluir"));
        QCOMPARE(m_m->ultima().icone, Icone::Pergunta);
        QCOMPARE(m_m->ultima().botoes, Botoes::SimNao);
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabUsuarios")), 2);

        m_m->responde(Resposta::Sim);
        clica(j.w, "cmdExcluir");
        // The grid is loaded again after the deletion, and the boxes are emptied so that another
        // click has no code to delete.
        QCOMPARE(coluna(j.grade(), 0), QStringList{QStringLiteral("001")});
        QVERIFY(j.txt("txtCod")->text().isEmpty());
        QVERIFY(j.txt("txtUser")->text().isEmpty());
        QVERIFY(j.txt("txtSenha")->isReadOnly()); // the lock stays as it was
        QCOMPARE(QApplication::focusWidget(), j.txt("txtNome"));
    }

    void excluiRecusado_data()
    {
        QTest::addColumn<QString>("conectado");
        QTest::addColumn<bool>("doisUsuarios");
        QTest::addColumn<QString>("item");
        // There are two users in this row, so the rule about the last user cannot be what refuses
        // the deletion.
        QTest::newRow("usuario conectado")
            << "joao" << true << "O usuário 'JOAO' está conectado ao sistema.";
        // Nobody is connected here, which leaves the number of users as the one possible reason.
        QTest::newRow("ultimo usuario")
            << "" << false << "O sistema deve manter pelo menos um usuário.";
    }
    void excluiRecusado()
    {
        QFETCH(QString, conectado);
        QFETCH(bool, doisUsuarios);
        QFETCH(QString, item);
        tresGrupos();
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("JOAO"),
                                    QStringLiteral("joao12"), QStringLiteral("01"));
        if (doisUsuarios)
            CadastroLoginTeste::usuario(QStringLiteral("002"), QStringLiteral("ANA"),
                                        QStringLiteral("ana123"), QStringLiteral("01"));
        // The data gives the name in small letters and the session gets it in capitals, as user
        // names are stored.
        conecta(conectado.toUpper());
        Janela j;
        clicaLinha(j.grade(), QStringLiteral("001"));
        clica(j.w, "cmdExcluir");
        // The refusal is the one message, so it comes before the question: the user is not asked
        // to confirm something that will not be done.
        QCOMPARE(m_m->textos(), QStringList{QStringLiteral("Impossível excluir: \r") + item});
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabUsuarios")), doisUsuarios ? 2 : 1);
    }

    void erroDeBancoAoGravar()
    {
        tresGrupos();
        Janela j;
        // Renamed after the window has loaded its grid and groups, so the error falls on the save
        // and not on the opening.
        CadastroLoginTeste::banco().executa(
            QStringLiteral("ALTER TABLE tabUsuarios RENAME TO x_u"));
        preencheUsuario(j.w, QStringLiteral("Ana"), QStringLiteral("ana"), QStringLiteral("1234"),
                        0);
        clica(j.w, "cmdOk");
        // Put back before the checks, since a failing one returns at once; the count at the end
        // also needs the table under its own name.
        CadastroLoginTeste::banco().executa(
            QStringLiteral("ALTER TABLE x_u RENAME TO tabUsuarios"));
        QCOMPARE(m_m->caixas.size(), 1);
        QCOMPARE(m_m->ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(m_m->ultima().icone, Icone::Exclamacao);
        // The typed data stays in the window after the failure, so the user can try again without
        // filling it in once more.
        QCOMPARE(j.txt("txtNome")->text(), QStringLiteral("Ana"));
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabUsuarios")), 0);
    }

    // ---- groups window

    void cargaGrupos()
    {
        tresGrupos();
        JanelaGrupos j;
        QCOMPARE(j.w.windowTitle(), QStringLiteral("Grupos"));
        QCOMPARE(coluna(j.grade(), 0), (QStringList{"01", "02", "03"}));
        QCOMPARE(coluna(j.grade(), 1), (QStringList{"Administradores", "Digitadores", "Consulta"}));
        // One item for each row of the permission catalogue. P00 is not among them, as
        // marcasDoGrupo shows, so it cannot be ticked for an ordinary group.
        QCOMPARE(j.lista()->count(),
                 int(CadastroLoginTeste::contagem(QStringLiteral("tabPermissoes"))));
        QVERIFY(j.marcadas().isEmpty());
        QVERIFY(j.lista()->isEnabled());
        QVERIFY(j.txt("txtDesc")->isEnabled());
    }

    void primeiroGrupoEOrdemDasMarcas()
    {
        JanelaGrupos j;
        j.txt("txtDesc")->setText(QStringLiteral("Contabilidade"));
        // Ticked as 5 and then 2, but stored as "P02;P05;": the text is built by walking the list,
        // not in the order of the clicks. Each code ends with ';', the last one included.
        j.marca(5);
        j.marca(2);
        clica(j.w, "cmdOk");
        QCOMPARE(m_m->textos(), QStringList{Sucesso});
        const Consulta g = CadastroLoginTeste::banco().consulta(
            QStringLiteral("SELECT Codigo, Descricao, Permissoes FROM tabGrupos"));
        QCOMPARE(g.quantidade(), 1);
        QCOMPARE(g.texto(0), QStringLiteral("01"));
        QCOMPARE(g.texto(1), QStringLiteral("Contabilidade"));
        QCOMPARE(g.texto(2), QStringLiteral("P02;P05;"));
        QCOMPARE(j.marcadas().size(), 2); // boxes and marks stay

        // The groups window has no duplicate check: a second press adds a group.
        clica(j.w, "cmdOk");
        // The code box stays empty after the first save, so the second press is again a new group
        // and takes the next code, "02".
        QCOMPARE(coluna(j.grade(), 0), (QStringList{"01", "02"}));
        QCOMPARE(coluna(j.grade(), 1), (QStringList{"Contabilidade", "Contabilidade"}));
    }

    void validacaoGrupo()
    {
        JanelaGrupos j;
        // A permission is ticked and the description left empty, so the message about the
        // description is the one expected.
        j.marca(1);
        clica(j.w, "cmdOk");
        QCOMPARE(m_m->textos(),
                 QStringList{recusa(QStringLiteral("O campo 'Descrição' não pode estar vazio."))});
        QCOMPARE(QApplication::focusWidget(), j.txt("txtDesc"));
        m_m->limpa();
        j.txt("txtDesc")->setText(QStringLiteral("Sem nada"));
        // Item 0 is the one that marca(1) ticked. Clearing it leaves a description without
        // permissions, the other reason for a refusal.
        j.lista()->item(0)->setCheckState(Qt::Unchecked);
        clica(j.w, "cmdOk");
        QCOMPARE(m_m->textos(), QStringList{recusa(QStringLiteral(
                                    "Nenhuma permissão foi selecionada para este Grupo."))});
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabGrupos")), 0);
    }

    void marcasDoGrupo_data()
    {
        QTest::addColumn<QString>("permissoes");
        QTest::addColumn<QStringList>("marcadas");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("P01 e P04") << "P01;P04;" << QStringList{"P01", "P04"} << "";
        // P99 is not in the catalogue. Marking stops there: P01, which comes before it, is ticked,
        // and P04 after it is not, although P04 exists.
        QTest::newRow("codigo que falta no meio")
            << "P01;P99;P04;" << QStringList{"P01"}
            << "O Cód. de Permissão P99 para o Grupo 'Digitadores' não foi encontrado.";
        // For group "02" P00 is looked up like any other code and not found. The special list with
        // the total permission belongs to the administrators' group, tested in
        // grupoAdministradores.
        QTest::newRow("total nao esta no catalogo")
            << "P00;" << QStringList{}
            << "O Cód. de Permissão P00 para o Grupo 'Digitadores' não foi encontrado.";
    }
    void marcasDoGrupo()
    {
        QFETCH(QString, permissoes);
        QFETCH(QStringList, marcadas);
        QFETCH(QString, mensagem);
        tresGrupos();
        // Replaces the "P03;" that tresGrupos() gave to group "02". It is done before the window
        // opens and straight in the table, because the window itself would not store a code that
        // is not in its list.
        CadastroLoginTeste::banco().executa(
            QStringLiteral("UPDATE tabGrupos SET Permissoes = ? WHERE Codigo = '02'"),
            {permissoes});
        JanelaGrupos j;
        clicaLinha(j.grade(), QStringLiteral("02"));
        QCOMPARE(j.txt("txtCod")->text(), QStringLiteral("02"));
        QCOMPARE(j.txt("txtDesc")->text(), QStringLiteral("Digitadores"));
        QStringList esperadas;
        // marcadas() gives descriptions, so the expected codes are translated before the
        // comparison.
        for (const QString& c : marcadas)
            esperadas << descricaoPermissao(c);
        QCOMPARE(j.marcadas(), esperadas);
        if (mensagem.isEmpty()) {
            QVERIFY(m_m->caixas.isEmpty());
            QCOMPARE(QApplication::focusWidget(), j.txt("txtDesc"));
        } else {
            QCOMPARE(m_m->textos(), QStringList{mensagem});
            QCOMPARE(m_m->ultima().titulo, QStringLiteral("Erro"));
        }
    }

    void grupoAdministradores()
    {
        tresGrupos();
        JanelaGrupos j;
        clicaLinha(j.grade(), QStringLiteral("01"));
        // The catalogue's list is replaced by a single ticked item, and both the list and the
        // description are disabled: this group can be looked at but not edited.
        QCOMPARE(j.lista()->count(), 1);
        QCOMPARE(j.lista()->item(0)->text(), QStringLiteral("Permissão Total"));
        QCOMPARE(j.lista()->item(0)->checkState(), Qt::Checked);
        QVERIFY(!j.lista()->isEnabled());
        QVERIFY(!j.txt("txtDesc")->isEnabled());
        // "cmdOk" does nothing for this group, without even a message, while deleting is refused
        // with one.
        clica(j.w, "cmdOk");
        QVERIFY(m_m->caixas.isEmpty());
        clica(j.w, "cmdExcluir");
        QCOMPARE(m_m->caixas.size(), 1);
        QVERIFY(m_m->ultima().texto.startsWith(QStringLiteral("Impossível excluir: \r")));
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabGrupos")), 3);

        // Another group brings the description and the full list back.
        clicaLinha(j.grade(), QStringLiteral("03"));
        // The disabled state must not stick: choosing another group has to enable both controls
        // and fill the list again before its marks are set, or P05 would have no item to tick.
        QVERIFY(j.lista()->isEnabled());
        QVERIFY(j.txt("txtDesc")->isEnabled());
        QVERIFY(j.lista()->count() > 1);
        QCOMPARE(j.marcadas(), QStringList{descricaoPermissao(QStringLiteral("P05"))});
    }

    void alteraGrupoValeNaProximaVerificacao()
    {
        tresGrupos();
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("JOAO"),
                                    QStringLiteral("joao12"), QStringLiteral("02"));
        // Connected without a login, which is enough because the permission checks start from the
        // session's user.
        conecta(QStringLiteral("JOAO"));
        JanelaGrupos j;
        clicaLinha(j.grade(), QStringLiteral("02"));
        // Adds P02 to P03, which is already ticked from the stored group. Both are checked at the
        // end, so a save that kept just the new mark would fail.
        j.marca(2);
        j.txt("txtDesc")->setText(QStringLiteral("Digitação e movimento"));
        clica(j.w, "cmdOk");
        QCOMPARE(m_m->textos(), QStringList{Sucesso});
        // Still three groups: with a code in the box the save updates that group instead of adding
        // one.
        QCOMPARE(CadastroLoginTeste::contagem(QStringLiteral("tabGrupos")), 3);
        QCOMPARE(coluna(j.grade(), 1)[1], QStringLiteral("Digitação e movimento"));
        // There is no new login between the save and this check, so the check must read the group
        // as it is stored now and not a copy from when the user connected.
        QVERIFY(VerificaPermissao(QStringLiteral("P02")));
        QVERIFY(VerificaPermissao(QStringLiteral("P03")));
    }

    void excluiGrupo()
    {
        tresGrupos();
        CadastroLoginTeste::usuario(QStringLiteral("001"), QStringLiteral("JOAO"),
                                    QStringLiteral("joao12"), QStringLiteral("02"));
        conecta(QStringLiteral("JOAO"));
        JanelaGrupos j;
        clicaLinha(j.grade(), QStringLiteral("02"));
        // The group has a user, who is even the one connected, and can still be deleted after a
        // yes. The rules that protect a connected or last user belong to the users window.
        m_m->responde(Resposta::Sim);
        clica(j.w, "cmdExcluir");
        // The question is the last message, so a deletion that succeeds is not followed by another
        // box.
        QCOMPARE(m_m->ultima().texto, QStringLiteral("Deseja realmente excluir o registro 02 ?"));
        QCOMPARE(coluna(j.grade(), 0), (QStringList{"01", "03"}));
        QVERIFY(j.txt("txtCod")->text().isEmpty());
        QVERIFY(j.marcadas().isEmpty());
        QVERIFY(j.lista()->isEnabled());
        QCOMPARE(QApplication::focusWidget(), j.txt("txtDesc"));
        // Its users keep their group code and are refused by every check, silently.
        m_m->limpa();
        // The user's code "02" now leads to no group. The check answers no and shows no box, so it
        // can be called for any action without flooding the user with messages.
        QVERIFY(!VerificaPermissao(QStringLiteral("P03")));
        QVERIFY(m_m->caixas.isEmpty());
    }
};

// As the Q_OBJECT class is defined in a .cpp file, its .moc has to be included below the class for
// the metaobject to be linked.
VADU_TESTE_JANELAS(TstUsuarios)
#include "tst_usuarios.moc"
