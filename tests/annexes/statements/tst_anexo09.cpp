// Annex 09 rules on a body made by the real scripts: the result and the
// balance chain over the stored rows of the open period, the row check, and the
// register's numbers within the period.
#include "annexes/statements/Anexo09.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>

namespace {

// Blank text becomes an invalid QVariant, which the rules treat differently from zero. Unreadable
// text throws through value() instead of turning into a zero that could hide a typing slip.
QVariant reais(const QString& t)
{
    return t.isEmpty() ? QVariant() : QVariant::fromValue(LeValor(t).value());
}

QVector<QVariant> linha(qint64 ano, qint64 saldo)
{
    const QVariant m = QVariant::fromValue(Moeda::deInteiro(saldo));
    // The order is year, revenue, expense, result, balance. With the expense at zero, result and
    // balance both equal the revenue, so the row agrees with itself.
    return {ano, m, QVariant::fromValue(Moeda()), m, m};
}

} // namespace

// The slots work on two levels: some run the calculation and the row check on a Linha in memory,
// the others write through the register and read back. The calculation still needs the database,
// since it looks up the previous year's balance there.
class TesteAnexo09 : public QObject, CorpoTeste
{
    Q_OBJECT

    RegistroLivre registro(const char* bim = "201603") const
    {
        // The definition takes no power here, so the period is the only thing that sets one
        // register apart from another.
        return RegistroLivre(banco(), Anexo09::Definicao(),
                             Bimestre::DaChave(QString::fromLatin1(bim)));
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {"tabAnexo09Movimento"});
    }

    void calcula_data()
    {
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("receita");
        QTest::addColumn<QString>("despesa");
        QTest::addColumn<QString>("saldoAntes");
        QTest::addColumn<QString>("resultado");
        QTest::addColumn<QString>("saldo");
        // Stored: 2016 with balance 1.000,00 in the open period, 2019 with 5.000,00 in another.
        QTest::newRow("ano anterior gravado") << "2017"
                                              << "300,00"
                                              << "500,00"
                                              << ""
                                              << "-200,00"
                                              << "800,00";
        // Only the year just before counts: 2017 is not stored, so 2016's 1000 is not picked up
        // and the balance equals the result.
        QTest::newRow("sem ano anterior") << "2018"
                                          << "2.500,75"
                                          << "500,00"
                                          << ""
                                          << "2.000,75"
                                          << "2.000,75";
        // 2019 is stored, but under 201602; had it counted, the balance would be 5.010,00.
        QTest::newRow("outro período não conta") << "2020"
                                                 << "10,00"
                                                 << "0,00"
                                                 << ""
                                                 << "10,00"
                                                 << "10,00";
        // A missing expense is not a zero: no result can be formed, and the 9,00 already in the
        // balance is wiped so that it does not outlive the figures behind it.
        QTest::newRow("sem despesa") << "2017"
                                     << "300,00"
                                     << ""
                                     << "9,00"
                                     << ""
                                     << "";
        // The result needs no year, 300 - 100 = 200, but the balance does; without one it is left
        // as it was, not cleared.
        QTest::newRow("sem ano o saldo fica") << ""
                                              << "300,00"
                                              << "100,00"
                                              << "9,00"
                                              << "200,00"
                                              << "9,00";
        // Zeros are real amounts: the result is 0,00 and the previous balance carries over whole.
        QTest::newRow("zeros") << "2017"
                               << "0,00"
                               << "0,00"
                               << ""
                               << "0,00"
                               << "1.000,00";
    }
    void calcula()
    {
        QFETCH(QString, ano);
        QFETCH(QString, receita);
        QFETCH(QString, despesa);
        QFETCH(QString, saldoAntes);
        // Stored again for each data row, since init() prepares the table before each one.
        registro().Inclui(linha(2016, 1000));
        registro("201602").Inclui(linha(2019, 5000));
        Anexo09::Linha l{ano.isEmpty() ? QVariant() : QVariant(ano.toLongLong()), reais(receita),
                         reais(despesa), QVariant(), reais(saldoAntes)};
        // Calcula changes the row in place; the result goes in blank, so what is read afterwards
        // was put there by this call.
        Anexo09::Calcula(banco(), Bimestre(2016, 3), l);
        QTEST(TextoDoValor(TipoValor::Valor, l.resultado), "resultado");
        QTEST(TextoDoValor(TipoValor::Valor, l.saldo), "saldo");
    }

    void critica_data()
    {
        QTest::addColumn<QString>("ano");
        QTest::addColumn<QString>("receita");
        QTest::addColumn<QString>("despesa");
        QTest::addColumn<QString>("resposta");
        // With both amounts blank nothing can be calculated, so result and balance are reported
        // along with them. The comparison covers the whole text, including the spaces around each
        // message.
        QTest::newRow("só o ano")
            << "2017"
            << ""
            << ""
            << " Informe as Receitas Previdenciarias;  Informe as Despesas Previdenciarias;  "
               "Informe o Resultado Previdenciário;  Informe o Saldo Financeiro doe Exercício; ";
        // The result is filled in as 1 - 2 = -1 and draws no message; the balance depends on the
        // year and stays blank, hence the second one.
        QTest::newRow("sem ano")
            << ""
            << "1,00"
            << "2,00"
            << " Informe o Exercício;  Informe o Saldo Financeiro doe Exercício; ";
        // A result and balance of -1,00 pass: the check asks for filled fields, not for positive
        // ones.
        QTest::newRow("completa") << "2017"
                                  << "1,00"
                                  << "2,00"
                                  << "";
    }
    void critica()
    {
        QFETCH(QString, ano);
        QFETCH(QString, receita);
        QFETCH(QString, despesa);
        Anexo09::Linha l{ano.isEmpty() ? QVariant() : QVariant(ano.toLongLong()),
                         reais(receita),
                         reais(despesa),
                         {},
                         {}};
        // The check must run after the calculation, or even a complete row would be reported for
        // its blank result and balance.
        Anexo09::Calcula(banco(), Bimestre(2016, 3), l);
        QTEST(Anexo09::Critica(Bimestre(2016, 3), 1, l, {}), "resposta");
    }

    void numerosDoPeriodoEOrdemDoAno()
    {
        // These take numbers in 201601. The open period must still start at 1, unlike the Annex 07
        // register, whose numbers run over the whole table.
        registro("201601").Inclui(linha(2030, 1));
        registro("201601").Inclui(linha(2031, 1));
        QCOMPARE(registro().Inclui(linha(2018, 1)), 1);
        QCOMPARE(registro().Inclui(linha(2016, 2)), 2);
        const qint64 terceira = registro().Inclui(linha(2017, 3));
        QCOMPARE(terceira, 3);
        QList<qint64> anos;
        for (const LinhaRegistro& l : registro().Lista())
            anos << l.valores[0].toLongLong();
        // Numbers 1, 2 and 3 hold 2018, 2016 and 2017, so this order can only come from sorting by
        // year. The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(anos, (QList<qint64>{2016, 2017, 2018}));
        // The highest number deleted comes back; a gap below stays.
        registro().Exclui(3);
        QCOMPARE(registro().Inclui(linha(2019, 4)), 3);
        registro().Exclui(1);
        // Numbers 2 and 3 remain, so the next is 3 + 1 = 4 and the freed 1 is not handed out
        // again.
        QCOMPARE(registro().ProximoSeq(), 4);
    }

    void gravaERele()
    {
        const qint64 seq = registro().Inclui(
            {2016LL, reais(QStringLiteral("2.500,75")), reais(QStringLiteral("0,25")),
             reais(QStringLiteral("2.500,50")), reais(QStringLiteral("2.500,50"))});
        // Amounts are stored as integers with four decimals: 2.500,75 becomes 25007500, so the
        // centavos survive without rounding.
        QCOMPARE(
            conta(QStringLiteral("SELECT RecValor FROM tabAnexo09Movimento WHERE Seq = ?"), {seq}),
            25007500);
        // The number stays the key while the year itself changes. Blank amounts overwrite the
        // stored ones with zero: the expense goes from 0,25 to 0 instead of being kept.
        registro().Atualiza({seq, {2017LL, reais(QStringLiteral("1,00")), {}, {}, {}}});
        const LinhaRegistro l = registro().Lista().at(0);
        QCOMPARE(l.valores[0].toLongLong(), 2017);
        QCOMPARE(l.valores[1].value<Moeda>(), Moeda::deInteiro(1));
        QCOMPARE(l.valores[2].value<Moeda>(), Moeda());
    }
};

VADU_TESTE_NUCLEO(TesteAnexo09)
#include "tst_anexo09.moc"
