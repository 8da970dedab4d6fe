#pragma once

#include "annexes/frames/ui/JanelaDemonstrativo.h"
#include "annexes/statements/Anexo06.h"

class QLineEdit;

// The primary-result statement of the open period on the statement window:
// three grids (revenue, expenditure, result) over the catalogue lines, and the
// target box (its hook). The rules are in Anexo06; the window copies values
// and shows messages.
class frmAnexo06 : public JanelaDemonstrativo
{
    Q_OBJECT
public:
    explicit frmAnexo06(const Sessao& sessao, QWidget* pai = nullptr);

    void ExcluirCamposDuplicados();

protected:
    void carregaDados() override;
    bool gravaDados() override;
    void totaliza() override;

private:
    QLineEdit* m_meta;
};
