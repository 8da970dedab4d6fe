#pragma once

#include "JanelaAnexo.h"
#include "annexes/demonstrativos/Anexo06.h"

class GradeDemonstrativo;
class QLineEdit;
class QTabWidget;

// The primary-result statement of the open period on three grids (revenue,
// expenditure, result) over the catalogue lines, and the target box. The
// rules are in Anexo06; the window copies values and shows messages.
class frmAnexo06 : public JanelaAnexo
{
    Q_OBJECT
public:
    explicit frmAnexo06(QWidget* pai = nullptr);

    void somavalor();
    void ExcluirCamposDuplicados();

protected:
    void carregaDados() override;
    bool gravaDados() override;

private:
    ValoresLinhas m_valores;
    GradeDemonstrativo* m_receita;
    GradeDemonstrativo* m_despesa;
    GradeDemonstrativo* m_resultado;
    QTabWidget* m_abas;
    QLineEdit* m_meta;
};
