/*
 * Checks the switch of a body to company mode against an SQLite database prepared anew for each
 * test. A test fills the chain of commitments, liquidations, payments and annulments, calls
 * GravaChkPortaria, then reads the live tables, their _Bkp copies and the indexes with plain SQL.
 * The helpers reach the database through the global Estado, so init must have run before they are
 * used. Bimestre(2016, 3) in the session and '201603' in the rows stand for the same period.
 */
#include "annexes/annex14/ModoEmpresa.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "shell/CaminhosPrograma.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace Anexo14;

namespace {

const Banco& banco()
{
    return Estado().BancoOrgao;
}

// The table name is joined into the SQL because a placeholder can bind a value but not an
// identifier. Pass only names that need no quoting.
qint64 conta(const QString& tabela)
{
    return banco().escalar(QStringLiteral("SELECT count(*) FROM ") + tabela).toLongLong();
}

QString pastaScripts()
{
    return CaminhoPrograma(QStringLiteral("ScriptSQL/CreateTable"));
}

// Two commitments with a liquidation, a payment and an annulment of each level.
void encheCadeia(const QString& nota)
{
    // Only the second commitment gets children, since ultimoId is read after the loop. On empty
    // tables one call leaves 2 commitments, 1 liquidation, 1 payment and 1 annulment, the numbers
    // the tests count on.
    for (int i = 0; i < 2; ++i) {
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo14Movimento (bimestre_referencia, "
                           "nota_empenho, valor_empenho) VALUES ('201603', ?, 1000000)"),
            {nota});
    }
    // Kept in a variable because the next insert changes what ultimoId gives, and the annulment at
    // the end needs this id again.
    const qint64 empenho = banco().ultimoId();
    banco().executa(QStringLiteral("INSERT INTO tabAnexo14_Liquidacao (bimestre_referencia, "
                                   "Anexo14Empenho_idAnexo14Empenho, valor_liquidacao) VALUES "
                                   "('201603', ?, 500000)"),
                    {empenho});
    const qint64 liquidacao = banco().ultimoId();
    banco().executa(QStringLiteral("INSERT INTO tabAnexo14_Pagamento (bimestre_referencia, "
                                   "Anexo14Liquidacao_idAnexo14Liquidacao, valor_pagamento) VALUES "
                                   "('201603', ?, 100000)"),
                    {liquidacao});
    banco().executa(QStringLiteral("INSERT INTO tabAnexo14Anulacoes (bimestre_referencia, "
                                   "Anexo14Movimento_idAnexo14Empenho, valor_anulado) VALUES "
                                   "('201603', ?, 100)"),
                    {empenho});
}

} // namespace

class TesteModoEmpresa : public QObject
{
    Q_OBJECT

    std::unique_ptr<ProgramaTeste> m_programa;
    Sessao m_sessao;

private Q_SLOTS:
    void init()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_programa->copiaScripts();
        m_sessao = SessaoAtual();
        m_sessao.periodo = Bimestre(2016, 3);
        // GravaChkPortaria needs this row and throws Erro without it, which
        // falhaDeixaTudoComoEstava relies on. The flag starts at 0, so a later true can only come
        // from the switch.
        banco().executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos, Orgao_Sas) VALUES "
                                       "('P001', 0)"));
    }

    // Qt Test calls this after a failed test too. Without the reset, the assignment in init would
    // build the new program before destroying the old one.
    void cleanup() { m_programa.reset(); }

    void trocaGuardaOsRegistrosEDeixaSoOEmpenhoDaEmpresa()
    {
        encheCadeia(QStringLiteral("NE-1"));
        GravaChkPortaria(m_sessao);

        QCOMPARE(
            RetornaOrgaoSas(m_sessao, [](const QString& contexto,
                                         const std::exception& e) { MostraErro(contexto, e); }),
            QVariant(true));
        QCOMPARE(conta(QStringLiteral("tabAnexo14Movimento")), 1);
        // The first table of the chain is skipped because it holds the company's commitment; the
        // tables below it must be empty.
        for (const QString& t : TabelasCadeia().mid(1))
            QCOMPARE(conta(t), 0);
        Consulta e = banco().consulta(QStringLiteral(
            "SELECT idAnexo14Empenho, valor_empenho, justificativa, bimestre_referencia, "
            "nota_empenho, Pessoa_idPessoa_Credor FROM tabAnexo14Movimento"));
        QCOMPARE(e.inteiro(0), IdEmpenhoEmpresa);
        QCOMPARE(e.inteiro(1), 0);
        QCOMPARE(e.texto(2), QStringLiteral("Órgão regido pela Lei 6.404/76"));
        QCOMPARE(e.texto(3), QStringLiteral("201603"));
        // The filled rows had NE-1 here, so a null shows that this commitment was made new and not
        // adapted from an old one.
        QVERIFY(e.valor(4).isNull());
        QVERIFY(e.valor(5).isNull());

        QCOMPARE(conta(QStringLiteral("tabAnexo14Movimento_Bkp")), 2);
        QCOMPARE(conta(QStringLiteral("tabAnexo14_Pagamento_Bkp")), 1);
        QCOMPARE(conta(QStringLiteral("tabAnexo14Anulacoes_Bkp")), 1);

        // The fresh tables carry the indexes, not the copies.
        const auto indice = [](const QString& nome) {
            return banco()
                .escalar(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = 'index' "
                                        "AND name = ?"),
                         {nome})
                .toString();
        };
        // Index names are unique within an SQLite database, and a renamed table keeps its indexes.
        // Finding this name on the live table therefore shows that the copy no longer holds it.
        QCOMPARE(indice(QStringLiteral("idAnexo14Empenho_tabAnexo14Movimento")),
                 QStringLiteral("tabAnexo14Movimento"));
        QCOMPARE(indice(QStringLiteral("idAnexo14Pagamento_tabAnexo14AnulacaoPagamento")),
                 QStringLiteral("tabAnexo14AnulacaoPagamento"));
        // A bare underscore in LIKE matches any character, so it is escaped to catch only names
        // that end in _Bkp. The doubled backslash in the C++ literal reaches SQLite as one.
        QCOMPARE(
            banco()
                .escalar(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'index' "
                                        "AND tbl_name LIKE '%\\_Bkp' ESCAPE '\\'"))
                .toLongLong(),
            0);
        // Every view of the body still runs over the rebuilt tables.
        for (const QString& v : banco().visoes())
            banco().escalar(QStringLiteral("SELECT count(*) FROM ") + Identificador(v));
        QCOMPARE(banco().escalar(QStringLiteral("PRAGMA integrity_check")).toString(),
                 QStringLiteral("ok"));
    }

    void segundaTrocaGuardaSoOsUltimosRegistros()
    {
        encheCadeia(QStringLiteral("NE-1"));
        GravaChkPortaria(m_sessao);
        encheCadeia(QStringLiteral("NE-2"));
        GravaChkPortaria(m_sessao);
        // The first switch leaves 1 company commitment and the second fill adds 2, so the second
        // copy holds 3. The two NE-1 rows were only in the first copy, which has been replaced.
        QCOMPARE(conta(QStringLiteral("tabAnexo14Movimento_Bkp")), 3);
        QCOMPARE(banco()
                     .escalar(QStringLiteral("SELECT count(*) FROM tabAnexo14Movimento_Bkp WHERE "
                                             "nota_empenho = 'NE-1'"))
                     .toLongLong(),
                 0);
        QCOMPARE(conta(QStringLiteral("tabAnexo14Movimento")), 1);
    }

    // Each row takes away one thing and leaves the other in place, so the failure has a single
    // cause: an empty script folder, or no tabChave row for the body.
    void falhaDeixaTudoComoEstava_data()
    {
        QTest::addColumn<bool>("semScripts");
        QTest::newRow("pasta sem scripts") << true;
        QTest::newRow("órgão sem configuração") << false;
    }

    void falhaDeixaTudoComoEstava()
    {
        QFETCH(bool, semScripts);
        encheCadeia(QStringLiteral("NE-1"));
        // Declared outside the if because QTemporaryDir deletes its folder when destroyed, and the
        // path is still used in the call below.
        QTemporaryDir vazia;
        QString pasta = pastaScripts();
        if (semScripts)
            pasta = vazia.path();
        else
            banco().executa(QStringLiteral("DELETE FROM tabChave"));
        QVERIFY_THROWS_EXCEPTION(
            Erro, GravaChkPortaria(banco(), QStringLiteral("P001"), Bimestre(2016, 3), pasta));
        // The same counts encheCadeia left, and no copy beside them: the failed switch must
        // neither lose rows nor leave a half-made backup.
        QCOMPARE(conta(QStringLiteral("tabAnexo14Movimento")), 2);
        QCOMPARE(conta(QStringLiteral("tabAnexo14_Pagamento")), 1);
        QVERIFY(!banco().existeTabela(QStringLiteral("tabAnexo14Movimento_Bkp")));
        // One case still has the row with 0 and the other has no row at all, so the test asks only
        // that the answer isn't true.
        QVERIFY(RetornaOrgaoSas(m_sessao, [](const QString& contexto, const std::exception& e) {
                    MostraErro(contexto, e);
                }) != QVariant(true));
        // The index must be on the live table after the failure as well, so counting rows alone
        // would not be enough to show that nothing changed.
        QCOMPARE(
            banco()
                .escalar(QStringLiteral("SELECT tbl_name FROM sqlite_master WHERE type = 'index' "
                                        "AND name = 'idAnexo14Empenho_tabAnexo14Movimento'"))
                .toString(),
            QStringLiteral("tabAnexo14Movimento"));
    }

    // The second column is what the database should hold: PP-9 stays as given, while three spaces
    // are stored as null.
    void liquidacaoDaEmpresa_data()
    {
        QTest::addColumn<QString>("processo");
        QTest::addColumn<QVariant>("gravado");
        QTest::newRow("com processo") << QStringLiteral("PP-9") << QVariant(QStringLiteral("PP-9"));
        QTest::newRow("em branco") << QStringLiteral("   ") << QVariant();
    }

    void liquidacaoDaEmpresa()
    {
        QFETCH(QString, processo);
        QFETCH(QVariant, gravado);
        // The switch comes first because it creates the commitment IdEmpenhoEmpresa, to which the
        // new liquidation must point.
        GravaChkPortaria(m_sessao);
        const qint64 id = InsereLiquidacaoEmpresa(banco(), Bimestre(2016, 3), processo);
        Consulta l =
            banco().consulta(QStringLiteral("SELECT Anexo14Empenho_idAnexo14Empenho, "
                                            "numero_processo_pagamento, valor_liquidacao FROM "
                                            "tabAnexo14_Liquidacao WHERE idAnexo14Liquidacao = ?"),
                             {id});
        QCOMPARE(l.inteiro(0), IdEmpenhoEmpresa);
        QCOMPARE(l.valor(1).isNull(), gravado.isNull());
        // Null against null is settled by the line above, so the text is compared only when one is
        // expected.
        if (!gravado.isNull()) QCOMPARE(l.texto(1), gravado.toString());
        QCOMPARE(l.inteiro(2), 0);
    }
};

VADU_TESTE_JANELAS(TesteModoEmpresa)
#include "tst_modoempresa.moc"
