#pragma once

#include "annexes/frames/ui/JanelaCaixas.h"

// Credit-operation revenue against capital spending for the open period. A
// period without stored rows starts from its Annex 01 sums; leaving a typed
// cell checks lines 1 to 4 and recomputes. The rules are in Anexo08.
class frmAnexo08 : public JanelaCaixas
{
    Q_OBJECT
public:
    explicit frmAnexo08(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    bool gravaDados() override;
    void totaliza() override;
};
