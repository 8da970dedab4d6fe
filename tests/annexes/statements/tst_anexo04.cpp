// The pension-scheme statement: its totals and result, the rows made at load,
// the initial values of the base bimester, the save of both tables by line
// number and a refused save.
#include "annexes/statements/Anexo04.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>

using namespace Anexo04;

namespace {

Moeda r(qint64 reais)
{
    return Moeda::deInteiro(reais);
}

} // namespace

// Checks Anexo04, which keeps revenue and expense in two value sets and two tables that are
// totalled, loaded and saved together. The totals tests work in memory through Totaliza; the
// others load with Carrega, and the saving ones go through Grava and query the tables. Both sets
// meet in LinhaResultado, held on the expense side, so a change in revenue must show in desp as
// well. Each test starts from the two movement tables as prepara leaves them.
class TesteAnexo04 : public QObject, CorpoTeste
{
    Q_OBJECT

    qint64 linhas(const char* tabela, const char* bim = "201603")
    {
        // A table name cannot be a bound parameter, so it is spliced into the text; the bimester
        // is bound.
        return conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BimReferencia = ?")
                         .arg(QLatin1String(tabela)),
                     {QString::fromLatin1(bim)});
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo04Movimento", "tabAnexo04DespesaMovimento"});
    }

    void catalogoCobreAsFormulas()
    {
        const QList<LinhaDemonstrativo> l = CarregaLinhas(banco(), Catalogo());
        QHash<int, LinhaDemonstrativo> porCampo;
        for (const LinhaDemonstrativo& x : l)
            porCampo.insert(x.campo, x);
        // The size of the hash counts distinct line numbers, so a repeated number would not hide a
        // missing one. The numbers have gaps at 25 and 80, so a position in the list must not be
        // used as a line number.
        QCOMPARE(porCampo.size(), 84);
        QVERIFY(!porCampo.contains(25) && !porCampo.contains(80));
        for (const QList<Formula>* fs : {&FormulasReceita(), &FormulasDespesa()})
            for (const Formula& f : *fs) {
                // A line written by a formula must not be open to typing, because Totaliza would
                // overwrite what the user entered.
                QVERIFY2(!porCampo.value(f.campo).digitada, qPrintable(QString::number(f.campo)));
                for (const Termo& t : f.termos)
                    QVERIFY(porCampo.contains(t.campo));
            }
        QVERIFY(!porCampo.value(LinhaResultado).digitada);
        // The five sections add up to 79 of the 84 lines. The other five belong to none of them
        // but still get a stored row: expense has 19 + 4 = 23 rows, which leaves 61 for the
        // revenue table.
        const QList<std::pair<int, int>> secoes{
            {Receita, 26}, {ReceitaIntra, 21}, {Aporte, 9}, {Despesa, 19}, {DespesaIntra, 4}};
        for (const auto& [secao, quantas] : secoes)
            QCOMPARE(
                conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo04Campos WHERE tipocampo = ?"),
                      {secao}),
                qint64(quantas));
    }

    void totais_data()
    {
        QTest::addColumn<int>("campo");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<qint64>("valor");
        QTest::addColumn<QList<int>>("sobem");
        QTest::addColumn<qint64>("resultado"); // change of line 46 in the column it feeds
        QTest::newRow("revenue line 5, up to the bimester")
            << 5 << int(AteBimestre) << qint64(100) << QList<int>{4, 3, 2, 1, 27} << qint64(100);
        QTest::newRow("revenue line 26 reaches the total only")
            << 26 << int(Atualizada) << qint64(7) << QList<int>{27} << qint64(7);
        // Negative amounts climb unchanged and lower the result; nothing is cut at zero.
        QTest::newRow("negative revenue")
            << 14 << int(Inicial) << qint64(-30) << QList<int>{13, 2, 1, 27} << qint64(-30);
        // Intra-budget revenue has its own chain ending in 81 and does not touch the result.
        QTest::newRow("intra-budget revenue")
            << 64 << int(NoBimestre) << qint64(5) << QList<int>{63, 62, 61, 60, 81} << qint64(0);
        // Contributions add up in 52 and 47 only, so the initial result stays 0.
        QTest::newRow("contributions")
            << 53 << int(Inicial) << qint64(9) << QList<int>{52, 47} << qint64(0);
    }
    void totais()
    {
        QFETCH(int, campo);
        QFETCH(int, coluna);
        QFETCH(qint64, valor);
        QFETCH(QList<int>, sobem);
        QFETCH(qint64, resultado);
        ValoresLinhas rec;
        ValoresLinhas desp;
        // Totalling the empty sets first gives every line a full row; the indexed write that
        // follows needs one.
        Totaliza(rec, desp);
        rec[campo][coluna] = r(valor);
        Totaliza(rec, desp);
        for (int s : sobem)
            QCOMPARE(ValorLinha(rec, s, coluna), r(valor));
        // Revenue and expense have different columns, so the result pairs them: Inicial with
        // DotacaoInicial, Atualizada with DotacaoAtualizada, AteBimestre with LiquidadasExercicio.
        // NoBimestre has no partner; for it the test looks at LiquidadasAnterior and expects it to
        // stay zero.
        const int colunaResultado = coluna == Inicial       ? DotacaoInicial
                                    : coluna == Atualizada  ? DotacaoAtualizada
                                    : coluna == AteBimestre ? LiquidadasExercicio
                                                            : LiquidadasAnterior;
        QCOMPARE(ValorLinha(desp, LinhaResultado, colunaResultado),
                 coluna == NoBimestre ? Moeda() : r(resultado));
    }

    void despesaBaixaOResultado()
    {
        ValoresLinhas rec;
        ValoresLinhas desp;
        Totaliza(rec, desp);
        // Each amount goes into a different column, so the three chains can be checked in one pass
        // without mixing.
        desp[34][LiquidadasExercicio] = r(40);
        desp[83][DotacaoInicial] = r(3);
        desp[44][EmpenhadasExercicio] = r(8);
        Totaliza(rec, desp);
        for (int s : {33, 32, 28, LinhaDespesaTotal})
            QCOMPARE(ValorLinha(desp, s, LiquidadasExercicio), r(40));
        // With no revenue the result is 0 - 40 = -40.
        QCOMPARE(ValorLinha(desp, LinhaResultado, LiquidadasExercicio), r(-40));
        QCOMPARE(ValorLinha(desp, 85, DotacaoInicial), r(3));
        QCOMPARE(ValorLinha(desp, 82, DotacaoInicial), r(3));
        // The commitment and unpaid columns have no result.
        QCOMPARE(ValorLinha(desp, LinhaDespesaTotal, EmpenhadasExercicio), r(8));
        QCOMPARE(ValorLinha(desp, LinhaResultado, EmpenhadasExercicio), Moeda());
        QCOMPARE(ValorLinha(desp, LinhaResultado, InscritasAnterior), Moeda());
    }

    void cargaCriaLinhasDoPeriodo()
    {
        const Dados d = Carrega(banco(), Bimestre(2016, 3), QStringLiteral("A"));
        // The first load creates the rows of both tables for a period that had none; the second
        // load below must not add to them.
        QCOMPARE(linhas("tabAnexo04Movimento"), 61);
        QCOMPARE(linhas("tabAnexo04DespesaMovimento"), 23);
        QCOMPARE(d.secoes.value(Receita).size(), 26);
        QCOMPARE(d.secoes.value(Despesa).size(), 19);
        QCOMPARE(d.secoes.value(DespesaIntra).size(), 4);
        Carrega(banco(), Bimestre(2016, 3), QStringLiteral("A"));
        QCOMPARE(linhas("tabAnexo04Movimento"), 61);
    }

    void inicialDoBimestreBase_data()
    {
        QTest::addColumn<QString>("tipoMenu");
        QTest::addColumn<QString>("bim");
        QTest::addColumn<bool>("editavel");
        QTest::addColumn<qint64>("inicial");
        // Stored initial forecast of line 5: 11 in bimester 01, 33 in 03, 44 in 04.
        QTest::newRow("A 01") << "A"
                              << "201601" << true << qint64(11);
        // Bimester 04 has its own stored 44, yet type A shows the 11 of bimester 01: outside the
        // base bimester the stored initial value is ignored and locked.
        QTest::newRow("A 04") << "A"
                              << "201604" << false << qint64(11);
        QTest::newRow("C 03") << "C"
                              << "201603" << true << qint64(33);
        QTest::newRow("C 04") << "C"
                              << "201604" << false << qint64(33);
        // The base can lie ahead of the period shown: type D in bimester 02 takes the 33 of
        // bimester 03.
        QTest::newRow("D 02") << "D"
                              << "201602" << false << qint64(33);
        // The base is looked up in the period's own year. Nothing is stored for 2017, so the value
        // is 0 and the 2016 amounts are not borrowed.
        QTest::newRow("A 05, base row missing") << "A"
                                                << "201705" << false << qint64(0);
    }
    void inicialDoBimestreBase()
    {
        QFETCH(QString, tipoMenu);
        QFETCH(QString, bim);
        QFETCH(bool, editavel);
        QFETCH(qint64, inicial);
        for (const auto& [p, v] :
             QList<std::pair<const char*, int>>{{"201601", 11}, {"201603", 33}, {"201604", 44}}) {
            banco().executa(
                QStringLiteral(
                    "INSERT INTO tabAnexo04Movimento (BimReferencia, campo, inicial) VALUES "
                    "(?, 5, ?)"),
                {QString::fromLatin1(p), m(v)});
            banco().executa(
                QStringLiteral("INSERT INTO tabAnexo04DespesaMovimento (BimReferencia, idCampo, "
                               "DotacaoInicial) VALUES (?, 30, ?)"),
                {QString::fromLatin1(p), m(v)});
        }
        QCOMPARE(InicialEditavel(Bimestre::DaChave(bim), tipoMenu), editavel);
        const Dados d = Carrega(banco(), Bimestre::DaChave(bim), tipoMenu);
        QCOMPARE(ValorLinha(d.receita, 5, Inicial), r(inicial));
        QCOMPARE(ValorLinha(d.receita, 1, Inicial), r(inicial));
        QCOMPARE(ValorLinha(d.despesa, 30, DotacaoInicial), r(inicial));
    }

    void gravaERelePorCampo()
    {
        Dados d = Carrega(banco(), Bimestre(2016, 3), QStringLiteral("A"));
        d.receita[5][AteBimestre] = r(100);
        d.receita[1][AteBimestre] = r(1); // stale total, recomputed
        d.despesa[34][LiquidadasExercicio] = r(40);
        d.despesa[44][InscritasAnterior] = r(6); // hidden outside bimester 06, kept
        // The boxes travel inside the revenue set. Caixas takes them out, DefineCaixas puts them
        // back, and without that second call the edits would stay in the local copy and not be
        // saved.
        ValoresLinhas caixas = Caixas(d.receita);
        caixas[57] = {r(1), r(2), r(3)};
        caixas[LinhaReserva] = {r(86)};
        DefineCaixas(d.receita, caixas);
        Grava(banco(), Bimestre(2016, 3), d.receita, d.despesa);
        QCOMPARE(linhas("tabAnexo04Movimento"), 61);
        QCOMPARE(linhas("tabAnexo04DespesaMovimento"), 23);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT ateoBimestre FROM tabAnexo04Movimento WHERE BimReferencia = '201603' "
                     "AND campo = 1")),
                 r(100).bruto());
        // The stored result is 100 of revenue less 40 of expense. It shows that Grava totals both
        // sets before it writes, since this test never calls Totaliza.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT DespesasLiquidadasAteoBimestreDoExercicio FROM "
                     "tabAnexo04DespesaMovimento WHERE BimReferencia = '201603' AND idCampo = 46")),
                 r(60).bruto());
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT inicial + Atualizada + NoBimestre + ateoBimestre FROM tabAnexo04Movimento "
                "WHERE BimReferencia = '201603' AND campo = 86")),
            0);
        const Dados e = Carrega(banco(), Bimestre(2016, 3), QStringLiteral("A"));
        QCOMPARE(ValorLinha(e.receita, 27, AteBimestre), r(100));
        QCOMPARE(ValorLinha(e.despesa, 45, InscritasAnterior), r(6));
        const ValoresLinhas c = Caixas(e.receita);
        QCOMPARE(c.value(57), (QVector<Moeda>{r(1), r(2), r(3)}));
        QCOMPARE(c.value(LinhaReserva), QVector<Moeda>{r(86)});
    }

    void gravacaoRecusadaNadaMuda()
    {
        Dados d = Carrega(banco(), Bimestre(2016, 3), QStringLiteral("A"));
        d.receita[5][AteBimestre] = r(100);
        // The trigger refuses an expense row while the edit is in revenue, so the test covers both
        // tables: the save has to be one transaction, or the 100 could remain in one table after
        // the other failed.
        banco().executa(
            QStringLiteral("CREATE TRIGGER falha BEFORE INSERT ON tabAnexo04DespesaMovimento WHEN "
                           "NEW.idCampo = 84 BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 Grava(banco(), Bimestre(2016, 3), d.receita, d.despesa));
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT SUM(ateoBimestre) FROM tabAnexo04Movimento WHERE BimReferencia = "
                     "'201603'")),
                 0);
        // All 23 rows are still there, so any removal done before the inserts was undone too.
        QCOMPARE(linhas("tabAnexo04DespesaMovimento"), 23);
    }
};

VADU_TESTE_JANELAS(TesteAnexo04)
#include "tst_anexo04.moc"
