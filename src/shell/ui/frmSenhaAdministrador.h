#pragma once

#include <QDialog>
#include <optional>

class QLineEdit;

// "Senha do Administrador": the password of the user ADMIN of a new body, typed
// twice, asked when the program folder's settings give none. The password goes
// back to the caller only, which stores its digest; it is never shown or kept.
class frmSenhaAdministrador : public QDialog
{
    Q_OBJECT
public:
    explicit frmSenhaAdministrador(QWidget* pai = nullptr);

    // The accepted password, as typed (empty until accepted).
    QString senha() const { return m_senha; }

    // Shows the window modally; answers the accepted password, none when cancelled.
    static std::optional<QString> Pede();

private:
    void confere();

    QString m_senha;
    QLineEdit* m_txtSenha;
    QLineEdit* m_txtConfirmacao;
};
