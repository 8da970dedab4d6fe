#pragma once

#include <QList>
#include <QWidget>

class MatrizValores;
class QLabel;

// The older municipal form of the health-spending statement, built from
// boxes on five pages (Anexo12Mun). No menu opens it. Leaving a typed box
// recomputes every total and percentage; "&Gravar" stores the period's lines
// under the form's own numbering; "&Fechar" closes without saving.
class frmAnexo12mun : public QWidget
{
    Q_OBJECT
public:
    explicit frmAnexo12mun(QWidget* pai = nullptr);

    void CarregaValores();
    void TotalizaValores();
    void Gravar();

private:
    QList<MatrizValores*> m_paginas;
    QList<QLabel*> m_periodos;
};
