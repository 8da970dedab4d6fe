#pragma once

#include "JanelaConsulta.h"
#include "config/ListaOrgaos.h"

class QLabel;
class QLineEdit;
class QProgressBar;

// The court's published list of bodies: filter, choose a body (for the bodies
// window), refresh the list from the court, write it as an HTML page.
class frmLocalizaOrgaos : public JanelaConsulta, private ProgressoListaOrgaos
{
    Q_OBJECT
public:
    explicit frmLocalizaOrgaos(QWidget* pai = nullptr);

    // The chosen row ("Sigla LRF", "Código do Órgão", "Nome do Órgão"), valid
    // when escolhido(); the opener reads it after the window closes.
    QString siglaEscolhida() const { return m_sigla; }
    QString codigoEscolhido() const { return m_codigo; }
    QString nomeEscolhido() const { return m_nome; }

    void FormataGrid();
    void PreencheGrid(const QString& sigla, const QString& nome);
    void Consultar();
    void NovaConsulta();
    void Atualizar();
    void RelatorioHTML();
    void Imprimir();

private:
    void mostraTotal(bool sim) override;
    void texto(const QString& t) override;
    void mostraBarra(bool sim) override;
    void faixa(int minimo, int maximo) override;
    void valor(int v) override;
    void concluido() override;
    bool entregaLinha(int linha) override;

    QLineEdit* m_txtOrgao;
    QLineEdit* m_txtCodigo;
    QLabel* m_lblTotal;
    QProgressBar* m_barra;
    QString m_sigla, m_codigo, m_nome;
};
