#pragma once

#include "store/BancoTesteAnexos.h"
#include "submission/Criticas.h"

#include <QStringList>
#include <QTest>

// The body "P001" (municipal, folder "PMTESTE") built once per test program from
// the real scripts, open on bimester 201603 with no annex due; each test empties
// the tables it names and gets a fresh recorder of boxes.
class FixtureEnvio : public BancoTeste::OrgaoMunicipalTeste
{
protected:
    void preparaEnvio(std::initializer_list<const char*> tabelas)
    {
        BancoTeste::esvazia(tabelas);
        Estado().BimReferenciaAtual = QStringLiteral("201603");
        Estado().AnexosHabilitados.fill(0);
        // The recorder restores the one before it: the old one goes first.
        m_mensagens.reset();
        m_mensagens = std::make_unique<MensagensGravadas>();
    }

    // The problem rows one check appends, as the problems grid receives them.
    static QStringList roda(const RotinaCritica& rotina)
    {
        ListaProblemas lista;
        ContextoCritica c{Estado().BancoOrgao, Estado(), lista};
        rotina(c);
        return lista.textos();
    }

    // For the tables of faulty rows: runs the statements of the current case
    // (column "sql") and compares the rows of the check with its column "linhas".
    static void confere(const RotinaCritica& rotina)
    {
        QFETCH(QStringList, sql);
        QFETCH(QStringList, linhas);
        for (const QString& s : sql)
            BancoTeste::banco().executa(s);
        QCOMPARE(roda(rotina), linhas);
    }

    // The columns that confere reads, and the first case: the clean rows of
    // init() give no problem row.
    static void colunasDosCasos()
    {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("linhas");
        QTest::newRow("limpa") << QStringList() << QStringList();
    }
    // A zero amount, as the windows store it.
    static QVariant zero() { return BancoTeste::valor(0); }

    // The rows of a table of the body database that meet the condition.
    static qint64 conta(const QString& tabela, const QString& condicao = QStringLiteral("1"))
    {
        return Estado()
            .BancoOrgao.escalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(tabela, condicao))
            .toLongLong();
    }

    // A clean Annex 02 line of the open period: known codes and every value given.
    static void insereDespFunc(qint64 empenhadoCentavos, qint64 liquidadoCentavos)
    {
        using BancoTeste::valor;
        BancoTeste::insere("tabDespFuncMovimento",
                           {{"BimReferencia", "201603"}, {"Codigo_TipoOrcamento", "F"},
                            {"Codigo_FontedeRecursos", "1001000000"}, {"Codigo_ClassInstitucional", "02001"},
                            {"Codigo_tabDespFuncFuncao", "01"}, {"Codigo_tabDespFuncSubFuncao", "031"},
                            {"Codigo_Programa", "00120"}, {"Codigo_Atividade", "00030"},
                            {"ValorDotInicial", valor(0)}, {"ValorDotAtualizada", valor(0)},
                            {"ValorEmpBimestre", valor(empenhadoCentavos)}, {"ValorEmpExercicio", valor(0)},
                            {"ValorLiqBimestre", valor(liquidadoCentavos)}, {"ValorLiqExercicio", valor(0)},
                            {"ValorPagoExercicio", valor(0)}, {"ValorRPNP", valor(0)}});
    }

    static QString linha(const QString& anexo, const QString& problema, const QString& solucao)
    {
        return anexo + QLatin1Char('\t') + problema + QLatin1Char('\t') + solucao;
    }

    // Rows that many annex checks share.
    static QString semMovimento(const QString& anexo)
    {
        return linha(anexo, QStringLiteral("Movimento do Anexo não informado."),
                     QStringLiteral("Digitar informações do Anexo."));
    }
    static QString campoInvalido(const QString& anexo, int campo)
    {
        return linha(anexo,
                     QStringLiteral("Campo: %1 - Foi digitado um movimento para um campo inválido.")
                         .arg(campo),
                     QStringLiteral("Excluir o(s) registro(s) com este campo."));
    }
    static inline const QString Digitar = QStringLiteral("Digitar informações do Anexo.");
    static inline const QString Verificar = QStringLiteral("Verificar informações do Anexo.");
};
