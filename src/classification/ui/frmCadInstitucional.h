#pragma once

#include "classification/Institucional.h"

#include <QWidget>

class Grade;

// The budget units with their organs: typed on the grid's new row, renamed in
// place, deleted, and refreshed from the court's Annex 42 data. The rules are
// in Institucional.
class frmCadInstitucional : public QWidget
{
    Q_OBJECT
public:
    explicit frmCadInstitucional(QWidget* pai = nullptr);

    void PreencheGrid();

protected:
    // A row that cannot be written keeps the window open with its message shown.
    void closeEvent(QCloseEvent* evento) override;

private:
    QList<Institucional::Unidade> m_unidades;
    Grade* m_grade;
};
