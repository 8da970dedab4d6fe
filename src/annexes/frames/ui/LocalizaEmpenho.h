#pragma once

#include "config/ui/JanelaConsulta.h"

#include <functional>

class QLineEdit;

// "Localiza Empenho": the commitments the query answers, narrowed by creditor and
// note; the chosen note goes back to the opener (escolha, code = the note). The
// commitment chain's folder gives the query and opens it by name for the registers
// that pick a note. `anexo` names the annex whose grid takes the choice: only the
// one given as `recebe` takes it, any other opener just sees it close.
class LocalizaEmpenho : public JanelaConsulta
{
    Q_OBJECT
public:
    // The commitments up to the open period of that creditor and note (blank: any).
    using ConsultaEmpenhos = std::function<Consulta(const QString& credor, const QString& nota)>;

    LocalizaEmpenho(ConsultaEmpenhos consulta, int recebe, QWidget* pai = nullptr);

    int anexo = 0;

    void Consultar();
    void NovaConsulta();

protected:
    bool entregaLinha(int linha) override;

private:
    ConsultaEmpenhos m_consulta;
    int m_recebe;
    QLineEdit* m_txtCredor;
    QLineEdit* m_txtEmpenho;
};
