// The goal statements on fixed lines (Annexes 29 to 34 and 36, and the Annex 39
// balances): their computed lines and columns, a load that shows zeros and writes
// nothing, the save by line number and a failed save that leaves the period's rows as they
// were; Annex 34's projection rows, their result and their check.
#include "annexes/statements/Metas.h"
#include "annexes/statements/descricao/DescricoesMetas.h"
#include "platform/Erro.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"

#include <QTest>

namespace {

// Drives every goal annex through the same few Metas calls, with DoNumero turning the annex number
// of a data row into its definition. The arithmetic cases feed lines written as text to Totaliza
// and compare the result as text. The storage cases run Carrega, change values in memory, call
// Grava and load again, so they see what really reached the tables. The projection of Annex 34 has
// separate functions for its result and its check, and its rows go through RegistroLivre, which
// numbers them. Storage cases share one database and rely on init to prepare the tables before
// each of them.
const Metas::Anexo& DoNumero(int n)
{
    switch (n) {
    case 29:
        return Metas::Anexo29();
    case 30:
        return Metas::Anexo30();
    case 31:
        return Metas::Anexo31();
    case 32:
        return Metas::Anexo32();
    case 33:
        return Metas::Anexo33();
    case 34:
        return Metas::Anexo34();
    case 39:
        return Metas::Anexo39Saldos();
    // Annex 36 and any number without a case of its own end here, so a new annex needs its case
    // before data rows can name it.
    default:
        return Metas::Anexo36();
    }
}

} // namespace

// QObject has to stay the first base, because moc requires it when a class inherits from several.
class TesteMetas : public QObject, CorpoTeste
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    // Qt Test calls this before each data row as well as before each plain test. The counts below
    // depend on it: saldos39SoAposGravar expects no row of any period in its table.
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"),
                {"tabAnexo29Movimento", "tabAnexo30Movimento", "tabAnexo31Movimento",
                 "tabAnexo32Movimento", "tabAnexo33Movimento", "tabAnexo34Movimento",
                 "TabAnexo34MovimentoProjecao", "tabAnexo36Movimento", "tabAnexo39MovimentoAtivo"});
    }

    // Both texts read "line=column/column/...;line=...". Lines and trailing columns left out of
    // the input count as zero, so a row lists only the figures that matter to it.
    void totaliza_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<QString>("entrada"); // centavos
        QTest::addColumn<QString>("saida");
        QTest::newRow("29 diferenças em todas as colunas")
            << 29
            << "2=1000/2000/100/3000/4000/200/5000/6000/300;4=400/500/100/600/700/100/800/900/100;"
               "5=9/9/9/9/9/9/9/9/9;9=700/700/700/700/700/700/700/700/700;10=200/200/200/200/200/"
               "200/200/200/200"
            << "5=600/1500/0/2400/3300/100/4200/5100/200;11=500/500/500/500/500/500/500/500/500;"
               "6=0/0/0/0/0/0/0/0/0";
        QTest::newRow("30 variação e diferença dos percentuais")
            << 30 << "1=10000/300/15000/200/7/7;2=10000/300/9000/200;4=4000/100/3000/100"
            << "1=10000/300/15000/200/5000/100;2=10000/300/9000/200/-1000/100;4=4000/100/3000/100/"
               "-1000/0;"
               "5=6000/200/6000/100/0/100";
        QTest::newRow("31 percentuais dos anos e diferenças só nos anos")
            << 31
            << "2=30000/10000/0/20000/0/20000/0/0/0/0/0;4=10000/10000/0/10000/0/10000/0/0/0/0/0;"
               "5=1/1/1/1/1/1/1/1/1/1/1;10=10000/11000/0/0/0/5000/0/5000/0/2500/0"
            << "2=30000/10000/3333/20000/20000/20000/10000/0/0/0/0;4=10000/10000/10000/10000/10000/"
               "10000/10000/0/0/0/0;"
               "5=20000/0/0/10000/0/10000/10000/0/0/0/0;10=10000/11000/11000/0/0/5000/0/5000/10000/"
               "2500/5000;"
               "13=10000/11000/11000/0/0/5000/0/5000/10000/2500/5000";
        // One rounding to two places, halves away from zero: 200,00499...% is 200,00, never 200,01.
        QTest::newRow("31 percentual arredondado uma vez")
            << 31 << "1=140002/280011"
            << "1=140002/280011/20000/0/0/0/0/0/0/0/0";
        // 100 over 80000 is 0,125%, which is 12,5 hundredths and becomes 13.
        QTest::newRow("31 meio centésimo para cima") << 31 << "1=80000/100"
                                                     << "1=80000/100/13/0/0/0/0/0/0/0/0";
        // The same half below zero goes to -13; rounding halves towards plus infinity would give
        // -12.
        QTest::newRow("31 meio centésimo negativo") << 31 << "1=80000/-100"
                                                    << "1=80000/-100/-13/0/0/0/0/0/0/0/0";
        QTest::newRow("32 totais dos blocos, percentuais somados")
            << 32 << "1=100/10/200/20/300/30;2=1/1/1/1/1/1;4=5/5/5/5/5/5"
            << "101=101/11/201/21/301/31;102=5/5/5/5/5/5";
        QTest::newRow("33 receita, aplicação e saldo acumulado do ano mais antigo")
            << 33 << "3=100/200/300;4=10/20/30;7=1/2/3;8=1/1/1;9=1/1/1;11=5/5/5;12=5/5/5;13=9/9/9"
            << "1=110/220/330;2=110/220/330;6=3/4/5;10=10/10/10;5=13/14/15;13=618/521/315";
        QTest::newRow("34 receitas, derivada digitada refeita")
            << 34
            << "3=999/999/999;4=100/1/0;5=50/2/0;6=1/0/0;7=2/0/0;8=3/0/0;10=4/0/0;11=5/0/0;13=6/0/"
               "0;14=7/0/0;"
               "15=8/0/0;16=10/0/0"
            << "3=150/3/0;9=9/0/0;2=165/3/0;12=21/0/0;1=176/3/0;17=0/0/0;30=176/3/0;46=176/3/0";
        QTest::newRow("34 receitas intraorçamentárias")
            << 34
            << "21=100/0/1;22=20/0/0;23=3/0/0;24=4/0/0;25=5/0/0;26=6/0/0;27=7/0/0;28=8/0/0;29=9/0/0"
            << "20=120/0/1;19=127/0/1;18=145/0/1;17=144/0/1;30=144/0/1;46=144/0/1";
        QTest::newRow("34 despesas e aportes, linha 51 digitada")
            << 34
            << "4=1000/0/0;33=10/0/0;34=20/0/0;36=30/0/0;37=40/0/0;39=5/0/0;40=6/0/0;43=7/0/0;44=8/"
               "0/0;"
               "50=1/0/0;51=2/0/0;52=3/0/0;54=4/0/0;55=5/0/0;56=6/0/0;57=9/9/9"
            << "32=30/0/0;38=11/0/0;35=81/0/0;31=111/0/0;42=15/0/0;41=15/0/0;45=126/0/0;30=1000/0/"
               "0;"
               "46=1126/0/0;49=6/0/0;53=15/0/0;48=21/0/0;51=2/0/0;57=9/9/9";
        QTest::newRow("36 margens") << 36 << "1=50000;2=10000;3=5000;5=2000;8=10000;9=3000;10=1"
                                    << "4=35000;6=37000;7=13000;10=24000";
        QTest::newRow("36 transferências acima da receita") << 36 << "1=100;2=300"
                                                            << "4=-200;6=-200;10=-200";
        // d = a + c on lines 1 to 10, then the totals; the contingent lines' d is typed.
        QTest::newRow("39 saldos, garantias acima dos passivos")
            << 39
            << "2=100/200/300/0;3=10/0/20/0;4=1/1/1/1;6=50/0/0/0;7=5/5/5/0;8=0/0/1/0;9=1000/0/0/0;"
               "12=1/2/3/4;13=1/1/1/1;14=0/0/0/10;16=7/7/7/7;17=3/3/3/3"
            << "1=111/201/321/432;2=100/200/300/400;3=10/0/20/30;5=55/5/6/61;9=1000/0/0/"
               "1000;10=-945/5/6/-939;"
               "11=2/3/4/15;12=1/2/3/4;15=10/10/10/10";
    }
    void totaliza()
    {
        QFETCH(int, anexo);
        QFETCH(QString, entrada);
        QFETCH(QString, saida);
        const Metas::Anexo& a = DoNumero(anexo);
        ValoresLinhas v = Demonstrativo::linhas(entrada, 1);
        Metas::Totaliza(a, v);
        // The expected text is also what tells mostra which lines to render, in which order. Lines
        // it leaves out are not compared, so a new expectation must name its line.
        QCOMPARE(Demonstrativo::mostra(v, saida, a.colunas(), 1), saida);
    }

    void catalogoTravaAsLinhasCalculadas_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<int>("linhas");
        QTest::newRow("29") << 29 << 11;
        QTest::newRow("30") << 30 << 8;
        QTest::newRow("31") << 31 << 16;
        QTest::newRow("32") << 32 << 6;
        QTest::newRow("33") << 33 << 13;
        QTest::newRow("34") << 34 << 58;
        QTest::newRow("36") << 36 << 10;
        QTest::newRow("39") << 39 << 17;
    }
    // Ties the catalogue stored in the database to the definitions in code: same line numbers in
    // the same order, and no input opened on a line that Totaliza would overwrite. A formula whose
    // first term is on its own line only computes some columns, so it does not lock the line.
    // Totals such as 101 of Annex 32 have no catalogue line and are passed over.
    void catalogoTravaAsLinhasCalculadas()
    {
        QFETCH(int, anexo);
        QFETCH(int, linhas);
        const Metas::Anexo& a = DoNumero(anexo);
        const QList<LinhaDemonstrativo> l = CarregaLinhas(banco(), a.catalogo);
        QCOMPARE(Campos(l), a.tabela.linhas());
        // The count written by hand catches a line missing from both the catalogue and the
        // definition, which the comparison above would accept.
        QCOMPARE(int(l.size()), linhas);
        // A line computed in every column is never typed.
        for (const Formula& f : a.formulas)
            if (f.termos.first().campo != f.campo && a.tabela.linhas().contains(f.campo))
                QVERIFY2(!l.at(f.campo - 1).digitada, qPrintable(QString::number(f.campo)));
    }

    // The first opening in an exercise, and a later period whose lines have rows of
    // an earlier period only: every line shows zeros and nothing is written until the save.
    void cargaNaoGravaEGravaPorLinha_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<int>("linhas");
        QTest::addColumn<bool>("anterior"); // every line has a row of 201602
        const QList<std::pair<int, int>> anexos{{29, 11}, {30, 8},  {31, 16}, {32, 6},
                                                {33, 13}, {34, 58}, {36, 10}, {39, 17}};
        // Each annex gives two rows, one over an empty table and one over rows of the earlier
        // bimester.
        for (const auto& [anexo, linhas] : anexos) {
            QTest::addRow("%d primeira abertura", anexo) << anexo << linhas << false;
            QTest::addRow("%d só linhas de período anterior", anexo) << anexo << linhas << true;
        }
    }
    void cargaNaoGravaEGravaPorLinha()
    {
        QFETCH(int, anexo);
        QFETCH(int, linhas);
        QFETCH(bool, anterior);
        const Metas::Anexo& a = DoNumero(anexo);
        const QString tabela = a.tabela.tabela;
        const QString coluna = a.tabela.colunas.first();
        // One row for each line, with only the first column set. Amounts are stored in
        // ten-thousandths, so 70000 is 7,00: a value that would show if the load carried it over.
        if (anterior)
            for (int campo : a.tabela.linhas())
                banco().executa(
                    QStringLiteral(
                        "INSERT INTO %1 (BimReferencia, %2, %3) VALUES ('201602', ?, 70000)")
                        .arg(tabela, a.tabela.colunaCampo, coluna),
                    {campo});
        // Taken before the load, so that the same signature can prove that neither the load nor
        // the saves touched the earlier period.
        const QString antes = AssinaturaMovimento(banco(), tabela, Bimestre(2016, 2));
        Metas::Dados d = Metas::Carrega(banco(), a, Bimestre(2016, 3));
        QCOMPARE(int(d.linhas.size()), linhas);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BimReferencia = '201603'")
                           .arg(tabela)),
                 0);
        QCOMPARE(AssinaturaMovimento(banco(), tabela, Bimestre(2016, 2)), antes);
        // Every line, every column at zero: nothing is carried over from the earlier period.
        for (int campo : a.tabela.linhas())
            QVERIFY2(d.valores.contains(campo), qPrintable(QString::number(campo)));
        // Goes over the whole map instead of the catalogue's lines, so totals kept outside the
        // catalogue must also be zero and have every column.
        for (auto l = d.valores.cbegin(); l != d.valores.cend(); ++l) {
            QCOMPARE(int(l.value().size()), a.colunas());
            for (Moeda m : l.value())
                QVERIFY2(m.zero(), qPrintable(QString::number(l.key())));
        }

        // A typed line: the first the catalogue opens.
        const int digitada = [&] {
            for (const LinhaDemonstrativo& l : d.linhas)
                if (l.digitada) return l.campo;
            // Line numbers start at 1, so 0 can stand for an annex with no typed line, which the
            // next check refuses.
            return 0;
        }();
        QVERIFY(digitada > 0);
        d.valores[digitada][0] = Moeda::deCentavos(123456);
        d.valores[linhas][a.colunas() - 1] = Moeda::deCentavos(-50);
        Metas::Grava(banco(), a, Bimestre(2016, 3), d.valores);
        // The second save must replace the rows of the first: the count below would double if it
        // only added.
        Metas::Grava(banco(), a, Bimestre(2016, 3), d.valores);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE BimReferencia = '201603'")
                           .arg(tabela)),
                 linhas);
        const Metas::Dados e = Metas::Carrega(banco(), a, Bimestre(2016, 3));
        QCOMPARE(ValorLinha(e.valores, digitada, 0), Moeda::deCentavos(123456));
        ValoresLinhas esperados = d.valores;
        // The expectation goes through Totaliza because the edits above left the computed boxes
        // out of date, while the loaded values come back with them worked out.
        Metas::Totaliza(a, esperados);
        QCOMPARE(e.valores, esperados);
        QCOMPARE(AssinaturaMovimento(banco(), tabela, Bimestre(2016, 2)), antes);
    }

    void saldos39SoAposGravar()
    {
        const Metas::Anexo& a = Metas::Anexo39Saldos();
        Metas::Dados d = Metas::Carrega(banco(), a, Bimestre(2016, 3));
        // No period in the condition: the load may not write under any bimester.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo39MovimentoAtivo")), 0);
        QCOMPARE(int(d.linhas.size()), 17);
        QCOMPARE(d.linhas.at(1).descricao, QStringLiteral("Direitos Futuros"));
        d.valores[3][0] = Moeda::deCentavos(250050);
        for (int vez = 0; vez < 2; ++vez) {
            Metas::Grava(banco(), a, Bimestre(2016, 3), d.valores);
            QCOMPARE(conta(QStringLiteral(
                         "SELECT COUNT(*) FROM tabAnexo39MovimentoAtivo WHERE BimReferencia = "
                         "'201603'")),
                     17);
        }
        // Each row keeps its line number; the computed boxes are stored as computed.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT SaldoAnoAnterior FROM tabAnexo39MovimentoAtivo WHERE Campo = 3")),
                 25005000);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT SaldoTotal FROM tabAnexo39MovimentoAtivo WHERE Campo = 1")),
                 25005000);
        const Metas::Dados e = Metas::Carrega(banco(), a, Bimestre(2016, 3));
        QCOMPARE(ValorLinha(e.valores, 3, 0), Moeda::deCentavos(250050));
    }

    void gravacaoRecusadaDeixaAsLinhas()
    {
        const Metas::Anexo& a = Metas::Anexo29();
        Metas::Dados d = Metas::Carrega(banco(), a, Bimestre(2016, 3));
        d.valores[2][0] = Moeda::deInteiro(10);
        Metas::Grava(banco(), a, Bimestre(2016, 3), d.valores);
        // SQLite's ABORT undoes only the statement that failed and leaves the transaction open, so
        // restoring the other rows is up to Grava itself.
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo29Movimento WHEN NEW.campo = 9 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        d.valores[2][0] = Moeda::deInteiro(99);
        QVERIFY_THROWS_EXCEPTION(ErroBanco, Metas::Grava(banco(), a, Bimestre(2016, 3), d.valores));
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        const Metas::Dados e = Metas::Carrega(banco(), a, Bimestre(2016, 3));
        QCOMPARE(ValorLinha(e.valores, 2, 0), Moeda::deInteiro(10));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo29Movimento WHERE BimReferencia = '201603'")),
                 11);
    }

    // A blank transfer counts as zero (50000 - 30000 = 20000), but a blank revenue or expenditure
    // leaves the result blank.
    void resultadoDaProjecao_data()
    {
        QTest::addColumn<QString>("repasse"); // centavos; empty: a blank cell
        QTest::addColumn<QString>("receita");
        QTest::addColumn<QString>("despesa");
        QTest::addColumn<QString>("resultado");
        QTest::newRow("a + b - c") << "100000"
                                   << "50000"
                                   << "30000"
                                   << "120000";
        QTest::newRow("sem repasse") << ""
                                     << "50000"
                                     << "30000"
                                     << "20000";
        QTest::newRow("negativo") << "0"
                                  << "100"
                                  << "300"
                                  << "-200";
        QTest::newRow("sem receita") << "100000"
                                     << ""
                                     << "30000"
                                     << "";
        QTest::newRow("sem despesa") << "100000"
                                     << "50000"
                                     << ""
                                     << "";
    }
    void resultadoDaProjecao()
    {
        QFETCH(QString, repasse);
        QFETCH(QString, receita);
        QFETCH(QString, despesa);
        QFETCH(QString, resultado);
        const auto valor = [](const QString& c) {
            return c.isEmpty() ? QVariant()
                               : QVariant::fromValue(Moeda::deCentavos(c.toLongLong()));
        };
        const QVariant r = Metas::Resultado34(valor(repasse), valor(receita), valor(despesa));
        // A null result becomes an empty text, which keeps "no result" distinct from a result of
        // zero.
        QCOMPARE(r.isNull() ? QString() : QString::number(r.value<Moeda>().centavos()), resultado);
    }

    void criticaDaProjecao_data()
    {
        QTest::addColumn<int>("vazio"); // the field left blank; -1: none
        QTest::addColumn<bool>("recusada");
        QTest::newRow("completa") << -1 << false;
        // Blanks each field in turn, relying on the Descricao34 constants being consecutive
        // positions in the row.
        for (int i = Descricao34::Exercicio; i <= Descricao34::Saldo; ++i)
            QTest::addRow("sem %s", qPrintable(Descricao34::Projecao().coluna(i))) << i << true;
    }
    void criticaDaProjecao()
    {
        QFETCH(int, vazio);
        QFETCH(bool, recusada);
        // The year and five zero amounts make a complete row: a zero is a filled field, and only a
        // null value counts as blank.
        QVector<QVariant> v{QVariant(qint64(2017))};
        for (int i = 0; i < 5; ++i)
            v << QVariant::fromValue(Moeda());
        if (vazio >= 0) v[vazio] = QVariant();
        QCOMPARE(Metas::CriticaProjecao34(v),
                 recusada ? QStringLiteral("Preencha Todos os Campos.") : QString());
    }

    // Rows numbered within the period, whatever the other periods hold, listed by year.
    void projecaoNumeradaNoPeriodo()
    {
        // The 9 is a decoy: numbering over the whole table would give the first new row 10 instead
        // of 1.
        banco().executa(QStringLiteral(
            "INSERT INTO TabAnexo34MovimentoProjecao (bimreferencia, seq, exercicio) "
            "VALUES ('201602', 9, 2016)"));
        const RegistroLivre r(banco(), Metas::Projecao34(), Bimestre(2016, 3));
        // Builds the six fields in column order: the year, the amounts 0 to 3, and the balance,
        // which the list below uses to tell rows apart.
        const auto linha = [](qint64 ano, qint64 saldo) {
            QVector<QVariant> v{QVariant(ano)};
            for (int i = 0; i < 4; ++i)
                v << QVariant::fromValue(Moeda::deInteiro(i));
            return v << QVariant::fromValue(Moeda::deInteiro(saldo));
        };
        QCOMPARE(r.Inclui(linha(2019, 19)), qint64(1));
        QCOMPARE(r.Inclui(linha(2017, 17)), qint64(2));
        QCOMPARE(r.Inclui(linha(2018, 18)), qint64(3));
        r.Exclui(3);
        // Number 3 is given again because the next number is the highest left in the period plus
        // one.
        QCOMPARE(r.Inclui(linha(2018, 28)), qint64(3));
        r.Exclui(1);
        // Removing row 1 leaves a gap that is not filled: the highest is still 3, so the new row
        // gets 4.
        QCOMPARE(r.Inclui(linha(2020, 20)), qint64(4));
        QStringList anos;
        for (const LinhaRegistro& l : r.Lista())
            anos << QStringLiteral("%1:%2:%3")
                        .arg(l.seq)
                        .arg(l.valores.at(Descricao34::Exercicio).toLongLong())
                        .arg(l.valores.at(Descricao34::Saldo).value<Moeda>().centavos() / 100);
        QCOMPARE(anos, (QStringList{"2:2017:17", "3:2018:28", "4:2020:20"}));
        // Row numbers repeat between periods, so the removals must be confined to their own
        // bimester; the earlier one still has its row.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM TabAnexo34MovimentoProjecao WHERE bimreferencia = "
                     "'201602'")),
                 1);
    }
};

VADU_TESTE_JANELAS(TesteMetas)
#include "tst_metas.moc"
