#pragma once

#include "config/ListaOrgaos.h"
#include "platform/MatrizGrid.h"

#include <QDialog>

class Grade;
class QLabel;
class QLineEdit;
class QProgressBar;

// The court's published list of bodies: filter, choose a body (for the bodies
// window), refresh the list from the court, write it as an HTML page.
class frmLocalizaOrgaos : public QDialog, private ProgressoListaOrgaos
{
    Q_OBJECT
public:
    explicit frmLocalizaOrgaos(QWidget* pai = nullptr);

    // The chosen row ("Sigla LRF", "Código do Órgão", "Nome do Órgão"), valid
    // when escolhido(); the opener reads it after the window closes.
    bool escolhido() const { return m_escolhido; }
    QString siglaEscolhida() const { return m_sigla; }
    QString codigoEscolhido() const { return m_codigo; }
    QString nomeEscolhido() const { return m_nome; }

    void FormataGrid();
    void PreencheGrid(const QString& sigla, const QString& nome);
    void Consultar();
    void NovaConsulta();
    void Escolhe();
    void Atualizar();
    void RelatorioHTML();
    void Imprimir();

private:
    void mostraTotal(bool sim) override;
    void texto(const QString& t) override;
    void mostraBarra(bool sim) override;
    void faixa(int minimo, int maximo) override;
    void valor(int v) override;

    Grade* m_grade;
    QLineEdit* m_txtOrgao;
    QLineEdit* m_txtCodigo;
    QLabel* m_lblTotal;
    QProgressBar* m_barra;
    MatrizGrid m_matriz;
    bool m_escolhido = false;
    QString m_sigla, m_codigo, m_nome;
};
