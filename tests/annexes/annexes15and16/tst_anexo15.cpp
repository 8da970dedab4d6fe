// The personnel-spending statement: its rates and limit lines, the load and
// save of a period for each catalogue variant, the consortium blocks and the
// classification filter, on a body made by the real scripts.
#include "annexes/annexes15and16/Anexo15.h"
#include "annexes/annexes15and16/Percentuais.h"
#include "platform/Erro.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"

#include <QTest>

using namespace Anexo15;

namespace {

// Moeda's raw value counts ten-thousandths. The cast to qint64 cuts toward zero, so half a unit is
// added away from zero first: 33.3333 gives 333333 and -66.6667 gives -666667, even if the product
// falls a hair short.
Moeda reais(double v)
{
    return Moeda::deBruto(qint64(v * 10000 + (v < 0 ? -0.5 : 0.5)));
}

// Fixes the period at the second bimester of 2016, stored as '201602', the one limpa() prepares. A
// test that needs another period builds its Contexto by hand, as filtro does.
Contexto contexto(const QString& tipoMenu,
                  const QString& descricao = QStringLiteral("CAMARA MUNICIPAL"))
{
    return {Bimestre(2016, 2), tipoMenu, QStringLiteral("P001"), descricao};
}

} // namespace

// All slots share one body. Those that touch the movement tables start with limpa(), but the
// catalogue tabAnexo15Campos is not in its list, so a slot that alters the catalogue must put it
// back itself.
class TesteAnexo15 : public QObject, CorpoTeste
{
    Q_OBJECT

    void limpa()
    {
        prepara(
            QStringLiteral("P001"), QStringLiteral("201602"),
            {"tabAnexo15Movimento", "tabAnexo15_MovimentoConsorcioPublico", "tabAnexo03Movimento"});
        // Rows set aside by AplicaFiltro live in this extra table. Dropping it keeps a slot that
        // stopped with the filter on from affecting the next.
        banco().executa(QStringLiteral("DROP TABLE IF EXISTS tabAnexo15Movimento_temp"));
    }
    void rcl(qint64 reais)
    {
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo03Movimento (BimReferencia, Campo, AnoMes, Valor) VALUES "
                "('201602', '3', 'TOT02', ?)"),
            {m(reais)});
    }
    // The condition is pasted into the SQL as it is; the default "1" is true for every row and
    // counts the whole table, all periods included.
    qint64 linhas(const QString& onde = QStringLiteral("1"))
    {
        return conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo15Movimento WHERE ") + onde);
    }
    // The name doubles as the document number. ultimoId() has to follow the insert directly,
    // before another insert changes it.
    qint64 pessoa(const QString& nome)
    {
        banco().executa(QStringLiteral("INSERT INTO Pessoa (Nome, numeroDocumentoIdentificador, "
                                       "idTipoDocumentoIdentificador) VALUES (?, ?, 1)"),
                        {nome, nome});
        return banco().ultimoId();
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }

    // Every variant has its lines once, the computed ones flagged, and the
    // variant-1 ids equal their line numbers.
    void catalogo()
    {
        // Later slots filter stored rows by id 12, 14 or 16 and mean those lines, which holds only
        // while this equality does.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo15Campos WHERE Anexo15_tipoCampos_idAnexo15 = 1 "
                     "AND idAnexo15_Campos = ordenador")),
                 17);
        // Index 0 is a filler, so that the index is the variant number. Variant 3, with nine
        // lines, is the consortium block, and variants 2 and 4 are those "M" and "N" load.
        const int esperadas[] = {0, 17, 11, 9, 11};
        for (int v = 1; v <= 4; ++v)
            QCOMPARE(
                conta(QStringLiteral("SELECT COUNT(DISTINCT ordenador) FROM tabAnexo15Campos WHERE "
                                     "Anexo15_tipoCampos_idAnexo15 = ?"),
                      {v}),
                esperadas[v]);
        // These are the same lines that the "N" row of variantes expects to be computed from the
        // typed ones.
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT group_concat(ordenador) FROM (SELECT ordenador FROM "
                         "tabAnexo15Campos WHERE Anexo15_tipoCampos_idAnexo15 = 4 AND totalizador "
                         "= 1 ORDER BY ordenador)"))
                     .toString(),
                 QStringLiteral("1,4,8,10"));
    }

    void taxas_data()
    {
        QTest::addColumn<QString>("tipoMenu");
        QTest::addColumn<QString>("codigo");
        // Maximum, prudential and alert rates, in that order, with a decimal comma.
        QTest::addColumn<QString>("textos");
        QTest::newRow("A") << "A"
                           << "P001"
                           << "54|51,3|48,6";
        QTest::newRow("C") << "C"
                           << "C001"
                           << "54|51,3|48,6";
        QTest::newRow("B") << "B"
                           << "P001"
                           << "6|5,7|5,4";
        QTest::newRow("I") << "I"
                           << "P001"
                           << "6|5,7|5,4";
        QTest::newRow("F") << "F"
                           << "G001"
                           << "49|46,55|44,1";
        // A body can have a maximum and no other rate: the other two are zero, not 95% and 90% of
        // it.
        QTest::newRow("H") << "H"
                           << "P001"
                           << "2|0|0";
        // Under "J" the body code chooses the rates: L002 gets 0,62 where L001 gets 2,38.
        QTest::newRow("J L002") << "J"
                                << "L002"
                                << "0,62|0,589|0,558";
        QTest::newRow("J") << "J"
                           << "L001"
                           << "2,38|2,26|2,142";
        QTest::newRow("M") << "M"
                           << "P001"
                           << "0|0|0";
        // The menu type is matched by case, so "a" gets no rates at all.
        QTest::newRow("minúscula") << "a"
                                   << "P001"
                                   << "0|0|0";
    }
    void taxas()
    {
        QFETCH(QString, tipoMenu);
        QFETCH(QString, codigo);
        QFETCH(QString, textos);
        const Limites l = LimitesDoOrgao(tipoMenu, codigo);
        QCOMPARE(QStringList({Percentuais::Texto(l.maximo), Percentuais::Texto(l.prudencial),
                              Percentuais::Texto(l.alerta)})
                     .join(QLatin1Char('|')),
                 textos);
        // The wording before the rate is the same for each menu type, including those whose rate
        // is zero.
        QVERIFY(TextoLimite(LinhaPrudencial, l)
                    .startsWith(QStringLiteral("LIMITE PRUDENCIAL (parágrafo único do "
                                               "art.22 da LRF) -  ")));
        // section() takes the first part of the expected text, the maximum: "54|51,3|48,6" must
        // end the caption with "54%".
        QVERIFY(TextoLimite(LinhaMaximo, l)
                    .endsWith(textos.section(QLatin1Char('|'), 0, 0) + QLatin1Char('%')));
    }

    // Lines 12 to 17 from the RCL and line 11, as the window, the check and the
    // report read them.
    void apuracao_data()
    {
        QTest::addColumn<QString>("tipoMenu");
        QTest::addColumn<double>("rcl");
        QTest::addColumn<double>("dtp");
        QTest::addColumn<QString>("esperado"); // lines 12 to 17, four decimals
        QTest::newRow("A 1000 e 540") << "A" << 1000.0 << 540.0 << "1000|540|54|540|513|486";
        // With no RCL the percentage is zero instead of a division by zero, and the three limits
        // are zero as well.
        QTest::newRow("C sem RCL") << "C" << 0.0 << 540.0 << "0|540|0|0|0|0";
        QTest::newRow("um centavo abaixo do máximo")
            << "A" << 1000.0 << 539.99 << "1000|539.99|53.999|540|513|486";
        QTest::newRow("um centavo acima do máximo")
            << "A" << 1000.0 << 540.01 << "1000|540.01|54.001|540|513|486";
        // The limits keep four decimals and are not cut to cents: 51.3% of 1000.01 is 513.00513,
        // held as 513.0051.
        QTest::newRow("RCL com centavo")
            << "A" << 1000.01 << 0.0 << "1000.01|0|0|540.0054|513.0051|486.0049";
        QTest::newRow("B digita") << "B" << 1000.0 << 540.0 << "0|0|0|0|0|0";
    }
    void apuracao()
    {
        QFETCH(QString, tipoMenu);
        QFETCH(double, rcl);
        QFETCH(double, dtp);
        QFETCH(QString, esperado);
        const Contexto c = contexto(tipoMenu);
        ValoresLinhas v = LinhasZeradas(1, 17, Colunas);
        v[2][Liquidadas] = reais(dtp);
        Totaliza(v, c, LimitesDoOrgao(tipoMenu, c.codigoOrgao), reais(rcl));
        QStringList r;
        // Twelve significant digits in 'g' format drop trailing zeros, so 5400000 raw reads "540"
        // and 5400054 reads "540.0054".
        for (int l = 12; l <= 17; ++l)
            r << QString::number(double(ValorLinha(v, l, Liquidadas).bruto()) / 10000, 'g', 12);
        QCOMPARE(r.join(QLatin1Char('|')), esperado);
        // Checked for "B" as well: the statement's own totals are computed even where the limit
        // lines are not.
        QCOMPARE(ValorLinha(v, 11, Liquidadas), reais(dtp));
    }

    void percentuais_data()
    {
        QTest::addColumn<double>("parte");
        QTest::addColumn<double>("todo");
        QTest::addColumn<double>("esperado");
        QTest::newRow("zero") << 5.0 << 0.0 << 0.0;
        QTest::newRow("metade para cima") << 1.0 << 3.0 << 33.3333;
        QTest::newRow("dois terços") << 2.0 << 3.0 << 66.6667;
        // Rounding mirrors the positive case: -66.66666... goes to -66.6667, not toward zero.
        QTest::newRow("negativo") << -2.0 << 3.0 << -66.6667;
    }
    void percentuais()
    {
        QFETCH(double, parte);
        QFETCH(double, todo);
        QFETCH(double, esperado);
        QCOMPARE(Percentuais::De(reais(parte), reais(todo)), reais(esperado));
        // A difference of 0.004 is ignored and one of 0.005 is not. Rounding halves to the even
        // cent would make 54.005 equal to 54.00, so this comparison does not follow the rule of
        // centavosAoPar.
        QVERIFY(Percentuais::Iguais(reais(54.004), reais(54.0)));
        QVERIFY(!Percentuais::Iguais(reais(54.005), reais(54.0)));
    }

    void centavosAoPar_data()
    {
        QTest::addColumn<double>("valor");
        QTest::addColumn<qint64>("centavos");
        // 12.125 is 1212.5 cents, exactly half, and goes to the even 1212; 12.135 is 1213.5 and
        // goes to 1214.
        QTest::newRow("meio para o par abaixo") << 12.125 << qint64(1212);
        QTest::newRow("meio para o par acima") << 12.135 << qint64(1214);
        // 1212.51 cents is past the half, so the even rule no longer applies and it rounds up.
        QTest::newRow("além do meio") << 12.1251 << qint64(1213);
        QTest::newRow("negativo") << -12.125 << qint64(-1212);
        QTest::newRow("negativo ímpar") << -12.135 << qint64(-1214);
    }
    void centavosAoPar()
    {
        QFETCH(double, valor);
        QFETCH(qint64, centavos);
        // The tie is exact because Moeda holds 12.125 as the integer 121250; as a double, 12.135
        // would not sit exactly on the half.
        QCOMPARE(Percentuais::CentavosAoPar(reais(valor)), centavos);
        // The same figure as a quotient, rounded once: valor / 100 x 100.
        QCOMPARE(Percentuais::CentavosAoParDe(reais(valor), reais(100)), centavos);
        // Doubling both sides leaves the quotient alone, so the cents must match. The single
        // rounding matters past the fourth decimal: 12.12504 is 1213 cents, but cut to 12.1250
        // first it would become a tie and give 1212.
        QCOMPARE(Percentuais::CentavosAoParDe(reais(valor * 2), reais(200)), centavos);
        // A zero whole gives zero, as in Percentuais::De.
        QCOMPARE(Percentuais::CentavosAoParDe(reais(5), Moeda()), qint64(0));
    }

    // A new period of a member body: 17 rows, the RCL on line 12, the limit
    // lines stored at once and the captions naming the body's rates.
    void novoPeriodo()
    {
        limpa();
        rcl(1000);
        // A row of the previous period, with a raw value no computation here yields. It must still
        // be 77 after the load of '201602'.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo15Movimento (BimReferencia, %1, liquidadas) VALUES "
                           "('201601', 12, 77)")
                .arg(QStringLiteral("Anexo15_Campos_idAnexo15_campos")));
        // The period has no rows yet, so this load also creates them: the count on the next line
        // is read from the table, before any Grava.
        Dados d = Carrega(banco(), contexto(QStringLiteral("A")));
        QCOMPARE(linhas(QStringLiteral("BimReferencia = '201602'")), 17);
        QCOMPARE(d.demonstrativo.size(), 11);
        QCOMPARE(d.apuracao.size(), 6);
        QVERIFY(!d.demonstrativo[0].digitada);
        QVERIFY(d.demonstrativo[1].digitada);
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT liquidadas FROM tabAnexo15Movimento WHERE BimReferencia = '201602' AND "
                "Anexo15_Campos_idAnexo15_campos = 12")),
            Moeda::deInteiro(1000).bruto());
        QCOMPARE(conta(QStringLiteral(
                     "SELECT liquidadas FROM tabAnexo15Movimento WHERE BimReferencia = '201601'")),
                 77);
        // The caption is read from the catalogue row, not from d. That row belongs to the line and
        // not to a period, so periods share its text.
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT descricao FROM tabAnexo15Campos WHERE idAnexo15_Campos = 16"))
                     .toString(),
                 QStringLiteral("LIMITE PRUDENCIAL (parágrafo único do art.22 da LRF) -  51,3%"));
        QCOMPARE(ValorLinha(d.valores, LinhaMaximo, Liquidadas), Moeda::deInteiro(540));

        // Typed, saved and read again; line 13 follows the statement.
        d.valores[2][Liquidadas] = reais(2500.75);
        d.valores[6][Inscritas] = reais(100);
        Grava(banco(), contexto(QStringLiteral("A")), d);
        QCOMPARE(linhas(QStringLiteral("BimReferencia = '201602'")), 17);
        const Dados r = Carrega(banco(), contexto(QStringLiteral("A")));
        QCOMPARE(ValorLinha(r.valores, 1, Liquidadas), reais(2500.75));
        QCOMPARE(ValorLinha(r.valores, 5, Inscritas), reais(100));
        QCOMPARE(ValorLinha(r.valores, 11, Inscritas), reais(-100));
        QCOMPARE(ValorLinha(r.valores, LinhaDtp, Liquidadas), reais(2400.75));
        QCOMPARE(ValorLinha(r.valores, LinhaPercentual, Liquidadas), reais(240.075));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo15Movimento WHERE BimReferencia = '201602' AND "
                     "Anexo15_Campos_idAnexo15_campos > 11 AND inscritasRestosaPagarNP <> 0")),
                 0);
    }

    // "B" types its limit lines: they are kept as stored; a missing one is added once.
    void apuracaoDigitada()
    {
        limpa();
        rcl(1000);
        Dados d = Carrega(banco(), contexto(QStringLiteral("B")));
        d.valores[LinhaMaximo][Liquidadas] = Moeda::deInteiro(60);
        Grava(banco(), contexto(QStringLiteral("B")), d);
        banco().executa(QStringLiteral(
            "DELETE FROM tabAnexo15Movimento WHERE Anexo15_Campos_idAnexo15_campos = 14"));
        const Dados r = Carrega(banco(), contexto(QStringLiteral("B")));
        QCOMPARE(ValorLinha(r.valores, LinhaMaximo, Liquidadas), Moeda::deInteiro(60));
        QCOMPARE(linhas(QStringLiteral("Anexo15_Campos_idAnexo15_campos = 14")), 1);
        // Still 17 in all: the missing line was added and none was doubled.
        QCOMPARE(linhas(), 17);
    }

    void dtpDigitada_data()
    {
        QTest::addColumn<QString>("descricao");
        QTest::addColumn<double>("dtp"); // line 13 after a save and a new load
        QTest::addColumn<double>("percentual");
        QTest::newRow("autarquia guarda a sua") << "AUTARQUIA MUNICIPAL" << 600.0 << 60.0;
        QTest::newRow("prefeitura segue a linha 11") << "PREFEITURA MUNICIPAL" << 540.0 << 54.0;
    }
    // "A" computes its limit lines; a body that is no prefecture keeps the DTP it
    // typed, and line 14 follows it.
    void dtpDigitada()
    {
        QFETCH(QString, descricao);
        QFETCH(double, dtp);
        QFETCH(double, percentual);
        limpa();
        rcl(1000);
        const Contexto c = contexto(QStringLiteral("A"), descricao);
        Dados d = Carrega(banco(), c);
        d.valores[2][Liquidadas] = reais(540);
        d.valores[LinhaDtp][Liquidadas] = reais(600);
        Grava(banco(), c, d);
        const Dados r = Carrega(banco(), c);
        QCOMPARE(ValorLinha(r.valores, LinhaDtp, Liquidadas), reais(dtp));
        QCOMPARE(ValorLinha(r.valores, LinhaPercentual, Liquidadas), reais(percentual));
        // The percentage is also checked as stored, in raw ten-thousandths (60% is 600000), so the
        // table and the loaded values cannot drift apart.
        QCOMPARE(
            conta(QStringLiteral(
                "SELECT liquidadas FROM tabAnexo15Movimento WHERE BimReferencia = '201602' AND "
                "Anexo15_Campos_idAnexo15_campos = 14")),
            reais(percentual).bruto());
    }

    void variantes_data()
    {
        QTest::addColumn<QString>("tipoMenu");
        QTest::addColumn<int>("variante");
        QTest::addColumn<QString>("totais"); // lines 1, 4 or 5, 8 and 10 or 11 after typing
        QTest::newRow("M") << "M" << 2 << "1=150/0/150;5=15/0/15;11=135/0/135";
        QTest::newRow("N") << "N" << 4 << "1=150/0/150;4=10/0/10;8=140/0/140;10=145/0/145";
    }
    // "M" and "N": eleven lines of their own variant with the total column, no limit lines.
    void variantes()
    {
        QFETCH(QString, tipoMenu);
        QFETCH(int, variante);
        QFETCH(QString, totais);
        limpa();
        Dados d = Carrega(banco(), contexto(tipoMenu));
        QCOMPARE(d.variante, variante);
        QCOMPARE(d.demonstrativo.size(), 11);
        QVERIFY(d.apuracao.isEmpty());
        // The join goes through the catalogue because only variant 1 is known to have ids equal to
        // its line numbers.
        QCOMPARE(conta(QStringLiteral(
                           "SELECT COUNT(*) FROM tabAnexo15Movimento m JOIN tabAnexo15Campos c ON "
                           "c.idAnexo15_Campos = m.Anexo15_Campos_idAnexo15_campos WHERE "
                           "c.Anexo15_tipoCampos_idAnexo15 = ?"),
                       {variante}),
                 11);
        d.valores[2][Liquidadas] = Moeda::deInteiro(100);
        d.valores[3][Liquidadas] = Moeda::deInteiro(50);
        d.valores[variante == 2 ? 6 : 5][Liquidadas] = Moeda::deInteiro(10);
        d.valores[9][Liquidadas] = Moeda::deInteiro(5);
        Grava(banco(), contexto(tipoMenu), d);
        const Dados r = Carrega(banco(), contexto(tipoMenu));
        // The expected text also tells mostra which lines to show, so the same string is both
        // request and answer.
        QCOMPARE(Demonstrativo::mostra(r.valores, totais, Colunas, 100), totais);
        QCOMPARE(linhas(), 11);
    }

    // A consortium's nine lines come together; the same consortium twice is refused.
    void consorcios()
    {
        limpa();
        Dados d = Carrega(banco(), contexto(QStringLiteral("A")));
        const qint64 a = pessoa(QStringLiteral("CONSORCIO A"));
        const qint64 b = pessoa(QStringLiteral("CONSORCIO B"));
        // B goes in before A, yet A must come first in the list read back, so the order does not
        // follow the additions.
        QVERIFY(AdicionaConsorcio(banco(), Bimestre(2016, 2), b));
        QVERIFY(AdicionaConsorcio(banco(), Bimestre(2016, 2), a));
        // The refused call must also leave no rows: the count below is two blocks of nine, not
        // three.
        QVERIFY(!AdicionaConsorcio(banco(), Bimestre(2016, 2), a));
        QCOMPARE(
            linhas(QStringLiteral("Anexo15_MovimentoConsorcioPubico_Pessoa_idPessoa IS NOT NULL")),
            18);
        // d was loaded before the consortia existed, so their list is read now for Grava to have
        // the blocks to save.
        d.consorcios = CarregaConsorcios(banco(), Bimestre(2016, 2));
        QCOMPARE(d.consorcios.size(), 2);
        QCOMPARE(d.consorcios[0].idPessoa, a);
        QCOMPARE(d.consorcios[0].nome, QStringLiteral("CONSORCIO A"));
        // A reference, so that the amounts typed below land in d and reach Grava.
        ValoresLinhas& v = d.consorcios[0].valores;
        v[2][LiquidadasConsorcio] = Moeda::deInteiro(100);
        v[3][LiquidadasConsorcio] = Moeda::deInteiro(50);
        v[5][LiquidadasConsorcio] = Moeda::deInteiro(10);
        v[8][LiquidadasConsorcio] = Moeda::deInteiro(5);
        v[2][InscritasConsorcio] = Moeda::deInteiro(1);
        Grava(banco(), contexto(QStringLiteral("A")), d);
        QCOMPARE(linhas(), 17 + 18);
        const QList<Consorcio> r = CarregaConsorcios(banco(), Bimestre(2016, 2));
        QCOMPARE(
            Demonstrativo::mostra(r[0].valores, QStringLiteral("1;4;9;2"), ColunasConsorcio, 100),
            QStringLiteral("1=0/150/1/151;4=0/15/0/15;9=0/165/1/166;2=0/100/1/101"));
        // Consortium B had nothing typed, so its zeros show that the amounts of A did not spill
        // into the other block.
        QCOMPARE(Demonstrativo::mostra(r[1].valores, QStringLiteral("9"), ColunasConsorcio, 100),
                 QStringLiteral("9=0/0/0/0"));
    }

    // A save that fails half-way leaves the period as it was.
    void gravacaoTudoOuNada()
    {
        limpa();
        Dados d = Carrega(banco(), contexto(QStringLiteral("A")));
        QVERIFY(
            AdicionaConsorcio(banco(), Bimestre(2016, 2), pessoa(QStringLiteral("CONSORCIO D"))));
        d.consorcios = CarregaConsorcios(banco(), Bimestre(2016, 2));
        // A changed amount on the body's own lines, so that a half-done save would show in the
        // signature.
        d.valores[2][Liquidadas] = Moeda::deInteiro(5);
        // Taken after the consortium's rows are in and before the catalogue is altered, so it
        // describes exactly what a failed save must leave behind.
        const QString antes =
            AssinaturaMovimento(banco(), QStringLiteral("tabAnexo15Movimento"), Bimestre(2016, 2));
        banco().executa(
            QStringLiteral("UPDATE tabAnexo15Campos SET Anexo15_tipoCampos_idAnexo15 = 9 WHERE "
                           "Anexo15_tipoCampos_idAnexo15 = 3 AND ordenador = 9"));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, Grava(banco(), contexto(QStringLiteral("A")), d));
        // Put back before the comparison, because a failing QCOMPARE leaves the slot at once and
        // later slots need the catalogue whole.
        banco().executa(
            QStringLiteral("UPDATE tabAnexo15Campos SET Anexo15_tipoCampos_idAnexo15 = 3 WHERE "
                           "Anexo15_tipoCampos_idAnexo15 = 9"));
        QCOMPARE(
            AssinaturaMovimento(banco(), QStringLiteral("tabAnexo15Movimento"), Bimestre(2016, 2)),
            antes);
        // The consortium's nine lines go in together or not at all.
        banco().executa(
            QStringLiteral("UPDATE tabAnexo15Campos SET Anexo15_tipoCampos_idAnexo15 = 9 WHERE "
                           "Anexo15_tipoCampos_idAnexo15 = 3 AND ordenador = 9"));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, AdicionaConsorcio(banco(), Bimestre(2016, 2), 999));
        banco().executa(
            QStringLiteral("UPDATE tabAnexo15Campos SET Anexo15_tipoCampos_idAnexo15 = 3 WHERE "
                           "Anexo15_tipoCampos_idAnexo15 = 9"));
        // Not even the eight lines still in the catalogue may remain.
        QCOMPARE(linhas(QStringLiteral("Anexo15_MovimentoConsorcioPubico_Pessoa_idPessoa = 999")),
                 0);
    }

    // A consortium body's member entities are stored one by one.
    void entes()
    {
        limpa();
        const qint64 p = pessoa(QStringLiteral("MUNICIPIO X"));
        // Id 0 and an empty name: the id comes from InsereEnte, and the name is read through the
        // person when the entity is loaded.
        Ente e{0, p, {}, Moeda::deInteiro(10), Moeda::deInteiro(20)};
        // The id has to be kept, as AlteraEnte and ExcluiEnte receive no period and find the row
        // by it.
        e.id = InsereEnte(banco(), Bimestre(2016, 2), e);
        e.executado = Moeda::deInteiro(30);
        AlteraEnte(banco(), e);
        const Dados d = Carrega(banco(), contexto(QStringLiteral("N")));
        QCOMPARE(d.entes.size(), 1);
        QCOMPARE(d.entes[0].nome, QStringLiteral("MUNICIPIO X"));
        QCOMPARE(d.entes[0].executado, Moeda::deInteiro(30));
        ExcluiEnte(banco(), e.id);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo15_MovimentoConsorcioPublico")),
                 0);
    }

    // Rows of another variant, of every period, go aside and come back each to
    // its own period; a member body's consortium blocks are its own.
    void filtro()
    {
        limpa();
        // The load alone creates the eleven rows of a period, so these two calls leave 22 rows of
        // the "M" variant over two periods.
        Carrega(banco(), contexto(QStringLiteral("M")));
        Carrega(banco(), {Bimestre(2016, 1), QStringLiteral("M"), QStringLiteral("P001"), {}});
        const qint64 k = pessoa(QStringLiteral("CONSORCIO C"));
        QVERIFY(AdicionaConsorcio(banco(), Bimestre(2016, 2), k));
        // The consortium's nine rows are not counted for "A", since they belong to a member body.
        // Seen from "M" they are the only foreign ones.
        QCOMPARE(ContaOutraClassificacao(banco(), QStringLiteral("A")), 22);
        QCOMPARE(ContaOutraClassificacao(banco(), QStringLiteral("M")), 9);
        AplicaFiltro(banco(), QStringLiteral("A"));
        QVERIFY(EmFiltro(banco()));
        QCOMPARE(linhas(), 9);
        // Filtering again while the filter is on must neither lose nor double what was set aside:
        // still 22.
        AplicaFiltro(banco(), QStringLiteral("A"));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo15Movimento_temp")), 22);
        QCOMPARE(DevolveFiltrados(banco()), 22);
        QVERIFY(!EmFiltro(banco()));
        // Half of the 22 return to the first bimester, which shows that each row kept its period
        // while aside.
        QCOMPARE(linhas(QStringLiteral("BimReferencia = '201601'")), 11);
        // 22 returned rows plus the consortium's nine.
        QCOMPARE(linhas(), 31);

        // A save that discards them drops them with the period's rows, all at once.
        AplicaFiltro(banco(), QStringLiteral("M"));
        Dados d = Carrega(banco(), contexto(QStringLiteral("M")));
        // With true, the nine consortium rows set aside are discarded. The 22 left are the "M"
        // rows of both periods, so the save does not touch the other bimester.
        Grava(banco(), contexto(QStringLiteral("M")), d, true);
        QVERIFY(!EmFiltro(banco()));
        QCOMPARE(linhas(), 22);
    }
};

VADU_TESTE_NUCLEO(TesteAnexo15)
#include "tst_anexo15.moc"
