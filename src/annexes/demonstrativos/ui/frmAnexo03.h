#pragma once

#include "annexes/demonstrativos/Anexo03.h"

#include <QWidget>

class GradeDemonstrativo;
class VigiaMovimento;

// The current net revenue of the open period: one row per catalogue line of
// the body's sphere, twelve months, the total and the forecast. Every typed
// amount is stored at once with the group lines, line 3 and the totals it
// changes. The rules are in Anexo03.
class frmAnexo03 : public QWidget
{
    Q_OBJECT
public:
    explicit frmAnexo03(QWidget* pai = nullptr);

    void PreencheGrid();
    void GravaColuna(int indice);
    void LimpaOutraEsfera();

private:
    ValoresLinhas m_valores;
    QList<LinhaDemonstrativo> m_linhas;
    GradeDemonstrativo* m_grade;
    VigiaMovimento* m_vigia = nullptr;
};
