#pragma once

#include "JanelaAnexo.h"
#include "annexes/demonstrativos/Anexo03.h"


class GradeDemonstrativo;

// The current net revenue of the open period: one row per catalogue line of
// the body's sphere, twelve months, the total and the forecast. Every typed
// amount is stored at once with the group lines, line 3 and the totals it
// changes. The rules are in Anexo03.
class frmAnexo03 : public JanelaAnexo
{
    Q_OBJECT
public:
    explicit frmAnexo03(QWidget* pai = nullptr);

    void GravaColuna(int indice);
    void LimpaOutraEsfera();

protected:
    void carregaDados() override;

private:
    ValoresLinhas m_valores;
    QList<LinhaDemonstrativo> m_linhas;
    GradeDemonstrativo* m_grade;
};
