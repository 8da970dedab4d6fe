/*
 * Builds the login form, runs the typed name and password through ConfereLogin, and turns each
 * answer into either a focus change or the closing of the window. An accepted login clears the
 * password, closes the form and only then calls ConcluiLogin. Cria is the way in used by the
 * registry and may answer null, because in developer mode it logs in on a form that is never
 * shown. The form may sit inside an MDI frame or stand alone, so closing and centring both look at
 * the parent first.
 */
#include "frmLogin.h"

#include "CamposLogin.h"
#include "RegistroJanelas.h"
#include "frmGrupos.h"
#include "frmUsuarios.h"
#include "platform/Encerramento.h"
#include "platform/ui/Janelas.h"
#include "shell/Login.h"
#include "shell/Sessao.h"
#include "shell/ui/Acesso.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>

frmLogin::frmLogin(QWidget* pai) : QWidget(pai)
{
    setObjectName(QStringLiteral("Identify"));
    setWindowTitle(QStringLiteral("Identificação"));

    m_txtUser = new QLineEdit(QStringLiteral("ADMIN"), this);
    m_txtUser->setObjectName(QStringLiteral("txtUser"));
    m_txtUser->setMaxLength(10);
    MaiusculasAoDigitar(*m_txtUser);
    SelecionaAoFocar(*m_txtUser);

    m_txtSenha = new QLineEdit(this);
    m_txtSenha->setObjectName(QStringLiteral("txtSenha"));
    ConfiguraCampoSenha(*m_txtSenha, 10);
    SelecionaAoFocar(*m_txtSenha);

    auto* lblUser = new QLabel(QStringLiteral("&Nome do Usuário:"), this);
    lblUser->setBuddy(m_txtUser);
    auto* lblSenha = new QLabel(QStringLiteral("&Senha:"), this);
    lblSenha->setBuddy(m_txtSenha);

    m_ok = new QPushButton(QStringLiteral("&Ok"), this);
    m_ok->setObjectName(QStringLiteral("Command1"));
    m_fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    m_fechar->setObjectName(QStringLiteral("Command2"));

    auto* grade = new QGridLayout;
    grade->addWidget(lblUser, 0, 0);
    grade->addWidget(m_txtUser, 0, 1);
    grade->addWidget(lblSenha, 1, 0);
    grade->addWidget(m_txtSenha, 1, 1);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(m_ok);
    botoes->addWidget(m_fechar);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grade);
    layout->addLayout(botoes);

    // Enter in the name box only moves on to the password; Enter in the password box does the same
    // as the Ok button.
    connect(m_txtUser, &QLineEdit::returnPressed, m_txtSenha, [this] { m_txtSenha->setFocus(); });
    connect(m_txtSenha, &QLineEdit::returnPressed, this, &frmLogin::efetuaLogin);
    connect(m_ok, &QPushButton::clicked, this, &frmLogin::efetuaLogin);
    connect(m_fechar, &QPushButton::clicked, this, [this] {
        fecha();
        EncerraPrograma(0);
    });
}

QWidget* frmLogin::Cria(QWidget* pai)
{
    if (!LoginDesenvolvedorAtivo(SessaoAtual().modoDesenvolvedor)) return new frmLogin(pai);
    // Developer mode: the login runs with the developer password and the window
    // is never seen, whatever the outcome; errors of this load are ignored.
    try {
        // The form lives on the stack and has no parent, so fecha() takes its plain close() branch
        // and the form is gone when the block ends.
        frmLogin janela;
        janela.m_txtSenha->setText(SenhaDesenvolvedor());
        janela.efetuaLogin();
    } catch (...) {
    }
    return nullptr;
}

void frmLogin::efetuaLogin()
{
    // The focus goes to the box that needs correcting: an empty or unknown name returns to the
    // name, a missing password to the password. Falha leaves the focus where it was.
    switch (ConfereLogin(m_txtUser->text(), m_txtSenha->text())) {
    case ResultadoLogin::SemUsuario:
    case ResultadoLogin::NaoReconhecido:
        m_txtUser->setFocus();
        return;
    case ResultadoLogin::SemSenha:
        m_txtSenha->setFocus();
        return;
    case ResultadoLogin::Falha:
        return;
    case ResultadoLogin::Aceito:
        break;
    }
    // The window goes first; the due annexes and the settings that follow are modal.
    m_txtSenha->clear();
    fecha();
    ConcluiLogin();
}

void frmLogin::fecha()
{
    // Inside the main window the parent is the MDI frame, and closing the frame takes the form
    // with it.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

bool frmLogin::event(QEvent* evento)
{
    switch (evento->type()) {
    case QEvent::Show:
        // Show events come each time the window appears, so the flag limits the centring to the
        // first one and a position chosen later by the user is kept.
        if (!m_centralizada) {
            m_centralizada = true;
            auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
            if (sub && sub->mdiArea()) {
                const QRect area = sub->mdiArea()->viewport()->rect();
                // Centre minus centre gives the top left corner: a 1000 x 700 area has its centre
                // at (499, 349), a 300 x 200 frame at (149, 99), so the frame moves to (350, 250).
                sub->move(area.center() - sub->rect().center());
            } else {
                Janelas::Centraliza(*this);
            }
        }
        break;
    case QEvent::WindowActivate:
        if (LoginDesenvolvedorAtivo(SessaoAtual().modoDesenvolvedor)) fecha();
        break;
    default:
        break;
    }
    return QWidget::event(evento);
}

void RegistraJanelasLogin()
{
    RegistraJanela(QStringLiteral("Identify"), [](QWidget* pai) { return frmLogin::Cria(pai); });
    RegistraJanela(QStringLiteral("frmUsuarios"),
                   [](QWidget* pai) -> QWidget* { return new frmUsuarios(pai); });
    RegistraJanela(QStringLiteral("frmGrupos"),
                   [](QWidget* pai) -> QWidget* { return new frmGrupos(pai); });
}
