// Load, seeding, carry and save of both forms on a body database made by the
// program's own scripts.
#include "Anexo11Teste.h"
#include "annexes/annex11/Anexo11Estadual.h"
#include "annexes/annex11/Anexo11Municipal.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QSet>
#include <QTest>

using namespace Anexo11;
using namespace Anexo11Teste;

namespace {

// The values follow the member order of Contexto: period, body code, sphere. A swap of the last
// two would still compile, as both are strings.
Contexto ctx(const char* bim, const char* codigo, const char* esfera)
{
    return {Bimestre::DaChave(QString::fromLatin1(bim)), QString::fromLatin1(codigo),
            QString::fromLatin1(esfera)};
}

} // namespace

// Most tests follow one path: limpa empties the movement table, linhas stores rows of chosen
// periods, Carrega seeds and reads the open period, and Grava writes it back. The checks then look
// at the returned Dados and at the stored rows, since seeding shows in both. The catalogue tables
// are shared by the whole run and are not reset by limpa.
class TesteAnexo11Carga : public QObject, CorpoTeste
{
    Q_OBJECT

    void limpa(const char* orgao = "P001", const char* bim = "201601")
    {
        prepara(QString::fromLatin1(orgao), QString::fromLatin1(bim), {"tabAnexo11Movimento"});
        banco().executa(QStringLiteral("DROP TRIGGER IF EXISTS falha"));
    }
    // Rows of a period for lines primeiro..ultimo with Inicial, Atualizada and ateoBimestre.
    void linhas(const char* bim, int primeiro, int ultimo, qint64 inicial, qint64 atualizada = 0,
                qint64 ate = 0)
    {
        // Both ends are included, so equal bounds store a single line, as acumuladoAnterior does
        // with 5 and 5.
        for (int c = primeiro; c <= ultimo; ++c)
            banco().executa(
                QStringLiteral("INSERT INTO tabAnexo11Movimento (BimReferencia, Campo, Inicial, "
                               "Atualizada, ateoBimestre) VALUES (?, ?, ?, ?, ?)"),
                {QString::fromLatin1(bim), c, m(inicial), m(atualizada), m(ate)});
    }
    qint64 linhasDe(const char* bim)
    {
        return LinhasDoPeriodo(banco(), Bimestre::DaChave(QString::fromLatin1(bim)));
    }
    // Returns whole currency units: a stored 70 is 700000 raw, 7000 centavos, and 70 after the
    // division, which drops any cents. A NULL or a missing row also reads as 0.
    qint64 inicial(const char* bim, int campo)
    {
        return Moeda::deBruto(
                   banco()
                       .escalar(QStringLiteral("SELECT Inicial FROM tabAnexo11Movimento WHERE "
                                               "BimReferencia = ? AND Campo = ?"),
                                {QString::fromLatin1(bim), campo})
                       .toLongLong())
                   .centavos() /
               100;
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }

    // The catalogues written by the scripts, as the check of the annex reads them.
    void catalogos()
    {
        // DISTINCT together with the range shows that each number from 1 to 130 is present; a
        // plain count could reach 130 with one number missing and another doubled.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(DISTINCT campo) FROM tabAnexo11MunCampos WHERE "
                                      "campo BETWEEN 1 AND 130")),
                 130);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(DISTINCT campo) FROM tabAnexo11Campos WHERE "
                                      "campo BETWEEN 1 AND 123")),
                 123);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo11Campos_06 WHERE TIPOMOVIMENTO <= 1")),
                 42);
        // For each section of both forms, the catalogue must hold exactly as many lines of the
        // section's types as its number range has. A gap, a line of another type or a duplicate
        // changes the count.
        for (const Forma* f : {&Anexo11Municipal::Forma(), &Anexo11Estadual::Forma()})
            for (const Secao& s : f->secoes) {
                // The range bounds go in first because the SQL has them before the IN list;
                // positional parameters are bound in that order.
                QVariantList p{s.primeiro, s.ultimo};
                QString tipos;
                for (int t : s.tipos) {
                    // Builds one placeholder for each type, so two types give "?, ?" and the bound
                    // values keep pace with the text.
                    tipos += (tipos.isEmpty() ? QStringLiteral("?") : QStringLiteral(", ?"));
                    p << t;
                }
                QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE campo BETWEEN ? AND ? "
                                              "AND TIPOMOVIMENTO IN (%2)")
                                   .arg(f->catalogo, tipos),
                               p),
                         qint64(s.ultimo - s.primeiro + 1));
            }
    }

    void semeaduraMunicipal_data()
    {
        QTest::addColumn<QString>("bim");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esfera");
        QTest::addColumn<int>("anteriores"); // lines of the previous period
        QTest::addColumn<int>("doPeriodo");  // lines 1..n of the period already stored
        // The 66 of the first case is the sum of the blocks that seed themselves: 43-56 (14),
        // 57-68 (12), 69-75 (7), 76-82 (7), 83-86 (4), 89 (1), 90-104 (15) and 115-120 (6).
        QTest::addColumn<int>("esperadas");
        QTest::addColumn<int>("depois"); // after a second opening
        // No row anywhere: the sections seed their own blocks; the next opening tops the period up.
        QTest::newRow("first period ever") << "201601"
                                           << "P001"
                                           << "M" << 0 << 0 << 66 << 130;
        QTest::newRow("new period of a P body") << "201603"
                                                << "P001"
                                                << "M" << 130 << 0 << 130 << 130;
        QTest::newRow("new period of another body") << "201602"
                                                    << "C001"
                                                    << "M" << 130 << 0 << 130 << 130;
        // Lines 1 to 123, and the last section because its lines have earlier rows.
        QTest::newRow("other body outside the municipal sphere") << "201602"
                                                                 << "C001"
                                                                 << "" << 130 << 0 << 130 << 130;
        QTest::newRow("top-up of a missing line") << "201602"
                                                  << "P001"
                                                  << "M" << 0 << 129 << 130 << 130;
        // The last section's lines never had a row: shown at zero, written by the save.
        QTest::newRow("top-up to 123 lines") << "201602"
                                             << "C001"
                                             << "" << 0 << 100 << 123 << 123;
    }
    void semeaduraMunicipal()
    {
        QFETCH(QString, bim);
        QFETCH(QString, codigo);
        QFETCH(QString, esfera);
        QFETCH(int, anteriores);
        QFETCH(int, doPeriodo);
        QFETCH(int, esperadas);
        QFETCH(int, depois);
        limpa();
        const Contexto c{Bimestre::DaChave(bim), codigo, esfera};
        // The earlier rows get three different amounts, 7, 8 and 9, and the period's own rows get
        // 1 as Inicial.
        if (anteriores)
            linhas(c.periodoAnterior().chave().toLatin1().constData(), 1, anteriores, 7, 8, 9);
        if (doPeriodo) linhas(bim.toLatin1().constData(), 1, doPeriodo, 1);
        const Dados d = Carrega(banco(), Anexo11Municipal::Forma(), c);
        QCOMPARE(linhasDe(bim.toLatin1().constData()), qint64(esperadas));
        QCOMPARE(d.linhas.size(), 13);
        QCOMPARE(d.linhas[0].size(), 42);
        QCOMPARE(d.linhas[12].size(), 7);
        // Opens the same period again to see what a later load adds: 66 rows become 130 in the
        // first case, and the count stays put in the others.
        Carrega(banco(), Anexo11Municipal::Forma(), c);
        QCOMPARE(linhasDe(bim.toLatin1().constData()), qint64(depois));
    }

    // The sections' own seeding, run alone on prepared rows.
    void semeaduraDasSecoes_data()
    {
        // Each case gives the form, the rows to prepare and the lines that the seeding must add to
        // 201603. The last two are compact lists such as "43-56,89", which the test expands.
        QTest::addColumn<bool>("estadual");
        QTest::addColumn<QString>(
            "preparo"); // "linhas:periodo"; an empty period is a row without one
        QTest::addColumn<QString>("inseridas");
        // The blocks inserted whenever the period has no row for them, even if other periods do:
        // with 43 and 44 stored in 201602, all of 43-56 is still expected.
        const QString blocosInternos = QStringLiteral("43-56,57-68,69-75,76-82,83-86,89,90-104");
        // No row of the period: every block with the inner and the period check; the
        // outer checks see lines without any row and insert nothing.
        QTest::newRow("inner check")
            << false << "43-44:201602" << blocosInternos + QStringLiteral(",115-120");
        // A row without a period counts for the inner check but not for the period check.
        QTest::newRow("row without a period") << false << "43:;57:;69:;76:;83:;89:;90:;115:"
                                              << "115-120";
        // The payables: each line whose rows all belong to other periods.
        QTest::newRow("missing payables line") << false << "121:201603;122:201602;123:201603"
                                               << blocosInternos + QStringLiteral(",115-120,122");
        // Outer check: every line with rows, none of the period.
        QTest::newRow("outer check") << false << "105-114:201602;124-130:201602"
                                     << blocosInternos + QStringLiteral(",105-114,115-120,124-130");
        // State: the other spending gets only the lines the period lacks.
        QTest::newRow("state other spending") << true << "108:201603;110:201603"
                                              << "109,111-113";
        QTest::newRow("state outer check") << true << "98-107:201602;114-116:201602;117:201602"
                                           << "98-107,108-113,114-116";
    }
    void semeaduraDasSecoes()
    {
        QFETCH(bool, estadual);
        QFETCH(QString, preparo);
        QFETCH(QString, inseridas);
        limpa();
        // Reads "43-56" as the pair 43 and 56, and a single number such as "89" as 89 and 89, so
        // one loop serves both.
        const auto faixa = [](const QString& f) {
            const int de = f.section(QLatin1Char('-'), 0, 0).toInt();
            return std::pair{
                de, f.contains(QLatin1Char('-')) ? f.section(QLatin1Char('-'), 1, 1).toInt() : de};
        };
        // Remembers which lines the preparation itself put into 201603, so that they can be left
        // out of the result. With 121 and 123 prepared, only 122 counts as inserted.
        QSet<int> doPeriodo;
        for (const QString& p : preparo.split(QLatin1Char(';'))) {
            const auto [de, ate] = faixa(p.section(QLatin1Char(':'), 0, 0));
            const QString per = p.section(QLatin1Char(':'), 1, 1);
            for (int campo = de; campo <= ate; ++campo) {
                // An empty period is bound as a null QVariant and stored as NULL, which is not the
                // same as an empty string in the database's comparisons.
                banco().executa(
                    QStringLiteral(
                        "INSERT INTO tabAnexo11Movimento (BimReferencia, Campo) VALUES (?, ?)"),
                    {per.isEmpty() ? QVariant() : QVariant(per), campo});
                if (per == QLatin1String("201603")) doPeriodo.insert(campo);
            }
        }
        const Forma& f = estadual ? Anexo11Estadual::Forma() : Anexo11Municipal::Forma();
        // Runs the seeding without the rest of Carrega, so the carry from the previous period and
        // the top-up cannot hide what the sections insert.
        Anexo11::SemeiaSecoes(banco(), f,
                              ctx("201603", estadual ? "G001" : "P001", estadual ? "E" : "M"));
        QList<int> esperadas;
        for (const QString& parte : inseridas.split(QLatin1Char(','))) {
            const auto [de, ate] = faixa(parte);
            for (int c = de; c <= ate; ++c)
                esperadas << c;
        }
        // The query returns the lines by number, so the expected list must be in the same order
        // whatever order the case names its blocks in.
        std::sort(esperadas.begin(), esperadas.end());
        // A list and not a set: a line inserted twice appears twice and fails the comparison.
        QList<int> obtidas;
        for (Consulta c =
                 banco().consulta(QStringLiteral("SELECT Campo FROM tabAnexo11Movimento WHERE "
                                                 "BimReferencia = '201603' ORDER BY Campo"));
             !c.eof(); c.proximo())
            if (!doPeriodo.contains(int(c.inteiro(0)))) obtidas << int(c.inteiro(0));
        QCOMPARE(obtidas, esperadas);
        // Payables seeded as missing lines carry zeros, Cancelado included.
        if (inseridas.endsWith(QLatin1String(",122")))
            QCOMPARE(conta(QStringLiteral(
                         "SELECT COUNT(*) FROM tabAnexo11Movimento WHERE Campo = 122 AND "
                         "BimReferencia = '201603' AND Cancelado = 0 AND RPNP = 0")),
                     1);
    }

    // A new period of a "P" body starts from the previous period's three values.
    void novoPeriodoTransportaValores()
    {
        limpa("P001", "201603");
        linhas("201602", 1, 130, 7, 8, 9);
        banco().executa(QStringLiteral("DELETE FROM tabAnexo11Movimento WHERE Campo = 50"));
        const Dados d = Carrega(banco(), Anexo11Municipal::Forma(), ctx("201603", "P001", "M"));
        QCOMPARE(mostra(d.valores, "3.i=7;3.a=8;3.b=9;50.i=0;50.b=0"),
                 QStringLiteral("3.i=7;3.a=8;3.b=9;50.i=0;50.b=0"));
        // A second opening must read the same amounts, which shows that the carried values were
        // stored and are not added again.
        const Dados outro = Carrega(banco(), Anexo11Municipal::Forma(), ctx("201603", "P001", "M"));
        QCOMPARE(mostra(outro.valores, "3.b=9"), QStringLiteral("3.b=9"));
    }

    void transporteInicial_data()
    {
        QTest::addColumn<QString>("bim");
        QTest::addColumn<bool>("transporta");
        QTest::newRow("first bimester keeps its own") << "201601" << false;
        QTest::newRow("second bimester") << "201602" << true;
        QTest::newRow("sixth bimester") << "201606" << true;
    }
    // Municipal form: Inicial is typed only in the first period and carried at every later opening.
    void transporteInicial()
    {
        QFETCH(QString, bim);
        QFETCH(bool, transporta);
        limpa("P001", bim.toLatin1().constData());
        const Contexto c{Bimestre::DaChave(bim), QStringLiteral("P001"), QStringLiteral("M")};
        const QByteArray anterior = c.periodoAnterior().chave().toLatin1();
        // The earlier period holds 70 and the open one 5, so the stored Inicial tells whether the
        // carry took place.
        linhas(anterior.constData(), 1, 130, 70);
        banco().executa(QStringLiteral("DELETE FROM tabAnexo11Movimento WHERE Campo = 10"));
        // A previous row whose Inicial is NULL differs from a missing row: it is carried, as zero.
        banco().executa(
            QStringLiteral("UPDATE tabAnexo11Movimento SET Inicial = NULL WHERE Campo = 11"));
        linhas(bim.toLatin1().constData(), 1, 130, 5);
        Carrega(banco(), Anexo11Municipal::Forma(), c);
        const QByteArray b = bim.toLatin1();
        // For 201602 the three lines give 70, 5 and 0: carried, kept for lack of a previous row,
        // and carried from NULL. For 201601 all three stay at 5.
        QCOMPARE(inicial(b.constData(), 3), transporta ? 70 : 5);
        QCOMPARE(inicial(b.constData(), 10), 5); // no previous row: keeps what is stored
        QCOMPARE(inicial(b.constData(), 11), transporta ? 0 : 5);
        QCOMPARE(Editavel(Anexo11Municipal::Forma(), c, 0, 3, 3,
                          Carrega(banco(), Anexo11Municipal::Forma(), c)),
                 !transporta);
    }

    void semeaduraEstadual_data()
    {
        QTest::addColumn<QString>("bim");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<int>("anteriores");
        QTest::addColumn<int>("esperadas");
        QTest::newRow("nothing stored: only the other spending is seeded") << "201601"
                                                                           << "G001" << 0 << 6;
        QTest::newRow("new period of a state body") << "201602"
                                                    << "G001" << 123 << 123;
        QTest::newRow("new period of a P body") << "201603"
                                                << "P001" << 123 << 123;
        QTest::newRow("P body in the first bimester") << "201601"
                                                      << "P001" << 0 << 6;
    }
    void semeaduraEstadual()
    {
        QFETCH(QString, bim);
        QFETCH(QString, codigo);
        QFETCH(int, anteriores);
        QFETCH(int, esperadas);
        limpa(codigo.toLatin1().constData(), bim.toLatin1().constData());
        const Contexto c{Bimestre::DaChave(bim), codigo, QStringLiteral("E")};
        if (anteriores)
            linhas(c.periodoAnterior().chave().toLatin1().constData(), 1, anteriores, 7, 8, 9);
        const Dados d = Carrega(banco(), Anexo11Estadual::Forma(), c);
        QCOMPARE(linhasDe(bim.toLatin1().constData()), qint64(esperadas));
        QCOMPARE(d.linhas.size(), 14);
        QCOMPARE(d.linhas[0].size(), 33);
        // Unlike the municipal form, which carries 7, 8 and 9, the state form takes over only
        // Inicial.
        if (anteriores) // Inicial carried, the rest from zero
            QCOMPARE(mostra(d.valores, "3.i=7;3.a=0;3.b=0"), QStringLiteral("3.i=7;3.a=0;3.b=0"));
    }

    // State form: Inicial is typed in every period, so a stored value is never replaced.
    void estadualMantemInicialDigitado()
    {
        limpa("G001", "201603");
        // Both periods have rows, 7 earlier and 9 in the open one; reading 9 back shows that the
        // load did not carry over it.
        linhas("201602", 1, 123, 7);
        linhas("201603", 1, 123, 9);
        const Dados d = Carrega(banco(), Anexo11Estadual::Forma(), ctx("201603", "G001", "E"));
        QCOMPARE(mostra(d.valores, "3.i=9"), QStringLiteral("3.i=9"));
        QVERIFY(Editavel(Anexo11Estadual::Forma(), ctx("201603", "G001", "E"), 0, 3, 3, d));
    }

    // The save writes every line of the form by number, each with the values of its section.
    void gravaMunicipal()
    {
        limpa("P001", "201601");
        const Forma& f = Anexo11Municipal::Forma();
        const Contexto c = ctx("201601", "P001", "M");
        // The values are set on loaded data, not on an empty Dados, because Grava writes the whole
        // form from this object.
        Dados d = Carrega(banco(), f, c);
        d.define(3, Atualizada, Moeda::deInteiro(200));
        d.define(3, AteBimestre, Moeda::deInteiro(50));
        d.define(70, Liquidadas, Moeda::deInteiro(20));
        d.define(122, Cancelado, Moeda::deInteiro(4));
        d.define(77, Rpnp, Moeda::deInteiro(99)); // not a value of its section
        Grava(banco(), f, c, d);
        // The load had seeded only 66 rows of this first period; the save must bring them to 130,
        // and the distinct count below rules out duplicates.
        QCOMPARE(linhasDe("201601"), 130);
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(DISTINCT Campo) FROM tabAnexo11Movimento WHERE "
                                      "BimReferencia = '201601'")),
                 130);
        QCOMPARE(banco()
                     .escalar(QStringLiteral(
                         "SELECT Percentual FROM tabAnexo11Movimento WHERE Campo = 2"))
                     .toDouble(),
                 25.0);
        QVERIFY(
            banco()
                .escalar(QStringLiteral("SELECT RPNP FROM tabAnexo11Movimento WHERE Campo = 77"))
                .isNull());
        QVERIFY(banco()
                    .escalar(QStringLiteral(
                        "SELECT Cancelado FROM tabAnexo11Movimento WHERE Campo = 70"))
                    .isNull());
        const Dados lido = Carrega(banco(), f, c);
        const QString esperado =
            QStringLiteral("3.a=200;3.b=50;3.p=25;42.b=50;89.b=12.5;69.l=20;75.l=20;121.c=4;"
                           "114.b=0;86.b=100");
        QCOMPARE(mostra(lido.valores, esperado), esperado);
        // Stored nothing stale: the computed lines are the sums of what is stored.
        ValoresLinhas recalculado = lido.valores;
        // somaValores changes its argument in place, so it runs on a copy; the loaded values stay
        // as the reference.
        f.somaValores(recalculado);
        QCOMPARE(recalculado, lido.valores);
    }

    void gravaEstadual()
    {
        limpa("G001", "201602");
        const Forma& f = Anexo11Estadual::Forma();
        const Contexto c = ctx("201602", "G001", "E");
        Dados d = Carrega(banco(), f, c);
        d.define(29, AteBimestre, Moeda::deInteiro(1000));
        d.define(116, Cancelado, Moeda::deInteiro(3));
        Grava(banco(), f, c, d);
        // The period started without rows, so the save had to write all 123 lines and not just the
        // two that were set.
        QCOMPARE(linhasDe("201602"), 123);
        const Dados lido = Carrega(banco(), f, c);
        const QString esperado =
            QStringLiteral("29.b=1000;33.b=1000;38.b=1000;56.b=200;84.b=250;114.c=3;81.b=100");
        QCOMPARE(mostra(lido.valores, esperado), esperado);
    }

    // One transaction: a failing insert leaves the period as it was, at the
    // save and at the load's seeding alike.
    void falhaNaoDeixaMetade()
    {
        limpa("P001", "201602");
        linhas("201602", 1, 130, 5);
        const Forma& f = Anexo11Municipal::Forma();
        const Contexto c = ctx("201602", "P001", "M");
        // The load comes before the trigger is created, so the only refused insert is the one made
        // by Grava.
        Dados d = Carrega(banco(), f, c);
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo11Movimento WHEN NEW.Campo = 100 "
            "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
        d.define(3, Atualizada, Moeda::deInteiro(1));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, Grava(banco(), f, c, d));
        QCOMPARE(linhasDe("201602"), 130);
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo11Movimento WHERE Atualizada <> 0")),
            0);

        limpa("P001", "201603");
        linhas("201602", 1, 130, 5);
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo11Movimento WHEN NEW.Campo = 100 "
            "BEGIN SELECT RAISE(ABORT, 'recusada'); END"));
        QVERIFY_THROWS_EXCEPTION(ErroBanco, Carrega(banco(), f, ctx("201603", "P001", "M")));
        QCOMPARE(linhasDe("201603"), 0);
    }

    void camposDuplicados()
    {
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo11MunCampos (campo, grupo, Descricao, TIPOMOVIMENTO) "
            "SELECT campo, grupo, Descricao, TIPOMOVIMENTO FROM tabAnexo11MunCampos WHERE campo IN "
            "(3, 4)"));
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo11MunCampos (campo, grupo, Descricao, TIPOMOVIMENTO) "
            "SELECT campo, grupo, Descricao, TIPOMOVIMENTO FROM tabAnexo11MunCampos WHERE campo = "
            "3"));
        QCOMPARE(Anexo11Municipal::ExcluiCamposDuplicados(banco()), 4);
        // Besides checking the result, this confirms that the shared catalogue is back to its 130
        // rows for the tests that follow.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo11MunCampos")), 130);
    }

    void acumuladoAnterior()
    {
        limpa();
        linhas("201601", 5, 5, 0, 0, 10);
        linhas("201602", 5, 5, 0, 0, 15);
        // The given period is left out of the sum: bimester 3 adds 10 + 15 = 25, bimester 2 sees
        // only the 10, and bimester 1 has nothing before it.
        QCOMPARE(ateobimestreA11(banco(), Bimestre(2016, 3), 5), Moeda::deInteiro(25));
        QCOMPARE(ateobimestreA11(banco(), Bimestre(2016, 2), 5), Moeda::deInteiro(10));
        QCOMPARE(ateobimestreA11(banco(), Bimestre(2016, 1), 5), Moeda());
    }

    void fluxoDeDigitacao_data()
    {
        QTest::addColumn<int>("secao");
        QTest::addColumn<QString>("bim");
        QTest::addColumn<int>("linha");
        QTest::addColumn<int>("coluna");
        QTest::addColumn<int>("linhaEsperada");
        QTest::addColumn<int>("colunaEsperada");
        QTest::newRow("main, first period") << 0 << "201601" << 3 << 5 << 4 << 3;
        // Differs from the case above only in the period. Column 3 holds Inicial, which is carried
        // and closed to typing after the first bimester, so entry goes on at column 4.
        QTest::newRow("main, later period") << 0 << "201603" << 3 << 5 << 4 << 4;
        QTest::newRow("main, other column") << 0 << "201603" << 3 << 4 << 0 << 0;
        QTest::newRow("main, last line") << 0 << "201603" << 42 << 5 << 0 << 0;
        QTest::newRow("FUNDEB spending 5 to 7") << 3 << "201603" << 2 << 5 << 2 << 7;
        QTest::newRow("FUNDEB spending row end") << 3 << "201603" << 3 << 7 << 5 << 4;
        // In the sixth bimester column 7 is followed by column 9 of the same line, and only then
        // does entry move to the next line.
        QTest::newRow("FUNDEB spending sixth bimester") << 3 << "201606" << 2 << 7 << 2 << 9;
        QTest::newRow("FUNDEB spending sixth bimester end") << 3 << "201606" << 2 << 9 << 3 << 4;
        QTest::newRow("typical actions skip a total") << 8 << "201603" << 4 << 7 << 6 << 3;
        QTest::newRow("financial flow skips line 3") << 12 << "201603" << 2 << 3 << 4 << 3;
        QTest::newRow("payables") << 11 << "201603" << 1 << 4 << 2 << 3;
    }
    void fluxoDeDigitacao()
    {
        QFETCH(int, secao);
        QFETCH(QString, bim);
        QFETCH(int, linha);
        QFETCH(int, coluna);
        QFETCH(int, linhaEsperada);
        QFETCH(int, colunaEsperada);
        const Forma& f = Anexo11Municipal::Forma();
        const Secao& s = f.secoes[secao];
        // The last argument is the number of lines in the section, 42 for the first one; line
        // numbers here count from 1 within the section, not by campo.
        const Celula p =
            Proxima(f, {Bimestre::DaChave(bim), QStringLiteral("P001"), QStringLiteral("M")}, secao,
                    linha, coluna, s.ultimo - s.primeiro + 1);
        QCOMPARE(p.linha, linhaEsperada);
        QCOMPARE(p.coluna, colunaEsperada);
    }
};

VADU_TESTE_NUCLEO(TesteAnexo11Carga)
#include "tst_anexo11carga.moc"
