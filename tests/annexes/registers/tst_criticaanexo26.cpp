#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/registers/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"

#include <QTest>

using namespace BancoTeste;

namespace {
const QString A26 = QStringLiteral("26 - Cadastro de Contas Correntes");
const QString Vazio = QStringLiteral("Preencher todos os Campos");
const QString Excluido = QStringLiteral("Rever as informações do anexo.");
} // namespace

// The Annex 26 check: a clean account of the open period (201603) with its
// holder gives nothing; each case spoils it and lists the rows. The repairs are
// then seen in the tables.
class tst_CriticaAnexo26 : public QObject, public FixtureEnvio
{
    Q_OBJECT

    static qint64 n(const char* sql)
    {
        return banco().escalar(QString::fromLatin1(sql)).toLongLong();
    }

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        preparaEnvio({"tabAnexo26ContaBancaria", "tabAnexo26ContaResponsavel",
                      "tabAnexo14_Pagamento", "Pessoa"});
        banco().executa("INSERT INTO Pessoa (idPessoa, numeroDocumentoIdentificador, Nome) VALUES "
                        "(1, '1', 'ANA')");
        banco().executa(
            "INSERT INTO tabAnexo26ContaBancaria VALUES (1, '201603', 1, '1234', '5678', 'MOV')");
        banco().executa(
            "INSERT INTO tabAnexo26ContaResponsavel (idAnexo26ContaBancaria, Pessoa_idPessoa, "
            "bimestre_referencia) VALUES (1, 1, '201603')");
    }

    void anexo26_data()
    {
        colunasDosCasos();
        QTest::newRow("sem movimento, reparos nos outros bimestres")
            << QStringList(
                   {"UPDATE tabAnexo26ContaBancaria SET bimestre_referencia = '201602'",
                    "INSERT INTO tabAnexo26ContaBancaria VALUES (2, '201601', 1, '1', '2', 'X')"})
            << QStringList({linha(A26, "Movimento do Anexo 26 não informado.",
                                  "Digitar informações do Anexo.")});
        QTest::newRow("dois campos vazios")
            << QStringList({"UPDATE tabAnexo26ContaBancaria SET descricao_conta = '', "
                            "numero_agencia = NULL"})
            << QStringList({linha(A26, "Conta Corrente: 5678 - Registro com Campo vazio", Vazio),
                            linha(A26, "Conta Corrente: 5678 - Registro com Campo vazio", Vazio)});
        QTest::newRow("sem titular")
            << QStringList({"DELETE FROM tabAnexo26ContaResponsavel"})
            << QStringList(
                   {linha(
                        A26,
                        "Conta Bancária (001 - 1234 - 5678) cadastrada à um responsável excluído.",
                        Excluido),
                    linha(A26, "Conta Bancária sem responsável cadastrado.",
                          "Cadastrar Responsável no anexo.")});
        QTest::newRow("pessoa excluída")
            << QStringList({"DELETE FROM Pessoa"})
            << QStringList({linha(
                   A26, "Conta Bancária (001 - 1234 - 5678) cadastrada à um responsável excluído.",
                   Excluido)});
    }
    void anexo26() { confere(Critica26); }

    // What the check removes the user could not mend; an account without a holder
    // (one carried over from last year has a holder row without a person) is
    // reported at every run and kept until the user gives it a holder or deletes it.
    void reparos()
    {
        // An earlier account without a holder, an earlier one with an entry without
        // a person, an entry of a deleted account, an account paid from and left
        // without holder, and the open period's account with an empty entry beside
        // its holder.
        banco().executa(
            "INSERT INTO tabAnexo26ContaBancaria VALUES (2, '201601', 1, '1', '2', 'X')");
        banco().executa(
            "INSERT INTO tabAnexo26ContaBancaria VALUES (3, '201601', 1, '1', '3', 'X')");
        banco().executa("INSERT INTO tabAnexo26ContaResponsavel (idAnexo26ContaBancaria, "
                        "Pessoa_idPessoa) VALUES (3, NULL)");
        banco().executa("INSERT INTO tabAnexo26ContaResponsavel (idAnexo26ContaBancaria, "
                        "Pessoa_idPessoa) VALUES (99, 1)");
        banco().executa(
            "INSERT INTO tabAnexo26ContaBancaria VALUES (4, '201601', 1, '1', '4', 'X')");
        banco().executa("INSERT INTO tabAnexo14_Pagamento (idAnexo14Pagamento, "
                        "Anexo26ContaBancaria_idContaBancaria) VALUES (1, 4)");
        banco().executa("INSERT INTO tabAnexo26ContaResponsavel (idAnexo26ContaBancaria, "
                        "Pessoa_idPessoa) VALUES (1, NULL)");
        const auto contas = [] {
            return banco()
                .escalar("SELECT group_concat(idAnexo26ContaBancaria) FROM (SELECT "
                         "idAnexo26ContaBancaria FROM tabAnexo26ContaBancaria ORDER BY 1)")
                .toString();
        };
        QCOMPARE(roda(Critica26), QStringList());
        QCOMPARE(contas(), QStringLiteral("1,2,3,4"));
        QCOMPARE(banco()
                     .escalar("SELECT group_concat(idAnexo26ContaBancaria || ':' || "
                              "coalesce(Pessoa_idPessoa, '-')) FROM (SELECT * FROM "
                              "tabAnexo26ContaResponsavel ORDER BY idAnexo26ContaBancaria)")
                     .toString(),
                 QStringLiteral("1:1,3:-"));
        // The open period's account without a holder, with an empty entry or none:
        // reported at every run, and still there for the remedy.
        for (const char* semTitular :
             {"UPDATE tabAnexo26ContaResponsavel SET Pessoa_idPessoa = NULL",
              "DELETE FROM tabAnexo26ContaResponsavel"}) {
            banco().executa(QString::fromLatin1(semTitular));
            for (int vez = 0; vez < 2; ++vez) {
                QCOMPARE(roda(Critica26).size(), 2);
                QCOMPARE(contas(), QStringLiteral("1,2,3,4"));
            }
        }
        // Given a holder, it passes.
        banco().executa("INSERT INTO tabAnexo26ContaResponsavel (idAnexo26ContaBancaria, "
                        "Pessoa_idPessoa, bimestre_referencia) VALUES (1, 1, '201603')");
        QCOMPARE(roda(Critica26), QStringList());
    }
};

VADU_TESTE_JANELAS(tst_CriticaAnexo26)
#include "tst_criticaanexo26.moc"
