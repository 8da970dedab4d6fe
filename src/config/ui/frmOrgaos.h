#pragma once

#include "provisioning/Orgaos.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QListWidget;
class QProgressBar;
class QPushButton;

// The bodies set up on this machine: choose the body to work with, or add one
// from the published list and set it up (its OrgaosCad row, data folder and
// database). Shows the progress of the creation in Frame1.
class frmOrgaos : public QDialog, public ProgressoCriacao
{
    Q_OBJECT
public:
    explicit frmOrgaos(QWidget* pai = nullptr);
    ~frmOrgaos() override;

    // Adds the published body of that code (the second cell) as a new line.
    void AbreRegistro(const QString& sigla, const QString& codigo, const QString& nome,
                      const QString& quarto = {});
    // New: a body from the published list.
    void Command1_Click();
    // OK: sets up the new lines, then makes the chosen body current.
    void Command2_Click();
    // Delete: removes a line not yet set up.
    void Command3_Click();

    bool novoOrgaoPendente() const { return m_novoOrgaoPendente; }

    // Progress of the creation.
    void mostraQuadro() override;
    void status(const QString& texto) override;
    void parcial(int feito) override;
    void total(int total) override;
    void barra(int valor) override;

protected:
    void changeEvent(QEvent* evento) override;

private:
    void Form_Load();
    void defineTitulo();

    QListWidget* m_lista;
    QPushButton* m_novo;
    QPushButton* m_excluir;
    QPushButton* m_ok;
    QGroupBox* m_quadro;
    QLabel* m_lblStatus;
    QLabel* m_lblParcial;
    QLabel* m_lblTotal;
    QProgressBar* m_barra;
    bool m_novoOrgaoPendente = false;
};
