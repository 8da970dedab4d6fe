#pragma once

#include <QDialog>

class QLineEdit;

// The previous exercise's Annex 28 fleet brought into the first bimester
// (VeiculosAnoAnterior), from the previous year's body database the user names.
// Opened by the settings window when the bodies list is empty.
class frmImpDados2003 : public QDialog
{
    Q_OBJECT
public:
    explicit frmImpDados2003(QWidget* pai = nullptr);

private:
    void Importar();

    QLineEdit* m_arquivo = nullptr;
};

void RegistraJanelaImpDados2003();
