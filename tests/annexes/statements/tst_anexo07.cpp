// Annex 07 rules on a body made by the real scripts: the row balances, the
// register's store (numbers over the whole table, rows keyed by period, power
// and number) and the copy of the latest earlier period.
#include "annexes/statements/Anexo07.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>

using Anexo07::Col;

namespace {

// "4=1000;13=50" : column number = whole reais; the rest zero.
Anexo07::LeValorColuna leitor(const QString& texto)
{
    QMap<int, Moeda> v;
    // SkipEmptyParts is what lets a data row pass an empty text: without it the split would yield
    // one empty piece, and cv[1] would not exist. Each piece that does arrive must hold an equals
    // sign for the same reason.
    for (const QString& p : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList cv = p.split(QLatin1Char('='));
        // Both 1000 and 1.000,00 are accepted. Text that LeValor cannot read becomes zero, so a
        // mistyped amount shows up only as a wrong balance; a column given twice keeps its last
        // amount.
        v.insert(cv[0].toInt(), LeValor(cv[1]).value_or(Moeda()));
    }
    // The map is captured by copy because the reader outlives this function. QMap::value supplies
    // a default Moeda for a column the text leaves out.
    return [v](Col c) { return v.value(int(c)); };
}

// Index 0 holds the name and indexes 1 to 12 hold the same amount, the order in which the rows are
// read back below. fromUtf8 is needed because some callers pass accented literals.
QVector<QVariant> linha(const char* orgao, qint64 reais)
{
    QVector<QVariant> v{QString::fromUtf8(orgao)};
    for (int i = 0; i < 12; ++i)
        v << QVariant::fromValue(Moeda::deInteiro(reais));
    return v;
}

} // namespace

// QObject has to stay the first base, as moc requires. The slots share a database but no member
// data, and those that count rows or numbers rely on an empty table at the start: the first number
// expected below is 1.
class TesteAnexo07 : public QObject, CorpoTeste
{
    Q_OBJECT

    RegistroLivre registro(int poder, const char* bim = "201603") const
    {
        // A new register per call means a check after a write cannot lean on rows kept by the
        // object that wrote them.
        return RegistroLivre(banco(), Anexo07::Definicao(poder),
                             Bimestre::DaChave(QString::fromLatin1(bim)));
    }
    static qint64 linhas(const char* bim)
    {
        // Counts rows of all powers together, so it also sees rows that a register opened for one
        // power would not list.
        return conta(
            QStringLiteral("SELECT COUNT(*) FROM tabAnexo07Movimento WHERE BimReferencia = ?"),
            {QString::fromLatin1(bim)});
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        // Qt Test runs init() before every test function and every data row, so no case inherits
        // rows from the one before.
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {"tabAnexo07Movimento"});
    }

    void saldos_data()
    {
        QTest::addColumn<QString>("valores");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("total");
        QTest::addColumn<bool>("aviso");
        // Traced: a = 1000 + 500 - 200 - 300 = 1000, b = 800 - 100 - 50 = 650, total 1650. The
        // warning is on because column 13 (50) exceeds column 11 (5).
        QTest::newRow("exemplo")
            << "4=1.000,00;5=500,00;6=200,00;7=300,00;9=0,00;10=800,00;11=5;12=100,00;13=50,00"
            << "1.000,00"
            << "650,00"
            << "1.650,00" << true;
        // Column 11 takes no part in b: 800 - 100 - 50 stays 650 whatever it holds. It only feeds
        // the warning, off here since 50 is below 9999.
        QTest::newRow("liquidado fora dos saldos") << "10=800;11=9999;12=100;13=50"
                                                   << "0,00"
                                                   << "650,00"
                                                   << "650,00" << false;
        QTest::newRow("tudo em branco") << ""
                                        << "0,00"
                                        << "0,00"
                                        << "0,00" << false;
        // Equality does not warn; the limit is strict. The 100 in column 13 still lowers b to
        // -100.
        QTest::newRow("pagos iguais aos liquidados") << "11=100;13=100"
                                                     << "0,00"
                                                     << "-100,00"
                                                     << "-100,00" << false;
        QTest::newRow("um centavo acima") << "11=99,99;13=100"
                                          << "0,00"
                                          << "-100,00"
                                          << "-100,00" << true;
        // Compared as text, "1.000,00" sorts before "900,00" and would raise a false warning;
        // compared as amounts, 900 is within 1000.
        QTest::newRow("comparados como valores") << "11=1.000,00;13=900,00"
                                                 << "0,00"
                                                 << "-900,00"
                                                 << "-900,00" << false;
        // 10 - 20 - 5 = -15: the balance is not cut off at zero, and a negative one alone does not
        // warn.
        QTest::newRow("saldo negativo aceito") << "4=10;6=20;7=5"
                                               << "-15,00"
                                               << "0,00"
                                               << "-15,00" << false;
    }
    void saldos()
    {
        QFETCH(QString, valores);
        const auto le = leitor(valores);
        const Anexo07::Saldos s = Anexo07::CalculaSaldos(le);
        // QTEST compares with the named column of the current data row, so the balances are
        // checked in their printed form, separators included.
        QTEST(FormataValor(s.a), "a");
        QTEST(FormataValor(s.b), "b");
        QTEST(FormataValor(s.total), "total");
        QTEST(Anexo07::PagosAcimaLiquidados(le), "aviso");
    }

    void abas()
    {
        QVERIFY(!Anexo07::MostraJudiciario(QStringLiteral("M")));
        QVERIFY(Anexo07::MostraJudiciario(QStringLiteral("E")));
        // A null type still shows the tab; of the three cases only "M" hides it.
        QVERIFY(Anexo07::MostraJudiciario(QString()));
    }

    void numerosDaTabelaInteira()
    {
        QCOMPARE(registro(1).Inclui(linha("Prefeitura", 1)), 1);
        // Plain SQL is used to choose the number. The row belongs to another period and another
        // power, yet its 12 must push the next number to 13, although power 2 has no row of its
        // own.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo07Movimento (BimReferencia, Codigo_Poder, Seq, Orgao) "
            "VALUES ('201601', 5, 12, 'Antigo')"));
        QCOMPARE(registro(2).Inclui(linha("Câmara", 2)), 13);
        // Power 1's own highest number is 1, so 14 can only come from the maximum over the table,
        // 13, plus one.
        QCOMPARE(registro(1).ProximoSeq(), 14);
    }

    void gravaReleEApagaPorPoder()
    {
        // Two powers may hold one number (rows of the generic import): each is its own row.
        for (int poder : {1, 2})
            banco().executa(
                QStringLiteral(
                    "INSERT INTO tabAnexo07Movimento (BimReferencia, Codigo_Poder, Seq, Orgao, "
                    "RPPPagos) VALUES ('201603', ?, 7, ?, 0)"),
                {poder, QStringLiteral("Órgão %1").arg(poder)});
        QVector<QVariant> v = linha("Secretaria", 3);
        v[1] = QVariant(); // blank amount: stored as zero
        // Number 7 exists under both powers; only the row of the register's own power may change,
        // which the read of power 2 below confirms.
        registro(1).Atualiza({7, v});
        const QList<LinhaRegistro> exec = registro(1).Lista();
        QCOMPARE(exec.size(), 1);
        QCOMPARE(exec[0].valores[0].toString(), QStringLiteral("Secretaria"));
        QCOMPARE(exec[0].valores[1].value<Moeda>(), Moeda());
        QCOMPARE(exec[0].valores[12].value<Moeda>(), Moeda::deInteiro(3));
        QCOMPARE(registro(2).Lista().at(0).valores[0].toString(), QStringLiteral("Órgão 2"));

        // Power 1 keeps its own number 7, so a delete by number alone would fail the next two
        // checks.
        registro(2).Exclui(7);
        QCOMPARE(registro(2).Lista().size(), 0);
        QCOMPARE(registro(1).Lista().size(), 1);
        // An update that finds no row must throw and not pass silently, even though number 7 still
        // exists under power 1.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, registro(2).Atualiza({7, v}));
    }

    void periodoEPoderSemCadastro()
    {
        registro(1, "201602").Inclui(linha("Outro período", 1));
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo07Movimento (BimReferencia, Codigo_Poder, Seq, Orgao) "
            "VALUES ('201603', 9, 40, 'Sem poder')"));
        QCOMPARE(registro(1).Lista().size(), 0);
        // A row with this period and this power is stored, so an empty list shows that matching
        // both is not enough for Lista to return it.
        QCOMPARE(RegistroLivre(banco(), Anexo07::Definicao(9), Bimestre(2016, 3)).Lista().size(),
                 0);
    }

    void importaUltimoPeriodoAnterior()
    {
        registro(1, "201602").Inclui(linha("Executivo 2", 10));
        registro(2, "201602").Inclui(linha("Câmara 2", 20));
        registro(3, "201605").Inclui(linha("Posterior", 30));
        // This row sits in the destination period, under a power the source lacks. It must be gone
        // after the import, which replaces the whole period and not just the powers being copied.
        registro(5, "201604").Inclui(linha("Atual", 40));
        // Fourth bimester, nothing in the third: the second is copied.
        QCOMPARE(Anexo07::PeriodoAnterior(banco(), Bimestre(2016, 4)), QStringLiteral("201602"));
        // Rows of 201602 itself and of the later 201605 do not count as earlier, so the answer is
        // empty.
        QVERIFY(Anexo07::PeriodoAnterior(banco(), Bimestre(2016, 2)).isEmpty());
        // The second pass finds the first copy in place. The count must stay at 2, not reach 4, so
        // importing again is harmless to the totals.
        for (int vez = 0; vez < 2; ++vez) {
            QCOMPARE(Anexo07::ImportaPeriodo(banco(), Bimestre(2016, 4), Bimestre(2016, 2)), 2);
            QCOMPARE(linhas("201604"), 2);
            // The self-join pairs source and copy by number, power, name and two amounts. It gives
            // 2 only if the copies keep their original numbers.
            QCOMPARE(
                conta(QStringLiteral(
                    "SELECT COUNT(*) FROM tabAnexo07Movimento a JOIN tabAnexo07Movimento b "
                    "ON a.Seq = b.Seq AND a.Codigo_Poder = b.Codigo_Poder AND a.Orgao = b.Orgao "
                    "AND a.RPPPagos = b.RPPPagos AND a.SaldoTotalRestosPagar = "
                    "b.SaldoTotalRestosPagar WHERE a.BimReferencia = '201602' AND "
                    "b.BimReferencia = '201604'")),
                2);
        }
        QCOMPARE(linhas("201602"), 2);
        QCOMPARE(linhas("201605"), 1);
        QCOMPARE(registro(5, "201604").Lista().size(), 0);
    }

    void importacaoQueFalhaNaoMudaNada()
    {
        registro(1, "201601").Inclui(linha("Bom", 1));
        registro(2, "201601").Inclui(linha("falha", 2));
        registro(1).Inclui(linha("Atual", 3));
        // The trigger refuses one of the two source rows, and only for the destination period, so
        // the import fails after work on that period may have begun.
        banco().executa(
            QStringLiteral("CREATE TEMP TRIGGER recusa BEFORE INSERT ON tabAnexo07Movimento "
                           "WHEN NEW.Orgao = 'falha' AND NEW.BimReferencia = '201603' "
                           "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
        QVERIFY_THROWS_EXCEPTION(
            ErroBanco, Anexo07::ImportaPeriodo(banco(), Bimestre(2016, 3), Bimestre(2016, 1)));
        banco().executa(QStringLiteral("DROP TRIGGER recusa"));
        const QList<LinhaRegistro> atual = registro(1).Lista();
        QCOMPARE(atual.size(), 1);
        QCOMPARE(atual[0].valores[0].toString(), QStringLiteral("Atual"));
        // Counted over all powers: neither source row may remain, and the old row must have
        // survived, so clearing the period and copying stand or fall together.
        QCOMPARE(linhas("201603"), 1);
    }
};

// The .moc include below supplies the meta-object code that Q_OBJECT needs when the class is
// declared in a .cpp file.
VADU_TESTE_NUCLEO(TesteAnexo07)
#include "tst_anexo07.moc"
