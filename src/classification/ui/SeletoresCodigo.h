#pragma once

#include "classification/Seletores.h"

#include <QDialog>
#include <QList>

class QComboBox;
class QGridLayout;

// The frame of the two code pickers: lists of "code - description" and the
// buttons "&Ok", "&Fechar" and "&Ajuda". The chosen code is handed back in
// nCod (empty when the window closes without a choice) and by escolhido.
class SeletorCodigo : public QDialog
{
    Q_OBJECT
public:
    QString nCod;

Q_SIGNALS:
    void escolhido(const QString& codigo);

protected:
    SeletorCodigo(const QString& nome, const QString& titulo, QWidget* pai);
    // A list under its caption, in the next row of the window.
    QComboBox* adicionaLista(const QString& nome, const QString& legenda);
    static void preenche(QComboBox& lista, const Seletores::Lista& itens);
    // The code of the chosen entry ("" when none): the text before " - ".
    static QString codigo(const QComboBox& lista);
    // The first list left without a choice gets the focus and its message.
    bool confere(const QString& falta, const QList<QComboBox*>& listas);
    void entrega(const QString& codigo);
    virtual void ok() = 0;
    bool m_ajuda = true;

private:
    QGridLayout* m_listas;
};

// The nature-of-expenditure picker: five cascading lists, eight characters.
class frmAnexo1D_Codigo : public SeletorCodigo
{
    Q_OBJECT
public:
    explicit frmAnexo1D_Codigo(QWidget* pai = nullptr);

protected:
    void ok() override;

private:
    QComboBox* m_categoria;
    QComboBox* m_grupo;
    QComboBox* m_modalidade;
    QComboBox* m_elemento;
    QComboBox* m_desdobramento;
};

// The function and subfunction picker: two independent lists, five characters.
class frmAnexo02_Codigo : public SeletorCodigo
{
    Q_OBJECT
public:
    explicit frmAnexo02_Codigo(QWidget* pai = nullptr);

protected:
    void ok() override;

private:
    QComboBox* m_funcao;
    QComboBox* m_subfuncao;
};
