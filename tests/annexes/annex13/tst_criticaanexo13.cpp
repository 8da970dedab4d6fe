/*
 * Runs Critica13 over a small set of contracts and amendments and compares the problem rows it
 * gives with the expected ones. Before each case init rebuilds the same data, and the case's SQL
 * statements then damage it, so every expectation starts from the rows in init. The cases pin down
 * which periods are read, in which order the rows come and where the limits of dates and receipt
 * numbers lie. Two further tests cover the deletion of amendments without a period and the check's
 * entry in the register of checks.
 */
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/annex13/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"

#include <QTest>

using namespace BancoTeste;

namespace {
// These are the annex names that open each expected row, one for contracts and one for amendments.
const QString C = QStringLiteral("13 - Contratos");
const QString A = QStringLiteral("13 - Aditivos");
} // namespace

// The Annex 13 check: clean contracts and amendments of the open period (201603)
// give nothing; each case spoils a few of them and lists the rows it gives.
class tst_CriticaAnexo13 : public QObject, public FixtureEnvio
{
    Q_OBJECT

    static QString linha(const QString& anexo, const char* detalhe, const char* problema,
                         const char* solucao)
    {
        // Detail and problem are joined into the one text the fixture's three-argument linha
        // takes. The qualified name is required: this four-argument linha hides the inherited one,
        // so a plain call with three arguments would not compile.
        return FixtureEnvio::linha(anexo, QString::fromUtf8(detalhe) + QString::fromUtf8(problema),
                                   QString::fromUtf8(solucao));
    }

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        preparaEnvio({"tabAnexo13Contratos", "tabAnexo13Aditivos", "Pessoa"});
        // The contracts below point to this person by its fixed id 7, so a case can break the link
        // by changing only the contract.
        insere("Pessoa", {{"idPessoa", 7},
                          {"Nome", "FORNECEDOR"},
                          {"numeroDocumentoIdentificador", "11222333000181"},
                          {"idTipoDocumentoIdentificador", 2}});
        qint64 primeiro = 0;
        // One contract each for the open period, an earlier period of the same year and the year
        // before. The open period must come first, because the amendment is tied to the first id.
        for (const char* bim : {"201603", "201601", "201506"}) {
            const qint64 id =
                insere("tabAnexo13Contratos", {{"BimReferencia", bim},
                                               {"NumeroProcessoDespesa", "00000000000000000123"},
                                               {"NumeroReciboAnexo38", "00000000000001"},
                                               {"NumeroContrato", QStringLiteral(" C%1 ").arg(bim)},
                                               {"ValorContrato", zero()},
                                               {"InicioVigencia", "2016-01-01"},
                                               {"TerminoVigencia", "2016-12-31"},
                                               {"DataAssinatura", "2016-01-01"},
                                               {"DataPublicacao", "2016-01-02"},
                                               {"Pessoa_idPessoa", 7}});
            // Keeps only the id of the 201603 contract; the later turns leave it alone.
            if (!primeiro) primeiro = id;
        }
        insere("tabAnexo13Aditivos", {{"idContrato", primeiro},
                                      {"BimReferencia", "201603"},
                                      {"NumeroTermo", "T1"},
                                      {"Objetivo", "PRAZO"},
                                      {"FundamentoLegal", "56"},
                                      {"Valor", zero()},
                                      {"InicioVigencia", "2016-05-01"},
                                      {"TerminoVigencia", "2016-06-01"},
                                      {"DataAssinatura", "2016-05-01"},
                                      {"DataPublicacao", "2016-05-02"}});
    }

    void contratosEAditivos_data()
    {
        colunasDosCasos();
        // No contract has the id 99, so the messages have no number to show and end at "Contrato:
        // ". An impossible date (31 February) and a NULL one get the same kind of "formato
        // inválido" text, and the rows follow the order start, then signature.
        QTest::newRow("aditivo sem contrato e sem datas")
            << QStringList({"UPDATE tabAnexo13Aditivos SET idContrato = 99, DataAssinatura = NULL, "
                            "InicioVigencia = '31/02/2016'"})
            << QStringList(
                   {FixtureEnvio::linha(
                        A, QStringLiteral("Número do Aditivo: T1 - Contrato Não Cadastrado"),
                        QStringLiteral("Cadastrar o Contrato : Número do Contrato = ")),
                    linha(A, "Contrato: ", " - Data de início em formato inválido",
                          "Cadastrar corretamente a data de início. "),
                    linha(A, "Contrato: ", " - Data da assinatura em formato inválido",
                          "Cadastrar corretamente a data da assinatura. ")});
        // The amendment of 201602 lacks its publication date and T2 points to no contract, yet
        // neither is reported: amendments outside the open period are not criticised.
        QTest::newRow("aditivo de outro bimestre e sem bimestre")
            << QStringList(
                   {"UPDATE tabAnexo13Aditivos SET DataPublicacao = NULL, BimReferencia = '201602'",
                    "INSERT INTO tabAnexo13Aditivos (idContrato, BimReferencia, NumeroTermo) "
                    "VALUES (99, '  ', 'T2')"})
            << QStringList();
        // 1899-12-31 is a real date, but one before 1900 counts as badly formatted, just like the
        // missing publication date.
        QTest::newRow("aditivo sem publicação, ano antes de 1900")
            << QStringList({"UPDATE tabAnexo13Aditivos SET DataPublicacao = NULL, TerminoVigencia "
                            "= '1899-12-31'"})
            << QStringList(
                   {linha(A, "Contrato: C201603", " - Data de término em formato inválido",
                          "Cadastrar corretamente a data de término. "),
                    linha(A, "Contrato: C201603", " - Data de publicação em formato inválido",
                          "Cadastrar corretamente a data de publicação. ")});
        // The first UPDATE has no WHERE and spoils all three receipts. One pass covers the year
        // and reports 201603 and 201601, but not 201506; another covers the open period alone and
        // reports 201603 again in other words. Hence the 201603 receipt appears twice, and the
        // missing person of 201601 only once.
        QTest::newRow("recibo não numérico: no ano e no bimestre")
            << QStringList({"UPDATE tabAnexo13Contratos SET NumeroReciboAnexo38 = '12A'",
                            "UPDATE tabAnexo13Contratos SET Pessoa_idPessoa = NULL WHERE "
                            "BimReferencia = '201601'"})
            << QStringList({linha(C, "Contrato: C201603",
                                  " - Número do Recibo do Anexo 38 possui formato inválido. Deve "
                                  "conter apenas valores "
                                  "numéricos.",
                                  "Cadastrar corretamente o Número do Recibo do Anexo 38. "),
                            linha(C, "Contrato: C201601",
                                  " - Número do Recibo do Anexo 38 possui formato inválido. Deve "
                                  "conter apenas valores "
                                  "numéricos.",
                                  "Cadastrar corretamente o Número do Recibo do Anexo 38. "),
                            linha(C, "Contrato: C201601", " - Pessoa não informada.",
                                  "Verificar informações do Anexo. "),
                            linha(C, "Contrato: C201603",
                                  " - Número do recibo do Anexo 38 em formato inválido",
                                  "Cadastrar corretamente o Número do Recibo do Anexo 38 no "
                                  "formato de número. ")});
        // Person 0 is reported twice: as not found in the register and as not informed. A NULL
        // person, as in the case above, reads "não informada" in the year's pass instead. The
        // receipt 2147483648 is one more than the largest signed 32-bit integer, so it passes as
        // numeric and fails only on size.
        QTest::newRow("pessoa zero, processo em branco, recibo acima do limite")
            << QStringList({"UPDATE tabAnexo13Contratos SET Pessoa_idPessoa = 0, "
                            "NumeroProcessoDespesa = '  ', "
                            "NumeroReciboAnexo38 = '2147483648', DataAssinatura = NULL WHERE "
                            "BimReferencia = '201603'"})
            << QStringList({linha(C, "Contrato: C201603",
                                  " - Pessoa não encontrada no Cadastro de Pessoas.",
                                  "Verificar informações do Cadastro de Pessoas. "),
                            linha(C, "Contrato: C201603", " - Data da assinatura obrigatório",
                                  "Cadastrar corretamente a data da assinatura. "),
                            linha(C, "Contrato: C201603",
                                  " - Número de Processo de Despesa em formato inválido",
                                  "Cadastrar corretamente o Número de Processo de Despesa. "),
                            linha(C, "Contrato: C201603", " - Pessoa contratada não informada",
                                  "Cadastrar corretamente a Pessoa Física/Jurídica. "),
                            linha(C, "Contrato: C201603",
                                  " - Número do recibo do Anexo 38 em formato inválido, valor "
                                  "maior que o permitido.",
                                  "Cadastrar corretamente o Número do Recibo do Anexo 38 no "
                                  "formato de número. ")});
        // All three receipts become 12,5 and none is reported, so a decimal comma does not make a
        // receipt invalid.
        QTest::newRow("recibo com vírgula decimal é numérico")
            << QStringList({"UPDATE tabAnexo13Contratos SET NumeroReciboAnexo38 = '12,5'"})
            << QStringList();
        QTest::newRow("recibo com pontos de milhar, acima do limite")
            << QStringList({"UPDATE tabAnexo13Contratos SET NumeroReciboAnexo38 = '2.147.483.648' "
                            "WHERE BimReferencia = '201603'"})
            << QStringList({linha(C, "Contrato: C201603",
                                  " - Número do recibo do Anexo 38 em formato inválido, valor "
                                  "maior que o permitido.",
                                  "Cadastrar corretamente o Número do Recibo do Anexo 38 no "
                                  "formato de número. ")});
        // 2147483647 itself is accepted, so the limit is inclusive. The 201506 contract has both a
        // bad receipt and a person who is not in the register, and its silence shows that the
        // previous year stays out of the check.
        QTest::newRow("recibo no limite; contrato do ano anterior não lido")
            << QStringList(
                   {"UPDATE tabAnexo13Contratos SET NumeroReciboAnexo38 = '2147483647' "
                    "WHERE BimReferencia = '201603'",
                    "UPDATE tabAnexo13Contratos SET NumeroReciboAnexo38 = 'X', Pessoa_idPessoa = 5 "
                    "WHERE BimReferencia = '201506'"})
            << QStringList();
    }
    void contratosEAditivos() { confere(Critica13); }

    // The repair stays: amendments of no period are gone after the run.
    void removeAditivosSemBimestre()
    {
        // A NULL and a blank period are tried separately, since an SQL comparison that catches one
        // need not catch the other.
        banco().executa(
            "INSERT INTO tabAnexo13Aditivos (idContrato, BimReferencia) VALUES (1, NULL)");
        banco().executa(
            "INSERT INTO tabAnexo13Aditivos (idContrato, BimReferencia) VALUES (1, ' ')");
        roda(Critica13);
        // The one row left is the amendment of 201603 from init, so the run deletes the two strays
        // and nothing else.
        QCOMPARE(conta("tabAnexo13Aditivos"), 1);
    }

    // Registered in the run between Annexes 12 and 14, with its own error text.
    void registrada()
    {
        const DefinicaoCritica* d = BuscaCritica(QStringLiteral("Critica13"));
        // QVERIFY leaves the test when it fails, so the next line never follows a null pointer.
        QVERIFY(d && d->rotina);
        QCOMPARE(d->textoErro, QStringLiteral("Erro Criticando Anexo 13"));
    }
};

VADU_TESTE_JANELAS(tst_CriticaAnexo13)
#include "tst_criticaanexo13.moc"
