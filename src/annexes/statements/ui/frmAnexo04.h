#pragma once

#include "annexes/frames/ui/JanelaDemonstrativo.h"
#include "annexes/statements/Anexo04.h"

class MatrizValores;

// The pension-scheme statement of the open period on the statement window:
// five grids over the catalogue's sections, and the boxes of the scheme's
// assets and budget reserve (its hook). Every typed cell recomputes the totals
// of all grids; the save replaces the period's rows of both tables. The rules
// are in Anexo04.
class frmAnexo04 : public JanelaDemonstrativo
{
    Q_OBJECT
public:
    explicit frmAnexo04(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    bool gravaDados() override;
    void totaliza() override;

private:
    MatrizValores* m_bens;
    MatrizValores* m_reserva;
};
