#pragma once

#include <QWidget>

class QLineEdit;
class QPushButton;

// The login window ("Identify"): asks for the user name and password, checks
// them (Login.h) and, on success, closes and runs the after-login steps. Opens
// as a modeless child window of the main window.
class frmLogin : public QWidget
{
    Q_OBJECT
public:
    explicit frmLogin(QWidget* pai = nullptr);

    // What the window registry calls to open the login. In developer mode with a
    // developer password, logs in at once with that password, shows no window
    // whatever the outcome and answers null; otherwise answers a new window.
    static QWidget* Cria(QWidget* pai);

    // The "&Ok" button: the login with the typed name and password.
    void efetuaLogin();

protected:
    bool event(QEvent* evento) override;

private:
    void fecha();

    QLineEdit* m_txtUser;
    QLineEdit* m_txtSenha;
    QPushButton* m_ok;
    QPushButton* m_fechar;
    bool m_centralizada = false;
};

// Registers the login ("Identify"), users ("frmUsuarios") and groups
// ("frmGrupos") windows in the window registry.
void RegistraJanelasLogin();
