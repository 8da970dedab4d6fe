/*
 * Checks the problem lines that Critica02 gives for the annex of expenses by function. Before each
 * case init enters one consistent set of rows for 201603; the case then spoils it with SQL, and
 * both the text and the order of the lines returned by roda are compared. The set balances on
 * purpose: the annex row and the two expense rows each come to 100000 centavos, so the case
 * without changes yields no line.
 */
#include "support/Executor.h"
#include "support/FixtureEnvio.h"

#include "annexes/statements/CriticasEnvio.h"
#include "submission/RegistroCriticas.h"

#include <QTest>

using namespace BancoTeste;

namespace {
// These two texts open and close the lines about a single field; the comparison with the expense
// table has its own pair.
const QString A = QStringLiteral("02 - Despesas por Função/Subfunção");
const QString S = QStringLiteral("Digitar informações de Despesa do Anexo 02");
} // namespace

// linhaLimpa stays outside the slots section so that QtTest does not run it as a test.
class tst_CriticaAnexo02 : public QObject, public FixtureEnvio
{
    Q_OBJECT

    void linhaLimpa()
    {
        insere("ClassificacaoProgramaticaPrograma",
               {{"bimestre_referencia", "201603"}, {"codigo", "00120"}});
        // Code 00777 exists only in 201602, which lets a later case use it as a program not found
        // in 201603.
        insere("ClassificacaoProgramaticaPrograma",
               {{"bimestre_referencia", "201602"}, {"codigo", "00777"}});
        // The project is entered under 201601 and the unchanged case still expects no line, so
        // unlike a program it need not belong to the period under check.
        insere("ClassificacaoProgramaticaProjeto",
               {{"bimestre_referencia", "201601"}, {"codigo", "00030"}});
        insereDespFunc(0, 100000);
        // 60000 + 40000 equals the 100000 given to the annex row: totals are compared, not single
        // rows.
        insere("tabDespesaMovimento",
               {{"BimReferencia", "201603"}, {"ValorLiqBimestre", valor(60000)}});
        insere("tabDespesaMovimento",
               {{"BimReferencia", "201603"}, {"ValorLiqBimestre", valor(40000)}});
        // A row of another period with nothing filled in. It must draw no line of its own, nor
        // count as movement when the 201603 rows are deleted.
        insere("tabDespFuncMovimento", {{"BimReferencia", "201602"}});
    }

private Q_SLOTS:
    void initTestCase() { abreOrgaoMunicipal(); }
    void cleanupTestCase() { fechaOrgaoMunicipal(); }
    void init()
    {
        // The tables are prepared first and filled afterwards, so each data row starts from the
        // same set.
        preparaEnvio({"tabDespFuncMovimento", "tabDespesaMovimento",
                      "ClassificacaoProgramaticaPrograma", "ClassificacaoProgramaticaProjeto"});
        linhaLimpa();
    }

    void linhas_data()
    {
        QTest::addColumn<QStringList>("sql");
        QTest::addColumn<QStringList>("linhas");
        const QString c1 = linha("01 - Despesa / 02 - Desp. por Função",
                                 "Valor(es) do Anexo 2 não confere(m) com o(s) de Despesa.",
                                 "Consolidar dados de Despesa com o Anexo II.");
        QTest::newRow("limpa") << QStringList() << QStringList();
        QTest::newRow("sem linhas")
            << QStringList({"DELETE FROM tabDespFuncMovimento WHERE BimReferencia = '201603'"})
            << QStringList({linha("02 - Despesa por Função", "Movimento do Anexo não informado.",
                                  "Digitar informações do Anexo.")});
        // Fifteen columns are emptied and fifteen lines come back, in the order asserted here.
        // Deleting the expense rows keeps the totals check from adding a line of its own.
        QTest::newRow("tudo nulo")
            << QStringList(
                   {"UPDATE tabDespFuncMovimento SET Codigo_TipoOrcamento = NULL, "
                    "Codigo_FontedeRecursos = NULL, Codigo_ClassInstitucional = NULL, "
                    "Codigo_tabDespFuncFuncao = NULL, Codigo_tabDespFuncSubFuncao = NULL, "
                    "Codigo_Programa = NULL, Codigo_Atividade = NULL, ValorDotInicial = NULL, "
                    "ValorDotAtualizada = NULL, ValorEmpBimestre = NULL, "
                    "ValorEmpExercicio = NULL, ValorLiqBimestre = NULL, "
                    "ValorLiqExercicio = NULL, ValorPagoExercicio = NULL, ValorRPNP = NULL "
                    "WHERE BimReferencia = '201603'",
                    "DELETE FROM tabDespesaMovimento"})
            << QStringList(
                   {linha(A, "Tipo Orçamento não informado.", S),
                    linha(A, "Fonte do Recurso não informada.", S),
                    linha(A, "Classificação Institucional não informada.", S),
                    linha(A, "Função não informada.", S), linha(A, "SubFuncao não informada.", S),
                    linha(A, "Código Programa de Classificação Programática não informada.", S),
                    linha(A,
                          "Código Projeto/Atividade de Classificação Programática não informada.",
                          S),
                    linha(A, "Valor Dot Inicial não informado.", S),
                    linha(A, "Valor Dot Atualizada não informado.", S),
                    linha(A, "Valor Emp Bimestre não informado.", S),
                    linha(A, "Valor Emp Exercicio não informado.", S),
                    linha(A, "Valor Liquido Bimestre não informado.", S),
                    linha(A, "Valor Liquido Exercicio não informado.", S),
                    linha(A, "Valor Pago Exercicio não informado.", S),
                    linha(A, "Valor RNP não informado.", S)});
        // Empty text counts as filled in but unknown, so the function is "não encontrada" and not
        // "não informada". 00031 differs from the entered project 00030, and "abc" is text where
        // an amount is due.
        QTest::newRow("não encontrados")
            << QStringList({"UPDATE tabDespFuncMovimento SET Codigo_tabDespFuncFuncao = '', "
                            "Codigo_tabDespFuncSubFuncao = '998', Codigo_Programa = '00777', "
                            "Codigo_Atividade = '00031', ValorRPNP = 'abc' "
                            "WHERE BimReferencia = '201603'"})
            << QStringList(
                   {linha(A, "Funcao não encontrada.", S), linha(A, "SubFuncao não encontrada.", S),
                    linha(A, "Código Programa de Classificação Programática não encontrado.", S),
                    linha(A,
                          "Código Projeto/Atividade de Classificação Programática não encontrado.",
                          S),
                    linha(A, "Valor RNP não monetário.", S)});
        // Amounts are stored at 100 per centavo, so adding 100 to one row makes the expense 100001
        // centavos against 100000. There is no tolerance.
        QTest::newRow("um centavo a mais")
            << QStringList(
                   {"UPDATE tabDespesaMovimento SET ValorLiqBimestre = ValorLiqBimestre + 100 "
                    "WHERE rowid = (SELECT min(rowid) FROM tabDespesaMovimento)"})
            << QStringList({c1});
        // With no expense rows at all the totals are not compared, although the annex still has
        // its 100000 centavos.
        QTest::newRow("sem despesa do anexo 01")
            << QStringList({"DELETE FROM tabDespesaMovimento"}) << QStringList();
    }
    void linhas()
    {
        QFETCH(QStringList, sql);
        QFETCH(QStringList, linhas);
        // The statements run in order on top of the set that init has just entered.
        for (const QString& s : sql)
            banco().executa(s);
        QCOMPARE(roda(Critica02), linhas);
    }

    void linhasRepetidas()
    {
        // Copying the row doubles the annex to 200000 centavos against 100000 of expense, which
        // brings the totals line at the end.
        banco().executa("INSERT INTO tabDespFuncMovimento SELECT * FROM tabDespFuncMovimento "
                        "WHERE BimReferencia = '201603'");
        // Without a WHERE the 201602 row loses its budget type too, yet only two such lines are
        // expected, one for each 201603 row. Equal lines are kept, not merged.
        banco().executa("UPDATE tabDespFuncMovimento SET Codigo_TipoOrcamento = NULL");
        const QString b1 = linha(A, "Tipo Orçamento não informado.", S);
        QCOMPARE(roda(Critica02),
                 QStringList({b1, b1,
                              linha("01 - Despesa / 02 - Desp. por Função",
                                    "Valor(es) do Anexo 2 não confere(m) com o(s) de Despesa.",
                                    "Consolidar dados de Despesa com o Anexo II.")}));
    }
};

VADU_TESTE_NUCLEO(tst_CriticaAnexo02)
#include "tst_criticaanexo02.moc"
