#pragma once

#include "annexes/frames/ui/JanelaCaixas.h"

// The nominal-result statement of the open period: lines 1 to 10 and the
// target on the first tab, the pension scheme's lines 11 to 21 on the second.
// Leaving a typed box recomputes every computed line; the save replaces the
// period's 22 rows. The rules are in Anexo05.
class frmAnexo05 : public JanelaCaixas
{
    Q_OBJECT
public:
    explicit frmAnexo05(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    bool gravaDados() override;
    void totaliza() override;

private:
    QList<QLabel*> m_titulos;
};
