/*
 * Runs the Annex 28 check over a small database with one acquisition, one lease and one cession, a
 * vehicle for each, and compares the exact text and order of the rows it returns. The data is set
 * up again before each data row, so a case's SQL changes start from the clean rows. The
 * table-driven cases pair statements with expected rows and share one comparison. The case without
 * vehicles runs the check by hand, because it also has to answer and inspect message boxes.
 */
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/annex28/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"

#include <QTest>

using namespace BancoTeste;

namespace {
// Rows about missing fields, lookups and origins carry this title as it stands, while rows about
// invalid dates carry it with one trailing space. The texts are compared exactly, so the space
// added in those cases must stay.
const QString T = QStringLiteral("28 - Relação da Frota de Veículos Automotores");
// In a missing-field text, one of these follows the "Informe corretamente: " lead and one follows
// each listed field, the last included.
const QString Cr = QStringLiteral("\r");
} // namespace

// The Annex 28 check: a clean acquisition, lease and cession of the open
// period (201603), each with a clean vehicle, give nothing; each case spoils a
// few of them and lists the rows it gives, in the order of the checks.
class tst_CriticaAnexo28 : public QObject, public FixtureEnvio
{
    Q_OBJECT

    static void veiculo(qint64 id, qint64 origem, int situacao, const char* processo)
    {
        // idOrigem alone does not identify an origin: situacao picks the table it points into, 1
        // for acquisitions, 2 for leases and 3 for cessions. The lookup ids are all 1, matching
        // the single row init gives each lookup table, so a vehicle built here is clean until a
        // case changes it.
        insere("tabAnexo28Veiculo", {{"idVeiculo", id},
                                     {"idOrigem", origem},
                                     {"BimReferencia", "201603"},
                                     {"situacao", situacao},
                                     {"processoOrigem", processo},
                                     {"idEspecie", 1},
                                     {"idTipo", 1},
                                     {"idMarcaModelo", 1},
                                     {"anoFabricacao", "2010"},
                                     {"placa", "ABC1234"},
                                     {"renavam", "123456789"},
                                     {"idCombustivel", 1},
                                     {"tanque", 50.0},
                                     {"idCategoria", 1}});
    }

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        preparaEnvio({"tabAnexo28Aquisicao", "tabAnexo28Locacao", "tabAnexo28Cessao",
                      "tabAnexo28Veiculo", "tabAnexo28Especie", "tabAnexo28TipoVeiculo",
                      "tabAnexo28MarcaModelo", "tabAnexo28Combustivel", "tabAnexo28Categoria"});
        // Only id 1 is inserted into each lookup table; the case that sets species 9 relies on
        // that id having no row.
        insere("tabAnexo28Especie", {{"idEspecie", 1}, {"especie", "PASSAGEIRO"}});
        insere("tabAnexo28TipoVeiculo", {{"idTipoVeiculo", 1}, {"tipoVeiculo", "AUTOMOVEL"}});
        insere("tabAnexo28MarcaModelo", {{"idMarcaModelo", 1}, {"marcaModelo", "MODELO"}});
        insere("tabAnexo28Combustivel", {{"idCombustivel", 1}, {"combustivel", "FLEX"}});
        insere("tabAnexo28Categoria", {{"idCategoria", 1}, {"categoria", "OFICIAL"}});
        insere("tabAnexo28Aquisicao", {{"idAquisicao", 1},
                                       {"BimReferencia", "201603"},
                                       {"processoOrigem", "P-A"},
                                       {"cnpj", "11222333000181"},
                                       {"nomeContratado", "VENDEDOR"},
                                       {"dataAquisicao", "2016-05-01"},
                                       {"valorAquisicao", valor(1000)}});
        insere("tabAnexo28Locacao", {{"idLocacao", 1},
                                     {"BimReferencia", "201603"},
                                     {"processoOrigem", "P-L"},
                                     {"cnpj", "11222333000181"},
                                     {"nomeLocatario", "LOCADORA"},
                                     {"dataContrato", "2016-05-01"},
                                     {"inicioLocacao", "2016-05-01"},
                                     {"terminoLocacao", "2016-12-31"},
                                     {"valorLocacao", valor(500)}});
        // The CNPJ is punctuated here and plain digits in the acquisition and the lease; the clean
        // data gives no rows, so the check accepts both forms.
        insere("tabAnexo28Cessao", {{"idCessao", 1},
                                    {"BimReferencia", "201603"},
                                    {"processoOrigem", "P-C"},
                                    {"CNPJCedente", "11.222.333/0001-81"},
                                    {"orgaoCedente", "CEDENTE"},
                                    {"inicioCessao", "2016-05-01"},
                                    {"terminoCessao", "2016-12-31"}});
        // All three vehicles have idOrigem 1 because each origin table numbers its own rows. The
        // process number repeats that of the origin, and it is what the expected texts quote.
        veiculo(1, 1, 1, "P-A");
        veiculo(2, 1, 2, "P-L");
        veiculo(3, 1, 3, "P-C");
    }

    void linhas_data()
    {
        colunasDosCasos();
        // The date is filled in, so the check for missing fields stays silent, and the single
        // expected row comes from the date check, which refuses the year 1899.
        QTest::newRow("data do século XIX passa no registro, não na data")
            << QStringList({"UPDATE tabAnexo28Aquisicao SET dataAquisicao = '1899-05-01'"})
            << QStringList({linha(
                   T + QLatin1Char(' '), QStringLiteral("Anexo 28  - Data em formato inválido"),
                   QStringLiteral("Cadastrar corretamente as datas da aquisição "))});
        // Each check over every row before the next check: the record checks of
        // the acquisitions, then their dates; the leases' contract dates, then
        // their periods.
        const auto data = [](const char* solucao) {
            return linha(T + QLatin1Char(' '),
                         QStringLiteral("Anexo 28  - Data em formato inválido"),
                         QString::fromUtf8(solucao));
        };
        // The order of the statements matters: the UPDATE runs before acquisition 2 exists, and
        // the lease copy is made while the table holds one lease, so it adds exactly one. That
        // last INSERT names no columns and fills them by position. Lease 1 has the bad start and
        // lease 2 the bad contract date, yet lease 2's row comes first, which proves the order by
        // check and not by record. Acquisition 2 and lease 2 have no vehicle, and that gives no
        // row.
        QTest::newRow("cada verificação em todas as linhas")
            << QStringList(
                   {"UPDATE tabAnexo28Aquisicao SET dataAquisicao = '1899-05-01'",
                    "INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, processoOrigem, "
                    "cnpj, dataAquisicao, valorAquisicao) "
                    "VALUES (2, '201603', 'P-A2', '11222333000181', '1899-05-02', 1)",
                    "UPDATE tabAnexo28Locacao SET inicioLocacao = '1899-05-01'",
                    "INSERT INTO tabAnexo28Locacao SELECT 2, BimReferencia, 'P-L2', cnpj, "
                    "nomeLocatario, '1899-05-01', '2016-05-01', terminoLocacao, valorLocacao "
                    "FROM tabAnexo28Locacao"})
            << QStringList(
                   {linha(T,
                          QStringLiteral("AQUISIÇÃO - Processo Origem:P-A2Por favor, Informe "
                                         "corretamente: ") +
                              Cr + QStringLiteral("*Nome do Contratado.") + Cr,
                          QString()),
                    data("Cadastrar corretamente as datas da aquisição "),
                    data("Cadastrar corretamente as datas da aquisição "),
                    data("Cadastrar corretamente a data do contrato da locação "),
                    data("Cadastrar corretamente a data do início da locação ")});
        // An empty end date is reported once, as a missing field; the date check adds no second
        // row for it.
        QTest::newRow("locação sem término")
            << QStringList({"UPDATE tabAnexo28Locacao SET terminoLocacao = NULL"})
            << QStringList(
                   {linha(T,
                          QStringLiteral(
                              "LOCAÇÃO - Processo Origem:P-LPor favor, Informe corretamente: ") +
                              Cr + QStringLiteral("*Data do Término da Locação.") + Cr,
                          QString())});
        // The end also falls before the start of 2016-05-01, but the only row expected is the one
        // for the invalid date.
        QTest::newRow("cessão com término antes de 1900")
            << QStringList({"UPDATE tabAnexo28Cessao SET terminoCessao = '1800-01-01'"})
            << QStringList({linha(
                   T + QLatin1Char(' '), QStringLiteral("Anexo 28  - Data em formato inválido"),
                   QStringLiteral("Cadastrar corretamente a data de término da cessão "))});
        // Species 9 is filled in, so it fails only the lookup. The null fuel fails twice: first as
        // a missing field, then in the lookup, where the empty code leaves two spaces before "não
        // cadastrado". The missing-field row comes before both lookup rows, and species before
        // fuel.
        QTest::newRow("espécie e combustível sem cadastro")
            << QStringList({"UPDATE tabAnexo28Veiculo SET idEspecie = 9, idCombustivel = NULL "
                            "WHERE idVeiculo = 2"})
            << QStringList(
                   {linha(T,
                          QStringLiteral(
                              "IdVeiculo=2 Processo Origem:P-LPor favor, Informe corretamente: ") +
                              Cr +
                              QStringLiteral(
                                  "*Código de Identificação (id) do Combustível do Veículo.") +
                              Cr,
                          QString()),
                    linha(T,
                          QStringLiteral("Situação do Veículo: Locação - Processo Origem : P-L - "
                                         "Código da especie: 9 "
                                         "não cadastrado"),
                          QStringLiteral("Selecionar uma Espécie de Veículo cadastrada")),
                    linha(T,
                          QStringLiteral(
                              "Situação do Veículo: Locação - Processo Origem : P-L - Código do "
                              "Combustível:  não cadastrado"),
                          QStringLiteral("Selecionar um Combustivel de Veículo cadastrado"))});
        // The lease row still exists with id 1, but an origin counts only within the open period,
        // so vehicle 2 is reported as having none. The code in the text is the vehicle's idOrigem.
        // The situation is in capitals here, unlike in the lookup texts.
        QTest::newRow("origem de outro período")
            << QStringList({"UPDATE tabAnexo28Locacao SET BimReferencia = '201602'"})
            << QStringList(
                   {linha(T,
                          QStringLiteral(
                              "Situação do Veículo: LOCAÇÃO - Processo Origem : P-L - Código da "
                              "Locação: 1 não cadastrado"),
                          QStringLiteral("Cadastrar corretamente os Dados do Veículo"))});
        // Species 9 would give a lookup row if vehicle 1 were read, so the empty result shows that
        // the period filter comes first. Vehicles 2 and 3 stay in the period, which keeps the
        // question about missing movement from being asked.
        QTest::newRow("veículo de outro período não é lido")
            << QStringList({"UPDATE tabAnexo28Veiculo SET BimReferencia = '201602', idEspecie = 9 "
                            "WHERE idVeiculo = 1"})
            << QStringList();
    }
    void linhas() { confere(Critica28); }

    // Without vehicles and without faults: the question; No gives the one row.
    void semVeiculos()
    {
        // The three origins stay in place, so the question depends on the vehicles alone and not
        // on the annex being empty.
        banco().executa("DELETE FROM tabAnexo28Veiculo");
        // The answer is set before the run because the box is asked from inside the check.
        m_mensagens->responde(Resposta::Nao);
        QCOMPARE(roda(Critica28),
                 QStringList({linha(T, QStringLiteral("Movimento do Anexo 28 não informado."),
                                    QStringLiteral("Digitar informações do Anexo 28."))}));
        // The box text uses a bare carriage return as its line break, and the comparison includes
        // it.
        QCOMPARE(
            m_mensagens->ultima().texto,
            QStringLiteral(
                "Movimento não encontrado para o Anexo 28.\rDeseja prosseguir com a geração dos "
                "dados ?"));
        // Yes accepts the missing movement, so the same data now gives no rows at all.
        m_mensagens->responde(Resposta::Sim);
        QCOMPARE(roda(Critica28), QStringList());
        // A fault of its own: no question.
        banco().executa("UPDATE tabAnexo28Aquisicao SET dataAquisicao = '1899-05-01'");
        // The list keeps the boxes of the two runs above, so the count is taken just before the
        // third run and must be unchanged after it.
        const int caixas = int(m_mensagens->caixas.size());
        // The one row is the invalid date; the row about missing movement is not added to it.
        QCOMPARE(roda(Critica28).size(), 1);
        QCOMPARE(int(m_mensagens->caixas.size()), caixas);
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is declared in this source
// file and not in a header.
VADU_TESTE_JANELAS(tst_CriticaAnexo28)
#include "tst_criticaanexo28.moc"
