#pragma once

#include "shell/Usuarios.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QListWidget;
class Grade;

// The groups window ("Grupos"): keeps tabGrupos of the body database and the
// permission codes each group grants (Usuarios.h). Opened modally after "P01".
class frmGrupos : public QDialog
{
    Q_OBJECT
public:
    explicit frmGrupos(QWidget* pai = nullptr);

private:
    void carregaGrade();
    void carregaPermissoes();
    void mostraGrupo(int linha);
    void novo();
    void grava();
    void exclui();

    Grade* m_grade;
    QList<Grupo> m_grupos;
    QLineEdit* m_txtCod;
    QLineEdit* m_txtDesc;
    QListWidget* m_lista;
};
