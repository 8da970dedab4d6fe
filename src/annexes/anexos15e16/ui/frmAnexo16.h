#pragma once

#include "annexes/anexos15e16/Anexo16.h"

#include <QWidget>

class AlteracoesPendentes;
class GradeDemonstrativo;
class QTabWidget;

// The consolidated-net-debt statement of the open period on five grids over
// the catalogue lines; the general form ("A", "F") and the other form differ
// only in their captions. The rules are in Anexo16.
class frmAnexo16 : public QWidget
{
    Q_OBJECT
public:
    frmAnexo16(bool formaGeral, QWidget* pai = nullptr);

    void PreencheGrid();
    void Recalcula(bool avisa = false);
    bool Gravar();

private:
    ValoresLinhas m_valores;
    QList<GradeDemonstrativo*> m_grades;
    QTabWidget* m_abas = nullptr;
    AlteracoesPendentes* m_pendentes = nullptr;
};
