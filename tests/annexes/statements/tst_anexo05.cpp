// The nominal-result statement: its totals, column captions, target rule,
// typed-amount reading and the save of the period's rows.
#include "annexes/statements/Anexo05.h"
#include "platform/Erro.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"

#include <QTest>

namespace {

// Reads test text such as "1=1000/1200/1500", one line with its three columns. This helper and
// mostra pass the same 100, so amounts are printed in the unit they were written in.
ValoresLinhas linhas(const QString& texto)
{
    return Demonstrativo::linhas(texto, 100);
}

// Prints the chosen lines in the order of campos, so a whole set of lines can be compared as one
// string.
QString mostra(const ValoresLinhas& v, const QList<int>& campos)
{
    QStringList molde;
    for (int c : campos)
        molde << QString::number(c);
    return Demonstrativo::mostra(v, molde.join(QLatin1Char(';')), 3, 100);
}

// Takes the line numbers from an expected text: "2=0/0/0;6=1/1/1" gives 2 and 6. Printing exactly
// these keeps the order of the expected text, and an empty text gives an empty list.
QList<int> camposDe(const QString& texto)
{
    QList<int> r;
    for (const QString& parte : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        r << parte.section(QLatin1Char('='), 0, 0).toInt();
    return r;
}

} // namespace

// Checks Anexo05, whose 22 lines have three columns each: last December, the previous bimester and
// the current one. The pure rules (totals, captions, target, typed amounts) are tested without
// stored rows; the rest goes through Grava and Carrega, both of which must give recomputed totals.
// Values are written and compared as short texts through the helpers above.
class TesteAnexo05 : public QObject, CorpoTeste
{
    Q_OBJECT

    qint64 linhasPeriodo(const char* bim)
    {
        return conta(
            QStringLiteral("SELECT COUNT(*) FROM tabAnexo05Movimento WHERE BimReferencia = ?"),
            {QString::fromLatin1(bim)});
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {"tabAnexo05Movimento"});
    }

    void totais_data()
    {
        QTest::addColumn<QString>("entradas");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("sem valores")
            << QString() << QStringLiteral("2=0/0/0;6=0/0/0;9=0/0/0;10=0/0/0;21=0/0/0");
        QTest::newRow("deducoes negativas valem zero")
            << QStringLiteral("1=1000/1000/1000;3=100/100/100;5=150/150/150")
            << QStringLiteral("2=0/0/0;6=1000/1000/1000;9=1000/1000/1000");
        QTest::newRow("deducoes previdenciarias negativas ficam")
            << QStringLiteral("12=300/300/300;18=50/50/50")
            << QStringLiteral("11=300/300/300;14=-50/-50/-50;19=350/350/350;21=350/350/350");
        QTest::newRow("resultado nominal negativo")
            << QStringLiteral("1=500/400/300") << QStringLiteral("9=500/400/300;10=0/-100/-200");
        QTest::newRow("todas as linhas")
            << QStringLiteral(
                   "1=1000/1200/1500;3=100/150/200;4=50/50/50;5=30/20/10;7=10/20/30;8=5/5/5;"
                   "12=700/800/900;13=100/100/100;15=40/50/60;16=30/30/30;17=20/20/20;18=10/10/10;"
                   "20=60/70/80;10=99/99/99;22=7/8/9")
            << QStringLiteral(
                   "2=120/180/240;6=880/1020/1260;9=885/1035/1285;10=0/250/400;11=800/900/1000;"
                   "14=80/90/100;19=720/810/900;21=660/740/820;22=0/0/9");
        QTest::newRow("um total digitado e recalculado")
            << QStringLiteral("2=999/999/999;19=5/5/5;3=1/2/3")
            << QStringLiteral("2=1/2/3;19=0/0/0");
    }
    void totais()
    {
        QFETCH(QString, entradas);
        QFETCH(QString, esperado);
        ValoresLinhas v = linhas(entradas);
        Anexo05::Totaliza(v);
        QCOMPARE(mostra(v, camposDe(esperado)), esperado);
        // Totaliza leaves all 22 lines in the set, also those that were not given, so callers can
        // print or save any of them.
        QCOMPARE(v.size(), 22);
    }

    void titulos_data()
    {
        QTest::addColumn<QString>("bim");
        QTest::addColumn<QStringList>("esperado");
        // The bimester before the first ends in December, so the first two captions are equal. The
        // last day follows the calendar: 2016 is a leap year, hence 29 February.
        QTest::newRow("01") << QStringLiteral("201601")
                            << QStringList{QStringLiteral("Em 31 de Dez 2015"),
                                           QStringLiteral("Em 31 de Dez 2015"),
                                           QStringLiteral("Em 29 de Fev 2016")};
        QTest::newRow("02") << QStringLiteral("201602")
                            << QStringList{QStringLiteral("Em 31 de Dez 2015"),
                                           QStringLiteral("Em 29 de Fev 2016"),
                                           QStringLiteral("Em 30 de Abr 2016")};
        QTest::newRow("04") << QStringLiteral("201604")
                            << QStringList{QStringLiteral("Em 31 de Dez 2015"),
                                           QStringLiteral("Em 30 de Jun 2016"),
                                           QStringLiteral("Em 31 de Ago 2016")};
        QTest::newRow("06") << QStringLiteral("201606")
                            << QStringList{QStringLiteral("Em 31 de Dez 2015"),
                                           QStringLiteral("Em 31 de Out 2016"),
                                           QStringLiteral("Em 31 de Dez 2016")};
    }
    void titulos()
    {
        QFETCH(QString, bim);
        QFETCH(QStringList, esperado);
        QCOMPARE(Anexo05::TitulosColunas(Bimestre::DaChave(bim)), esperado);
    }

    void meta_data()
    {
        QTest::addColumn<QString>("bim");
        QTest::addColumn<QString>("tipoMenu");
        QTest::addColumn<bool>("editavel");
        QTest::newRow("01 municipal") << QStringLiteral("201601") << QStringLiteral("M") << true;
        // The target opens in bimester 01 or 03 depending on the menu type: C cannot edit it in 01
        // but can in 03.
        QTest::newRow("01 camara") << QStringLiteral("201601") << QStringLiteral("C") << false;
        QTest::newRow("02") << QStringLiteral("201602") << QStringLiteral("M") << false;
        QTest::newRow("03 camara") << QStringLiteral("201603") << QStringLiteral("C") << true;
        QTest::newRow("06") << QStringLiteral("201606") << QStringLiteral("E") << false;
    }
    void meta()
    {
        QFETCH(QString, bim);
        QFETCH(QString, tipoMenu);
        QFETCH(bool, editavel);
        QCOMPARE(Anexo05::MetaEditavel(Bimestre::DaChave(bim), tipoMenu), editavel);
    }

    void digitado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<qint64>("centavos");
        // The sign is dropped, the dot is removed and the comma marks the decimals: 1234,5 is
        // 123450 centavos.
        QTest::newRow("negativo vira positivo") << QStringLiteral("-1.234,5") << qint64(123450);
        // A dot is never a decimal mark, so 1.5 reads as 15, or 1500 centavos.
        QTest::newRow("ponto separa milhares") << QStringLiteral("1.5") << qint64(1500);
        // Reading stops at the first letter and keeps the number before it; with no number in
        // front the amount is 0.
        QTest::newRow("letras depois") << QStringLiteral("12abc") << qint64(1200);
        QTest::newRow("sem numero") << QStringLiteral("abc") << qint64(0);
        QTest::newRow("ja formatado") << QStringLiteral("2.580,89") << qint64(258089);
        QTest::newRow("vazio") << QString() << qint64(0);
    }
    void digitado()
    {
        QFETCH(QString, texto);
        QFETCH(qint64, centavos);
        QCOMPARE(Anexo05::NormalizaDigitado(texto).centavos(), centavos);
    }

    // Every line a formula reads or writes is a catalogue line.
    void catalogo()
    {
        const QList<LinhaCatalogo> c = CarregaCatalogo(banco(), QStringLiteral("tabAnexo05Campos"));
        QCOMPARE(c.size(), 22);
        for (int i = 0; i < c.size(); ++i) {
            QCOMPARE(c[i].campo, i + 1);
            QVERIFY(!c[i].descricao.isEmpty());
        }
        QCOMPARE(c[9].descricao, QStringLiteral("RESULTADO NOMINAL"));
        for (const Formula& f : Anexo05::Formulas()) {
            QVERIFY(f.campo >= 1 && f.campo <= 22);
            QVERIFY(!Anexo05::Digitada(f.campo));
            for (const Termo& t : f.termos)
                QVERIFY(t.campo >= 1 && t.campo <= 22);
        }
    }

    void gravaECarrega()
    {
        // The insert names no columns and so depends on the table's order: bimester, line, then
        // the three amounts with BimAtual last. This row of bimester 02 must survive the save of
        // bimester 03.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo05Movimento VALUES ('201602', 1, 1, 2, 3)"));
        ValoresLinhas v =
            linhas(QStringLiteral("1=1000/1200/1500;3=100/150/200;2=5/5/5;12=10/20/30;22=1/2/9"));
        Anexo05::Grava(banco(), Bimestre(2016, 3), v);
        QCOMPARE(linhasPeriodo("201603"), 22);
        QCOMPARE(linhasPeriodo("201602"), 1);
        // The computed lines are stored as recomputed, never as given.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT BimAtual FROM tabAnexo05Movimento WHERE BimReferencia = '201603' AND "
                     "Campo = 2")),
                 Moeda::deInteiro(200).bruto());
        QCOMPARE(conta(QStringLiteral(
                     "SELECT Em31DezAnoAnterior + BimAnterior FROM tabAnexo05Movimento WHERE "
                     "BimReferencia = '201603' AND Campo = 22")),
                 0);
        const ValoresLinhas lido = Anexo05::Carrega(banco(), Bimestre(2016, 3));
        // v is totalled here so that its computed lines can be compared with those read back.
        Anexo05::Totaliza(v);
        QCOMPARE(mostra(lido, camposDe(mostra(v, {1, 2, 3, 6, 9, 10, 11, 19, 21, 22}))),
                 mostra(v, {1, 2, 3, 6, 9, 10, 11, 19, 21, 22}));
        // A second save replaces the rows.
        Anexo05::Grava(banco(), Bimestre(2016, 3), lido);
        QCOMPARE(linhasPeriodo("201603"), 22);
    }

    // Values go by line number: rows stored out of order or with gaps land on their lines.
    void carregaPorLinha()
    {
        // The rows are stored with 20 before 1 and nothing between. The later checks on 21 and 9
        // need a total at load, as neither line is stored: 21 is 0 - 7 and 9 is 40.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo05Movimento VALUES ('201603', 20, 0, 0, ?), "
                           "('201603', 1, ?, 0, 0)"),
            {m(7), m(40)});
        const ValoresLinhas v = Anexo05::Carrega(banco(), Bimestre(2016, 3));
        QCOMPARE(ValorLinha(v, 20, 2), Moeda::deInteiro(7));
        QCOMPARE(ValorLinha(v, 1, 0), Moeda::deInteiro(40));
        QCOMPARE(ValorLinha(v, 21, 2), Moeda::deInteiro(-7));
        QCOMPARE(ValorLinha(v, 9, 0), Moeda::deInteiro(40));
    }

    void gravacaoFalhaNadaMuda()
    {
        // This earlier row is the state that has to come back. Its current amount, 3, differs from
        // the 9 being saved, so the last check can tell the two apart.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo05Movimento VALUES ('201603', 1, 1, 2, 3)"));
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo05Movimento WHEN NEW.Campo = 15 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        // The outcome is kept in a flag because QVERIFY leaves the function when it fails; checked
        // before the DROP, a failure would leave the trigger on the table.
        bool lancou = false;
        try {
            Anexo05::Grava(banco(), Bimestre(2016, 3), linhas(QStringLiteral("1=9/9/9")));
        } catch (const Erro&) {
            lancou = true;
        }
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QVERIFY(lancou);
        QCOMPARE(linhasPeriodo("201603"), 1);
        // The query needs no line number, since the check above has just shown that a single row
        // is left.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT BimAtual FROM tabAnexo05Movimento WHERE BimReferencia = '201603'")),
                 3);
    }
};

VADU_TESTE_NUCLEO(TesteAnexo05)
#include "tst_anexo05.moc"
