#pragma once

#include "annexes/annexes20and22/Anexo22.h"
#include "annexes/frames/ui/JanelaCaixas.h"

class QLabel;

// Annex 22, the statement of the fiscal-management limits of the open bimester:
// thirteen lines of value boxes (txta1 to txta13) and percentage boxes (txtb1 to
// txtb13), computed from the other annexes when the window opens and again after
// each save; only line 8's percentage is typed. The rules are in Anexo22.
class frmAnexo22b : public JanelaCaixas
{
    Q_OBJECT
public:
    explicit frmAnexo22b(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    bool gravaDados() override;

private:
    void CarregaDemonstrativo();

    QLabel* m_aviso = nullptr;
};
