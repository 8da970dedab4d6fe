#pragma once

#include <QWidget>

class GradeRegistro;

// Actuarial projection of the pension scheme for the open period: one free row
// per projected year, stored at once when committed. The rules are in Anexo09.
class frmAnexo09 : public QWidget
{
    Q_OBJECT
public:
    explicit frmAnexo09(QWidget* pai = nullptr);
    // The window's normal size: the frame that the main window puts it in takes this one.

protected:
    void closeEvent(QCloseEvent* evento) override;

private:
    void Calcula();

    GradeRegistro* m_grade = nullptr;
};
