#pragma once

#include "annexes/annex27/Anexo27.h"

#include "annexes/frames/ui/JanelaAnexo.h"

class GradeRegistro;

// The window of one of the three Annex 27 code registers of the open period
// (posts, places, functional levels), made from the register's description:
// each committed row is stored at once; a code never changes once stored.
class frmAnexo27Cadastro : public JanelaAnexo
{
    Q_OBJECT
public:
    explicit frmAnexo27Cadastro(const Sessao& sessao, const Anexo27::Cadastro& cadastro,
                                QWidget* pai = nullptr);

    GradeRegistro* grade() const { return m_grade; }
    void Importar();

protected:
    void carregaDados() override;

private:
    void aposEditar(int coluna);

    const Anexo27::Cadastro& m_cadastro;
    GradeRegistro* m_grade = nullptr;
};
