/*
 * Drives the submission checks of three annexes through tables of cases, all starting from a small
 * set of rows that raises no problem. That set is written again before each case, so whatever a
 * check reports comes from the SQL statements the case itself runs. A data function supplies those
 * statements with the problem rows expected, and its paired slot hands the check to confere. The
 * base rows must be in place before the statements run, since many cases are an UPDATE of them.
 */
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/statements/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"

#include <QTest>

using namespace BancoTeste;

namespace {
const QString A17 = QStringLiteral("17 - Garantias");
const QString A18 = QStringLiteral("18 - Operações de Crédito");
const QString A19 = QStringLiteral("19 - Disponibilidade de Caixa");
} // namespace

// The checks of Annexes 17 to 19: each case a few faulty rows of the open
// period (201603) in, the problem rows out.
class tst_CriticasAnexos17a19 : public QObject, public FixtureEnvio
{
    Q_OBJECT

private Q_SLOTS:
    // The database is opened once for the whole class; what must be fresh for a case is rebuilt in
    // init().
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        // QtTest calls init() before each data row, so the faults one case leaves in the tables do
        // not reach the next.
        preparaEnvio({"tabAnexo17Movimento", "tabAnexo18Movimento", "tabAnexo19Movimento"});
        insere("tabAnexo19Movimento",
               {{"ID", 1}, {"BimReferencia", "201603"}, {"Tipo", 1}, {"Descricao", "Saúde"}});
        for (int campo : {1, 2})
            insere("tabAnexo17Movimento", {{"BimReferencia", "201603"}, {"Campo", campo}});
        // The amounts are zero and not missing: a stored zero counts as informed, while NULL and
        // '' are what the missing-value case below gets reported.
        for (int campo : {1, 17})
            insere("tabAnexo18Movimento", {{"BimReferencia", "201603"},
                                           {"Campo", campo},
                                           {"TipoOperacao", campo == 17 ? "0" : ""},
                                           {"NoQuadrimestre", zero()},
                                           {"AteQuadrimestre", zero()}});
    }

    void anexo17_data()
    {
        colunasDosCasos();
        QTest::newRow("sem movimento")
            << QStringList({"UPDATE tabAnexo17Movimento SET BimReferencia = '201602'"})
            << QStringList({semMovimento(A17)});
        // Two bad fields go in, but 40 belongs to 201602 and 19 alone is expected, which holds the
        // check to the open period.
        QTest::newRow("campo inválido")
            << QStringList(
                   {"INSERT INTO tabAnexo17Movimento (BimReferencia, Campo) VALUES ('201603', 19)",
                    "INSERT INTO tabAnexo17Movimento (BimReferencia, Campo) VALUES ('201602', 40)"})
            << QStringList({campoInvalido(A17, 19)});
        // Both base rows become field 0 and two problem rows are expected: one per stored row, not
        // one per distinct field, and no missing-movement row beside them.
        QTest::newRow("só campo inválido, nenhum outro")
            << QStringList({"UPDATE tabAnexo17Movimento SET Campo = 0"})
            << QStringList({campoInvalido(A17, 0), campoInvalido(A17, 0)});
    }
    void anexo17() { confere(Critica17); }

    void anexo18_data()
    {
        colunasDosCasos();
        QTest::newRow("sem movimento")
            << QStringList({"UPDATE tabAnexo18Movimento SET BimReferencia = '201602'"})
            << QStringList({semMovimento(A18)});
        // The expected rows follow the fields: field 1 lacks its Ate amount, because '' counts as
        // missing like NULL, then field 17 lacks both No and Ate.
        QTest::newRow("valores ausentes")
            << QStringList(
                   {"UPDATE tabAnexo18Movimento SET NoQuadrimestre = NULL, AteQuadrimestre = NULL "
                    "WHERE Campo = 17",
                    "UPDATE tabAnexo18Movimento SET AteQuadrimestre = '' WHERE Campo = 1"})
            << QStringList({linha(A18, "Valor Ate Quadrimestre não informado.", Verificar),
                            linha(A18, "Saldo No Quadrimestre não informado.", Verificar),
                            linha(A18, "Valor Ate Quadrimestre não informado.", Verificar)});
        // The inserted row names no amounts either, yet the bad field is the one problem expected:
        // an invalid field stops the amount checks for its row.
        QTest::newRow("campo inválido cala os valores")
            << QStringList(
                   {"INSERT INTO tabAnexo18Movimento (BimReferencia, Campo) VALUES ('201603', 38)"})
            << QStringList({campoInvalido(A18, 38)});
    }
    void anexo18() { confere(Critica18); }

    void anexo19_data()
    {
        colunasDosCasos();
        const QString Tipo =
            QStringLiteral("Verificar informações cadastradas no anexo, gravar os dados e realizar "
                           "novamente a geração.");
        QTest::newRow("sem movimento")
            << QStringList({"UPDATE tabAnexo19Movimento SET BimReferencia = '201602'"})
            << QStringList({semMovimento(A19)});
        // Types 2 and 4 have a section name in their message, type 3 gets the plain text. Blanks,
        // an absent column and '' all count as no description, and row 4 stays out because it is
        // of 201602.
        QTest::newRow("descrição em branco por seção")
            << QStringList({"UPDATE tabAnexo19Movimento SET Descricao = '   ', Tipo = 2",
                            "INSERT INTO tabAnexo19Movimento (ID, BimReferencia, Tipo) VALUES (2, "
                            "'201603', 4)",
                            "INSERT INTO tabAnexo19Movimento (ID, BimReferencia, Tipo, Descricao) "
                            "VALUES (3, '201603', 3, '')",
                            "INSERT INTO tabAnexo19Movimento (ID, BimReferencia, Descricao) VALUES "
                            "(4, '201602', NULL)"})
            << QStringList(
                   {linha(A19,
                          "Descricao não informada. Item registrado em Recursos não Vinculados.",
                          Digitar),
                    linha(A19,
                          "Descricao não informada. Item registrado em Total das Disponibilidades.",
                          Digitar),
                    linha(A19, "Descricao não informada.", Digitar)});
        // One row may raise two problems, the description before the type. Without a type there is
        // no section to name, so the description message is the plain one.
        QTest::newRow("sem tipo nem descrição")
            << QStringList({"UPDATE tabAnexo19Movimento SET Descricao = NULL, Tipo = NULL"})
            << QStringList({linha(A19, "Descricao não informada.", Digitar),
                            linha(A19, "Tipo de registro não informado.", Tipo)});
    }
    void anexo19() { confere(Critica19); }
};

// The class has Q_OBJECT inside a .cpp, so the moc output has to be included here, after the class
// it describes.
VADU_TESTE_JANELAS(tst_CriticasAnexos17a19)
#include "tst_criticasanexos17a19.moc"
