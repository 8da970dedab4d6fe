#pragma once

#include "platform/Banco.h"
#include "platform/Moeda.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QStringList>
#include <QVariant>
#include <initializer_list>
#include <memory>
#include <utility>

// Rows for the store tests, written straight into the body database that
// ProgramaTeste::criaOrgao built from the real scripts.
namespace BancoTeste {

inline const Banco& banco()
{
    return Estado().BancoOrgao;
}

// One row by column name; answers the new row's id.
inline qint64 insere(const QString& tabela,
                     std::initializer_list<std::pair<const char*, QVariant>> valores)
{
    QStringList colunas;
    QStringList marcas;
    QVariantList parametros;
    for (const auto& [coluna, valor] : valores) {
        colunas << Identificador(QString::fromLatin1(coluna));
        marcas << QStringLiteral("?");
        parametros << valor;
    }
    banco().executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                        .arg(Identificador(tabela), colunas.join(QLatin1Char(',')),
                             marcas.join(QLatin1Char(','))),
                    parametros);
    return banco().ultimoId();
}

inline void esvazia(std::initializer_list<const char*> tabelas)
{
    for (const char* t : tabelas)
        banco().executa(
            QStringLiteral("DELETE FROM %1").arg(Identificador(QString::fromLatin1(t))));
}

// An amount written as the screen shows it ("1.000,00"), for binding.
inline QVariant valor(qint64 centavos)
{
    return QVariant::fromValue(Moeda::deCentavos(centavos));
}

// The body's sphere in tabOrgaos; an empty one removes the body's row.
inline void defineEsfera(const QString& esfera)
{
    banco().executa(QStringLiteral("DELETE FROM tabOrgaos WHERE codigo = ?"),
                    {Estado().CodigoOrgao});
    if (!esfera.isEmpty())
        insere(QStringLiteral("tabOrgaos"), {{"codigo", Estado().CodigoOrgao},
                                             {"Descricao", QStringLiteral("Teste")},
                                             {"Esfera", esfera},
                                             {"TipoMenu", QStringLiteral("A")}});
}

// Closes the body database so that the next statement fails; reabre() brings it back.
inline void fechaBanco()
{
    Estado().BancoOrgao.fecha();
}
inline void reabreBanco()
{
    Estado().BancoOrgao = Banco::abre(CaminhoBancoOrgao());
}
// The same for a test that hands its own session to the logic: the session's
// database is closed (or opened again) and the session made the run's.
inline void fechaBanco(Sessao& sessao)
{
    sessao.banco.fecha();
    FixaSessao(sessao);
}
inline void reabreBanco(Sessao& sessao)
{
    sessao.banco = Banco::abre(CaminhoBancoOrgao());
    FixaSessao(sessao);
}

// The body "P001" (folder "PMTESTE") of a municipal sphere, open on bimester 201603,
// with one recorder of boxes for the whole run: for the tests that fill the registers
// once in initTestCase. The test class derives from it after QObject, and hands
// m_sessao to the logic; the windows it drives find the same session at their edge.
class OrgaoMunicipalTeste
{
protected:
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_mensagens;
    Sessao m_sessao;

    void abreOrgaoMunicipal()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_mensagens = std::make_unique<MensagensGravadas>();
        defineEsfera(QStringLiteral("M"));
        m_sessao = SessaoAtual();
        m_sessao.descricaoOrgao = QStringLiteral("Teste"); // as defineEsfera names it
        m_sessao.periodo = Bimestre(2016, 3);
        FixaSessao(m_sessao);
    }
    void fechaOrgaoMunicipal()
    {
        m_mensagens.reset();
        m_programa.reset();
    }
};

} // namespace BancoTeste
