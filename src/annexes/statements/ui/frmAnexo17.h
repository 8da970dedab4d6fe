#pragma once

#include "annexes/frames/ui/JanelaCaixas.h"
#include "annexes/statements/Anexo17.h"

// Guarantees and counter-guarantees of the open period on two tabs, in the
// general form (frmAnexo17, three quadrimesters) or the two-period form
// (frmAnexo17mn, two semesters) the body's menu type selects. Line 8 takes the
// Annex 03 revenue at a period's end and is then locked; leaving a typed box
// recomputes. The rules are in Anexo17.
class frmAnexo17 : public JanelaCaixas
{
    Q_OBJECT
public:
    explicit frmAnexo17(const Sessao& sessao, Anexo17::Forma forma, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    bool gravaDados() override;
    void totaliza() override;

private:
    void mostra(const ValoresLinhas& valores);

    Anexo17::Forma m_forma;
};
