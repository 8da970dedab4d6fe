#pragma once

#include "platform/Mensagens.h"

#include <QList>
#include <QQueue>
#include <functional>

// Records every message box and answers it: with the next queued answer, or
// else with the box's default button.
class MensagensGravadas : public Mensageiro
{
public:
    MensagensGravadas();
    ~MensagensGravadas() override;

    Resposta mostra(const Caixa& caixa) override;

    void responde(Resposta r) { m_respostas.enqueue(r); }
    // Called as each box shows, for what a test looks at while it is up.
    void aoMostrar(std::function<void(const Caixa&)> f) { m_aoMostrar = std::move(f); }
    void limpa()
    {
        caixas.clear();
        m_respostas.clear();
    }
    // Texts of the boxes shown so far, carriage returns kept.
    QStringList textos() const;
    const Caixa& ultima() const { return caixas.last(); }

    QList<Caixa> caixas;

private:
    QQueue<Resposta> m_respostas;
    Mensageiro* m_anterior;
    std::function<void(const Caixa&)> m_aoMostrar;
};
