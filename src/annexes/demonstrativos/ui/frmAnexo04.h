#pragma once

#include "JanelaAnexo.h"
#include "annexes/demonstrativos/Anexo04.h"

class GradeDemonstrativo;
class MatrizValores;
class QTabWidget;

// The pension-scheme statement of the open period: five grids over the
// catalogue's sections and the boxes of the scheme's assets and budget reserve.
// Every committed cell recomputes the totals of all grids; the save replaces
// the period's rows of both tables. The rules are in Anexo04.
class frmAnexo04 : public JanelaAnexo
{
    Q_OBJECT
public:
    explicit frmAnexo04(QWidget* pai = nullptr);

    void somavalor();

protected:
    void carregaDados() override;
    bool gravaDados() override;

private:
    ValoresLinhas m_receita;
    ValoresLinhas m_despesa;
    QList<GradeDemonstrativo*> m_grades;
    QMap<int, GradeDemonstrativo*> m_secoes;
    MatrizValores* m_bens;
    MatrizValores* m_reserva;
    QTabWidget* m_abas;
};
