#pragma once

#include "annexes/annex28/Anexo28.h"
#include "config/ui/JanelaConsulta.h"

class QLineEdit;

// One of the five Annex 28 code lists (species, type, make and model, fuel,
// category): the code table listed whole at opening, searched by a text its
// description holds; the chosen code and description are handed back through
// JanelaConsulta::escolha to the vehicle grid, when anexo is 28.
class frmAnexo28Codigo : public JanelaConsulta
{
    Q_OBJECT
public:
    explicit frmAnexo28Codigo(const Anexo28::ListaCodigo& lista, QWidget* pai = nullptr);

    // 28: the choice goes to the vehicle grid of the Annex 28 window; any other
    // value hands nothing back.
    int anexo = 0;

    void FormataGrid();
    void Consultar();
    void NovaConsulta();

protected:
    bool entregaLinha(int linha) override;

private:
    Anexo28::ListaCodigo m_lista;
    QLineEdit* m_texto;
};
