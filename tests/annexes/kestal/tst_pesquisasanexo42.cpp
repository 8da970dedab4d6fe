/*
 * Checks the Annex 42 lookups against a few rows inserted once for the whole run. The tests only
 * read those rows, so they do not depend on each other's order. A lookup that finds nothing
 * answers with an empty text, zero or false, and falhaDoBanco shows that two of them answer the
 * same way, without a box, when the database is closed.
 */
#include "annexes/kestal/PesquisasAnexo42.h"
#include "shell/Sessao.h"
#include "support/BancoTesteAnexos.h"
#include "support/Executor.h"

#include <QtTest>

using namespace BancoTeste;

class TstPesquisasAnexo42 : public QObject, protected OrgaoMunicipalTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        abreOrgaoMunicipal();
        // Three persons for three cases: 1 is linked once below, 4 is linked twice and 3 is not
        // linked at all. Only the single link counts as a responsible person in responsaveis.
        for (const qint64 id : {1, 3, 4})
            insere(QStringLiteral("Pessoa"),
                   {{"idPessoa", id},
                    {"numeroDocumentoIdentificador", QStringLiteral("PF-%1").arg(id)}});
        insere(QStringLiteral("tabAnexo42ResponsavelAPI"), {{"id", 1}, {"idPessoa", 1}});
        insere(QStringLiteral("tabAnexo42ResponsavelAPI"), {{"id", 2}, {"idPessoa", 4}});
        insere(QStringLiteral("tabAnexo42ResponsavelAPI"), {{"id", 3}, {"idPessoa", 4}});
        insere(QStringLiteral("tabAnexo42MovimentoAPI"),
               {{"Id", 5},
                {"idTabClassificacaoInstitucionalUO", 10},
                {"classificacaoInstitucional", QStringLiteral("02001000000")}});
    }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init() { m_mensagens->limpa(); }

    void movimento()
    {
        QCOMPARE(Anexo42::RetornaIdMovimentoAPI(SessaoAtual().banco, QStringLiteral("10")),
                 QStringLiteral("5"));
        QCOMPARE(Anexo42::RetornaIdMovimentoAPI(SessaoAtual().banco, QStringLiteral("11")),
                 QString());
        // The blank before the code does not stop the match with the stored "02001000000".
        QCOMPARE(Anexo42::RetornaIdMovimentoPorClassificacao(SessaoAtual().banco,
                                                             QStringLiteral(" 02001000000")),
                 qint64(5));
        QCOMPARE(Anexo42::RetornaIdMovimentoPorClassificacao(SessaoAtual().banco,
                                                             QStringLiteral("02001000001")),
                 qint64(0));
        // Text that is not a number, and a null text, give the same 0 as a code that is not in the
        // table.
        QCOMPARE(
            Anexo42::RetornaIdMovimentoPorClassificacao(SessaoAtual().banco, QStringLiteral("abc")),
            qint64(0));
        QCOMPARE(Anexo42::RetornaIdMovimentoPorClassificacao(SessaoAtual().banco, QString()),
                 qint64(0));
    }

    void responsaveis()
    {
        QVERIFY(Anexo42::ExisteResponsavel(SessaoAtual().banco, QStringLiteral("1")));
        QVERIFY(
            !Anexo42::ExisteResponsavel(SessaoAtual().banco, QStringLiteral("4"))); // linked twice
        QVERIFY(!Anexo42::ExisteResponsavel(SessaoAtual().banco, QStringLiteral("3")));
        QVERIFY(!Anexo42::ExisteResponsavel(SessaoAtual().banco, QStringLiteral("abc")));
    }

    void falhaDoBanco()
    {
        fechaBanco();
        const bool responsavel =
            Anexo42::ExisteResponsavel(SessaoAtual().banco, QStringLiteral("1"));
        const qint64 movimento = Anexo42::RetornaIdMovimentoPorClassificacao(
            SessaoAtual().banco, QStringLiteral("02001000000"));
        // The database is opened again before the checks, because a failed QVERIFY or QCOMPARE
        // returns at once and would leave it closed for whatever runs next.
        reabreBanco();
        QVERIFY(!responsavel);
        QCOMPARE(movimento, qint64(0));
        QVERIFY(m_mensagens->caixas.isEmpty());
    }
};

VADU_TESTE_NUCLEO(TstPesquisasAnexo42)
#include "tst_pesquisasanexo42.moc"
