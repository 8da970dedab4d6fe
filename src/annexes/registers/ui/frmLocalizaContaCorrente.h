#pragma once

#include "config/ui/JanelaConsulta.h"

class QLineEdit;

// "Localizar Conta Corrente": the Annex 26 accounts of the open bimester and the
// earlier ones, narrowed by description, bank and number. A choice goes back to
// the opener through escolha (code = the account's id, description = the account
// as "agency/account-bank") only when `anexo` is 14, the Annex 14 payments grid.
class frmLocalizaContaCorrente : public JanelaConsulta
{
    Q_OBJECT
    Q_PROPERTY(int anexo MEMBER anexo)
public:
    explicit frmLocalizaContaCorrente(QWidget* pai = nullptr);

    int anexo = 0;

    void Consultar();
    void NovaConsulta();

protected:
    bool entregaLinha(int linha) override;

private:
    QLineEdit* m_txtDescricao;
    QLineEdit* m_txtBanco;
    QLineEdit* m_txtContaCorrente;
};
