#pragma once

#include "annexes/demonstrativos/Anexo06.h"

#include <QWidget>

class GradeDemonstrativo;
class VigiaMovimento;
class QLineEdit;
class QTabWidget;

// The primary-result statement of the open period on three grids (revenue,
// expenditure, result) over the catalogue lines, and the target box. The
// rules are in Anexo06; the window copies values and shows messages.
class frmAnexo06 : public QWidget
{
    Q_OBJECT
public:
    explicit frmAnexo06(QWidget* pai = nullptr);

    void PreencheGrid();
    void somavalor();
    void Gravar();
    void ExcluirCamposDuplicados();

private:
    ValoresLinhas m_valores;
    GradeDemonstrativo* m_receita;
    GradeDemonstrativo* m_despesa;
    GradeDemonstrativo* m_resultado;
    QTabWidget* m_abas;
    QLineEdit* m_meta;
    VigiaMovimento* m_vigia = nullptr;
};
