/*
 * Tests the checks of Annexes 08 to 12 in two ways: by calling a check function directly through
 * roda or confere, and by running register entries through ExecutaCriticas with a dialogue. init
 * builds one set of catalogues and movement rows that a municipality passes without problems, and
 * the cases spoil it with SQL. The expected rows are compared as whole texts and in order, so
 * blanks and sequence count. Tests that rename a table or change the sphere put it back
 * themselves, since the later tests use the same database.
 */
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/annex11/CriticasEnvio.h"
#include "annexes/annex12/CriticasEnvio.h"
#include "annexes/statements/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"
#include "submission/ui/frmGerarDisquete.h"

#include <QTest>

using namespace BancoTeste;

namespace {
const QString A8 = QStringLiteral("08 - Despesa de Capital");
const QString A10 = QStringLiteral("10 - Alienação de Ativos");
const QString A11 = QStringLiteral("11 - Demonstrativo das Despesas com MDE");
const QString Saude = QStringLiteral("12 - Demonstrativo das Despesas com Saúde");
const QString Minimo = QStringLiteral("12 - Controle de Percentual Mínimo");
const QString TCaixa = QStringLiteral("12 - Disponibilidade Caixa");
// This label has one blank after the dash. The rows about a missing description or field carry a
// label with two blanks there, written out in "sem descrição nem campo", so the two can't be
// merged.
const QString Inscritos =
    QStringLiteral("12 - R. P. Não Proces. Inscritos com Disponibilidade de Caixa");

} // namespace

// The checks of Annexes 08 to 12: each case a few faulty rows of the open
// period (201603) in, the problem rows out.
class tst_CriticasAnexos08a12 : public QObject, public FixtureEnvio
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    // The common starting point: catalogues and movement agree with each other for sphere "M", and
    // amounts are zero, which counts as informed. Annex 09 gets no rows here, because its tests
    // depend on whether the period has a row.
    void init()
    {
        preparaEnvio({"tabAnexo08Movimento", "tabAnexo08Campos", "tabAnexo09Movimento",
                      "tabAnexo10Movimento", "tabAnexo10Campos", "tabAnexo11Movimento",
                      "tabAnexo11Campos", "tabAnexo11MunCampos", "tabAnexo12Movimento",
                      "tabAnexo12Campos", "tabAnexo12CamposMun",
                      "tabAnexo12ControlePercentualMinimo",
                      "tabAnexo12ControleRPNIDisponibilidadeCaixa",
                      "tabAnexo12RNPInscritosDisponibilidadeCaixa"});
        defineEsfera("M");
        // Three fields that stand for three sets of required columns: with everything absent,
        // field 1 gives three problem rows, field 2 five and field 6 three. The descriptions are
        // padded with blanks to show that the messages trim them.
        for (int campo : {1, 2, 6}) {
            insere("tabAnexo08Campos",
                   {{"campo", campo}, {"descricao", QStringLiteral("  LINHA %1 ").arg(campo)}});
            insere("tabAnexo08Movimento", {{"BimReferencia", "201603"},
                                           {"Campo", campo},
                                           {"Dotacao", zero()},
                                           {"DespesasEmpenhadas", zero()},
                                           {"DespesasLiquidadas", zero()},
                                           {"RPNP", zero()},
                                           {"Saldo", zero()}});
        }
        // Fields 1, 4 and 12 again differ in the columns they must fill: three, seven and three.
        // Twelve also shows that missing fields are listed in number order, since as text "12"
        // would come before "4".
        for (int campo : {1, 4, 12}) {
            insere("tabAnexo10Campos",
                   {{"Campo", campo}, {"descricao", QStringLiteral(" L%1 ").arg(campo)}});
            insere("tabAnexo10Movimento", {{"BimReferencia", "201603"},
                                           {"Campo", campo},
                                           {"A", zero()},
                                           {"B", zero()},
                                           {"C", zero()},
                                           {"D", zero()},
                                           {"E", zero()},
                                           {"F", zero()},
                                           {"G", zero()}});
        }
        // The movement has fields 1 and 2, which is just what the municipal catalogue holds. The
        // state catalogue below holds 1 and 3, so under another sphere field 2 becomes unknown and
        // field 3 missing.
        for (int campo : {1, 2}) {
            insere("tabAnexo11MunCampos",
                   {{"campo", campo}, {"Descricao", QStringLiteral("MUN %1").arg(campo)}});
            insere("tabAnexo11Movimento", {{"BimReferencia", "201603"}, {"Campo", campo}});
        }
        insere("tabAnexo11Campos", {{"campo", 1}, {"Descricao", "EST 1"}});
        insere("tabAnexo11Campos", {{"campo", 3}, {"Descricao", "EST 3"}});
        // The two catalogues of Annex 12 share no field. The movement has field 1 alone, so it
        // satisfies the municipal one and leaves field 5 of the state one without movement.
        insere("tabAnexo12CamposMun", {{"campo", 1}, {"descricao", "RECEITA"}});
        insere("tabAnexo12Campos", {{"campo", 5}, {"descricao", "ESTADUAL"}});
        insere("tabAnexo12Movimento", {{"BimReferencia", "201603"}, {"Campo", 1}});
        // These two tables have the same columns and can share one row; the third control table
        // has its own amounts and is filled apart.
        for (const char* t :
             {"tabAnexo12ControlePercentualMinimo", "tabAnexo12ControleRPNIDisponibilidadeCaixa"})
            insere(t, {{"BimReferencia", "201603"},
                       {"Campo", 1},
                       {"Descricao", "L1"},
                       {"SaldoInicial", zero()},
                       {"DespesaCusteada", zero()},
                       {"SaldoFinal", zero()}});
        insere("tabAnexo12RNPInscritosDisponibilidadeCaixa",
               {{"BimReferencia", "201603"},
                {"Campo", 1},
                {"Descricao", "L1"},
                {"Inscritos", zero()},
                {"CanceladosPrescritos", zero()},
                {"Pagos", zero()},
                {"APagar", zero()},
                {"ParcelaConsideradanoLimite", zero()}});
    }

    // The columns of the cases come from colunasDosCasos, and anexo08 hands just the check to
    // confere, so a row here gives the SQL first and the expected problem rows second.
    void anexo08_data()
    {
        colunasDosCasos();
        // Once the rows leave the open period a single row says there is no movement; the
        // catalogue's fields are not listed one by one, as they are in Annex 10.
        QTest::newRow("sem movimento")
            << QStringList({"UPDATE tabAnexo08Movimento SET BimReferencia = '201602'"})
            << QStringList({semMovimento(A8)});
        // Field 9 is in no catalogue row. The missing Dotacao of field 2 stays out of the result:
        // an invalid field keeps the column checks from being reported.
        QTest::newRow("campo inválido para as regras")
            << QStringList(
                   {"INSERT INTO tabAnexo08Movimento (BimReferencia, Campo) VALUES ('201603', 9)",
                    "UPDATE tabAnexo08Movimento SET Dotacao = NULL WHERE Campo = 2"})
            << QStringList({campoInvalido(A8, 9)});
        // Field 1 doesn't need DespesasEmpenhadas or DespesasLiquidadas, and field 6 doesn't need
        // DespesasLiquidadas or RPNP, so gaps there raise nothing. Field 2, in the next case,
        // needs all five amounts.
        QTest::newRow("colunas que a linha não usa")
            << QStringList({"UPDATE tabAnexo08Movimento SET DespesasEmpenhadas = NULL, "
                            "DespesasLiquidadas = '' WHERE Campo = 1",
                            "UPDATE tabAnexo08Movimento SET DespesasLiquidadas = NULL, RPNP = NULL "
                            "WHERE Campo = 6"})
            << QStringList();
        // There is no WHERE, so the three fields lose their amounts together: 3 + 5 + 3 = 11 rows,
        // grouped by field. RPNP is set to an empty string and counts as absent just like NULL.
        QTest::newRow("tudo ausente")
            << QStringList(
                   {"UPDATE tabAnexo08Movimento SET Dotacao = NULL, DespesasEmpenhadas = NULL, "
                    "DespesasLiquidadas = NULL, RPNP = '', Saldo = NULL"})
            << QStringList(
                   {linha(A8, "Previsão Atualizada não informada. Campo: LINHA 1", Digitar),
                    linha(A8, "Saldo não realizado não informada. Campo: LINHA 1", Digitar),
                    linha(A8, "Receitas realizadas não informada. Campo: LINHA 1", Digitar),
                    linha(A8, "Dotação Atualizada não informada. Campo: LINHA 2", Digitar),
                    linha(A8, "Saldo não executado não informado. Campo: LINHA 2", Digitar),
                    linha(A8, "Despesas Empenhadas não informadas. Campo: LINHA 2", Digitar),
                    linha(A8, "Despesas liquidadas não informado. Campo: LINHA 2", Digitar),
                    linha(A8, "Despesas Inscritas em RPNP não informadas. Campo: LINHA 2", Digitar),
                    linha(A8,
                          "Previsão Atualizada para apuração da regra de ouro não informada. "
                          "Campo: LINHA 6",
                          Digitar),
                    linha(A8,
                          "Resultado da apuração da regra de ouro não informado. Campo: LINHA 6",
                          Digitar),
                    linha(A8,
                          "Receitas realizadas para a apuração da regra de ouro não informada. "
                          "Campo: LINHA 6",
                          Digitar)});
        // A row with a period and no field is passed over in silence here, while Annex 10 reports
        // such a row.
        QTest::newRow("linha sem campo nem catálogo")
            << QStringList({"INSERT INTO tabAnexo08Movimento (BimReferencia) VALUES ('201603')"})
            << QStringList();
    }
    void anexo08() { confere(Critica08); }

    void anexo09()
    {
        // Rows with no value at all: nothing to say.
        insere("tabAnexo09Movimento", {{"BimReferencia", "201603"}});
        QCOMPARE(roda(Critica09), QStringList());
        QCOMPARE(m_mensagens->caixas.size(), 0);
        // Now the period has no row at all, and the check asks whether to go on. The answer has to
        // be set before roda, because the check asks while it runs.
        banco().executa("UPDATE tabAnexo09Movimento SET BimReferencia = '201602'");
        m_mensagens->responde(Resposta::Sim);
        QCOMPARE(roda(Critica09), QStringList());
        // "Sim" left the list empty; "Nao" turns the same situation into a problem row. One box
        // per run makes the two counted below, as the first run, with a row present, showed none.
        m_mensagens->responde(Resposta::Nao);
        QCOMPARE(roda(Critica09), QStringList({semMovimento("09 - Regime de Previdência")}));
        QCOMPARE(m_mensagens->caixas.size(), 2);
        QCOMPARE(
            m_mensagens->ultima().texto,
            QStringLiteral("Movimento não encontrado para o Anexo 09.\rDeseja prosseguir com a "
                           "geração dos dados ?"));
    }

    // The generation window asks through the run's dialogue: its answer decides the
    // row, and no box is shown by the check itself.
    void anexo09PerguntaDoDialogo()
    {
        // Needed because this test goes through ExecutaCriticas with a session; the tests that
        // call a check through roda don't set it.
        m_sessao.anexosHabilitados[9] = 1;
        QStringList perguntas;
        bool resposta = true;
        DialogoCriticas dialogo;
        // Captures by reference, so the change of resposta between the two runs alters the answer
        // without building a second dialogue, and perguntas gathers the questions of both.
        dialogo.prossegue = [&](const QString& texto) {
            perguntas << texto;
            return resposta;
        };
        // A failure would be swallowed here and could leave the list empty as well. The comparison
        // of perguntas further down is what shows that the check got as far as its question in
        // both runs.
        dialogo.falha = [](const QString&, const std::exception&) {};
        // The pointer is dereferenced at once, so the name must be in the register. The copy makes
        // a register of one entry, which keeps the other checks out of the run.
        const QVector<DefinicaoCritica> registro{*BuscaCritica("Critica09")};
        ListaProblemas lista;
        ExecutaCriticas(m_sessao, lista, {}, registro, dialogo);
        QCOMPARE(lista.textos(), QStringList());
        // The same list can serve the second run because the first one left it empty.
        resposta = false;
        ExecutaCriticas(m_sessao, lista, {}, registro, dialogo);
        QCOMPARE(lista.textos(), QStringList({semMovimento("09 - Regime de Previdência")}));
        const QString pergunta =
            QStringLiteral("Movimento não encontrado para o Anexo 09.\rDeseja prosseguir com a "
                           "geração dos dados ?");
        QCOMPARE(perguntas, QStringList({pergunta, pergunta}));
        QCOMPARE(m_mensagens->caixas.size(), 0);
    }

    // A failed check hands its context text to the dialogue in place of a box.
    void falhaPeloDialogo()
    {
        // With sphere "M" the check reads this catalogue, so taking its name away makes the query
        // fail inside the check.
        banco().executa("ALTER TABLE tabAnexo11MunCampos RENAME TO x_tabAnexo11MunCampos");
        m_sessao.anexosHabilitados[11] = 1;
        QStringList contextos;
        DialogoCriticas dialogo;
        dialogo.prossegue = [](const QString&) { return true; };
        // Keeps the context and ignores the exception, whose text depends on the database.
        dialogo.falha = [&](const QString& contexto, const std::exception&) {
            contextos << contexto;
        };
        ListaProblemas lista;
        const ResultadoCriticas r =
            ExecutaCriticas(m_sessao, lista, {}, {*BuscaCritica("Critica11")}, dialogo);
        // The name goes back before the first QVERIFY: a failed one returns from the function at
        // once, and the later tests would find no table.
        banco().executa("ALTER TABLE x_tabAnexo11MunCampos RENAME TO tabAnexo11MunCampos");
        // A failure ends the run even though the dialogue's prossegue answers true; that answer
        // belongs to questions, not to errors.
        QVERIFY(r.encerrada);
        QCOMPARE(contextos, QStringList({QStringLiteral("Erro ao Gerar arquivo.")}));
        QCOMPARE(m_mensagens->caixas.size(), 0);
    }

    // Two kinds of trouble are kept apart in these cases: fields that don't match the catalogue,
    // and columns left empty in rows whose fields do match.
    void anexo10_data()
    {
        colunasDosCasos();
        const QString V = QStringLiteral("Verificar dados em registros de informações.");
        // The catalogue still has its three fields, so each is reported as missing. The stored
        // description " L1 " keeps its last blank in this message, hence "L1 )", while the column
        // messages trim it.
        QTest::newRow("sem movimento")
            << QStringList({"UPDATE tabAnexo10Movimento SET BimReferencia = '201602'"})
            << QStringList({linha(A10, "Campo: 1 - Campo não informado (1 - L1 ) .", V),
                            linha(A10, "Campo: 4 - Campo não informado (4 - L4 ) .", V),
                            linha(A10, "Campo: 12 - Campo não informado (12 - L12 ) .", V)});
        // The general "no movement" row appears when the catalogue is empty too; with a filled
        // catalogue the missing fields are named instead.
        QTest::newRow("catálogo vazio")
            << QStringList({"DELETE FROM tabAnexo10Campos", "DELETE FROM tabAnexo10Movimento"})
            << QStringList({semMovimento(A10)});
        // Field 9 is unknown and field 4 is missing, and both are reported. Column A is NULL in
        // the rows that stay, yet no column row follows, so a mismatch of fields comes before the
        // column checks.
        QTest::newRow("campo inválido e campo ausente")
            << QStringList(
                   {"DELETE FROM tabAnexo10Movimento WHERE Campo = 4",
                    "INSERT INTO tabAnexo10Movimento (BimReferencia, Campo) VALUES ('201603', 9)",
                    "UPDATE tabAnexo10Movimento SET A = NULL"})
            << QStringList({campoInvalido(A10, 9),
                            linha(A10, "Campo: 4 - Campo não informado (4 - L4 ) .", V)});
        // The INSERT must follow the UPDATE, or its zeros in A and B would be wiped too. The row
        // without a field then lacks C to G and is reported for C alone, beside the row about its
        // missing field. With 3, 7 and 3 rows for the fields that makes 15.
        QTest::newRow("colunas ausentes")
            << QStringList({"UPDATE tabAnexo10Movimento SET A = NULL, B = '', C = NULL, D = NULL, "
                            "E = NULL, F = NULL, G = NULL",
                            "INSERT INTO tabAnexo10Movimento (BimReferencia, A, B) VALUES "
                            "('201603', 0, 0)"})
            // In the order of the period's index: the row without line first.
            << QStringList({
                   linha(A10, "Movimento sem campo relacionado informado.", Verificar),
                   linha(A10, "Coluna C não informada - Campo: ", Verificar),
                   linha(A10, "Previsão Atualizada não informado - Campo: L1", Verificar),
                   linha(A10, "Receitas Realizadas não informado - Campo: L1", Verificar),
                   linha(A10, "Saldo A Realizar não informado - Campo: L1", Verificar),
                   linha(A10, "Dotação Atualizada não informado - Campo: L4", Verificar),
                   linha(A10, "Despesas Empenhadas não informado - Campo: L4", Verificar),
                   linha(A10, "Despesas Liquidadas não informado - Campo: L4", Verificar),
                   linha(A10, "Despesas Pagas não informadas - Campo: L4", Verificar),
                   linha(A10, "Despesas Inscritas em RPNP não informadas - Campo: L4", Verificar),
                   linha(A10, "Pagamentos de Restos a Pagas não informado - Campo: L4", Verificar),
                   linha(A10, "Saldo a Pagar não informado - Campo: L4", Verificar),
                   linha(A10, "Saldo para penúltimo ano não informado - Campo: L12", Verificar),
                   linha(A10, "Saldo para ano anterior não informado - Campo: L12", Verificar),
                   linha(A10, "Saldo atual não informado - Campo: L12", Verificar),
               });
    }
    void anexo10() { confere(Critica10); }

    // Declares its own columns because a case also chooses the sphere. The names "sql" and
    // "linhas" are kept, so confere can be used for the rest.
    void anexo11_data()
    {
        QTest::addColumn<QString>("esfera");
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("linhas");
        const QString S = QStringLiteral(
            "Verificar informações para o campo através do registro de informações.");
        QTest::newRow("limpa") << "M" << QStringList() << QStringList();
        // One problem row for each of the three periods: the search for unknown fields is not
        // limited to the open period 201603.
        QTest::newRow("campo estranho em três períodos")
            << "M"
            << QStringList({"INSERT INTO tabAnexo11Movimento (BimReferencia, Campo) VALUES "
                            "('201601', 9), ('201602', 9), ('201603', 9)"})
            << QStringList(
                   {linha(A11, "Anexo 11  Movimento para um campo não existente '9' informado.", S),
                    linha(A11, "Anexo 11  Movimento para um campo não existente '9' informado.", S),
                    linha(A11, "Anexo 11  Movimento para um campo não existente '9' informado.",
                          S)});
        // The search for missing fields does look at the open period alone. Field 2 exists in
        // 201602, which makes it known to the catalogue but still missing from 201603.
        QTest::newRow("linha só noutro período")
            << "M"
            << QStringList(
                   {"UPDATE tabAnexo11Movimento SET BimReferencia = '201602' WHERE Campo = 2"})
            << QStringList(
                   {linha(A11, "Anexo 11  Movimento não informado para o campo '2 - MUN 2'.", S)});
        // Any sphere but "M" holds its lines against the state statement.
        QTest::newRow("órgão estadual")
            << "E" << QStringList()
            << QStringList(
                   {linha(A11, "Anexo 11  Movimento para um campo não existente '2' informado.", S),
                    linha(A11, "Anexo 11  Movimento não informado para o campo '3 - EST 3'.", S)});
        QTest::newRow("órgão sem esfera")
            << "" << QStringList()
            << QStringList(
                   {linha(A11, "Anexo 11  Movimento para um campo não existente '2' informado.", S),
                    linha(A11, "Anexo 11  Movimento não informado para o campo '3 - EST 3'.", S)});
    }
    void anexo11()
    {
        QFETCH(QString, esfera);
        // Set before confere, because the sphere decides which catalogue the check reads, and put
        // back to "M" afterwards.
        defineEsfera(esfera);
        confere(Critica11);
        defineEsfera("M");
    }

    // The same failure with the standard dialogue and a second check waiting. Critica12 doesn't
    // run after it, and the check that failed is still listed in executadas.
    void anexo11ErroEncerraAGeracao()
    {
        banco().executa("ALTER TABLE tabAnexo11MunCampos RENAME TO x_tabAnexo11MunCampos");
        m_sessao.anexosHabilitados[11] = 1;
        m_sessao.anexosHabilitados[12] = 1;
        QVector<DefinicaoCritica> registro{*BuscaCritica("Critica11"), *BuscaCritica("Critica12")};
        ListaProblemas lista;
        const ResultadoCriticas r =
            ExecutaCriticas(m_sessao, lista, {}, registro, DialogoPadraoCriticas());
        banco().executa("ALTER TABLE x_tabAnexo11MunCampos RENAME TO tabAnexo11MunCampos");
        QVERIFY(r.encerrada);
        QCOMPARE(r.executadas, QStringList({"Critica11"}));
        // Only the start of the text is compared: the context and the line break. What follows
        // comes from the error itself.
        QVERIFY(m_mensagens->ultima().texto.startsWith("Erro ao Gerar arquivo.\r"));
    }

    void anexo12_data()
    {
        QTest::addColumn<QString>("esfera");
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("linhas");
        const QString S = QStringLiteral("Verificar os campos do formulário.");
        QTest::newRow("limpa") << "M" << QStringList() << QStringList();
        // Five rows from four empty tables: one for each table, in the order the check goes
        // through them, then one for the catalogue field without movement. The general row with
        // the Saude label appears twice, first for the percentage control and later for the
        // movement.
        QTest::newRow("anexo vazio")
            << "M"
            << QStringList({"DELETE FROM tabAnexo12ControlePercentualMinimo",
                            "DELETE FROM tabAnexo12ControleRPNIDisponibilidadeCaixa",
                            "DELETE FROM tabAnexo12RNPInscritosDisponibilidadeCaixa",
                            "DELETE FROM tabAnexo12Movimento"})
            << QStringList(
                   {semMovimento(Saude),
                    linha(TCaixa, "Movimento Disponibidade Caixa não informado.", Digitar),
                    linha(Inscritos, "Movimento Inscritos com Disponibidade Caixa não informado.",
                          Digitar),
                    semMovimento(Saude),
                    linha("XII - Despesa com Saúde",
                          "Campo: RECEITA, Campo :1 - campo não foi informado no movimento.", S)});
        // Field 5 of the state catalogue has no movement and is reported. Field 1 of the movement,
        // which that catalogue lacks, is not; Annex 11 would report it.
        QTest::newRow("catálogo estadual")
            << "E" << QStringList()
            << QStringList(
                   {linha("XII - Despesa com Saúde",
                          "Campo: ESTADUAL, Campo :5 - campo não foi informado no movimento.", S)});
        // Tells two faults apart: NULL gives "não informado", and text that is no number gives
        // "não numérico". The rows come table by table, and in column order within a table.
        QTest::newRow("valores")
            << "M"
            << QStringList(
                   {"UPDATE tabAnexo12ControlePercentualMinimo SET SaldoInicial = NULL, "
                    "SaldoFinal = 'x'",
                    "UPDATE tabAnexo12ControleRPNIDisponibilidadeCaixa SET SaldoFinal = NULL",
                    "UPDATE tabAnexo12RNPInscritosDisponibilidadeCaixa SET Pagos = 'abc', "
                    "ParcelaConsideradanoLimite = NULL"})
            << QStringList(
                   {linha(Minimo, "Saldo Inicial para o campo L1 não informado.", Digitar),
                    linha(Minimo, "Saldo Final para o campo L1 não numérico.", Digitar),
                    linha(TCaixa, "Saldo Final para o campo L1 não informado.", Digitar),
                    linha(Inscritos, "Valores Pagos para o campo L1 não numérico.", Digitar),
                    linha(Inscritos,
                          "Valores Parcela Consideradando o Limite  para o campo L1 "
                          "não informado.",
                          Digitar)});
        // A description of blanks counts as missing, yet the third message prints it as stored:
        // its two blanks between the two of the sentence make the four before "não".
        QTest::newRow("sem descrição nem campo")
            << "M"
            << QStringList(
                   {"UPDATE tabAnexo12RNPInscritosDisponibilidadeCaixa SET Descricao = '  ', "
                    "Campo = NULL, Inscritos = NULL"})
            << QStringList({linha("12 -  R. P. Não Proces. Inscritos com Disponibilidade de Caixa",
                                  "Descrição não informado.", Digitar),
                            linha("12 -  R. P. Não Proces. Inscritos com Disponibilidade de Caixa",
                                  "Campo não informado.", Digitar),
                            linha(Inscritos, "Inscritos para o campo    não informado.", Digitar)});
    }
    void anexo12()
    {
        QFETCH(QString, esfera);
        defineEsfera(esfera);
        confere(Critica12);
        defineEsfera("M");
    }

    // This check changes data as it runs: it deletes rows of field 8. The test therefore follows
    // the row counts from run to run, and the order of the steps matters.
    void anexo12ApagaALinha8()
    {
        // The period and the description are the parts that vary; an empty QVariant stands for a
        // description of NULL.
        const auto linha8 = [](const char* tabela, const char* bim, const QVariant& descricao) {
            insere(tabela, {{"BimReferencia", bim},
                            {"Campo", 8},
                            {"Descricao", descricao},
                            {"SaldoInicial", zero()},
                            {"DespesaCusteada", zero()},
                            {"SaldoFinal", zero()}});
        };
        linha8("tabAnexo12ControlePercentualMinimo", "201601", "OITO");
        linha8("tabAnexo12ControleRPNIDisponibilidadeCaixa", "201601", "OITO");
        // The old rows of field 8 raise no problem, since they belong to 201601.
        QCOMPARE(roda(Critica12), QStringList());
        // Always from the minimum-percentage control; from the cash control only
        // when a row of the open period lacks its description.
        QCOMPARE(conta("tabAnexo12ControlePercentualMinimo", "Campo = 8"), 0);
        QCOMPARE(conta("tabAnexo12ControleRPNIDisponibilidadeCaixa", "Campo = 8"), 1);
        // A row of the open period without description is what sets off the deletion in the cash
        // control. The table now has two rows of field 8, one for each period.
        linha8("tabAnexo12ControleRPNIDisponibilidadeCaixa", "201603", QVariant());
        QCOMPARE(roda(Critica12),
                 QStringList({linha(TCaixa, "Descrição não informado.", Digitar)}));
        // Both are gone, the described row of 201601 included, so the deletion doesn't keep to the
        // open period.
        QCOMPARE(conta("tabAnexo12ControleRPNIDisponibilidadeCaixa", "Campo = 8"), 0);
        // The problem was reported once, in the run that deleted its row, and the next run finds
        // nothing left to report.
        QCOMPARE(roda(Critica12), QStringList());
    }
};

VADU_TESTE_NUCLEO(tst_CriticasAnexos08a12)
#include "tst_criticasanexos08a12.moc"
