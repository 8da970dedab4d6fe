#pragma once

#include "platform/Banco.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QMetaType>
#include <QString>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>
#include <utility>

inline Banco banco()
{
    return Estado().BancoOrgao;
}

// The first row of the query as the database keeps it, every column in order;
// empty when there is none.
inline QVariantList linha(const QString& sql, const QVariantList& parametros = {})
{
    const Consulta c = banco().consulta(sql, parametros);
    QVariantList r;
    if (c.eof()) return r;
    for (int i = 0; i < c.colunas(); ++i)
        r << c.valor(i);
    return r;
}

// The rows of the table that meet the condition (all of them by default).
inline qint64 conta(const QString& tabela, const QString& condicao = QStringLiteral("1"))
{
    return banco()
        .escalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(tabela, condicao))
        .toLongLong();
}

// Renames a table away for the life of the object: every statement on it fails.
class TabelaAusente
{
public:
    explicit TabelaAusente(QString tabela) : m_tabela(std::move(tabela))
    {
        banco().executa(QStringLiteral("ALTER TABLE %1 RENAME TO %1_fora").arg(m_tabela));
    }
    ~TabelaAusente()
    {
        banco().executa(QStringLiteral("ALTER TABLE %1_fora RENAME TO %1").arg(m_tabela));
    }

private:
    QString m_tabela;
};

// A store routine as a row of a data-driven test.
using Rotina = std::function<bool()>;
Q_DECLARE_METATYPE(Rotina)

// What the annex store tests share: one body database built from the real scripts
// for the whole run and, for each test, emptied tables, the open period and a new
// recorder of boxes. The test class derives from it after QObject and calls it from
// its initTestCase, cleanupTestCase, init and cleanup slots. The test hands
// m_sessao to the logic; the windows it drives find the same session at their edge.
class FixtureAnexos
{
protected:
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_caixas;
    Sessao m_sessao;

    void criaBanco()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao();
        m_sessao = SessaoAtual();
    }
    void removeBanco() { m_programa.reset(); }

    void preparaTeste(std::initializer_list<const char*> tabelas, const QString& periodo)
    {
        for (const char* t : tabelas)
            banco().executa(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t)));
        m_sessao.periodo = Bimestre::DaChave(periodo);
        FixaSessao(m_sessao);
        m_caixas = std::make_unique<MensagensGravadas>();
    }
    void terminaTeste() { m_caixas.reset(); }
    // The record checks of the registers run on P001's bimester 03.
    void preparaCriticaDeRegistro()
    {
        m_sessao.codigoOrgao = QStringLiteral("P001");
        preparaTeste({}, QStringLiteral("201603"));
    }
};
