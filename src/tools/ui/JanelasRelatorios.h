#pragma once

#include "platform/Relatorio.h"

#include <QDialog>

struct EscolhaRelatorio;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The reports window: the caller sets the caption to "Relatório - " + key
// and shows it modal; the key chooses the template and its values.
class frmRelatorios : public QDialog
{
    Q_OBJECT
public:
    explicit frmRelatorios(QWidget* pai = nullptr);

    // The key of the caption ("Anexo 06"), empty while none is set.
    QString chave() const;
    void cmdOk_Click();
    // Chooses the template of the key for bimester B and prepares its values;
    // false after a failure (already shown).
    bool SelecionaRelatorio(const QString& bimestre);
    // Rebuilds the work table the chosen template reads and adds its values; a
    // failure is said and the report then shows what the table holds.
    void Prepara(const EscolhaRelatorio& escolha);

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString m_modelo;
    ValoresRelatorio m_valores;

    QLineEdit* txtCopias;
    QLineEdit* txtBimReferencia;
    QRadioButton* opttela;
    QRadioButton* optimpressora;
    QPushButton* cmdOk;
    QPushButton* cmdFechar;
    QPushButton* cmdAjuda;
};

// The Annex 01 revenue report, analytic (the court's layout) or synthetic (STN).
class frmRelAnexo1R : public QDialog
{
    Q_OBJECT
public:
    explicit frmRelAnexo1R(QWidget* pai = nullptr);

    void cmdOk_Click();
    // Fills tabReceitaTemp for the bimester in the box; false after a failure (shown).
    bool PreparaReceitaTemp();

private:
    QLineEdit* txtBimReferencia;
    QLineEdit* txtCopias;
    QRadioButton* opttela;
    QRadioButton* optimpressora;
    QRadioButton* OptAnalitico;
    QRadioButton* OptSintetico;
    QPushButton* cmdOk;
    QPushButton* cmdFechar;
    QPushButton* cmdAjuda;
};

void RegistraJanelasRelatorios();
