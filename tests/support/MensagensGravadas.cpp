/*
 * Takes over as the message handler on construction and hands the earlier one back on destruction,
 * so nested instances must end in reverse order.
 */
#include "MensagensGravadas.h"

MensagensGravadas::MensagensGravadas() : m_anterior(InstalaMensageiro(this)) {}
MensagensGravadas::~MensagensGravadas()
{
    InstalaMensageiro(m_anterior);
}

Resposta MensagensGravadas::mostra(const Caixa& caixa)
{
    caixas << caixa;
    if (m_aoMostrar) m_aoMostrar(caixa);
    return m_respostas.isEmpty() ? caixa.padrao : m_respostas.dequeue();
}

QStringList MensagensGravadas::textos() const
{
    QStringList r;
    for (const Caixa& c : caixas)
        r << c.texto;
    return r;
}
