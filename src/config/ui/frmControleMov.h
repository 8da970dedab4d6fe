#pragma once

#include "platform/MatrizGrid.h"

#include <QDialog>
#include <QString>
#include <functional>

class BufferLinha;
class Grade;
class QLineEdit;
struct FormatoLinha;

// "Controle de Movimento": opens the next bimester, closes the open one and
// reopens a closed one with a reason. The run state follows each change at once
// (a closed period takes no more entries); when the window closes after a
// change, the due annexes are shown again and the main window's annex menus
// are enabled for the new state. Opened modally, with no other window open.
class frmControleMov : public QDialog
{
    Q_OBJECT
public:
    explicit frmControleMov(QWidget* pai = nullptr);

    // The main window whose menus follow a change of period. Without one
    // installed, the top-level window named "frmMenu".
    using JanelaPrincipal = std::function<QWidget*()>;
    static void DefineJanelaPrincipal(JanelaPrincipal janela);

    // Reads the rows again (after every change).
    void CarregaMovimentos();

    void done(int resultado) override;

private:
    void Load();
    void NovoMovimento();
    void FecharMovimento();
    void ReabrirMovimento();
    // The boxes show the current row's dates and its stored reason.
    void AtualizaCaixas();
    // The period's change took effect: the run state follows the table.
    void PeriodoAlterado();
    void leLinha(int linha, BufferLinha& valores);
    void formataLinha(int linha, FormatoLinha& formato);

    Grade* m_grid;
    QLineEdit* m_txtDtAbertura;
    QLineEdit* m_txtDtFechamento;
    QLineEdit* m_txtDtReabertura;
    QLineEdit* m_txtMotivo;
    MatrizGrid m_linhas;
    QString m_periodoNaCarga;
    bool m_alterou = false;
    bool m_encerrada = false;
    int m_linhaAberta = 0; // the row drawn green while the rows are read
};
