#pragma once

#include "annexes/annexes15and16/Anexo16.h"
#include "annexes/frames/ui/JanelaDemonstrativo.h"

// The consolidated-net-debt statement of the open period on the statement
// window: five grids over the catalogue lines in four tabs; the general form
// ("A", "F") and the other form differ only in their captions (the general one
// has two more above the tabs). The rules are in Anexo16; the hooks are the
// refusal of a negative line 43 and the save's words for the step that failed.
class frmAnexo16 : public JanelaDemonstrativo
{
    Q_OBJECT
public:
    explicit frmAnexo16(const Sessao& sessao, bool formaGeral, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    bool gravaDados() override;
    void totaliza() override;
    void aposDigitar(int indice) override;
};
