#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// First page of the set-up wizard: a new body (the settings window) or the
// import of the previous year's bodies (the second page).
class frmAssistentePag01 : public QDialog
{
    Q_OBJECT
public:
    explicit frmAssistentePag01(QWidget* parent = nullptr);

private:
    void CriarNovoOrgao();
    void Avancar();

    QLabel* lblTexto;
    QLabel* lblAno;
    QLabel* lblImagem;
    QPushButton* cmdCriarNovoOrgao;
    QPushButton* cmdOK;
    QPushButton* cmdSair;
};
