#pragma once

#include <QDialog>

class QLineEdit;

// The password change window ("Alterar Senha"), opened by the users window for
// the stored user it shows. Proves the current password, checks the new one and
// hands it back through novaSenha(); it writes nothing to the database.
class frmAlteraSenha : public QDialog
{
    Q_OBJECT
public:
    explicit frmAlteraSenha(QString codigoUsuario, QWidget* pai = nullptr);

    // The accepted new password, as typed (empty until accepted).
    QString novaSenha() const { return m_novaSenha; }

private:
    void confere();

    QString m_codigo;
    QString m_novaSenha;
    QLineEdit* m_txtSenhaAnt;
    QLineEdit* m_txtSenhaNova;
    QLineEdit* m_txtConSenha;
};
