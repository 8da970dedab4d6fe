/*
 * Checks the revenue sums over rows written straight into tabReceitaMovimento. SomaPorPrefixo adds
 * one value column of a single period over the codes that begin with a prefix, while
 * SomaBimestresAnteriores and Acumulado work from the session's open period and an exact code and
 * source. Amounts are raw Moeda integers, so odd cent fractions would show up in a total. Each
 * test inserts its own rows after init has prepared the tables with 201603 open, and message boxes
 * are counted through m_caixas.
 */
#include "annexes/annex01/Receita.h"
#include "annexes/annex01/ui/MostraFalha.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/FixtureAnexos.h"

#include <QtTest>

namespace {

// The INSERT names no columns, so the parameter order must stay that of the table: period, code,
// source, then initial, updated, bimester and year-to-date amounts.
void receita(const QString& bim, const QString& codigo, const QString& fonte, qint64 inicial,
             qint64 atualizado, qint64 bimestre, qint64 exercicio)
{
    banco().executa(QStringLiteral("INSERT INTO tabReceitaMovimento VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {bim, codigo, fonte, inicial, atualizado, bimestre, exercicio});
}

// The lines of earlier periods, of the open one and of other keys, and an education
// line of another code: the sum reads its own table and key only.
void anteriores()
{
    const QString c = QStringLiteral("1112");
    const QString f = QStringLiteral("100");
    receita(QStringLiteral("201601"), c, f, 0, 0, 12345, 0);
    receita(QStringLiteral("201602"), c, f, 0, 0, 1, 0);
    // Only the rows of 201601 and 201602 for code 1112 and source 100 may enter the sum: 12345 + 1
    // = 12346. The 777, 555, 444 and 30001 are distinct amounts, so a wrong total tells which row
    // leaked in.
    receita(QStringLiteral("201603"), c, f, 0, 0, 777, 0); // the open one
    receita(QStringLiteral("201602"), c, QStringLiteral("200"), 0, 0, 555, 0);
    receita(QStringLiteral("201602"), QStringLiteral("1113"), f, 0, 0, 444, 0);
    banco().executa(QStringLiteral("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, "
                                   "ateoBimestre) VALUES ('201601', 5, 30001)"));
}

} // namespace

class TstSomasReceita : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }

    void init()
    {
        preparaTeste({"tabReceitaMovimento", "tabAnexo11Movimento"}, QStringLiteral("201603"));
        m_sessao.codigoOrgao = QStringLiteral("P001");
    }
    void cleanup() { terminaTeste(); }

    void somaPorPrefixo_data()
    {
        QTest::addColumn<QString>("prefixo");
        // qual chooses the amount column: 1 initial, 2 updated, 3 bimester, 4 year to date. Other
        // numbers are expected to give zero.
        QTest::addColumn<int>("qual");
        QTest::addColumn<qint64>("soma");
        QTest::newRow("1, inicial") << "1" << 1 << qint64(10001 + 20002);
        QTest::newRow("1, atualizado") << "1" << 2 << qint64(3 + 4);
        QTest::newRow("1, bimestre") << "1" << 3 << qint64(5 + 6);
        QTest::newRow("1, exercício") << "1" << 4 << qint64(7 + 8);
        QTest::newRow("1112, inicial") << "1112" << 1 << qint64(10001);
        QTest::newRow("prefixo sem linhas") << "9" << 1 << qint64(0);
        QTest::newRow("prefixo sem linhas, exercício") << "9" << 4 << qint64(0);
        QTest::newRow("escolha 5") << "1" << 5 << qint64(0);
        QTest::newRow("escolha 0") << "1" << 0 << qint64(0);
        // As an SQL LIKE pattern "1_" would match both 1112 and 1321 and give 30003; the expected
        // zero requires the underscore to be compared literally.
        QTest::newRow("curinga não é curinga") << "1_" << 1 << qint64(0);
    }
    void somaPorPrefixo()
    {
        QFETCH(QString, prefixo);
        QFETCH(int, qual);
        QFETCH(qint64, soma);
        receita(QStringLiteral("201603"), QStringLiteral("1112"), QStringLiteral("100"), 10001, 3,
                5, 7);
        receita(QStringLiteral("201603"), QStringLiteral("1321"), QStringLiteral("100"), 20002, 4,
                6, 8);
        // This row differs in prefix and the next one in period, so neither 999 nor 888 may appear
        // in a sum.
        receita(QStringLiteral("201603"), QStringLiteral("2111"), QStringLiteral("100"), 999, 999,
                999, 999);
        receita(QStringLiteral("201602"), QStringLiteral("1112"), QStringLiteral("100"), 888, 888,
                888, 888);
        QCOMPARE(Receita::SomaPorPrefixo(m_sessao.banco, Bimestre(2016, 3), prefixo, qint16(qual)),
                 Moeda::deBruto(soma));
    }

    void somaBimestresAnteriores()
    {
        anteriores();
        const QString c = QStringLiteral("1112");
        const QString f = QStringLiteral("100");
        QCOMPARE(Receita::SomaBimestresAnteriores(m_sessao, c, f, MostraErroAtual),
                 Moeda::deBruto(12346));
        // Acumulado adds the amount of the open period, handed in by the caller, to the earlier
        // sum: 12346 + 777 = 13123.
        QCOMPARE(Receita::Acumulado(m_sessao, c, f, Moeda::deBruto(777), MostraErroAtual),
                 Moeda::deBruto(12346 + 777));
        // The education lines of that number are not revenue.
        QCOMPARE(
            Receita::SomaBimestresAnteriores(m_sessao, QStringLiteral("5"), f, MostraErroAtual),
            Moeda());
        // With the first bimester open there is no earlier one in the year, so the sum is zero
        // although the 201601 row is still stored.
        m_sessao.periodo = Bimestre(2016, 1);
        QCOMPARE(Receita::SomaBimestresAnteriores(m_sessao, c, f, MostraErroAtual), Moeda());
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void somaBimestresAnterioresSemTabela()
    {
        receita(QStringLiteral("201601"), QStringLiteral("1112"), QStringLiteral("100"), 0, 0, 1,
                0);
        // Starts at a value other than zero, so the zero checked below must come from the call.
        Moeda r = Moeda::deBruto(-1);
        {
            // The inner block limits the life of this object to the failing call; the checks run
            // after it is gone.
            TabelaAusente fora(QStringLiteral("tabReceitaMovimento"));
            r = Receita::SomaBimestresAnteriores(m_sessao, QStringLiteral("1112"),
                                                 QStringLiteral("100"), MostraErroAtual);
        }
        QCOMPARE(r, Moeda());
        QCOMPARE(m_caixas->caixas.size(), 1);
        // Only the text before the first carriage return is compared, as the rest carries details
        // of the failure.
        QCOMPARE(m_caixas->ultima().texto.section(QChar(13), 0, 0),
                 QStringLiteral("Erro ao formatar valor."));
    }
};

VADU_TESTE_NUCLEO(TstSomasReceita)
#include "tst_somasreceita.moc"
