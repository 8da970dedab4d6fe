#pragma once

#include "annexes/annex12/Anexo12.h"
#include "annexes/frames/ui/JanelaDemonstrativo.h"

// The health-spending statement of the open bimester, on the statement window:
// nine grids on six tabs over the sections of Anexo12, the statement's lines in
// the first value set and the three control tables (sections 6 to 8) in the
// next three. Every amount typed recomputes the totals, the applied percentage
// and the difference to the minimum. Its hooks: the registered commitments of
// a group line are typed (sections 3 and 4), and the cursor goes on to the
// first amount of the next typed line.
class frmAnexo12 : public JanelaDemonstrativo
{
    Q_OBJECT
public:
    // Grid columns, by grid family.
    enum class ColReceita {
        Grupo = 1,
        Descricao,
        Inicial,
        Previsao,
        AteBimestre,
        Porcentagem,
        Campo
    };
    enum class ColDespesa {
        Grupo = 1,
        Descricao,
        Inicial,
        Previsao,
        AteBimestre,
        Porcentagem,
        Liquidadas,
        PercentualLiquidado,
        Rpnp,
        Campo
    };
    enum class ColCalculo { Grupo = 1, Descricao, Valor, Campo };
    enum class ColInscritos { Descricao = 1, Inscritos, Cancelados, Pagos, APagar, Parcela, Campo };
    enum class ColControle { Descricao = 1, SaldoInicial, DespesaCusteada, SaldoFinal, Campo };

    explicit frmAnexo12(const Sessao& sessao, QWidget* pai = nullptr);

    // The grid of a section (1 to 9).
    GradeDemonstrativo* grade(int secao) const
    {
        return JanelaDemonstrativo::grade(qBound(1, secao, 9) - 1);
    }

protected:
    void carregaDados() override;
    bool gravaDados() override;
    void totaliza() override;
    bool celulaDigitada(int grade, int linha, int coluna) const override;

private:
    Anexo12::Dados dados();
    void defineDados(const Anexo12::Dados& d);
    void proximaLinha(int secao, int coluna);
};
