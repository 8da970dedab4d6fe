#pragma once

#include "shell/Periodo.h"

#include <QDialog>
#include <QVector>

class QLabel;
class QTableWidget;

// "Anexos Obrigatórios no Bimestre": the annexes the body must send for the open
// period, whether each already has data, and a link to the year's changes of the
// annex. Loading it refreshes the open period and the due flags of the run
// state, so it is shown after every login and every change of period or body.
class frmAnexosdoBim : public QDialog
{
    Q_OBJECT
public:
    // Grid columns.
    enum class Coluna { Anexo = 0, Obrigatoriedade = 1, Alteracoes = 2 };

    explicit frmAnexosdoBim(QWidget* pai = nullptr);

    const QVector<AnexoDoBimestre>& linhas() const { return m_linhas; }

private:
    void Load();
    void preencheGrade();
    void clique(int linha, int coluna);

    QLabel* m_lblmensagem;
    QLabel* m_lblorgao;
    QLabel* m_lblbimestre;
    QTableWidget* m_grid;
    QVector<AnexoDoBimestre> m_linhas;
};

// Registers "frmAnexosdoBim" in the window registry.
void RegistraJanelasPeriodo();
// Shows the due-annexes window modally, unless one is already on screen (the login
// and the period and settings windows call it; the caller then runs the menu enabling).
void ExibeAnexosdoBim(QWidget* pai = nullptr);
