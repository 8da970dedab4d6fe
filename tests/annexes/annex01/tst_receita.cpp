// Revenue lines: the roll-up of the summary, the carry-forward and the code lookup.
#include "annexes/annex01/Receita.h"
#include "annexes/annex01/ui/MostraFalha.h"
#include "shell/Sessao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>

// Lets a whole list of summary lines be a column of the test data. It has to stand at global
// scope, before addColumn and QFETCH use the type.
Q_DECLARE_METATYPE(QList<LinhaResumo>)

namespace {

// Builds a summary line from whole amounts. ateBimestre is left at its default, as that is what
// Consolida has to work out; guardado is the running total it may start from.
LinhaResumo resumo(const char* codigo, bool analitica, const char* grupo, int noBimestre,
                   int guardado = 0)
{
    LinhaResumo l;
    l.codigo = QString::fromLatin1(codigo);
    l.analitica = analitica;
    l.grupo = QString::fromLatin1(grupo);
    l.noBimestre = Moeda::deInteiro(noBimestre);
    l.ateBimestreGuardado = Moeda::deInteiro(guardado);
    return l;
}

// Writes straight to the table, past the checks of Receita::Inclui, so a test can plant lines in
// any bimester. inicial goes into both forecast columns, and the stored running total is 0, which
// shows that the totals expected later are summed from the bimesters.
void insere(const char* bim, const char* codigo, const char* fonte, int inicial, int realizado)
{
    Estado().BancoOrgao.executa(
        QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, "
                       "FonteRecursos, "
                       "ValorPrevistoInicial, ValorPrevistoAtualizado, ValorRealizadoBimestre, "
                       "ValorRealizadoExercicio) VALUES (?, ?, ?, ?, ?, ?, 0)"),
        {QString::fromLatin1(bim), QString::fromLatin1(codigo), QString::fromLatin1(fonte),
         QVariant::fromValue(Moeda::deInteiro(inicial)),
         QVariant::fromValue(Moeda::deInteiro(inicial)),
         QVariant::fromValue(Moeda::deInteiro(realizado))});
}

} // namespace

// init() gives each test an open body and an empty table. The tests then plant lines with insere()
// or Receita itself, call one routine and compare its list or the table's content, in whole
// amounts. Moeda keeps four decimals, hence the divisions by 10000.
class TesteReceita : public QObject, CorpoTeste
{
    Q_OBJECT

    QStringList linhasPeriodo(const char* bim)
    {
        // Gives one text per line: code, source, opening forecast, bimester and running total. A
        // stored 5000000 reads as 500. The ORDER BY makes the list comparable without regard to
        // the order of insertion.
        QStringList r;
        for (Consulta c = banco().consulta(
                 QStringLiteral("SELECT Codigo_tabReceitaCodigo, FonteRecursos, "
                                "ValorPrevistoInicial, ValorRealizadoBimestre, "
                                "ValorRealizadoExercicio FROM tabReceitaMovimento WHERE "
                                "BimReferencia = ? ORDER BY 1, 2"),
                 {QString::fromLatin1(bim)});
             !c.eof(); c.proximo())
            r << QStringLiteral("%1|%2|%3|%4|%5")
                     .arg(c.texto(0), c.texto(1))
                     .arg(c.inteiro(2) / 10000)
                     .arg(c.inteiro(3) / 10000)
                     .arg(c.inteiro(4) / 10000);
        return r;
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }
    // Runs before each test and each data row, so changes to m_sessao made in one test are set
    // right again for the next.
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201601"), {"tabReceitaMovimento"});
    }

    void consolida_data()
    {
        QTest::addColumn<QList<LinhaResumo>>("linhas");
        QTest::addColumn<bool>("bim01");
        QTest::addColumn<QList<qint64>>("noBimestre");
        QTest::addColumn<QList<qint64>>("ate");
        // A small tree: 1000 gathers the codes that begin with 1, and 1100 those that begin with
        // 11. So 1100 gets 100 + 50 = 150, and 1000 gets 100 + 50 + 10 = 160; the 150 of 1100 is
        // not added a second time.
        const QList<LinhaResumo> aninhados{
            resumo("1000", false, "1", 0), resumo("1100", false, "11", 0),
            resumo("1112", true, "", 100, 1), resumo("1113", true, "", 50, 2),
            resumo("1200", true, "", 10, 3)};
        // In bimester 01 the running total is the bimester's own amount, and the stored values 1,
        // 2 and 3 are ignored.
        QTest::newRow("bimestre 01") << aninhados << true << QList<qint64>{160, 150, 100, 50, 10}
                                     << QList<qint64>{160, 150, 100, 50, 10};
        // In later bimesters the running total comes from the stored values: 1 + 2 = 3 for 1100,
        // and 1 + 2 + 3 = 6 for 1000.
        QTest::newRow("bimestre 03") << aninhados << false << QList<qint64>{160, 150, 100, 50, 10}
                                     << QList<qint64>{6, 3, 1, 2, 3};
        // Amounts that arrive negative keep their sign when summed. Consolida does not negate
        // anything; Resumo does that, as resumoNegaDeducoes shows.
        QTest::newRow("deducoes") << QList<LinhaResumo>{resumo("9000", false, "9", 0),
                                                        resumo("9710", true, "", -30, -30)}
                                  << false << QList<qint64>{-30, -30} << QList<qint64>{-30, -30};
        QTest::newRow("sem grupo")
            << QList<LinhaResumo>{resumo("0000", false, "", 0), resumo("0100", true, "", 5)} << true
            << QList<qint64>{5, 5} << QList<qint64>{5, 5};
    }
    void consolida()
    {
        QFETCH(QList<LinhaResumo>, linhas);
        QFETCH(bool, bim01);
        QFETCH(QList<qint64>, noBimestre);
        QFETCH(QList<qint64>, ate);
        // Works in place on the list fetched for this row, keeping its order, so results can be
        // compared by position.
        Receita::Consolida(linhas, bim01);
        QList<qint64> n, a;
        for (const LinhaResumo& l : linhas) {
            n << l.noBimestre.bruto() / 10000;
            a << l.ateBimestre.bruto() / 10000;
        }
        QCOMPARE(n, noBimestre);
        QCOMPARE(a, ate);
    }

    // Deductions, the codes that begin with 9, are stored as positive amounts. The summary must
    // turn 30 into -30, in the line itself and in its group 90000000.
    void resumoNegaDeducoes()
    {
        m_sessao.periodo = Bimestre(2016, 2);
        insere("201602", "11120200", "1", 0, 100);
        insere("201602", "97210102", "1", 0, 30);
        insere("201602", "11120500", "1", 0, 70); // a state code: not in the list
        const QList<LinhaResumo> r = Receita::Resumo(m_sessao);
        const auto de = [&](const char* c) {
            for (const LinhaResumo& l : r)
                if (l.codigo == QLatin1String(c)) return l.noBimestre.bruto() / 10000;
            // -1 stands for a code that is not in the summary, which keeps it apart from a listed
            // code without movement: 11120500 gives -1, 11130500 gives 0.
            return qint64(-1);
        };
        QCOMPARE(de("11120200"), 100);
        QCOMPARE(de("11100000"), 100);
        QCOMPARE(de("10000000"), 100);
        QCOMPARE(de("97210102"), -30);
        QCOMPARE(de("90000000"), -30);
        QCOMPARE(de("11120500"), -1);
        QCOMPARE(de("11130500"), 0);
    }

    void carregaComAcumuladoEFallback()
    {
        insere("201601", "11120200", "1", 500, 120);
        insere("201602", "11120200", "1", 500, 80);
        insere("201603", "11120200", "1", 500, 50);
        insere("201603", "11120500", "1", 0, 1);
        m_sessao.periodo = Bimestre(2016, 3);
        QList<LinhaReceita> r = Receita::Carrega(m_sessao);
        QCOMPARE(r.size(), 2);
        // 120 + 80 + 50 = 250, summed over the three bimesters, although the stored running totals
        // are all 0.
        QCOMPARE(r[0].ateBimestre, Moeda::deInteiro(250));
        QVERIFY(r[0].reconhecida);
        QVERIFY(!r[1].reconhecida); // listed, marked
        // The amount passed in takes the place of the one stored for the open bimester: 120 + 80 +
        // 70 = 270, without the 50.
        QCOMPARE(Receita::Acumulado(m_sessao, QStringLiteral("11120200"), QStringLiteral("1"),
                                    Moeda::deInteiro(70), MostraErroAtual),
                 Moeda::deInteiro(270));
        // Bimester 05 has no lines of its own, so Carrega offers one taken from before: it keeps
        // the forecast of 500, starts with no amount and is marked as not stored.
        m_sessao.periodo = Bimestre(2016, 5);
        r = Receita::Carrega(m_sessao);
        QCOMPARE(r.size(), 1);
        QVERIFY(!r[0].armazenada);
        QCOMPARE(r[0].inicial, Moeda::deInteiro(500));
        QCOMPARE(r[0].noBimestre, Moeda());
        // Only the body's code changes here, the database is the same. The lines on offer depend
        // on the body as well.
        m_sessao.codigoOrgao = QStringLiteral("G001");
        QVERIFY(Receita::Carrega(m_sessao).isEmpty());
    }

    // The carry-forward writes the earlier lines into the open bimester with amount 0 and the sum
    // so far: 120 + 80 = 200 for 11120200. Running it again must change nothing.
    void transporteIdempotente()
    {
        insere("201602", "11120200", "1", 500, 80);
        insere("201602", "11130500", "1", 300, 10);
        insere("201601", "11120200", "1", 500, 120);
        m_sessao.periodo = Bimestre(2016, 3);
        QVERIFY(Receita::TransportaAnterior(m_sessao, true, MostraErroAtual));
        const QStringList esperado{QStringLiteral("11120200|1|500|0|200"),
                                   QStringLiteral("11130500|1|300|0|10")};
        QCOMPARE(linhasPeriodo("201603"), esperado);
        QVERIFY(Receita::TransportaAnterior(m_sessao, true, MostraErroAtual));
        QVERIFY(Receita::TransportaAnterior(m_sessao, false, MostraErroAtual));
        QCOMPARE(linhasPeriodo("201603"), esperado);
        // A deleted line does not come back.
        Receita::Exclui(m_sessao, QStringLiteral("11130500"), QStringLiteral("1"));
        QVERIFY(Receita::TransportaAnterior(m_sessao, true, MostraErroAtual));
        QCOMPARE(linhasPeriodo("201603"), QStringList{esperado.first()});
        // Bimester 01 has nothing before it.
        m_sessao.periodo = Bimestre(2016, 1);
        // Success with nothing done: the line planted in 201601 keeps its 120.
        QVERIFY(Receita::TransportaAnterior(m_sessao, true, MostraErroAtual));
        QCOMPARE(linhasPeriodo("201601"), QStringList{QStringLiteral("11120200|1|500|120|0")});
    }

    void chaveERepeticao()
    {
        LinhaReceita l;
        // The code has a trailing space on purpose. The line must be found by the code without it.
        l.codigo = QStringLiteral("11120200 ");
        l.fonte = QStringLiteral("1000000000");
        QVERIFY(Receita::CriticaLinha(LinhaReceita()) ==
                QStringLiteral("Ainda existem campos brancos a preencher"));
        Receita::Inclui(m_sessao, l);
        QVERIFY(Receita::Existe(m_sessao, QStringLiteral("11120200"), l.fonte));
        QVERIFY(!Receita::ExisteRepetida(m_sessao, QStringLiteral("11120200"),
                                         l.fonte)); // no such source registered
        // The same code and source in the same bimester is refused with an exception, not written
        // twice.
        QVERIFY_THROWS_EXCEPTION(Erro, Receita::Inclui(m_sessao, l));
        LinhaReceita nova = l;
        nova.codigo = QStringLiteral("11130500");
        nova.noBimestre = Moeda::deInteiro(3);
        // The old key is passed apart from the new line, so the code itself can change. One row
        // must remain, under 11130500 and with the new amount.
        Receita::Atualiza(m_sessao, l.codigo, l.fonte, nova);
        QCOMPARE(linhasPeriodo("201601"), QStringList{QStringLiteral("11130500|1000000000|0|3|0")});
    }

    // The first list holds only codes this body can enter: not the state's 11120500 and not the
    // group 11100000. The search is wider and does find 11120500.
    void codigos()
    {
        QStringList inicial;
        for (Consulta c = Receita::CodigosIniciais(m_sessao); !c.eof(); c.proximo())
            inicial << c.texto(0);
        QVERIFY(inicial.contains(QStringLiteral("11120200")));
        QVERIFY(!inicial.contains(QStringLiteral("11120500")));
        QVERIFY(!inicial.contains(QStringLiteral("11100000")));
        QStringList busca;
        for (Consulta c = Receita::CodigosBusca(m_sessao.banco, QStringLiteral("1112"),
                                                QStringLiteral("imposto"));
             !c.eof(); c.proximo())
            busca << c.texto(0);
        QVERIFY(busca.contains(QStringLiteral("11120500")));
        // A percent sign is searched for as plain text. Taken as an SQL wildcard it would match
        // codes and the result would not be empty.
        QVERIFY(Receita::CodigosBusca(m_sessao.banco, QStringLiteral("%"), {}).eof());
    }
};

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp.
VADU_TESTE_NUCLEO(TesteReceita)
#include "tst_receita.moc"
