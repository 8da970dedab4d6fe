#pragma once

#include "annexes/annex01/Despesa.h"
#include "annexes/frames/ui/JanelaAnexo.h"

class Grade;
class BufferLinha;

// The expenditure lines of Annex 01 of the open period. Codes come only from
// the pickers; amounts are typed; each committed row is written at once, and
// closing rebuilds the period's Annex 02 rows. The rules are in Despesa.
class frmAnexo1D : public JanelaAnexo
{
    Q_OBJECT
public:
    enum class Col {
        Fonte = 1,
        DescricaoFonte,
        Institucional,
        DescricaoInstitucional,
        Funcional,
        DescricaoFuncional,
        Programa,
        Projeto,
        DescricaoProjeto,
        Natureza,
        DescricaoNatureza,
        DotInicial,
        DotAtualizada,
        EmpBimestre,
        EmpExercicio,
        LiqBimestre,
        LiqExercicio,
        PagoExercicio,
        Rpnp
    };

    explicit frmAnexo1D(const Sessao& sessao, QWidget* pai = nullptr);

    Grade* grade() const { return m_grade; }

protected:
    void carregaDados() override;
    // The period's Annex 02 rows are rebuilt from the lines as the window closes.
    bool aoFechar() override;

private:
    void formataGrid();
    void ligaGrade();
    void botao(int coluna);
    void aposEdicao(int coluna);
    LinhaDespesa linhaAtual() const;
    static LinhaDespesa linhaDe(const BufferLinha& v);

    QList<LinhaDespesa> m_linhas;
    Grade* m_grade;
    Anteriores m_anteriores;
    DotacaoBimestre01 m_bimestre01;
};
