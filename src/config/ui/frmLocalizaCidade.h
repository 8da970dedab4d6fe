#pragma once

#include "JanelaConsulta.h"

class QLineEdit;

// The city lookup: lists the cities, filtered by name. The chosen city's code
// and name stay readable (codigoEscolhido, descricaoEscolhida) for an opener.
class frmLocalizaCidade : public JanelaConsulta
{
    Q_OBJECT
public:
    explicit frmLocalizaCidade(QWidget* pai = nullptr);

    void Consultar();
    void NovaConsulta();

private:
    QLineEdit* m_txtCidade;
};
