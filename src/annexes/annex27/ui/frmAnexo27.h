#pragma once

#include "annexes/frames/ui/JanelaAnexo.h"

class GradeRegistro;

// The payroll of Annex 27 for the open period: one row per registration, CPF
// and link, written at once, checked against the period's staff and code
// registers. The rows are read a page at a time, so a payroll of tens of
// thousands of rows opens at once and holds only the rows in sight.
class frmAnexo27 : public JanelaAnexo
{
    Q_OBJECT
public:
    enum class Col {
        IdAnexo27 = 1,
        BimReferencia,
        Matricula,
        CPF,
        Nome,
        Vinculo,
        DataAdmissao,
        DataAfastamento,
        CodCargo,
        Cargo,
        NivelFuncional,
        CodLotacao,
        Lotacao,
        FormaIngresso,
        FormaAfastamento,
        SituacaoFuncional,
        VencimentoBase,
        OutrasVantagens,
        INSS,
        IRRF,
        OutrosDescontos
    };

    explicit frmAnexo27(const Sessao& sessao, QWidget* pai = nullptr);

    GradeRegistro* grade() const { return m_grade; }
    void Importar();
    // The close checks: each answers true when it left the grid showing its rows.
    bool VerificaFormasAfastamento();
    bool VerificaCargosInexistentes();

protected:
    void carregaDados() override;
    bool aoFechar() override;

private:
    void aposEditar(int coluna);
    void botao(int coluna);
    bool verifica(const QString& filtro, const QString& pergunta, bool avisa);

    GradeRegistro* m_grade = nullptr;
};
