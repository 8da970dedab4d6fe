#pragma once

#include "JanelaConsulta.h"
#include "platform/Bimestre.h"

// The generic code lookup: lists a code table of the annexes that its caller
// names and hands the chosen row back through its public fields.
class frmConsultaGeral : public JanelaConsulta
{
    Q_OBJECT
public:
    explicit frmConsultaGeral(QWidget* pai = nullptr);

    // Set by the caller before showing.
    QString tabela;
    QString anexo;    // a range of codes the table registers, or none: for this opening only
    Bimestre periodo; // for the tables kept per period; none given (invalid): the open period
    // Read by the caller after the window closes; selecionado stays empty
    // when the window is closed without a choice.
    QString selecionado;
    QString codigo;
    QString descricao;

    // The window's load: empties selecionado, sets up the grid and lists the table.
    void Form_Load();

protected:
    void showEvent(QShowEvent* evento) override;
    void entrega(const QString& cod, const QString& desc) override;

private:
    bool m_carregada = false;
    int m_colunaOrdem = -1;
    bool m_descendente = false;
};
