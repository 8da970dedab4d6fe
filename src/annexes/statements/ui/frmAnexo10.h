#pragma once

#include "annexes/frames/ui/JanelaCaixas.h"

// The sale of assets and the use of its revenue for the open period, on three
// tabs (revenue, expense, balance). The Annex 01 sums show until the period's
// lines are stored; leaving a typed box recomputes. The rules are in Anexo10.
class frmAnexo10 : public JanelaCaixas
{
    Q_OBJECT
public:
    explicit frmAnexo10(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    bool gravaDados() override;
    void totaliza() override;
};
