#pragma once

#include "annexes/frames/ui/JanelaAnexo.h"

class GradeRegistro;
class QTableWidget;

// Cash availability and unpaid commitments of the open period on three tabs:
// the tied and untied resources (rows added, changed and deleted one by one,
// each stored at once) and the total of availabilities with the pension-scheme
// row. Each section shows its total row, rebuilt from the period's rows after
// every stored change. The rules are in Anexo19.
class frmAnexo19 : public JanelaAnexo
{
    Q_OBJECT
public:
    explicit frmAnexo19(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    bool gravaDados() override;

private:
    GradeRegistro* grade(int tipo, const QString& nome, bool confere);
    // Rebuilds the stored totals and shows them.
    void mostraTotais();

    QList<GradeRegistro*> m_grades;
    QList<QTableWidget*> m_totais;
};
