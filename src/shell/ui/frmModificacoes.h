#pragma once

#include <QDialog>

class QLabel;

// "Modificações do Anexo": this year's changes of one annex, shown modally from
// the due-annexes window.
class frmModificacoes : public QDialog
{
    Q_OBJECT
public:
    explicit frmModificacoes(QWidget* pai = nullptr);

    void SetConfig(const QString& titulo, const QString& alteracoes);

private:
    QLabel* m_lblAnexo;
    QLabel* m_txtalteracoes;
};
