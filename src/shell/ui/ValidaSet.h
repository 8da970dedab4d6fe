#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// Asks the tax authority's service whether an invoice's authentication code is valid.
class ValidaSet : public QWidget
{
    Q_OBJECT
public:
    explicit ValidaSet(QWidget* pai = nullptr);

    void Validar();
    void Limpar();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // Leaving a field; false sends the focus back to it.
    bool saiDe(QLineEdit* campo);
    QLineEdit* m_numero;
    QLineEdit* m_serie;
    QLineEdit* m_data;
    QLineEdit* m_valor;
    QLineEdit* m_cnpj;
    QLineEdit* m_codigo;
    QLabel* m_certo;
    QLabel* m_errado;
    bool m_voltando = false;
};
