#pragma once

#include "config/ui/JanelaConsulta.h"

class QLineEdit;

// "Localiza Empenho": the commitments up to the open period, narrowed by creditor
// and note; the chosen note goes back to the opener (escolha, code = the note).
// `anexo` names the annex whose grid takes the choice; only 25 takes one.
class frmLocalizaEmpenho : public JanelaConsulta
{
    Q_OBJECT
public:
    explicit frmLocalizaEmpenho(QWidget* pai = nullptr);

    int anexo = 0;

    void Consultar();
    void NovaConsulta();

protected:
    bool entregaLinha(int linha) override;

private:
    QLineEdit* m_txtCredor;
    QLineEdit* m_txtEmpenho;
};
