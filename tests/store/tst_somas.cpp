#include "support/FixtureAnexos.h"
#include "platform/Banco.h"
#include "platform/Erro.h"
#include "shell/Estado.h"
#include "store/Somas.h"

#include <QtTest>
#include <memory>

namespace {

const QChar CR(13);

void receita(const QString& bim, const QString& codigo, const QString& fonte, qint64 inicial,
             qint64 atualizado, qint64 bimestre, qint64 exercicio)
{
    banco().executa(QStringLiteral("INSERT INTO tabReceitaMovimento VALUES (?, ?, ?, ?, ?, ?, ?)"),
                    {bim, codigo, fonte, inicial, atualizado, bimestre, exercicio});
}

void anexo11(const QString& bim, int campo, qint64 ateoBimestre)
{
    banco().executa(QStringLiteral("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, "
                                   "ateoBimestre) VALUES (?, ?, ?)"),
                    {bim, campo, ateoBimestre});
}

} // namespace

class TstSomas : public QObject, protected FixtureAnexos
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaBanco(); }
    void cleanupTestCase() { removeBanco(); }

    void init()
    {
        preparaTeste({"tabReceitaMovimento", "tabAnexo11Movimento", "tabAnexo03Movimento"},
                     QStringLiteral("201603"));
        Estado().CodigoOrgao = QStringLiteral("P001");
    }
    void cleanup() { terminaTeste(); }

    void descricaoLinhaAnexo12_data()
    {
        QTest::addColumn<QString>("linha");
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<QString>("descricao");
        const QString ins = QStringLiteral("Inscritos em ");
        const QString rp = QStringLiteral("Restos a Pagar Cancelados ou Prescritos em ");
        const QString dif = QStringLiteral("Diferença de limite não cumprido em ");
        QTest::newRow("2, linha 1") << "1" << 2 << "P001" << ins + "2016";
        QTest::newRow("2, linha 5") << "5" << 2 << "P001" << ins + "2012";
        QTest::newRow("2, linha 6")
            << "6" << 2 << "P001" << ins + QStringLiteral("2011 a 2007(Somatório) ");
        QTest::newRow("2, linha 7") << "7" << 2 << "C001"
                                    << "Total ";
        QTest::newRow("2, linha 0") << "0" << 2 << "P001" << ins + "2017";
        QTest::newRow("3, linha 2") << "2" << 3 << "P001" << rp + "2015";
        QTest::newRow("3, linha 6")
            << "6" << 3 << "P001" << rp + QStringLiteral("2011 a 2007(Somatório) ");
        QTest::newRow("3, linha 7, prefeitura") << "7" << 3 << "P001"
                                                << "Total(VIII)";
        QTest::newRow("3, linha 7, câmara") << "7" << 3 << "C001"
                                            << "Total(IX) ";
        QTest::newRow("4, linha 1") << "1" << 4 << "P001" << dif + "2015";
        QTest::newRow("4, linha 5") << "5" << 4 << "P001" << dif + "2011";
        QTest::newRow("4, linha 6")
            << "6" << 4 << "P001" << dif + QStringLiteral("2010 a 2005(Somatório) ");
        QTest::newRow("4, linha 7, prefeitura") << "7" << 4 << "P001"
                                                << "Total(IX)";
        QTest::newRow("4, linha 7, câmara") << "7" << 4 << "C001"
                                            << "Total(X) ";
        QTest::newRow("linha 8") << "8" << 2 << "P001"
                                 << "";
        QTest::newRow("tipo 1") << "1" << 1 << "P001"
                                << "";
    }
    void descricaoLinhaAnexo12()
    {
        QFETCH(QString, linha);
        QFETCH(int, tipo);
        QFETCH(QString, orgao);
        QFETCH(QString, descricao);
        Estado().CodigoOrgao = orgao;
        QCOMPARE(RetornaDescricaoLinhaAnexo12(linha, qint16(tipo)), descricao);
    }

    void linhaQueNaoENumeroVaiAoChamador()
    {
        QVERIFY_THROWS_EXCEPTION(Erro, RetornaDescricaoLinhaAnexo12(QStringLiteral("um"), 2));
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void somaReceitaAnexo1R_data()
    {
        QTest::addColumn<QString>("prefixo");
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
        QTest::newRow("curinga não é curinga") << "1_" << 1 << qint64(0);
    }
    void somaReceitaAnexo1R()
    {
        QFETCH(QString, prefixo);
        QFETCH(int, qual);
        QFETCH(qint64, soma);
        receita(QStringLiteral("201603"), QStringLiteral("1112"), QStringLiteral("100"), 10001, 3,
                5, 7);
        receita(QStringLiteral("201603"), QStringLiteral("1321"), QStringLiteral("100"), 20002, 4,
                6, 8);
        receita(QStringLiteral("201603"), QStringLiteral("2111"), QStringLiteral("100"), 999, 999,
                999, 999);
        receita(QStringLiteral("201602"), QStringLiteral("1112"), QStringLiteral("100"), 888, 888,
                888, 888);
        QCOMPARE(SomaReceitaAnexo1R(QStringLiteral("201603"), prefixo, qint16(qual)),
                 Moeda::deBruto(soma));
    }

    void somaBimestresAnteriores()
    {
        const QString c = QStringLiteral("1112");
        const QString f = QStringLiteral("100");
        receita(QStringLiteral("201601"), c, f, 0, 0, 12345, 0);
        receita(QStringLiteral("201602"), c, f, 0, 0, 1, 0);
        receita(QStringLiteral("201603"), c, f, 0, 0, 777, 0); // the open one
        receita(QStringLiteral("201602"), c, QStringLiteral("200"), 0, 0, 555, 0);
        receita(QStringLiteral("201602"), QStringLiteral("1113"), f, 0, 0, 444, 0);
        anexo11(QStringLiteral("201601"), 5, 30001);
        anexo11(QStringLiteral("201602"), 5, 2);
        anexo11(QStringLiteral("201603"), 5, 999);
        anexo11(QStringLiteral("201602"), 6, 999);

        QCOMPARE(SomaBimestresAnteriores(c, f, QStringLiteral("1")), Moeda::deBruto(12346));
        QCOMPARE(SomaBimestresAnteriores(c, f, QStringLiteral("1,0")), Moeda::deBruto(12346));
        QCOMPARE(SomaBimestresAnteriores(QStringLiteral("5"), f, QStringLiteral("11")),
                 Moeda::deBruto(30003));
        QCOMPARE(SomaBimestresAnteriores(QStringLiteral("5"), QString(), QStringLiteral("11")),
                 Moeda::deBruto(30003));
        // Each kind reads its own table only.
        QCOMPARE(SomaBimestresAnteriores(QStringLiteral("5"), f, QStringLiteral("1")), Moeda());
        QCOMPARE(SomaBimestresAnteriores(c, f, QStringLiteral("11")), Moeda());
        QCOMPARE(SomaBimestresAnteriores(c, f, QStringLiteral("2")), Moeda());
        QCOMPARE(SomaBimestresAnteriores(c, f, QStringLiteral(" 11")), Moeda());
        Estado().BimReferenciaAtual = QStringLiteral("201601");
        QCOMPARE(SomaBimestresAnteriores(c, f, QStringLiteral("1")), Moeda());
        QCOMPARE(SomaBimestresAnteriores(QStringLiteral("5"), f, QStringLiteral("11")), Moeda());
        QCOMPARE(m_caixas->caixas.size(), 0);
    }

    void somaBimestresAnterioresComFalha_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("anexo");
        QTest::addColumn<QString>("tabela");
        QTest::newRow("anexo que não é número") << "1112"
                                                << "um"
                                                << "";
        QTest::newRow("linha que não é número") << "cinco"
                                                << "11"
                                                << "";
        QTest::newRow("receita sem tabela") << "1112"
                                            << "1"
                                            << "tabReceitaMovimento";
        QTest::newRow("anexo 11 sem tabela") << "5"
                                             << "11"
                                             << "tabAnexo11Movimento";
    }
    void somaBimestresAnterioresComFalha()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, anexo);
        QFETCH(QString, tabela);
        receita(QStringLiteral("201601"), QStringLiteral("1112"), QStringLiteral("100"), 0, 0, 1,
                0);
        Moeda r = Moeda::deBruto(-1);
        {
            std::unique_ptr<TabelaAusente> fora;
            if (!tabela.isEmpty()) fora = std::make_unique<TabelaAusente>(tabela);
            r = SomaBimestresAnteriores(codigo, QStringLiteral("100"), anexo);
        }
        QCOMPARE(r, Moeda());
        QCOMPARE(m_caixas->caixas.size(), 1);
        QCOMPARE(m_caixas->ultima().texto.section(CR, 0, 0),
                 QStringLiteral("Erro ao formatar valor."));
    }

    void totalAnexo03()
    {
        QCOMPARE(RetornaTotalAnexo03(), Moeda());
        banco().executa(QStringLiteral("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor, "
                                       "BimReferencia) VALUES ('3', 'TOT02', 111, '201602'), "
                                       "('2', 'tot03', 222, '201603'), "
                                       "('3', 'TOT03', 123456789, '201501')"));
        // The period column is not looked at, and the month key is read without case.
        QCOMPARE(RetornaTotalAnexo03(), Moeda::deBruto(123456789));
        Estado().BimReferenciaAtual = QStringLiteral("201604");
        QCOMPARE(RetornaTotalAnexo03(), Moeda());
        banco().executa(QStringLiteral("INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor) "
                                       "VALUES ('3', 'tot04', NULL)"));
        QVERIFY_THROWS_EXCEPTION(Erro, RetornaTotalAnexo03());
    }

    void inteiros()
    {
        QCOMPARE(IncrementaInteiro(2), qint16(3));
        QCOMPARE(IncrementaInteiro(-32769), qint16(-32768));
        QVERIFY_THROWS_EXCEPTION(Erro, IncrementaInteiro(32767));
        QVERIFY(!EhInteiro(5));
        QVERIFY_THROWS_EXCEPTION(Erro, EhInteiro(40000));
    }
};

QTEST_GUILESS_MAIN(TstSomas)
#include "tst_somas.moc"
