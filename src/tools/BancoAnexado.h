#pragma once

#include "platform/Banco.h"

// Another database attached beside an open one for as long as this lives.
class BancoAnexado
{
public:
    BancoAnexado(const Banco& banco, const QString& arquivo, QString apelido)
        : m_banco(banco), m_apelido(std::move(apelido))
    {
        m_banco.anexa(arquivo, m_apelido);
    }
    ~BancoAnexado()
    {
        try {
            m_banco.desanexa(m_apelido);
        } catch (...) {
            // The connection is closed soon after; nothing stays attached.
        }
    }
    BancoAnexado(const BancoAnexado&) = delete;
    BancoAnexado& operator=(const BancoAnexado&) = delete;
    const Banco& banco() const { return m_banco; }

private:
    Banco m_banco;
    QString m_apelido;
};
