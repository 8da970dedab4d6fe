/*
 * Runs the Annex 14 lookups against a test database and compares the ids, codes and descriptions
 * they return. The setup records one chain of commitment, liquidation and payment, and the tests
 * walk it from one id to the next. Lookups that return text answer an unknown key with an empty
 * string, while the procedure type lookup answers with 0. The last test closes the database and
 * reopens it, so the fixture's cleanup still finds it open.
 */
#include "annexes/annex14/PesquisasAnexo14.h"
#include "support/BancoTesteAnexos.h"
#include "support/Executor.h"

#include <QtTest>

using namespace BancoTeste;

class TstPesquisasAnexo14 : public QObject, protected OrgaoMunicipalTeste
{
    Q_OBJECT
    qint64 m_empenho = 0;
    // Both ids come from the inserts in initTestCase, so the tests compare against them instead of
    // fixed numbers.
    qint64 m_liquidacao = 0;

private Q_SLOTS:
    void initTestCase()
    {
        abreOrgaoMunicipal();
        // A reinforcement (type 4) recorded first with the same keys as the commitment.
        insere(QStringLiteral("tabAnexo14Movimento"),
               {{"numero_processo_despesa", QStringLiteral("P-1")},
                {"nota_empenho", QStringLiteral("NE1")},
                {"ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO", 10},
                {"TipoEmpenho_idTipoEmpenho", 4}});
        // Only the type differs from the row above. A lookup that took the first row with these
        // keys would return the reinforcement's id, and the comparison with m_empenho would fail.
        m_empenho = insere(QStringLiteral("tabAnexo14Movimento"),
                           {{"numero_processo_despesa", QStringLiteral("P-1")},
                            {"nota_empenho", QStringLiteral("NE1")},
                            {"ClassificacaoInstitucionalUO_idClassificacaoInstitucionalUO", 10},
                            {"TipoEmpenho_idTipoEmpenho", 1}});
        m_liquidacao = insere(QStringLiteral("tabAnexo14_Liquidacao"),
                              {{"Anexo14Empenho_idAnexo14Empenho", m_empenho},
                               {"numero_documento_liquidacao", QStringLiteral("L-7")}});
        insere(QStringLiteral("tabAnexo14_Pagamento"),
               {{"idAnexo14Pagamento", 40},
                {"Anexo14Liquidacao_idAnexo14Liquidacao", m_liquidacao},
                {"documento_pagamento_numero", QStringLiteral("OB-9")}});
    }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    // Messages are recorded across tests, so they are emptied before each one; otherwise a box
    // from an earlier test would break the isEmpty checks.
    void init() { m_mensagens->limpa(); }

    // The code tables of the scripts.
    void tabelasDeCodigos()
    {
        // A type can be given by letter or by code: "R" and "4" both lead to id 4, while an
        // unknown letter gives an empty string.
        QCOMPARE(RetornaIdTipoEmpenho(banco(), QStringLiteral("R")), QStringLiteral("4"));
        QCOMPARE(RetornaIdTipoEmpenho(banco(), QStringLiteral("4")), QStringLiteral("4"));
        QCOMPARE(RetornaIdTipoEmpenho(banco(), QStringLiteral("O")), QStringLiteral("1"));
        QCOMPARE(RetornaIdTipoEmpenho(banco(), QStringLiteral("X")), QString());
        QCOMPARE(RetornaIdRecursoVinculado(banco(), QStringLiteral("2")), QStringLiteral("2"));
        QCOMPARE(RetornaDescricaoRecursoVinculado(banco(), QStringLiteral("1")),
                 QStringLiteral("Recursos Ordinários (Não Vinculados)"));
        // Id and code are different numbers here: code "000" has id 37, and in the other direction
        // id 38 has code "900".
        QCOMPARE(RetornaIdRetencao(banco(), QStringLiteral("000")), QStringLiteral("37"));
        QCOMPARE(RetornaCodigoRetencao(banco(), QStringLiteral("38")), QStringLiteral("900"));
        QCOMPARE(RetornaCodigoRetencao(banco(), QStringLiteral("x")), QString());
        QCOMPARE(RetornaIdTipoDocumentoFiscal(banco(), QStringLiteral("3")), QStringLiteral("3"));
        QCOMPARE(RetornaDescricaoTipoProcedimento(banco(), QStringLiteral("39")),
                 QStringLiteral("Folha de Pagamento de Pessoal e Encargos"));
        // The unknown "X" and "x" above must be answered by the empty result alone, without a
        // message box.
        QVERIFY(m_mensagens->caixas.isEmpty());
    }

    void empenhoLiquidacaoPagamento()
    {
        const QString empenho = QString::number(m_empenho);
        // The reinforcement with the same keys, recorded first, is left out.
        QCOMPARE(RetornaIdEmpenho(banco(), QStringLiteral("P-1"), QStringLiteral("NE1   "), 10),
                 empenho);
        // The budget unit is part of the key: the same process and note under unit 11 find
        // nothing.
        QCOMPARE(RetornaIdEmpenho(banco(), QStringLiteral("P-1"), QStringLiteral("NE1"), 11),
                 QString());
        // Blanks count only in front. "NE1" padded at the end matched above, but the same note
        // with leading blanks is another note.
        QCOMPARE(RetornaIdEmpenho(banco(), QStringLiteral("P-1"), QStringLiteral("  NE1"), 10),
                 QString());
        QCOMPARE(RetornaIdLiquidacao(banco(), empenho, QStringLiteral("L-7")),
                 QString::number(m_liquidacao));
        QCOMPARE(RetornaIdLiquidacao(banco(), empenho, QStringLiteral("L-8")), QString());
        // Without a commitment id, the document number alone must not find the liquidation.
        QCOMPARE(RetornaIdLiquidacao(banco(), QString(), QStringLiteral("L-7")), QString());
        QCOMPARE(RetornaIdPagamento(banco(), QString::number(m_liquidacao), QStringLiteral("OB-9")),
                 QStringLiteral("40"));
        QCOMPARE(RetornaIdPagamento(banco(), QString::number(m_liquidacao), QStringLiteral("OB-1")),
                 QString());
    }

    void tipoProcedimento_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("esperado");
        // Blanks around the number are ignored here, on both sides.
        QTest::newRow("com brancos") << " 7 " << qint64(7);
        QTest::newRow("tipo inexistente") << "77" << qint64(0);
        QTest::newRow("letras") << "abc" << qint64(0);
        QTest::newRow("vazio") << "" << qint64(0);
    }
    void tipoProcedimento()
    {
        QFETCH(QString, texto);
        QFETCH(qint64, esperado);
        QCOMPARE(RetornaIdTipoProcedimento(banco(), texto), esperado);
    }

    void falhaDoBanco()
    {
        fechaBanco(m_sessao);
        const qint64 tipo = RetornaIdTipoProcedimento(banco(), QStringLiteral("7"));
        // The result is held in a local and the database reopened before any check, because a
        // failing QCOMPARE leaves the function at once and would leave the database closed.
        reabreBanco(m_sessao);
        QCOMPARE(tipo, qint64(0));
        QVERIFY(m_mensagens->caixas.isEmpty());
    }
};

VADU_TESTE_NUCLEO(TstPesquisasAnexo14)
#include "tst_pesquisasanexo14.moc"
