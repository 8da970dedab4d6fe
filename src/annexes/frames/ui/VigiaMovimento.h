#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QWidget;

// Watches the period's stored rows of a statement window: when they were
// written by someone else (an import) while the window had them open, the
// window is filled again as it is brought forward, so that its next save or
// cell store does not put the old values back.
struct Sessao;

class VigiaMovimento : public QObject
{
public:
    VigiaMovimento(QWidget* janela, const Sessao& sessao, QStringList tabelas,
                   std::function<void()> recarrega);
    // The same with the window's own reading of what its rows hold.
    VigiaMovimento(QWidget* janela, std::function<QString()> assinatura,
                   std::function<void()> recarrega);

    // The window's text for rows that cannot be read.
    void defineErro(const QString& texto) { m_erro = texto; }
    // The window has just read or written the rows: what they hold now is its own.
    void marca();
    // Reads the window again when the rows changed since (the window is brought forward).
    void confere();
    // The rows were written by someone else since the window read or wrote them.
    bool alterado() const;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QString assinatura() const;

    std::function<QString()> m_leitura;
    std::function<void()> m_recarrega;
    QString m_assinatura;
    QString m_erro = QStringLiteral("Erro na exibição dos Dados.");
    bool m_recarregando = false;
};
