#pragma once

#include "annexes/frames/ui/JanelaAnexo.h"

#include <QList>

class GradeRegistro;
class QTabWidget;

// Unpaid commitments of the open period, one tab and one free-row grid per
// power; each committed row is stored at once. The rules are in Anexo07.
class frmAnexo07 : public JanelaAnexo
{
    Q_OBJECT
public:
    explicit frmAnexo07(const Sessao& sessao, QWidget* pai = nullptr);

    // The grid of a power (1 to 5).
    GradeRegistro* grade(int poder) const { return m_grades.value(poder - 1); }
    void CalculaSaldosRestos(int poder, bool avisa = true);
    void Excluir();
    void Importar();

protected:
    void carregaDados() override;
    // The row of the tab on show checked, then every row in edit written.
    bool confereLinhas() override;

private:
    void FormataTabs();
    bool gravaPendentes();

    QTabWidget* m_abas = nullptr;
    QList<GradeRegistro*> m_grades;
};
