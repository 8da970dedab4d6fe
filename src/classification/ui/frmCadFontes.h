#pragma once

#include "classification/Fontes.h"

#include <QWidget>

class Grade;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The funding-source register of the open bimester: composes a municipal code
// from three lists and a detail, or takes a typed code in manual mode; lists,
// deletes and brings the previous bimester's list. The rules are in Fontes.
class frmCadFontes : public QWidget
{
    Q_OBJECT
public:
    explicit frmCadFontes(QWidget* pai = nullptr);

    void PreencheGrid();
    void LimpaCampos();
    void Gravar();
    void Excluir();
    void Importar();

private:
    void layoutModo();
    void modoManual();

    QList<Fontes::Linha> m_linhas;
    QCheckBox* m_chkManual;
    QComboBox* m_combo[3];
    QWidget* m_listas;
    QGroupBox* m_frameDetalhe;
    QLineEdit* m_codigo;
    QLineEdit* m_descricao;
    Grade* m_grade;
    QPushButton* m_gravar;
    QPushButton* m_excluir;
    QPushButton* m_importar;
};
