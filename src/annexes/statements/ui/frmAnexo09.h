#pragma once

#include "annexes/frames/ui/JanelaAnexo.h"

class GradeRegistro;

// Actuarial projection of the pension scheme for the open period: one free row
// per projected year, stored at once when committed. The rules are in Anexo09.
class frmAnexo09 : public JanelaAnexo
{
    Q_OBJECT
public:
    explicit frmAnexo09(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;

private:
    void Calcula();

    GradeRegistro* m_grade = nullptr;
};
