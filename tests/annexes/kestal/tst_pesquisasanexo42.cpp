#include "annexes/kestal/PesquisasAnexo42.h"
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
        QCOMPARE(RetornaIdMovimentoAPI(QStringLiteral("10")), QStringLiteral("5"));
        QCOMPARE(RetornaIdMovimentoAPI(QStringLiteral("11")), QString());
        QCOMPARE(RetornaIdMovimentoPorClassificacao(QStringLiteral(" 02001000000")), qint64(5));
        QCOMPARE(RetornaIdMovimentoPorClassificacao(QStringLiteral("02001000001")), qint64(0));
        QCOMPARE(RetornaIdMovimentoPorClassificacao(QStringLiteral("abc")), qint64(0));
        QCOMPARE(RetornaIdMovimentoPorClassificacao(QString()), qint64(0));
    }

    void responsaveis()
    {
        QVERIFY(ExisteResponsavelAnexo42(QStringLiteral("1")));
        QVERIFY(!ExisteResponsavelAnexo42(QStringLiteral("4"))); // linked twice
        QVERIFY(!ExisteResponsavelAnexo42(QStringLiteral("3")));
        QVERIFY(!ExisteResponsavelAnexo42(QStringLiteral("abc")));
    }

    void falhaDoBanco()
    {
        fechaBanco();
        const bool responsavel = ExisteResponsavelAnexo42(QStringLiteral("1"));
        const qint64 movimento = RetornaIdMovimentoPorClassificacao(QStringLiteral("02001000000"));
        reabreBanco();
        QVERIFY(!responsavel);
        QCOMPARE(movimento, qint64(0));
        QVERIFY(m_mensagens->caixas.isEmpty());
    }
};

VADU_TESTE_NUCLEO(TstPesquisasAnexo42)
#include "tst_pesquisasanexo42.moc"
