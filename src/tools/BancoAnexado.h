#pragma once

#include "platform/Banco.h"

// Another database, only read, attached beside an open one for as long as this
// lives: this program's file, or a Jet file of the previous installation whose
// tables (those named, or every one) come as a temporary copy.
class BancoAnexado
{
public:
    BancoAnexado(const Banco& banco, const QString& arquivo, QString apelido,
                 const QStringList& tabelas = {})
        : m_banco(banco), m_apelido(std::move(apelido))
    {
        m_banco.anexaLeitura(arquivo, m_apelido, tabelas);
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
