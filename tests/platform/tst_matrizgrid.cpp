#include "platform/Erro.h"
#include "platform/MatrizGrid.h"
#include "support/Executor.h"

#include <QtTest>

class TstMatrizGrid : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void linhaZeroVaziaELinhasDeUm()
    {
        MatrizGrid m(3, 2);
        QCOMPARE(m.colunas(), 3);
        QCOMPARE(m.ultimaLinha(), 2);
        QVERIFY(m.nulo(0, 0));
        m.define(2, 2, QStringLiteral("x"));
        QCOMPARE(m.texto(2, 2), QStringLiteral("x"));
        m.define(1, 1, QStringLiteral("NULO")); // a text like any other
        QVERIFY(!m.nulo(1, 1));
        QVERIFY(!m.nulo(2, 2));
        // By the grid's enum: the first column is the first entry.
        enum class Col { A = 1, B, C };
        // Col::C is 3, and the enum form takes one off, so the value lands in column 2, where the
        // plain index reads it back.
        m.define(Col::C, 1, QVariant::fromValue(Moeda::deInteiro(3)));
        QCOMPARE(m.moeda(Col::C, 1), Moeda::deInteiro(3));
        QCOMPARE(m.valor(2, 1).value<Moeda>(), Moeda::deInteiro(3));
        QVERIFY(m.nulo(Col::A, 1));
        QCOMPARE(MatrizGrid::indice(Col::A), 0);
        QVERIFY(MatrizGrid().vazia());
    }
    void foraDoIntervaloLancaErro()
    {
        MatrizGrid m(2, 1);
        QVERIFY_THROWS_EXCEPTION(Erro, m.valor(2, 1));
        QVERIFY_THROWS_EXCEPTION(Erro, m.valor(0, 2));
        QVERIFY_THROWS_EXCEPTION(Erro, m.define(-1, 0, 1));
        QVERIFY_THROWS_EXCEPTION(Erro, m.removeLinha(0));
        try {
            m.valor(0, 5);
        } catch (const Erro& e) {
            QCOMPARE(e.numero(), 9L);
        }
    }
    void redimensionaGuardaValores()
    {
        MatrizGrid m(2, 2);
        m.define(1, 2, 7);
        m.redimensiona(3, 4);
        QCOMPARE(m.valor(1, 2).toInt(), 7);
        QVERIFY(m.valor(2, 4).isNull());
        m.redimensiona(3, 1);
        QCOMPARE(m.ultimaLinha(), 1);
        // Clearing drops the lines above 0 but keeps the column count.
        m.limpa();
        QCOMPARE(m.ultimaLinha(), 0);
        QCOMPARE(m.colunas(), 3);
    }
    void adicionaERemoveLinhas()
    {
        MatrizGrid m(2, 0);
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(m.adicionaLinha({i, i * 10}), i);
        m.removeLinha(2);
        QCOMPARE(m.ultimaLinha(), 4);
        QCOMPARE(m.linha(2), QVariantList({3, 30}));
        QCOMPARE(m.valor(0, 4).toInt(), 5);
        m.removeLinha(4);
        m.removeLinha(1);
        QCOMPARE(m.ultimaLinha(), 2);
        QCOMPARE(m.valor(0, 1).toInt(), 3);
        m(1, 1) = QStringLiteral("y");
        QCOMPARE(m.texto(1, 1), QStringLiteral("y"));
    }
};

VADU_TESTE_NUCLEO(TstMatrizGrid)
#include "tst_matrizgrid.moc"
