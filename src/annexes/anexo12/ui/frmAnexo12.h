#pragma once

#include "annexes/anexo12/Anexo12.h"
#include "annexes/demonstrativos/ui/JanelaAnexo.h"
#include "platform/MatrizGrid.h"
#include "platform/ui/GradeTipos.h"


class Grade;
class QTabWidget;

// The health-spending statement of the open bimester: nine grids on six tabs
// over the sections of Anexo12. A row handed back by a grid goes into the
// statement by line number and every total, the applied percentage and the
// difference to the minimum are recomputed. "&Gravar" stores the bimester.
class frmAnexo12 : public JanelaAnexo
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

    explicit frmAnexo12(QWidget* pai = nullptr);

    void FormataGrid();
    // Recomputes the statement and shows it again in every grid.
    void somavalor();

    // The grid of a section (1 to 9).
    Grade* grade(int secao) const;
    const Anexo12::Dados& dados() const { return m_dados; }

protected:
    void carregaDados() override;
    bool gravaDados() override;

private:
    struct SecaoJanela
    {
        int numero = 0;
        Grade* grade = nullptr;
        MatrizGrid matriz;
        QList<int> colunas; // the statement's value columns, in grid order
        bool controle = false;
        int primeiraValor = 0; // grid column of the first value
    };
    SecaoJanela& secao(int numero);
    const SecaoJanela& secao(int numero) const;
    void ligaGrade(SecaoJanela& s);
    void montaMatrizes();
    void mostraValores();
    void linhaDevolvida(SecaoJanela& s, int linha, const BufferLinha& valores);
    void formataLinha(const SecaoJanela& s, int linha, FormatoLinha& formato) const;
    void aposEdicao(SecaoJanela& s, int coluna);
    bool grupo(const SecaoJanela& s, int linha) const;
    int campo(const SecaoJanela& s, int linha) const;
    ValoresLinhas& valoresDe(const SecaoJanela& s);

    QList<SecaoJanela> m_secoes;
    QList<LinhaCatalogo> m_catalogo;
    Anexo12::Dados m_dados;
    QTabWidget* m_abas = nullptr;
};
