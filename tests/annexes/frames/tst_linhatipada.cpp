// A register's typed row and its grid's cells, converted once by the frame: a
// stored row shows field by field (a stored date that reads as none as its text),
// typed cells come back as the fields the checks and the store take, and a new
// row's cells change only where the store gave the row something, and so do a
// stored row's when it is written again; a row deleted whole may be refused.
#include "annexes/frames/ui/GradesRegistros.h"
#include "annexes/frames/ui/LinhaTipada.h"
#include "support/Executor.h"

#include <QtTest>

namespace {

// Every member has a default, so a test names just the fields it needs and Linha{} stands for an
// empty row. The optional amount keeps an empty cell apart from a typed zero.
struct Linha
{
    qint64 id = 0;
    QString periodo{};
    QString nome{};
    std::optional<Moeda> valor{};
    DataRegistro data{};
    qint64 pai = 0;
};

// Columns count from 1 while cell vectors count from 0, hence the "- 1" at each lookup: Valor is
// column 4 and sits at index 3. The literal cell lists below follow this order, so moving an
// enumerator means reordering them too.
enum class Col { Periodo = 1, Id, Nome, Valor, Data, Dobro, Pai };

// Ties each column to its member for both directions, cells from a row and a row from cells. The
// static is built on the first call and shared by the tests.
const LinhaTipada<Linha>& linha()
{
    static const LinhaTipada<Linha> l{
        CampoDe::Texto(Col::Periodo, &Linha::periodo),
        CampoDe::Numero(Col::Id, &Linha::id),
        CampoDe::Texto(Col::Nome, &Linha::nome),
        CampoDe::Valor(Col::Valor, &Linha::valor),
        CampoDe::Data(Col::Data, &Linha::data),
        CampoDe::Calculado<Linha>(Col::Dobro,
                                  [](const Linha& r) {
                                      // A row without an amount counts as zero here, so the sum
                                      // never reads an empty optional. The column has no member
                                      // behind it, so a cell in it has no field to be read back
                                      // into.
                                      const Moeda v = r.valor.value_or(Moeda());
                                      return QVariant::fromValue(v + v);
                                  }),
        CampoDe::Numero(Col::Pai, &Linha::pai)};
    return l;
}

// Amount cells carry a Moeda inside the variant, so expected cells are built the same way and not
// from a plain number.
QVariant reais(qint64 r)
{
    return QVariant::fromValue(Moeda::deInteiro(r));
}

} // namespace

// Works on values and lambdas alone: the store is a set of callbacks, with no database or grid.
class TesteLinhaTipada : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void linhaGuardadaNasCelulas()
    {
        // February has no 31st, so the date cannot be read, but its text must survive for the user
        // to see and correct.
        const Linha guardada{.id = 7,
                             .periodo = QStringLiteral("201603"),
                             .nome = QStringLiteral("Ana"),
                             .valor = Moeda::deInteiro(10),
                             .data = DataRegistro::DoCampo(QStringLiteral("31/02/2016")),
                             .pai = 3};
        const QVector<QVariant> c = linha().Celulas(guardada);
        // Dobro comes from the amount, 10 + 10 = 20; the unreadable date comes out as its original
        // text, not as an empty cell.
        QCOMPARE(
            c, (QVector<QVariant>{QStringLiteral("201603"), qint64(7), QStringLiteral("Ana"),
                                  reais(10), QStringLiteral("31/02/2016"), reais(20), qint64(3)}));
        // Reading the cells back must keep the date marked unreadable; were it to become an empty
        // date, the check on the next line could not catch it.
        const Linha lida = linha().Le(c);
        QVERIFY(lida.data.ilegivel());
        QVERIFY(ValoresRegistro::TemDataIlegivel({lida.data}));
        // A stored date with a time part gives a plain date cell.
        QCOMPARE(DataRegistro::DoCampo(QStringLiteral("2016-03-05 00:00:00")).celula(),
                 QVariant(QDate(2016, 3, 5)));
        // No amount gives an empty cell, not 0,00.
        QCOMPARE(linha().Celulas(Linha{}).value(int(Col::Valor) - 1), QVariant());
    }

    // The first three columns feed the cells, the last four are what must be read from them.
    void celulasDigitadas_data()
    {
        QTest::addColumn<QVariant>("nome");
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QVariant>("data");
        QTest::addColumn<QString>("nomeLido");
        QTest::addColumn<bool>("temValor");
        QTest::addColumn<QDate>("dataLida");
        QTest::addColumn<bool>("ilegivel");
        QTest::newRow("tipadas") << QVariant(QStringLiteral(" Bia ")) << reais(5)
                                 << QVariant(QDate(2016, 3, 5)) << "Bia" << true
                                 << QDate(2016, 3, 5) << false;
        // An empty date cell is no date, yet not an unreadable one; the last row below has no date
        // either but is flagged.
        QTest::newRow("vazias") << QVariant() << QVariant() << QVariant() << "" << false << QDate()
                                << false;
        // Text that is no amount leaves the optional empty, while a date typed as day/month/year
        // is converted.
        QTest::newRow("data como texto")
            << QVariant(QStringLiteral("x")) << QVariant(QStringLiteral("1-2"))
            << QVariant(QStringLiteral("05/03/2016")) << "x" << false << QDate(2016, 3, 5) << false;
        QTest::newRow("data ilegível")
            << QVariant() << QVariant() << QVariant(QStringLiteral("99/99/2016")) << "" << false
            << QDate() << true;
    }
    void celulasDigitadas()
    {
        QFETCH(QVariant, nome);
        QFETCH(QVariant, valor);
        QFETCH(QVariant, data);
        // The two leading blanks are Periodo and Id. The vector stops at Data, so reading must
        // also cope with the missing Dobro and Pai cells.
        const Linha l = linha().Le(QVector<QVariant>{{}, {}, nome, valor, data});
        QTEST(l.nome, "nomeLido");
        QTEST(l.valor.has_value(), "temValor");
        QTEST(l.data.data(), "dataLida");
        QTEST(l.data.ilegivel(), "ilegivel");
    }

    void inclusaoMudaSoOQueOArmazemDeu()
    {
        // Captured by reference in the callback, so it has to outlive the calls made through the
        // store.
        Linha escrita;
        const GradesRegistros::Rotinas<Linha> r{
            .linha = linha(),
            .colunaId = int(Col::Id),
            .colunaPeriodo = int(Col::Periodo),
            .lista = [] { return QList<Linha>{{.id = 4, .nome = "Ana"}}; },
            .inclui =
                [&escrita](Linha& l) {
                    // Set before the copy and on the caller's row, so the new parent can travel
                    // back into the cells.
                    l.pai = 9;
                    escrita = l;
                    return qint64(5);
                },
            .atualiza = [](const Linha&) {},
            .exclui = [](qint64) {}};
        // From here on the row type is hidden: the callbacks take and give cells, and the typed
        // routines run behind them.
        const GradeRegistro::Armazem a = GradesRegistros::Armazem(r, Bimestre(2016, 3));
        const QList<LinhaRegistro> lidas = a.lista();
        QCOMPARE(lidas.size(), 1);
        // The row's number is taken from the column named in colunaId.
        QCOMPARE(lidas.at(0).seq, 4);
        QCOMPARE(lidas.at(0).valores.value(int(Col::Nome) - 1), QVariant(QStringLiteral("Ana")));

        QVector<QVariant> v{{}, {}, QStringLiteral(" Bia "), reais(2), {}, {}, {}};
        QCOMPARE(a.inclui(v), 5);
        QCOMPARE(escrita.nome, QStringLiteral("Bia"));
        // The period, the returned id 5 and the parent 9 are filled in. The name keeps its typed
        // blanks although the store received it trimmed, and Dobro stays empty although 2 + 2 is
        // 4, because the store changed neither.
        QCOMPARE(v, (QVector<QVariant>{QStringLiteral("201603"),
                                       qint64(5),
                                       QStringLiteral(" Bia "),
                                       reais(2),
                                       {},
                                       {},
                                       qint64(9)}));
    }

    // An update that makes what the row lacked (its parent) gives it to the row;
    // a delete by the whole row answers the store's refusal.
    void atualizacaoEExclusaoPelaLinha()
    {
        Linha excluida;
        // With exclui empty and excluiLinha set, a delete hands over the whole row instead of its
        // id.
        const GradesRegistros::Rotinas<Linha> r{.linha = linha(),
                                                .colunaId = int(Col::Id),
                                                .colunaPeriodo = int(Col::Periodo),
                                                .lista = [] { return QList<Linha>{}; },
                                                .inclui = [](Linha&) { return qint64(0); },
                                                .atualiza = [](Linha& l) { l.pai = 9; },
                                                .exclui = {},
                                                .excluiLinha =
                                                    [&excluida](const Linha& l) {
                                                        excluida = l;
                                                        return QStringLiteral("recusada");
                                                    }};
        const GradeRegistro::Armazem a = GradesRegistros::Armazem(r, Bimestre(2016, 3));
        LinhaRegistro l{
            4,
            {QStringLiteral("201603"), qint64(4), QStringLiteral(" Bia "), reais(2), {}, {}, {}}};
        // The row is passed by reference and its last cell becomes 9; the delete below relies on
        // that, so the order matters.
        a.atualiza(l);
        QCOMPARE(l.valores, (QVector<QVariant>{QStringLiteral("201603"),
                                               qint64(4),
                                               QStringLiteral(" Bia "),
                                               reais(2),
                                               {},
                                               {},
                                               qint64(9)}));
        // The refusal text comes back unchanged to the caller. The row handed over is read from
        // the updated cells, which is why it carries parent 9 and a trimmed name.
        QCOMPARE(a.exclui(l), QStringLiteral("recusada"));
        QCOMPARE(excluida.pai, 9);
        QCOMPARE(excluida.nome, QStringLiteral("Bia"));
    }
};

VADU_TESTE_SEM_APLICACAO(TesteLinhaTipada)
#include "tst_linhatipada.moc"
