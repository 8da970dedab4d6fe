#pragma once

#include "annexes/frames/Criticas.h"
#include "platform/ui/Janelas.h"
#include "shell/Sessao.h"
#include "submission/RegistroCriticas.h"
#include "submission/ui/frmGerarDisquete.h"
#include "submission/ui/frmProblemas.h"
#include "support/BancoTesteAnexos.h"

#include <QDialog>
#include <QStringList>
#include <QTableWidget>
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
        m_sessao.periodo = Bimestre(2016, 3);
        m_sessao.anexosHabilitados.fill(0);
        FixaSessao(m_sessao);
        // The recorder restores the one before it: the old one goes first.
        m_mensagens.reset();
        m_mensagens = std::make_unique<MensagensGravadas>();
    }

    // The problem rows one check appends over the test's session, as the
    // problems grid receives them.
    QStringList roda(const RotinaCritica& rotina) const
    {
        ListaProblemas lista;
        ContextoCritica c{m_sessao.banco, m_sessao, lista, DialogoPadraoCriticas()};
        rotina(c);
        return lista.textos();
    }

    // For the tables of faulty rows: runs the statements of the current case
    // (column "sql") and compares the rows of the check with its column "linhas".
    void confere(const RotinaCritica& rotina) const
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

    // The body's menu: the given annexes due in every bimester.
    static void menu(std::initializer_list<const char*> anexos)
    {
        BancoTeste::banco().executa("UPDATE tabOrgaos SET TipoMenu = 'T' WHERE codigo = ?",
                                    {Estado().CodigoOrgao});
        BancoTeste::banco().executa("DELETE FROM tabMenu WHERE TipoMenu = 'T'");
        for (const char* a : anexos)
            BancoTeste::insere("tabMenu",
                               {{"TipoMenu", "T"}, {"Anexo", a}, {"Bimestre", "123456"}});
        // A kind of menu needs rows; this one is never due.
        BancoTeste::insere("tabMenu", {{"TipoMenu", "T"}, {"Anexo", "40"}, {"Bimestre", ""}});
    }

    // A body whose general checks and responsible persons find nothing.
    static void orgaoEmOrdem()
    {
        BancoTeste::insere("tabControleMovimento",
                           {{"BimReferencia", "201603"}, {"Situacao", "ABERTO"}});
        BancoTeste::insere("tabChave", {{"Codigo_tabOrgaos", Estado().CodigoOrgao},
                                        {"CGC", "11222333000181"},
                                        {"RevisaoAtual", "1.52.0"}});
        BancoTeste::insere("ClassificacaoInstitucionalOrgao",
                           {{"idClassificacaoInstitucionalOrgao", 1}, {"codigo", "02"}});
        BancoTeste::insere("ClassificacaoInstitucionalUnidadeOrcamentaria",
                           {{"ClassificacaoInstitucionalOrgao_idClassInstOrgao", 1},
                            {"codigo", "001"},
                            {"nome", "U"}});
        const qint64 p = BancoTeste::insere(
            "ClassificacaoProgramaticaPrograma",
            {{"bimestre_referencia", "201603"}, {"codigo", "00120"}, {"descricao", "P"}});
        BancoTeste::insere("ClassificacaoProgramaticaProjeto",
                           {{"ClassificacaoProgramaticaPrograma_idClassProgramaticaPrograma", p},
                            {"bimestre_referencia", "201603"},
                            {"codigo", "00030"},
                            {"descricao", "J"}});
        BancoTeste::insere("tabResponsavelInformacao",
                           {{"BimReferencia", "201603"}, {"Funcao", "PREFEITO"}});
        BancoTeste::insere("tabResponsavelPreenchimento", {{"BimReferencia", "201603"}});
        BancoTeste::insere("tabResponsavelContabilidade", {{"BimReferencia", "201603"}});
    }

    // The cells of a grid, a row a line, its columns joined by tabs.
    static QStringList linhasDaGrade(const QTableWidget& g)
    {
        QStringList r;
        for (int i = 0; i < g.rowCount(); ++i) {
            QStringList c;
            for (int j = 0; j < g.columnCount(); ++j)
                c << (g.item(i, j) ? g.item(i, j)->text() : QString());
            r << c.join(QLatin1Char('\t'));
        }
        return r;
    }

    // Modal windows answer at once; the problems window, when shown, leaves its
    // rows in `linhas` and counts in `mostrados`. The court's site never answers.
    static void instalaJanelaProblemas(QStringList& linhas, int& mostrados)
    {
        Janelas::InstalaExibidorModal([&linhas, &mostrados](QDialog& d) {
            if (auto* p = qobject_cast<frmProblemas*>(&d)) {
                ++mostrados;
                linhas = linhasDaGrade(*p->findChild<QTableWidget*>("grid"));
            }
            return int(QDialog::Rejected);
        });
        frmGerarDisquete::DefineTesteConexao([] { return false; });
    }

    // The rows of a table of the body database that meet the condition.
    static qint64 conta(const QString& tabela, const QString& condicao = QStringLiteral("1"))
    {
        return Estado()
            .BancoOrgao
            .escalar(QStringLiteral("SELECT count(*) FROM %1 WHERE %2").arg(tabela, condicao))
            .toLongLong();
    }

    // A clean Annex 02 line of the open period: known codes and every value given.
    static void insereDespFunc(qint64 empenhadoCentavos, qint64 liquidadoCentavos)
    {
        using BancoTeste::valor;
        BancoTeste::insere("tabDespFuncMovimento", {{"BimReferencia", "201603"},
                                                    {"Codigo_TipoOrcamento", "F"},
                                                    {"Codigo_FontedeRecursos", "1001000000"},
                                                    {"Codigo_ClassInstitucional", "02001"},
                                                    {"Codigo_tabDespFuncFuncao", "01"},
                                                    {"Codigo_tabDespFuncSubFuncao", "031"},
                                                    {"Codigo_Programa", "00120"},
                                                    {"Codigo_Atividade", "00030"},
                                                    {"ValorDotInicial", valor(0)},
                                                    {"ValorDotAtualizada", valor(0)},
                                                    {"ValorEmpBimestre", valor(empenhadoCentavos)},
                                                    {"ValorEmpExercicio", valor(0)},
                                                    {"ValorLiqBimestre", valor(liquidadoCentavos)},
                                                    {"ValorLiqExercicio", valor(0)},
                                                    {"ValorPagoExercicio", valor(0)},
                                                    {"ValorRPNP", valor(0)}});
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
