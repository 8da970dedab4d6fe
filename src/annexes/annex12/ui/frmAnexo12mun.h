#pragma once

#include "annexes/frames/ui/JanelaCaixas.h"

// The older municipal form of the health-spending statement, built from
// boxes on five pages (Anexo12Mun). No menu opens it. Leaving a typed box
// recomputes every total and percentage; "&Gravar" stores the period's lines
// under the form's own numbering.
class frmAnexo12mun : public JanelaCaixas
{
    Q_OBJECT
public:
    explicit frmAnexo12mun(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    bool gravaDados() override;
    void totaliza() override;
};
