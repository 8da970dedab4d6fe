#pragma once

#include "shell/Usuarios.h"

#include <QDialog>
#include <QList>

class AlteracoesPendentes;
class QComboBox;
class QLineEdit;
class QPushButton;
class Grade;

// The users window ("Usuários"): keeps tabUsuarios of the body database through
// the routines of Usuarios.h. Opened modally after the "P01" check.
class frmUsuarios : public QDialog
{
    Q_OBJECT
public:
    explicit frmUsuarios(QWidget* pai = nullptr);

    // The code of the user shown (empty for a new one) and its password box,
    // which the password change window fills.
    QString codigoUsuario() const;
    QLineEdit* caixaSenha() const { return m_txtSenha; }

    // "&Fechar", Esc and the close box: edits not yet saved are asked about first.
    void reject() override;

private:
    void carregaGrupos();
    void carregaGrade();
    void mostraUsuario(int linha);
    void limpa();
    void novo();
    bool grava();
    void exclui();
    void alteraSenha();

    Grade* m_grade;
    QList<Usuario> m_usuarios;
    QLineEdit* m_txtCod;
    QLineEdit* m_txtNome;
    QLineEdit* m_txtUser;
    QLineEdit* m_txtSenha;
    QComboBox* m_cmbGrupo;
    AlteracoesPendentes* m_alteracoes;
};
