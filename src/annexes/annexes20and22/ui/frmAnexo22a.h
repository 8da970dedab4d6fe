#pragma once

#include "annexes/annexes20and22/Anexo20.h"
#include "annexes/frames/ui/JanelaCaixas.h"

class QLabel;

// Annex 20, the simplified budget-execution summary of the open bimester, on
// five tabs "RREO(1)" to "RREO(5)": every figure read from the other annexes
// when the window opens (Anexo20), the balance of earlier exercises typed in
// txt1b4, which enters the deficit or surplus as the box is left. Saving
// stores the balances and the report row together; closing
// rewrites the report row from the figures as last read or stored. The cells
// are labels named as their arrays and indexes ("lblrreo1b(1)").
class frmAnexo22a : public JanelaCaixas
{
    Q_OBJECT
public:
    explicit frmAnexo22a(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    bool gravaDados() override;
    bool aoFechar() override;
    void totaliza() override;

private:
    void mostra(const Anexo20::Figuras& f);
    Anexo20::Figuras daTela() const;

    QLabel* m_aviso = nullptr;
    Anexo20::Figuras m_lidas;    // as the load read them
    Anexo20::Figuras m_gravadas; // what the report row holds for the close
};
