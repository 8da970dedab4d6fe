#pragma once

#include "annexes/frames/Problemas.h"

#include <QDialog>

class QPushButton;
class QTableWidget;

// "Inconsistências na geração do arquivo": the faults that kept the submission
// file from being written, one row each in the order the checks found them,
// with the annex, the fault and the remedy. Shown modally by the generation
// window; closing it discards the list.
class frmProblemas : public QDialog
{
    Q_OBJECT
public:
    explicit frmProblemas(QWidget* pai = nullptr);

    // Appends the rows of the list to the grid.
    void defineProblemas(const ListaProblemas& lista);
    const ListaProblemas& problemas() const { return m_lista; }

    void ImprimeProblemas();

protected:
    void resizeEvent(QResizeEvent* evento) override;

private:
    void acrescenta(const LinhaProblema& linha);

    QTableWidget* m_grid;
    QPushButton* m_cmdImprimir;
    QPushButton* m_cmdFechar;
    ListaProblemas m_lista;
};
