// The primary-result statement: its computed lines and result signs, the
// target carried between bimesters, the rows made at load, the save by line
// number and the removal of repeated catalogue lines.
#include "annexes/statements/Anexo06.h"
#include "support/CorpoTeste.h"
#include "support/DemonstrativoTeste.h"
#include "support/Executor.h"

#include <QTest>

using namespace Anexo06;

namespace {

// Values in reais of one column (index), "campo=v;..."
ValoresLinhas coluna(const QString& texto, int indice)
{
    // Only the column asked for is filled; the others stay at zero. A line given twice keeps its
    // last value, and text that is not a whole number counts as 0.
    ValoresLinhas v;
    for (const QString& parte : texto.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        QVector<Moeda> l(Colunas);
        l[indice] = Moeda::deInteiro(parte.section(QLatin1Char('='), 1).toLongLong());
        v.insert(parte.section(QLatin1Char('='), 0, 0).toInt(), l);
    }
    return v;
}

QString le(const ValoresLinhas& v, const QString& campos, int indice)
{
    QStringList r;
    // Lines are printed in the order asked for. Dividing the centavos by 100 drops any cents, so
    // the helper suits whole amounts only.
    for (const QString& c : campos.split(QLatin1Char(';')))
        r << QStringLiteral("%1=%2").arg(c).arg(ValorLinha(v, c.toInt(), indice).centavos() / 100);
    return r.join(QLatin1Char(';'));
}

} // namespace

class TesteAnexo06 : public QObject, CorpoTeste
{
    Q_OBJECT

    QString armazenado(const char* coluna, int campo, const char* bim = "201603")
    {
        // Returns the stored text unparsed, so that the way an amount is written can be checked
        // along with its value. The column name cannot be bound and is spliced in.
        return banco()
            .escalar(QStringLiteral(
                         "SELECT %1 FROM tabAnexo06Movimento WHERE BimReferencia = ? AND Campo = ?")
                         .arg(QLatin1String(coluna)),
                     {QString::fromLatin1(bim), campo})
            .toString();
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void init()
    {
        prepara(QStringLiteral("P001"), QStringLiteral("201603"), {"tabAnexo06Movimento"});
    }

    void catalogoCobreAsLinhasDaJanelaEDaCritica()
    {
        const QList<LinhaDemonstrativo> l = CarregaLinhas(banco(), Catalogo());
        // With 43 lines running from 1 to LinhaMeta in order, line n sits at index n - 1; the
        // l.at(f.campo - 1) checks below rely on it.
        QCOMPARE(l.size(), 43);
        QCOMPARE(Campos(l).first(), 1);
        QCOMPARE(Campos(l).last(), LinhaMeta);
        // Every computed line is locked, every term a line of the catalogue.
        for (const Formula& f : Formulas()) {
            QVERIFY(!l.at(f.campo - 1).digitada);
            for (const Termo& t : f.termos)
                QVERIFY(Campos(l).contains(t.campo));
        }
        QVERIFY(!l.at(LinhaResultado - 1).digitada);
        QVERIFY(l.at(2 - 1).digitada);
        // 24 revenue, 16 expense and 2 result lines make 42; the one left over is the target line.
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo06Campos WHERE tipomovimento = 1")),
            24);
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo06Campos WHERE tipomovimento = 2")),
            16);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo06Campos WHERE tipomovimento IN (3, 4)")),
                 2);
    }

    void totais_data()
    {
        QTest::addColumn<int>("indice");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("campos");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("receitas")
            << int(ReceitaExercicio)
            << "2=100;4=10;5=5;7=50;8=20;10=30;11=3;13=1;14=2;16=7;17=8;18=9;20=4;21=6;22=1"
            << "3;6;9;12;1;19;15;23;24"
            << "3=15;6=30;9=33;12=3;1=181;19=10;15=35;23=11;24=192";
        QTest::newRow("aplicações maiores que a receita patrimonial")
            << int(DotacaoAtualizada) << "7=20;8=50"
            << "6;1;24"
            << "6=-30;1=-30;24=-30";
        QTest::newRow("despesas") << int(DLExercicio)
                                  << "26=50;27=10;28=20;31=5;33=1;34=2;35=3;36=4;38=2;39=3"
                                  << "25;29;32;30;37;40"
                                  << "25=80;29=70;32=6;30=15;37=8;40=83";
        QTest::newRow("um valor digitado numa linha calculada é refeito")
            << int(DEExercicio) << "25=999;26=1"
            << "25;29;40"
            << "25=1;29=1;40=1";
    }
    void totais()
    {
        QFETCH(int, indice);
        QFETCH(QString, digitado);
        QFETCH(QString, campos);
        QFETCH(QString, esperado);
        ValoresLinhas v = coluna(digitado, indice);
        Totaliza(v);
        QCOMPARE(le(v, campos, indice), esperado);
    }

    void resultado_data()
    {
        QTest::addColumn<qint64>("receita");
        QTest::addColumn<qint64>("despesa");
        QTest::addColumn<int>("sinal");
        QTest::addColumn<QString>("palavra");
        // The expected word has a trailing space in the DotacaoAtualizada column but not in
        // DLExercicio, so the test trims it for the latter.
        QTest::newRow("superávit") << qint64(192) << qint64(83) << 1 << "Superávit ";
        // A surplus needs revenue strictly above expense; equal amounts, even 0 and 0, count as a
        // deficit with sign -1.
        QTest::newRow("zero é déficit") << qint64(0) << qint64(0) << -1 << "Déficit";
        QTest::newRow("déficit") << qint64(5) << qint64(6) << -1 << "Déficit";
    }
    void resultado()
    {
        QFETCH(qint64, receita);
        QFETCH(qint64, despesa);
        QFETCH(int, sinal);
        QFETCH(QString, palavra);
        ValoresLinhas v;
        v[2] = QVector<Moeda>(Colunas, Moeda::deInteiro(receita));
        v[26] = QVector<Moeda>(Colunas, Moeda::deInteiro(despesa));
        const Sinais s = Totaliza(v);
        QCOMPARE(s.dotacao, sinal);
        QCOMPARE(s.exercicio, sinal);
        QCOMPARE(s.exercicioAnt, sinal);
        const QHash<int, QString> p = PalavrasResultado(v);
        QCOMPARE(p.value(DotacaoAtualizada), palavra);
        QCOMPARE(p.value(DLExercicio), palavra.trimmed());
        QCOMPARE(p.value(IRPExercicio), QStringLiteral("-"));
    }

    void sinalDoExercicioSegueOLiquidado()
    {
        ValoresLinhas v;
        v[2] = QVector<Moeda>(Colunas, Moeda::deInteiro(10));
        // A full row of zeros is needed first, because the two writes below index into it.
        v[26] = QVector<Moeda>(Colunas);
        v[26][DEExercicio] = Moeda::deInteiro(20); // committed above revenue
        v[26][DLExercicio] = Moeda::deInteiro(5);  // liquidated below it
        const Sinais s = Totaliza(v);
        // Revenue is 10 in both comparisons. Against the 5 liquidated the sign is 1, while the
        // word of the committed column compares with 20 and says deficit, so sign and word may
        // differ.
        QCOMPARE(s.exercicio, 1);
        QCOMPARE(PalavrasResultado(v).value(DEExercicio), QStringLiteral("Déficit"));
    }

    void cargaCriaAsLinhasQueFaltam()
    {
        // Amounts are kept as text with a decimal comma, and the load has to read '12,50' as 1250
        // centavos.
        banco().executa(QStringLiteral("INSERT INTO tabAnexo06Movimento (BimReferencia, Campo, "
                                       "ReceitaAteBimExercicio) VALUES ('201603', 5, '12,50')"));
        Dados d = Carrega(banco(), Bimestre(2016, 3), QStringLiteral("A"));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo06Movimento WHERE BimReferencia = '201603'")),
                 43);
        // The loaded groups hold 24, 16 and 2 lines. The target is in none of them; it comes back
        // in d.meta.
        QCOMPARE(d.receita.size(), 24);
        QCOMPARE(d.despesa.size(), 16);
        QCOMPARE(d.resultado.size(), 2);
        // The stored line keeps its number, not a position.
        QCOMPARE(ValorLinha(d.valores, 5, ReceitaExercicio), Moeda::deCentavos(1250));
        QCOMPARE(ValorLinha(d.valores, 3, ReceitaExercicio), Moeda::deCentavos(1250));
        // A second load finds all 43 rows and must not add more.
        Carrega(banco(), Bimestre(2016, 3), QStringLiteral("A"));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo06Movimento WHERE BimReferencia = '201603'")),
                 43);
    }

    void gravaERelePorCampo()
    {
        Dados d = Carrega(banco(), Bimestre(2016, 3), QStringLiteral("A"));
        d.valores[2][ReceitaExercicio] = Moeda::deCentavos(150050);
        d.valores[26][DLExercicio] = Moeda::deInteiro(100);
        d.valores[1][ReceitaExercicio] = Moeda::deInteiro(7); // stale total, recomputed
        Grava(banco(), Bimestre(2016, 3), d.valores, Moeda::deInteiro(1500));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo06Movimento WHERE BimReferencia = '201603'")),
                 43);
        QCOMPARE(armazenado("ReceitaAteBimExercicio", 2), QStringLiteral("1500,50"));
        QCOMPARE(armazenado("ReceitaAteBimExercicio", 1), QStringLiteral("1500,50"));
        QCOMPARE(armazenado("DLAteBimExercicio", 40), QStringLiteral("100,00"));
        QCOMPARE(armazenado("ReceitaDotacaoAtualizada", 41), QStringLiteral("0,00"));
        QCOMPARE(armazenado("DEAteBimExercicio", 41), QStringLiteral("-1"));
        QCOMPARE(armazenado("DEAteBimExercicioAnt", 41), QStringLiteral("1"));
        QCOMPARE(armazenado("DLAteBimExercicio", 41), QStringLiteral("-1"));
        QCOMPARE(armazenado("ReceitaDotacaoAtualizada", 42), QStringLiteral("-"));
        // The target is written with a thousands dot, unlike the other amounts (1500,50 above).
        // The load has to accept both forms.
        QCOMPARE(armazenado("DEAteBimExercicio", 43), QStringLiteral("1.500,00"));
        const Dados e = Carrega(banco(), Bimestre(2016, 3), QStringLiteral("A"));
        QCOMPARE(ValorLinha(e.valores, 24, ReceitaExercicio), Moeda::deCentavos(150050));
        QCOMPARE(e.meta, Moeda::deInteiro(1500));
    }

    void gravacaoRecusadaNadaMuda()
    {
        Dados d = Carrega(banco(), Bimestre(2016, 3), QStringLiteral("A"));
        d.valores[2][ReceitaExercicio] = Moeda::deInteiro(9);
        banco().executa(QStringLiteral(
            "CREATE TRIGGER falha BEFORE INSERT ON tabAnexo06Movimento WHEN NEW.Campo = 30 "
            "BEGIN SELECT RAISE(ABORT, 'recusado'); END"));
        QVERIFY_THROWS_EXCEPTION(std::exception,
                                 Grava(banco(), Bimestre(2016, 3), d.valores, Moeda()));
        banco().executa(QStringLiteral("DROP TRIGGER falha"));
        QCOMPARE(armazenado("ReceitaAteBimExercicio", 2), QStringLiteral("0,00"));
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo06Movimento WHERE BimReferencia = '201603'")),
                 43);
    }

    void meta_data()
    {
        QTest::addColumn<QString>("bim");
        QTest::addColumn<QString>("tipoMenu");
        QTest::addColumn<QString>("b01"); // stored in bimester 01 ("" for no row)
        QTest::addColumn<QString>("b03"); // stored in bimester 03 ("" for no row)
        QTest::addColumn<bool>("editavel");
        QTest::addColumn<qint64>("meta");
        // Every other period holds its own 7.
        QTest::newRow("01 A") << "201601"
                              << "A"
                              << "100,00"
                              << "300,00" << true << qint64(100);
        // The menu type decides only whether the target can be edited; the amount shown is the
        // same as for A.
        QTest::newRow("01 C") << "201601"
                              << "C"
                              << "100,00"
                              << "300,00" << false << qint64(100);
        QTest::newRow("02") << "201602"
                            << "A"
                            << "100,00"
                            << "300,00" << false << qint64(100);
        // With nothing in bimester 01 the target of bimester 03 is used, although it belongs to a
        // later period.
        QTest::newRow("02 without 01") << "201602"
                                       << "A"
                                       << ""
                                       << "300,00" << false << qint64(300);
        QTest::newRow("03 revised") << "201603"
                                    << "C"
                                    << "100,00"
                                    << "300,00" << true << qint64(300);
        // Bimester 03's row made with 0 at its first opening shows bimester 01's target.
        QTest::newRow("03 made with 0 shows 01") << "201603"
                                                 << "A"
                                                 << "100,00"
                                                 << "0" << true << qint64(100);
        QTest::newRow("03 without a row shows 01") << "201603"
                                                   << "G"
                                                   << "100,00"
                                                   << "" << true << qint64(100);
        // With no target in 01 and a 0 in 03 there is nothing to carry, and the result is 0.
        QTest::newRow("03 without 01") << "201603"
                                       << "C"
                                       << ""
                                       << "0" << true << qint64(0);
        QTest::newRow("04 carries 03") << "201604"
                                       << "A"
                                       << "100,00"
                                       << "300,00" << false << qint64(300);
        // A stored 0 in bimester 03 counts as no target, so later bimesters fall back to the 100
        // of bimester 01. The 7 stored in their own row is not used.
        QTest::newRow("04 with 03 at 0") << "201604"
                                         << "A"
                                         << "100,00"
                                         << "0,00" << false << qint64(100);
        QTest::newRow("06 carries 03") << "201606"
                                       << "G"
                                       << "100,00"
                                       << "300,00" << false << qint64(300);
    }
    void meta()
    {
        QFETCH(QString, bim);
        QFETCH(QString, tipoMenu);
        QFETCH(QString, b01);
        QFETCH(QString, b03);
        QFETCH(bool, editavel);
        QFETCH(qint64, meta);
        const auto guarda = [](const QString& periodo, const QString& valor) {
            banco().executa(
                QStringLiteral(
                    "INSERT INTO tabAnexo06Movimento (BimReferencia, Campo, DEAteBimExercicio) "
                    "VALUES (?, 43, ?)"),
                {periodo, valor});
        };
        // An empty text means that no row is inserted, which is a different case from a row
        // holding "0".
        if (!b01.isEmpty()) guarda(QStringLiteral("201601"), b01);
        if (!b03.isEmpty()) guarda(QStringLiteral("201603"), b03);
        for (const char* p : {"201602", "201604", "201606"})
            guarda(QString::fromLatin1(p), QStringLiteral("7,00"));
        QCOMPARE(MetaEditavel(Bimestre::DaChave(bim), tipoMenu), editavel);
        // The target is asked for directly, without a load first, as a load would create the rows
        // whose absence some cases depend on.
        QCOMPARE(MetaDoPeriodo(banco(), Bimestre::DaChave(bim), tipoMenu), Moeda::deInteiro(meta));
    }

    void camposDuplicados()
    {
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo06Campos SELECT * FROM tabAnexo06Campos WHERE Campo = 5"));
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo06Campos (Campo, Descricao, grupo, tipomovimento) "
                           "VALUES (6, 'Outro texto', 1, 1)"));
        QCOMPARE(ContaCamposDuplicados(banco()), 1);
        // A repeated line shows once.
        QCOMPARE(CarregaLinhas(banco(), Catalogo()).size(), 43);
        QCOMPARE(ExcluiCamposDuplicados(banco()), 1);
        QCOMPARE(ContaCamposDuplicados(banco()), 0);
        // A line number with another caption is no true repetition: it stays.
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo06Campos WHERE Campo = 6")), 2);
        // The catalogue is not among the tables named in init, so the test takes out its own row;
        // the final count confirms that the 43 original lines are back.
        banco().executa(
            QStringLiteral("DELETE FROM tabAnexo06Campos WHERE Descricao = 'Outro texto'"));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM tabAnexo06Campos")), 43);
    }
};

VADU_TESTE_JANELAS(TesteAnexo06)
#include "tst_anexo06.moc"
