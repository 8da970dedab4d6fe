#pragma once

#include "annexes/frames/ui/JanelaDemonstrativo.h"
#include "annexes/statements/Anexo03.h"

// The current net revenue of the open period on the statement window: one row
// per catalogue line of the body's sphere, twelve months, the total and the
// forecast. Its hook: every typed amount is stored at once with the group
// lines, line 3 and the totals it changes. The rules are in Anexo03.
class frmAnexo03 : public JanelaDemonstrativo
{
    Q_OBJECT
public:
    explicit frmAnexo03(const Sessao& sessao, QWidget* pai = nullptr);

    void GravaColuna(int indice);
    void LimpaOutraEsfera();

protected:
    void carregaDados() override;
    void aposDigitar(int indice) override { GravaColuna(indice); }

private:
    QList<LinhaDemonstrativo> m_linhas;
};
