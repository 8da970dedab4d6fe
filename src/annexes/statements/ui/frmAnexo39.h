#pragma once

#include "annexes/frames/Formulas.h"
#include "annexes/frames/ui/JanelaAnexo.h"

class GradeDemonstrativo;
class GradeRegistro;
class MatrizValores;
class QTabWidget;

// Annex 39, public-private partnerships: two tabs of balance boxes (assets,
// liabilities and guarantees; the contingent ones), saved whole by "&Gravar",
// and the tab of the contracted expenses per year, a free-row register whose
// rows are stored as they are written, over the lines of their total, the net
// current revenue (typed, saved with the balances) and the total's percentage
// of it. The rules are in Metas (the balances) and annexes/statements/Anexo39 (the figures).
class frmAnexo39 : public JanelaAnexo
{
    Q_OBJECT
public:
    // The lines under the expenses, by their line number in the totals grid.
    enum LinhaTotais { TotalDespesas = 1, Receita, Percentual };

    explicit frmAnexo39(const Sessao& sessao, QWidget* pai = nullptr);
    ~frmAnexo39() override;

    // Recomputes every computed balance box.
    void totalizaColuna();
    GradeRegistro* grade() const { return m_grade; }
    GradeDemonstrativo* totais() const { return m_totais; }

protected:
    void carregaDados() override;
    bool gravaDados() override;

private:
    // The expense totals as stored, the revenue as typed, the percentages of both.
    void mostraTotais();
    void releTotais();

    QTabWidget* m_abas;
    MatrizValores* m_ativos;
    MatrizValores* m_contingentes;
    GradeRegistro* m_grade;
    GradeDemonstrativo* m_totais;
    ValoresLinhas m_valores;        // the totals grid's lines
    bool m_totaisEmUso = false;     // the totals grid, not the expenses', had the focus last
    QMetaObject::Connection m_foco; // the application's focus changes, watched for m_totaisEmUso
};
