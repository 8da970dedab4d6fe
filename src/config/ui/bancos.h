#pragma once

#include "JanelaConsulta.h"

class QLineEdit;

// The bank lookup: lists the banks, filtered by code and name; a choice is
// handed back as "<CodFebraban>-<nome>" in selecionado, which the opener writes
// into its own grid.
class bancos : public JanelaConsulta
{
    Q_OBJECT
public:
    explicit bancos(QWidget* pai = nullptr);

    // The chosen bank as "<CodFebraban>-<nome>"; empty without a choice.
    QString selecionado;

    void Consultar();
    void NovaConsulta();

protected:
    void entrega(const QString& codigo, const QString& descricao) override;

private:
    QLineEdit* m_txtCodigo;
    QLineEdit* m_txtBanco;
};
