#pragma once

#include "classification/Programatica.h"

#include <QWidget>

class Grade;
class QLabel;
class QTabWidget;

// The programmes of the open bimester and, on the second tab, the projects of
// the selected programme. Each row is written when it is left or saved; the
// rules are in Programatica.
class FrmClassProgramatica : public QWidget
{
    Q_OBJECT
public:
    explicit FrmClassProgramatica(QWidget* pai = nullptr);

    void PreencheGrid();
    void PreencheGridProjeto();
    QString programaSelecionado() const { return m_selecionado; }

protected:
    // A row that cannot be written keeps the window open with its message shown.
    void closeEvent(QCloseEvent* evento) override;

private:
    void selecionaPrograma(bool duplo);
    void ligaProgramas();
    void ligaProjetos();

    QList<Programatica::Programa> m_programas;
    QList<Programatica::Projeto> m_projetos;
    QString m_selecionado;
    QTabWidget* m_abas;
    Grade* m_gradePrograma;
    Grade* m_gradeProjeto;
    QLabel* m_lblPrograma;
};
