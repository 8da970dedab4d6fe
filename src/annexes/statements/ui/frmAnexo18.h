#pragma once

#include "annexes/frames/ui/JanelaCaixas.h"
#include "annexes/statements/Anexo18.h"

class QComboBox;

// The credit operations of the open period on three tabs. Line 17 holds one
// pair per operation type, chosen in cboTipoDeOperacao: what is typed for a type
// is kept while another is shown, and the save writes all five. Leaving a typed
// box recomputes. The rules are in Anexo18.
class frmAnexo18 : public JanelaCaixas
{
    Q_OBJECT
public:
    explicit frmAnexo18(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    bool gravaDados() override;
    void totaliza() override;

private:
    void leCaixas();
    void escolheTipo(int tipo);

    Anexo18::Dados m_dados;
    QComboBox* m_tipo = nullptr;
};
