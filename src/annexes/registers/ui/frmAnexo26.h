#pragma once

#include "annexes/frames/ui/JanelaAnexo.h"

class GradeRegistro;

// "Anexo 26 - Cadastro de Contas Correntes": the bank accounts of the open
// bimester, one grid row per account and responsible person, each row written
// at once; the copy from the previous bimester replaces them.
class frmAnexo26 : public JanelaAnexo
{
    Q_OBJECT
public:
    explicit frmAnexo26(const Sessao& sessao, QWidget* pai = nullptr);

    void Importar();

protected:
    void carregaDados() override;

private:
    void botao(int coluna);
    GradeRegistro* m_grade;
};
