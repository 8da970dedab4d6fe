#pragma once

#include "platform/Banco.h"
#include "platform/MatrizGrid.h"

#include <QDialog>
#include <functional>

class Grade;
class QPushButton;
class QRadioButton;

// Second page of the set-up wizard: finds the previous installation's bodies
// list, lists its bodies for choosing, and goes on to the import (third page) or
// to the settings window for another body.
class frmImportaConfiguracao : public QDialog
{
    Q_OBJECT
public:
    explicit frmImportaConfiguracao(QWidget* parent = nullptr);
    ~frmImportaConfiguracao() override;

    // The file dialog that asks for the previous data.mdb (tests replace it);
    // answers the chosen path, empty when cancelled. Answers the previous one.
    using SeletorArquivo = std::function<QString(
        QWidget* pai, const QString& titulo, const QString& pastaInicial, const QString& filtro)>;
    static SeletorArquivo InstalaSeletorArquivo(SeletorArquivo seletor);

    void FormataGrid();
    bool AbreBanco2006(const QString& caminho);
    void VerificaInstalacao();
    void carregaGridOrgaos();
    void Seleciona();

    const MatrizGrid& matriz() const { return m_matriz; }
    QString arquivo() const { return m_arquivo; }

private:
    void escolheOpcao();
    void Avancar();
    void Voltar();

    MatrizGrid m_matriz{5, 0};
    QString m_arquivo;
    Banco m_lista;

    QRadioButton* optImporta;
    QRadioButton* optRegistra;
    Grade* Grid;
    QPushButton* cmdOK;
    QPushButton* cmdVoltar;
    QPushButton* cmdSair;
};
