/*
 * Runs the checks of Annexes 04 to 07 on rows that have been spoiled in a known way and compares
 * the problems reported. Before each case init fills the tables of the four annexes with data that
 * passes; a _data method then gives the SQL that spoils it and the expected problems, and confere
 * runs the annex's check on them. The last test goes through ExecutaCriticas instead, with a table
 * renamed, to see how a failing check is reported. The annexes differ in how they treat NULL,
 * empty text and unknown lines, so an expectation cannot be carried over from one to another.
 */
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/statements/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"
#include "submission/ui/frmGerarDisquete.h"

#include <QTest>

using namespace BancoTeste;

namespace {
// These are the titles expected in the problem rows. Annex 05 has a second, longer title for its
// problem about negative numbers, written out in its data method.
const QString A4 = QStringLiteral("04 - Rec. e Desp. Previdenciárias");
const QString A5 = QStringLiteral("05 - Resultado Nominal");
const QString A6 = QStringLiteral("06 - Resultado Primário");
const QString A7 = QStringLiteral("07 - Restos a pagar por Poder e Órgão");

} // namespace

// The checks of Annexes 04 to 07: each case a few faulty rows of the open
// period (201603) in, the problem rows out.
class tst_CriticasAnexos04a07 : public QObject, public FixtureEnvio
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    // This runs before each data row, so the cases may delete or overwrite rows freely.
    void init()
    {
        preparaEnvio({"tabAnexo04Movimento", "tabAnexo04Campos", "tabAnexo04DespesaMovimento",
                      "tabAnexo05Movimento", "tabAnexo05Campos", "tabAnexo06Movimento",
                      "tabAnexo06Campos", "tabAnexo07Movimento"});
        // The lines are chosen for their different treatment: 57 and 86 may lack the amount of the
        // bimester, while 1, 2 and 55 stand for ordinary lines.
        for (int campo : {1, 2, 55, 57, 86})
            insere("tabAnexo04Campos", {{"campo", campo}});
        for (int campo : {1, 2, 55, 57, 86})
            insere("tabAnexo04Movimento", {{"BimReferencia", "201603"},
                                           {"campo", campo},
                                           {"inicial", zero()},
                                           {"Atualizada", zero()},
                                           {"NoBimestre", zero()},
                                           {"ateoBimestre", zero()},
                                           {"ateoBimestreAnterior", zero()}});
        // The column InscritasEmRestosAPagarNaoProcessadosEmExercicio is not filled, and the check
        // does not ask for it. Adding it here would hide that from the cases.
        insere("tabAnexo04DespesaMovimento",
               {{"BimReferencia", "201603"},
                {"idCampo", 7},
                {"DotacaoInicial", zero()},
                {"DotacaoAtualizada", zero()},
                {"DespesasEmpenhadasAteoBimestreDoExercicio", zero()},
                {"DespesasEmpenhadasAteoBimestreDoExercicioAnteior", zero()},
                {"DespesasLiquidadasAteoBimestreDoExercicio", zero()},
                {"DespesasLiquidadasAteoBimestreDoExercicioAnterior", zero()}});
        for (int campo : {1, 2, 3})
            insere("tabAnexo05Campos", {{"campo", campo}});
        for (int campo : {1, 2, 3})
            insere("tabAnexo05Movimento", {{"BimReferencia", "201603"},
                                           {"Campo", campo},
                                           {"Em31DezAnoAnterior", zero()},
                                           {"BimAnterior", zero()},
                                           {"BimAtual", zero()}});
        for (int campo : {1, 42})
            insere("tabAnexo06Campos", {{"Campo", campo}});
        // The values follow the table's column order, as no columns are named. The first amount is
        // text in Brazilian notation, '1.234,56', which must pass as a number, and the last column
        // is left NULL because the check does not require it.
        for (int campo : {1, 42})
            banco().executa("INSERT INTO tabAnexo06Movimento VALUES ('201603', ?, '1.234,56', '0', "
                            "'0', '0', '0', '0', '0', '0', '0', NULL)",
                            {campo});
        banco().executa("UPDATE tabAnexo06Movimento SET ReceitaDotacaoAtualizada = '-' "
                        "WHERE Campo = 42");
        // Eleven amounts are filled with zero; RPNPLiquidados is left out, since the check does
        // not report it.
        insere("tabAnexo07Movimento", {{"BimReferencia", "201603"},
                                       {"Codigo_Poder", 1},
                                       {"Seq", 1},
                                       {"Orgao", "PREFEITURA"},
                                       {"RPPInscritosExercAnt", zero()},
                                       {"RPPInscritosExercRef", zero()},
                                       {"RPPCancelados", zero()},
                                       {"RPPPagos", zero()},
                                       {"RPPAPagar", zero()},
                                       {"RPNPInscritosExercAnt", zero()},
                                       {"RPNPInscritos", zero()},
                                       {"RPNPCancelados", zero()},
                                       {"RPNPPagos", zero()},
                                       {"RPNPAPagar", zero()},
                                       {"SaldoTotalRestosPagar", zero()}});
    }

    void anexo04_data()
    {
        colunasDosCasos();
        // Annex 04 gives this advice for values that are not numbers and the shared Verificar for
        // missing ones, so the two constants are not interchangeable in the expectations.
        const QString V = QStringLiteral("Verificar informações do Anexo");
        // Revenue and expenditure live in separate tables and each gives its own problem. The row
        // inserted for 201602 shows that movement of another period does not count.
        QTest::newRow("sem movimento")
            << QStringList(
                   {"DELETE FROM tabAnexo04Movimento", "DELETE FROM tabAnexo04DespesaMovimento",
                    "INSERT INTO tabAnexo04Movimento (BimReferencia, campo) VALUES ('201602', 1)"})
            << QStringList({linha(A4, "Movimento de Receita não informado.", Digitar),
                            linha(A4, "Movimento de Despesa não informado.", Digitar)});
        // Five NULL amounts on an ordinary line give five problems, in column order. These texts
        // do not carry the line number, unlike those for values that are not numbers.
        QTest::newRow("receita toda nula")
            << QStringList({"UPDATE tabAnexo04Movimento SET inicial = NULL, Atualizada = NULL, "
                            "NoBimestre = NULL, ateoBimestre = NULL, ateoBimestreAnterior = NULL "
                            "WHERE campo = 55"})
            << QStringList(
                   {linha(A4, "Dotação Inicial não informada.", Verificar),
                    linha(A4, "Dotação Atualizada não informada.", Verificar),
                    linha(A4, "Receita no bimestre não informada.", Verificar),
                    linha(A4, "Receita até o bimestre não informada.", Verificar),
                    linha(A4, "Receita até o bimestre anterior não informada.", Verificar)});
        QTest::newRow("linhas sem valor do bimestre")
            << QStringList(
                   {"UPDATE tabAnexo04Movimento SET NoBimestre = NULL WHERE campo IN (57, 86)",
                    "UPDATE tabAnexo04Movimento SET inicial = NULL WHERE campo = 57"})
            << QStringList({linha(A4, "Dotação Inicial não informada.", Verificar)});
        QTest::newRow("não numéricos")
            << QStringList({"UPDATE tabAnexo04Movimento SET Atualizada = 'x', NoBimestre = '' "
                            "WHERE campo = 2",
                            "UPDATE tabAnexo04Movimento SET NoBimestre = 'abc' WHERE campo = 57"})
            << QStringList(
                   {linha(A4, "Dotação Atualizada não informado ou inválida. Campo 2", V),
                    linha(A4, "Receita no bimestre não informado ou inválida. Campo 2", V),
                    linha(A4, "Receita no bimestre não informado ou inválida. Campo 57", V)});
        QTest::newRow("campos fora do catálogo")
            << QStringList(
                   {"INSERT INTO tabAnexo04Movimento (BimReferencia, campo, inicial, Atualizada, "
                    "NoBimestre, ateoBimestre, ateoBimestreAnterior) VALUES "
                    "('201603', 90, 0, 0, 0, 0, 0), ('201603', 90, 0, 0, 0, 0, 0), "
                    "('201603', 25, 0, 0, 0, 0, 0), ('201603', 80, 0, 0, 0, 0, 0), "
                    "('201602', 91, 0, 0, 0, 0, 0)",
                    "INSERT INTO tabAnexo04DespesaMovimento (BimReferencia, idCampo, "
                    "DotacaoInicial, DotacaoAtualizada, DespesasEmpenhadasAteoBimestreDoExercicio, "
                    "DespesasEmpenhadasAteoBimestreDoExercicioAnteior, "
                    "DespesasLiquidadasAteoBimestreDoExercicio, "
                    "DespesasLiquidadasAteoBimestreDoExercicioAnterior) "
                    "VALUES ('201603', 99, 0, 0, 0, 0, 0, 0)"})
            << QStringList({campoInvalido(A4, 90), campoInvalido(A4, 90)});
        // Three of the four changed columns are reported, in column order: NULL as missing and 'x'
        // as not numeric, each with its own advice. The fourth is the column that may stay NULL.
        QTest::newRow("despesa")
            << QStringList({"UPDATE tabAnexo04DespesaMovimento SET DotacaoAtualizada = NULL, "
                            "DespesasEmpenhadasAteoBimestreDoExercicioAnteior = 'x', "
                            "DespesasLiquidadasAteoBimestreDoExercicioAnterior = NULL, "
                            "InscritasEmRestosAPagarNaoProcessadosEmExercicio = NULL"})
            << QStringList({linha(A4, "Dotação Atualizada para o campo 7 de despesa não informada.",
                                  Verificar),
                            linha(A4,
                                  "Despesas Empenhadas Ate o Bimestre Do Exercicio Anterior para o "
                                  "campo 7 de despesa não numérico.",
                                  V),
                            linha(A4,
                                  "Despesas Liquidadas Ate o Bimestre Do Exercicio Anterior para o "
                                  "campo 7 de despesa não informada.",
                                  Verificar)});
    }
    void anexo04() { confere(Critica04); }

    void anexo05_data()
    {
        colunasDosCasos();
        // This problem differs from the others of Annex 05 in both title and advice, so it is
        // built here once rather than from A5.
        const QString negativos =
            linha("05 - Demonstrativo do resultado Nominal", "Números negativos nas informações.",
                  "Revisar os números informados ou dados da importação.");
        QTest::newRow("sem movimento")
            << QStringList({"UPDATE tabAnexo05Movimento SET BimReferencia = '201602'"})
            << QStringList({linha(A5, "Movimento do Anexo não informado.", Digitar)});
        QTest::newRow("campo inválido para o resto")
            << QStringList({"INSERT INTO tabAnexo05Movimento VALUES ('201603', 9, 0, 0, 0), "
                            "('201603', 9, 0, 0, 0)",
                            "UPDATE tabAnexo05Movimento SET BimAtual = -100 WHERE Campo = 1"})
            << QStringList({campoInvalido(A5, 9), campoInvalido(A5, 9)});
        // -100 ten-thousandths is one centavo below zero, and that is enough to be reported.
        QTest::newRow("um centavo negativo")
            << QStringList({"UPDATE tabAnexo05Movimento SET BimAnterior = -100 WHERE Campo = 1"})
            << QStringList({negativos});
        // Six negative amounts on two lines still give a single problem, because it speaks for the
        // annex as a whole and not for a line.
        QTest::newRow("vários negativos uma linha")
            << QStringList({"UPDATE tabAnexo05Movimento SET BimAnterior = -100, BimAtual = -5, "
                            "Em31DezAnoAnterior = -1 WHERE Campo IN (1, 3)"})
            << QStringList({negativos});
        QTest::newRow("linha que subtrai e nulos")
            << QStringList({"UPDATE tabAnexo05Movimento SET BimAtual = -100 WHERE Campo = 2",
                            "UPDATE tabAnexo05Movimento SET BimAnterior = NULL, BimAtual = 'x' "
                            "WHERE Campo = 3"})
            << QStringList();
        // An amount stored as text with a decimal comma is converted before its sign is tested, so
        // '-0,01' counts as negative.
        QTest::newRow("texto negativo")
            << QStringList({"UPDATE tabAnexo05Movimento SET BimAtual = '-0,01' WHERE Campo = 3"})
            << QStringList({negativos});
    }
    void anexo05() { confere(Critica05); }

    void anexo06_data()
    {
        colunasDosCasos();
        QTest::newRow("sem movimento")
            << QStringList({"UPDATE tabAnexo06Movimento SET BimReferencia = '201602'",
                            "INSERT INTO tabAnexo06Campos (Campo) VALUES (7)"})
            << QStringList({linha(A6, "Movimento do Anexo não informado.", Digitar)});
        // Line 2 has movement in an earlier period only: not reported; line 7, twice
        // in the catalogue, has none at all.
        QTest::newRow("linhas do catálogo sem movimento")
            << QStringList({"INSERT INTO tabAnexo06Campos (Campo) VALUES (2), (7), (7)",
                            "INSERT INTO tabAnexo06Movimento (BimReferencia, Campo, "
                            "ReceitaDotacaoAtualizada) VALUES ('201602', 2, NULL)"})
            << QStringList({linha(A6, "Valor para campo '7' não informado.", Digitar),
                            linha(A6, "Valor para campo '7' não informado.", Digitar)});
        QTest::newRow("linha 42")
            << QStringList({"UPDATE tabAnexo06Movimento SET ReceitaDotacaoAtualizada = NULL, "
                            "ReceitaAteBimExercicio = NULL WHERE Campo = 42"})
            << QStringList(
                   {linha(A6, "Receita Ate Bimestre Exercicio do Anexo não informado.", Digitar)});
        // Empty text in IRPExercicioAnt is reported as not numeric; only NULL counts as not
        // informed. The problems come row by row, with no line number in the text.
        QTest::newRow("não numéricos")
            << QStringList(
                   {"UPDATE tabAnexo06Movimento SET ReceitaDotacaoAtualizada = 'abc', "
                    "IRPExercicioAnt = '' WHERE Campo = 1",
                    "UPDATE tabAnexo06Movimento SET DLAteBimExercicio = 'x' WHERE Campo = 42"})
            << QStringList(
                   {linha(A6, "Previsão Atualizada não numérico.", Verificar),
                    linha(A6, "Inscritas em Restos a Pagar Anterior não numérico.", Verificar),
                    linha(A6, "Despesa Liq. Até Bimestre em Exercicio não numérico.", Verificar)});
        // Unlike in Annex 05, an unknown line does not end the check: its nine missing amounts are
        // listed first and the invalid line comes last. The tenth amount column is NULL too and is
        // not mentioned.
        QTest::newRow("nove nulos e campo inválido")
            << QStringList(
                   {"INSERT INTO tabAnexo06Movimento (BimReferencia, Campo) VALUES ('201603', 99)"})
            << QStringList(
                   {linha(A6, "Previsão Atualizada do Anexo não informado.", Digitar),
                    linha(A6, "Receita Ate Bimestre Exercicio do Anexo não informado.", Digitar),
                    linha(A6, "Receita Ate Bimestre Exercicio Anterior do Anexo não informado.",
                          Digitar),
                    linha(A6, "Despesa Emp. Até Bimestre em Exercicio do Anexo não informado.",
                          Digitar),
                    linha(A6,
                          "Despesa Emp. Até Bimestre em Exercicio Anterior do Anexo não informado.",
                          Digitar),
                    linha(A6, "Despesa Liq. Até Bimestre em Exercicio do Anexo não informado.",
                          Digitar),
                    linha(A6,
                          "Despesa Liq. Até Bimestre em Exercicio Anterior do Anexo não informado.",
                          Digitar),
                    linha(A6, "Inscritas em Restos a Pagar do Anexo não informado.", Digitar),
                    linha(A6, "Inscritas em Restos a Pagar Anterior do Anexo não informado.",
                          Digitar),
                    campoInvalido(A6, 99)});
    }
    void anexo06() { confere(Critica06); }

    void anexo07_data()
    {
        colunasDosCasos();
        QTest::newRow("sem movimento")
            << QStringList({"UPDATE tabAnexo07Movimento SET BimReferencia = '201602'"})
            << QStringList({linha(A7, "Movimento do Anexo não informado.", Digitar)});
        // Of the amounts left NULL, eleven are reported and RPNPLiquidados is not. The wording
        // varies from column to column, some texts having "do Anexo" and others not, so they
        // cannot be generated from one pattern. The 2015 in two of them is the year before that of
        // the open period, 201603.
        QTest::newRow("onze nulos")
            << QStringList({"INSERT INTO tabAnexo07Movimento (BimReferencia, Codigo_Poder, Seq) "
                            "VALUES ('201603', 3, 1)"})
            << QStringList(
                   {linha(A7, "R.P.Proces. Insc. em Exerc. Anteriores não informado.", Digitar),
                    linha(A7, "R.P.Proces. Insc. em 31 de Dezembro de 2015 do Anexo não informado.",
                          Digitar),
                    linha(A7, "R.P.Proces. Cancelados do Anexo não informado.", Digitar),
                    linha(A7, "R.P.Proces. Pagos do Anexo não informado.", Digitar),
                    linha(A7, "Saldo(a) não informado.", Digitar),
                    linha(A7, "R.P.não Proces.Inscritos em Exercicios Anteriores não informado.",
                          Digitar),
                    linha(A7, "R.P.não Proces.Inscritos em 31 de Dezembro de 2015 não informado.",
                          Digitar),
                    linha(A7, "R.P.não Proces.Cancelados não informado.", Digitar),
                    linha(A7, "R.P.não Proces.Pagos não informado.", Digitar),
                    linha(A7, "Saldo(b) não informado.", Digitar),
                    linha(A7, "Saldo Total(a+b) não informado.", Digitar)});
        // '1.234,56' passes as a number and the NULL in RPNPLiquidados is ignored. That leaves two
        // problems, with the empty text again treated as not numeric rather than missing.
        QTest::newRow("não numéricos")
            << QStringList({"UPDATE tabAnexo07Movimento SET RPPPagos = 'abc', RPNPAPagar = '', "
                            "RPPCancelados = '1.234,56', RPNPLiquidados = NULL"})
            << QStringList({linha(A7, "R.P.Proces. Pagos não numérico.", Verificar),
                            linha(A7, "Saldo(b) não numérico.", Verificar)});
    }
    void anexo07() { confere(Critica07); }

    // A damaged table fails the check: the run reports it (no file is written).
    void tabelaDanificada_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<int>("anexo");
        // Each row pairs a table with the annex whose check reads it. For 05 and 06 it is the
        // catalogue and for 04 the expenditure table, so the failure does not depend on the main
        // movement table being the one lost.
        QTest::newRow("04") << "tabAnexo04DespesaMovimento" << 4;
        QTest::newRow("05") << "tabAnexo05Campos" << 5;
        QTest::newRow("06") << "tabAnexo06Campos" << 6;
        QTest::newRow("07") << "tabAnexo07Movimento" << 7;
    }
    void tabelaDanificada()
    {
        QFETCH(QString, tabela);
        QFETCH(int, anexo);
        // Renaming makes the check's query fail without losing the rows. Both occurrences of %1
        // are replaced by the single arg(), so tabAnexo07Movimento becomes x_tabAnexo07Movimento.
        banco().executa(QStringLiteral("ALTER TABLE %1 RENAME TO x_%1").arg(tabela));
        // The annex has to be marked as due, or the run would have no reason to execute its check.
        m_sessao.anexosHabilitados[size_t(anexo)] = 1;
        QVector<DefinicaoCritica> registro;
        // The number is padded to two digits to form the registry name, so 4 gives "Critica04".
        // The result is dereferenced at once, which requires the name to be registered. With this
        // one check in the list, the error count below can be exactly 1.
        registro << *BuscaCritica(QStringLiteral("Critica%1").arg(anexo, 2, 10, QLatin1Char('0')));
        ListaProblemas lista;
        const ResultadoCriticas r =
            ExecutaCriticas(m_sessao, lista, {}, registro, DialogoPadraoCriticas());
        // The table gets its name back before the first comparison because a failed QCOMPARE
        // leaves the method at once, and the renamed table would then disturb the cases that
        // follow.
        banco().executa(QStringLiteral("ALTER TABLE x_%1 RENAME TO %1").arg(tabela));
        QCOMPARE(r.criticasComErro, 1);
        // Here the annex number is not padded: the message begins "Erro ao Criticar Anexo 4" and a
        // carriage return. What follows is left out of the comparison.
        QVERIFY(m_mensagens->ultima().texto.startsWith(
            QStringLiteral("Erro ao Criticar Anexo %1\r").arg(anexo)));
        // The failure must also leave a row in the problem list, and as the last one, so that it
        // is visible there and not just in the message.
        QVERIFY(lista.textos().last().contains(ProblemaCriticaComErro));
    }
};

VADU_TESTE_NUCLEO(tst_CriticasAnexos04a07)
#include "tst_criticasanexos04a07.moc"
