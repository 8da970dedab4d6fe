#pragma once

#include "annexes/annex24/Anexo24.h"
#include "annexes/frames/ui/JanelaCaixas.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;

// The legislature's spending of the open period on five tabs: the councillors'
// pay, then one tab per limit (its revenue and spending, its legal percentage
// and value, the percentage reached). Any input left recomputes every limit
// from the inhabitants' band; the save writes the period's row in place. The
// rules are in Anexo24.
class frmAnexo24 : public JanelaCaixas
{
    Q_OBJECT
public:
    explicit frmAnexo24(const Sessao& sessao, QWidget* pai = nullptr);

protected:
    void carregaDados() override;
    bool gravaDados() override;
    void totaliza() override;

private:
    struct BlocoLimite
    {
        QLabel* percentual = nullptr;
        QLabel* valor = nullptr;
        QLineEdit* atingido = nullptr;
    };

    void leCaixas();
    void recalcula();
    void mostraCaixas();
    void mostraCalculados();
    void mostraVazio();

    Anexo24::Faixas m_faixas;
    Anexo24::Dados m_dados;
    QLineEdit* m_habitantes;
    QLineEdit* m_vereadores;
    QPlainTextEdit* m_ato;
    QList<BlocoLimite> m_blocos;
};
