#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class frmTutorial;

// The annexes that changed this year; a double click opens a topic's text.
class frmTutorialTopicos : public QWidget
{
    Q_OBJECT
public:
    explicit frmTutorialTopicos(QWidget* pai = nullptr);
    ~frmTutorialTopicos() override;

    QLabel* slot(int indice) const; // 1 to 12
    void abreTopico(int indice);    // the double click on a slot
    frmTutorial* janelaTexto() const { return m_texto; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void carrega();
    void mostraTela();
    QLabel* m_slots[12] = {};
    QPushButton* m_mostraTela = nullptr;
    frmTutorial* m_texto = nullptr;
};

// The text of one annex's changes.
class frmTutorial : public QWidget
{
    Q_OBJECT
public:
    explicit frmTutorial(QWidget* pai = nullptr);
    void mostra(const QString& descricao, const QString& alteracoes);
    void maisInformacao();
};
