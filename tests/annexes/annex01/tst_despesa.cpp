// Expenditure lines: row check, earlier-period sums, keys, and the Annex 02 rebuild.
#include "annexes/annex01/Despesa.h"
#include "annexes/annex01/ui/MostraFalha.h"
#include "annexes/statements/Anexo02.h"
#include "platform/Bimestre.h"
#include "shell/Sessao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>

namespace {

// Fills the codes that make up the key and leaves amounts and descriptions at their defaults. Two
// calls with the same natureza give the same key, which the tests use to look a stored line up
// again.
LinhaDespesa linha(const QString& natureza = QStringLiteral("31900100"))
{
    LinhaDespesa l;
    l.fonte = QStringLiteral("0100000000");
    l.institucional = QStringLiteral("020100");
    l.funcional = QStringLiteral("04122");
    l.programa = QStringLiteral("0001");
    l.projeto = QStringLiteral("00001");
    l.natureza = natureza;
    return l;
}

// Starts with its own line break, so a message ending in CrLf + Fim shows an empty line before
// this text and one ending in Fim alone does not. The rows of valida_data() hold both forms.
const QString Fim = QStringLiteral("\r\n Pressione 'Esc' para cancelar!");
const QString CrLf = QStringLiteral("\r\n");

} // namespace

// Lets QTest columns carry the struct through QVariant. The macro specialises a Qt template, so it
// has to stay at global scope, after the anonymous namespace is closed.
Q_DECLARE_METATYPE(LinhaDespesa)

class TesteDespesa : public QObject, CorpoTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }
    // QTest calls this before each test function and also before each data row. The tests count on
    // starting at organ P001 and period 201604, even after one of them has moved m_sessao.periodo.
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201604"),
                {"tabDespesaMovimento", "tabDespFuncMovimento"});
    }

    // Each row pairs a line with the exact text expected from Valida; an empty text means the line
    // is accepted. Rows with two faults fix which of them is reported.
    void valida_data()
    {
        QTest::addColumn<LinhaDespesa>("l");
        QTest::addColumn<QString>("texto");
        // The amounts come in the order updated appropriation, committed in the bimester and in
        // the year, then liquidated in the bimester and in the year.
        const auto com = [](QString nat, int dot, int empB, int empE, int liqB, int liqE) {
            LinhaDespesa l = linha(nat);
            l.dotAtualizada = Moeda::deInteiro(dot);
            l.empBimestre = Moeda::deInteiro(empB);
            l.empExercicio = Moeda::deInteiro(empE);
            l.liqBimestre = Moeda::deInteiro(liqB);
            l.liqExercicio = Moeda::deInteiro(liqE);
            return l;
        };
        QTest::newRow("vazia") << com(QStringLiteral("31900100"), 0, 0, 0, 0, 0) << QString();
        // The natureza splits as 3, 1, 90, 01, 77. Only the last pair, the desdobramento, is at
        // fault here.
        QTest::newRow("desdobramento")
            << com(QStringLiteral("31900177"), 0, 0, 0, 0, 0)
            << QStringLiteral("Código do Desdobramento de Despesa inválido.") + CrLf + Fim;
        // Both the category 7 and the desdobramento 77 are wrong, yet one message comes out: the
        // desdobramento is reported first.
        QTest::newRow("categoria e desdobramento")
            << com(QStringLiteral("71900177"), 0, 0, 0, 0, 0)
            << QStringLiteral("Código do Desdobramento de Despesa inválido.") + CrLf + Fim;
        QTest::newRow("categoria")
            << com(QStringLiteral("71900100"), 0, 0, 0, 0, 0)
            << QStringLiteral("Código da Categoria Econômica inválido.") + CrLf + Fim;
        // 50 committed in the bimester cannot fit in 10 committed up to it.
        QTest::newRow("empenhado abaixo")
            << com(QStringLiteral("31900100"), 100, 50, 10, 0, 0)
            << QStringLiteral("O valor Empenhado até o bimestre não pode ser inferior ao do "
                              "bimestre corrente.") +
                   CrLf + Fim;
        // The natureza has the same two bad codes as above, but 20 liquidated against 10 committed
        // is what gets reported. This amount check therefore comes ahead of the code checks.
        QTest::newRow("liquidado acima do empenhado")
            << com(QStringLiteral("71900177"), 100, 0, 10, 0, 20)
            << QStringLiteral("Valor Liquidado até o bimestre não pode ser maior que Valor "
                              "Empenhado até o bimestre.") +
                   Fim;
        // Committed 30 and liquidated 20 both exceed the appropriation of 10; the liquidated
        // amount is the one reported.
        QTest::newRow("liquidado acima da dotacao")
            << com(QStringLiteral("31900100"), 10, 0, 30, 0, 20)
            << QStringLiteral(
                   "Valor Liquidado até o bimestre não pode ser maior que Valor Atualizado.") +
                   Fim;
        // With liquidated down to 5, within the appropriation of 10, only the committed 30 is left
        // to report.
        QTest::newRow("empenhado acima da dotacao")
            << com(QStringLiteral("31900100"), 10, 0, 30, 0, 5)
            << QStringLiteral(
                   "Valor Empenhado até o bimestre não pode ser maior que Valor Atualizado.") +
                   Fim;
        // A natureza starting with 9 may not have a liquidated amount. The next row repeats the
        // same amounts under an ordinary natureza and passes, which also shows that equal amounts
        // are within the limits.
        QTest::newRow("reserva")
            << com(QStringLiteral("90000000"), 10, 10, 10, 10, 10)
            << QStringLiteral("Em Reserva de Contingência, o valor liq. no exercício não pode ser "
                              "diferente de Zero.") +
                   CrLf + Fim;
        QTest::newRow("fora da reserva")
            << com(QStringLiteral("31900100"), 10, 10, 10, 10, 10) << QString();
    }
    void valida()
    {
        QFETCH(LinhaDespesa, l);
        QFETCH(QString, texto);
        // The whole text is compared, line breaks included, so a change in the CrLf before Fim
        // fails the row.
        QCOMPARE(Despesa::Valida(m_sessao, l, MostraErroAtual), texto);
    }

    void camposObrigatorios()
    {
        // linha() has its codes but no descriptions, and that alone is enough for the refusal: a
        // code without its description counts as a field not filled in.
        LinhaDespesa l = linha();
        QCOMPARE(Despesa::CriticaCampos(l), QStringLiteral("Preencha Todos os Campos."));
        // Four of the five descriptions are set. The project's is left out so that the second
        // refusal can only come from that one.
        l.descricaoFonte = l.descricaoInstitucional = l.descricaoFuncional = l.descricaoNatureza =
            QStringLiteral("x");
        QCOMPARE(Despesa::CriticaCampos(l), QStringLiteral("Preencha Todos os Campos."));
        l.descricaoProjeto = QStringLiteral("x");
        QVERIFY(Despesa::CriticaCampos(l).isEmpty());
    }

    void acumuladoEInicial()
    {
        // Moves the session to the given period and leaves it there, so the test sets
        // m_sessao.periodo again before each group of queries. The line is taken by value and the
        // caller's copy keeps its amounts.
        const auto grava = [this](const QString& bim, LinhaDespesa l, int emp, int liq, int dot) {
            m_sessao.periodo = Bimestre::DaChave(bim);
            l.empBimestre = Moeda::deInteiro(emp);
            l.liqBimestre = Moeda::deInteiro(liq);
            l.dotInicial = l.dotAtualizada = Moeda::deInteiro(dot);
            Despesa::Inclui(m_sessao, l);
        };
        grava(QStringLiteral("201601"), linha(), 100, 40, 1000);
        grava(QStringLiteral("201602"), linha(), 150, 60, 0);
        // Belongs to the period being asked about. Its 999 must stay out of a sum that takes
        // earlier periods only.
        grava(QStringLiteral("201604"), linha(), 999, 999, 0);
        LinhaDespesa outra = linha();
        // Another project makes another key, so the 7 stored in 201603 must stay out as well,
        // although that period is an earlier one.
        outra.projeto = QStringLiteral("00002");
        grava(QStringLiteral("201603"), outra, 7, 7, 0);
        m_sessao.periodo = Bimestre(2016, 4);
        const Anteriores a = Despesa::CalculaAcumulado(m_sessao, linha(), {}, MostraErroAtual);
        // 100 + 150 from the first two bimesters. Counting the current period would give 1249, and
        // counting the other project 257.
        QCOMPARE(a.empenhado, Moeda::deInteiro(250));
        QCOMPARE(a.liquidado, Moeda::deInteiro(100));
        // The first bimester has nothing before it in the year, so the sum is zero although rows
        // of later periods exist.
        m_sessao.periodo = Bimestre(2016, 1);
        QCOMPARE(Despesa::CalculaAcumulado(m_sessao, linha(), {}, MostraErroAtual).empenhado,
                 Moeda());
        // Seen from the third bimester, the 1000 typed in 201601 is still found; the zero
        // appropriations of the later rows do not hide it.
        m_sessao.periodo = Bimestre(2016, 3);
        QCOMPARE(Despesa::VerificaInicial(m_sessao, QStringLiteral("31900100"), {}, MostraErroAtual)
                     .inicial,
                 Moeda::deInteiro(1000));
        // No row has this natureza, and the result is a zero amount, not an error.
        QCOMPARE(Despesa::VerificaInicial(m_sessao, QStringLiteral("31900300"), {}, MostraErroAtual)
                     .atualizada,
                 Moeda());
    }

    void gravaSobNovaChave()
    {
        LinhaDespesa l = linha();
        // Trailing spaces in the institutional code must not make a different key: the row is then
        // found by the key of the line without them.
        l.institucional = QStringLiteral("020100  ");
        Despesa::Inclui(m_sessao, l);
        QVERIFY(Despesa::Existe(m_sessao, ChaveDespesa::De(linha())));
        // Taken before the project changes, because Atualiza needs the key the row is still stored
        // under.
        const ChaveDespesa antiga = ChaveDespesa::De(l);
        l.projeto = QStringLiteral("00002");
        l.empBimestre = Moeda::deInteiro(5);
        l.empExercicio = Moeda::deInteiro(5);
        // Nothing is stored under project 00002 yet, so the line may move there. The old key tells
        // the check which row is being edited.
        QVERIFY(Despesa::CriticaRepetida(m_sessao, l, &antiga).isEmpty());
        Despesa::Atualiza(m_sessao, antiga, l);
        QVERIFY(!Despesa::Existe(m_sessao, antiga));
        // The column holds the amount's raw integer, so the comparison is made with bruto().
        QCOMPARE(conta(QStringLiteral("SELECT ValorEmpBimestre FROM tabDespesaMovimento WHERE "
                                      "Codigo_Atividade = '00002'")),
                 Moeda::deInteiro(5).bruto());
        // Another line under the same key is refused.
        QVERIFY(!Despesa::CriticaRepetida(m_sessao, l, nullptr).isEmpty());
        // Deleting by the new key empties the table, which shows that Atualiza moved the one row
        // and did not add a second.
        Despesa::Exclui(m_sessao, ChaveDespesa::De(l));
        QCOMPARE(conta(QStringLiteral("SELECT count(*) FROM tabDespesaMovimento")), 0);
    }

    void rpnpSoNoSexto()
    {
        // The same line is stored in the fourth and in the sixth bimester. The RPNP of 9 is kept
        // in the sixth and written as zero in the fourth.
        LinhaDespesa l = linha();
        l.rpnp = Moeda::deInteiro(9);
        Despesa::Inclui(m_sessao, l);
        m_sessao.periodo = Bimestre(2016, 6);
        Despesa::Inclui(m_sessao, l);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT ValorRPNP FROM tabDespesaMovimento WHERE BimReferencia = '201604'")),
                 0);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT ValorRPNP FROM tabDespesaMovimento WHERE BimReferencia = '201606'")),
                 Moeda::deInteiro(9).bruto());
    }

    void carregaMarcaDesconhecidas()
    {
        // With no sources registered, the recognition of 0100000000 depends on the organ code of
        // the session alone.
        banco().executa(QStringLiteral("DELETE FROM Fontes"));
        LinhaDespesa l = linha();
        l.fonte = QStringLiteral("0100000000"); // a state source: unknown to a municipal body
        Despesa::Inclui(m_sessao, l);
        l.natureza = QStringLiteral("31900177");
        Despesa::Inclui(m_sessao, l);
        // For this organ the source is known, so the two lines differ only by the desdobramento
        // 77. The unrecognised line is still returned, just marked.
        m_sessao.codigoOrgao = QStringLiteral("G001");
        QList<LinhaDespesa> r = Despesa::Carrega(m_sessao);
        QCOMPARE(r.size(), 2);
        QVERIFY(r[0].reconhecida);
        QVERIFY(!r[1].reconhecida);
        QVERIFY(r[0].descricaoFonte.startsWith(QStringLiteral("Recursos Ordinários")));
        QVERIFY(r[0].descricaoNatureza.startsWith(QStringLiteral("Aposentadorias")));
        // The rows are the same and only the organ changes, so the first line now loses its mark
        // because of its source.
        m_sessao.codigoOrgao = QStringLiteral("P001");
        r = Despesa::Carrega(m_sessao);
        QCOMPARE(r.size(), 2);
        QVERIFY(!r[0].reconhecida);
    }

    void anexo02()
    {
        // Writes one value into four amounts of a line in the session's period; the project
        // separates lines that share a natureza.
        const auto grava = [this](const QString& nat, int valor,
                                  const QString& projeto = QStringLiteral("00001")) {
            LinhaDespesa l = linha(nat);
            l.projeto = projeto;
            l.dotInicial = l.dotAtualizada = l.empBimestre = l.empExercicio =
                Moeda::deInteiro(valor);
            Despesa::Inclui(m_sessao, l);
        };
        grava(QStringLiteral("31900100"), 10);
        grava(QStringLiteral("31900300"), 5);
        grava(QStringLiteral("31910100"), 7);
        grava(QStringLiteral("31900100"), 1, QStringLiteral("00002"));
        // The row of type 9 in 201604 must disappear in the rebuild, and the row of 201603 must
        // outlive it.
        banco().executa(
            QStringLiteral("INSERT INTO tabDespFuncMovimento (BimReferencia, Codigo_TipoOrcamento) "
                           "VALUES ('201604', '9'), ('201603', '1')"));
        Anexo02::Reconstroi(m_sessao.banco, Bimestre::DaChave(QStringLiteral("201604")));
        // The four lines fall into three groups: type 1 with project 00001, type 1 with project
        // 00002, and type 2 with project 00001.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT count(*) FROM tabDespFuncMovimento WHERE BimReferencia = '201604'")),
                 3);
        // 31900100 and 31900300 differ only in the element and share modality 90, so their 10 and
        // 5 are added in one row.
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT ValorEmpBimestre FROM tabDespFuncMovimento WHERE BimReferencia = '201604' "
                "AND Codigo_TipoOrcamento = '1' AND Codigo_Atividade = '00001'")),
            Moeda::deInteiro(15).bruto());
        // Modality 91 goes to type 2 and keeps its 7 apart. The planted row of 201603 is of type
        // 1, so no period is needed in the query.
        QCOMPARE(conta(QStringLiteral("SELECT ValorEmpBimestre FROM tabDespFuncMovimento WHERE "
                                      "Codigo_TipoOrcamento = '2'")),
                 Moeda::deInteiro(7).bruto());
        QCOMPARE(conta(QStringLiteral(
                     "SELECT count(*) FROM tabDespFuncMovimento WHERE BimReferencia = '201603'")),
                 1);
        // A failure leaves the period's rows as they were.
        banco().executa(
            QStringLiteral("ALTER TABLE tabDespesaMovimento RENAME TO tabDespesaMovimento_fora"));
        QVERIFY_THROWS_EXCEPTION(
            Erro, Anexo02::Reconstroi(m_sessao.banco, Bimestre::DaChave(QStringLiteral("201604"))));
        // The table must have its name back before the deletion below can run on it.
        banco().executa(
            QStringLiteral("ALTER TABLE tabDespesaMovimento_fora RENAME TO tabDespesaMovimento"));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT count(*) FROM tabDespFuncMovimento WHERE BimReferencia = '201604'")),
                 3);
        // No lines: no rows.
        banco().executa(QStringLiteral("DELETE FROM tabDespesaMovimento"));
        Anexo02::Reconstroi(m_sessao.banco, Bimestre::DaChave(QStringLiteral("201604")));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT count(*) FROM tabDespFuncMovimento WHERE BimReferencia = '201604'")),
                 0);
    }

    // The rows of type 1 are written before those of type 2, each type in the
    // order of its group; a line without a modality belongs to neither.
    void anexo02Ordem()
    {
        banco().executa(QStringLiteral("DELETE FROM tabDespesaMovimento"));
        // The amounts are powers of two, so each sum tells which lines went into it. The lines are
        // inserted out of order, to show that the order of the result comes from the rebuild.
        banco().executa(QStringLiteral(
            "INSERT INTO tabDespesaMovimento (BimReferencia, Codigo_tabDespesaModalidadeAplicacao, "
            "Codigo_Atividade, "
            "ValorEmpBimestre) VALUES ('201604', '91', '00003', 1), ('201604', '90', '00002', 2), "
            "('201604', NULL, '00001', 4), ('201604', '91', '00001', 8), ('201604', '90', '00001', "
            "16), "
            "('201604', '50', '00002', 32)"));
        Anexo02::Reconstroi(m_sessao.banco, Bimestre::DaChave(QStringLiteral("201604")));
        QStringList linhas;
        // Reading by rowid gives the rows in the order they were written, which is what this test
        // is about.
        for (Consulta c =
                 banco().consulta(QStringLiteral("SELECT Codigo_TipoOrcamento, Codigo_Atividade, "
                                                 "ValorEmpBimestre FROM tabDespFuncMovimento "
                                                 "WHERE BimReferencia = '201604' ORDER BY rowid"));
             !c.eof(); c.proximo())
            linhas << c.texto(0) + u'|' + c.texto(1) + u'|' + c.texto(2);
        // 34 is 2 + 32, so modality 50 joins 90 in type 1. The 4 of the line without a modality
        // appears in no sum. The outer parentheses keep the commas inside the braces from
        // splitting the macro's arguments.
        QCOMPARE(linhas, (QStringList{QStringLiteral("1|00001|16"), QStringLiteral("1|00002|34"),
                                      QStringLiteral("2|00001|8"), QStringLiteral("2|00003|1")}));
    }
};

// The class is defined in this .cpp, so the moc output is included right after it, where the class
// is already complete.
VADU_TESTE_NUCLEO(TesteDespesa)
#include "tst_despesa.moc"
