#pragma once

#include "platform/Banco.h"
#include "platform/Moeda.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QString>
#include <QVariantList>
#include <memory>

// One body database built from the real scripts for the test run; each test
// empties the tables it names, sets the body (P001 municipal, G001 state) and
// the open period, and records the boxes. The test hands m_sessao to the logic;
// the windows it drives find the same session at their edge.
class CorpoTeste
{
protected:
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_caixas;
    Sessao m_sessao;

    static Banco banco() { return Estado().BancoOrgao; }
    static qint64 conta(const QString& sql, const QVariantList& p = {})
    {
        return banco().escalar(sql, p).toLongLong();
    }
    static QVariant m(qint64 reais) { return QVariant::fromValue(Moeda::deInteiro(reais)); }

    void criaCorpo()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_sessao = SessaoAtual();
    }
    void prepara(const QString& orgao, const QString& periodo,
                 std::initializer_list<const char*> tabelas)
    {
        for (const char* t : tabelas)
            banco().executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        m_sessao.codigoOrgao = orgao;
        m_sessao.periodo = Bimestre::DaChave(periodo);
        FixaSessao(m_sessao);
        m_caixas.reset();
        m_caixas = std::make_unique<MensagensGravadas>();
    }
    QStringList textos() const { return m_caixas->textos(); }
};
