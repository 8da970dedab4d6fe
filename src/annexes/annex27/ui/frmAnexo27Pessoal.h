#pragma once

#include "annexes/frames/ui/JanelaAnexo.h"

class GradeRegistro;

// The staff register of Annex 27 for the open period: one row per CPF, written
// at once; a person whose CPF stands in the period's payroll is not deleted.
class frmAnexo27Pessoal : public JanelaAnexo
{
    Q_OBJECT
public:
    explicit frmAnexo27Pessoal(const Sessao& sessao, QWidget* pai = nullptr);

    GradeRegistro* grade() const { return m_grade; }
    void Importar();
    // The close check: answers true when it left the grid showing the rows
    // without a sex (the window then stays open).
    bool VerificaSexoNaoInformado();

protected:
    void carregaDados() override;
    bool aoFechar() override { return !VerificaSexoNaoInformado(); }

private:
    void aposEditar(int coluna);
    // Whether the open bimester has the CPF; a register that cannot say is told and answers false.
    bool cpfCadastrado(const QString& cpf);

    GradeRegistro* m_grade = nullptr;
};
