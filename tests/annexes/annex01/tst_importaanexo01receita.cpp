// The Annex 01 revenue file: sources, revenue lines and the year's accumulated realised revenue.
#include "annexes/annex01/ImportacaoAnexo01Receita.h"
#include "platform/Mensagens.h"
#include "platform/Valores.h"
#include "shell/CaminhosPrograma.h"
#include "shell/Sessao.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"

#include <QTest>

namespace {

// The importer as the window makes it: the session at hand and the window's notice.
ImportadorAnexo ImportadorReceita01(const Sessao& s)
{
    // The importer is given a way to show notices instead of showing them itself. fonteDuplicada
    // relies on this path: the repeated source is announced through such a notice, not through an
    // error of the run.
    return ImportadorAnexo01ReceitaDaSessao(s, [](const QString& texto) { MostraMensagem(texto); });
}

// The header carries the period 201604 at offset 11 and P001 at offset 36, the same pair that init
// hands to prepara. If either is changed here, change it there too, along with the queries that
// filter on '201604'.
const QByteArray Cabecalho =
    QByteArray(" A1R       201604").leftJustified(36, ' ').append("P001").leftJustified(160, ' ');
// Source code used when a test names no other. It is ten characters long, the width Receita
// expects at the end of its line, and init's earlier row carries it too, so default lines pick up
// that row's 10,00.
const QByteArray Padrao = "0100100000";

// Builds a source line: the record type 1, one character for tipo, then the code. The default
// gives 110100100000. With tipo '0' the importer also asks for a description, which this short
// line lacks; the case "fonte propria sem descricao" rests on that.
QByteArray Fonte(const QByteArray& codigo = Padrao, char tipo = '1')
{
    return "1" + QByteArray(1, tipo) + codigo;
}

// Builds a revenue line. The four amounts are, in order, initial forecast, updated forecast,
// realised in the bimester and realised in the year, in centavos: 120000 is read back as 1200,00.
// The defaults pass the importer's checks, since 30,00 for the bimester does not exceed 90,00 for
// the year.
QByteArray Receita(QList<qint64> v = {100000, 120000, 3000, 9000},
                   const QByteArray& codigo = "11120200", const QByteArray& fonte = Padrao)
{
    // Type and blank take offsets 0 and 1, the code 2 to 11. leftJustified pads but does not cut,
    // so a code longer than ten characters would push every later field out of place.
    QByteArray l = "2 " + codigo.leftJustified(10, ' ');
    // Each amount fills 14 digits, so the four start at offsets 12, 26, 40 and 54. Tests that
    // blank a field use these offsets directly. Amounts must not be negative, as the zeros would
    // be put before the sign.
    for (qint64 x : v)
        l += QByteArray::number(x).rightJustified(14, '0');
    // The source code lands at offset 69, after the single "1" at 68, and blanks fill the line up
    // to 161 characters.
    return (l + "1" + fonte).leftJustified(161, ' ');
}

} // namespace

// Each test writes an import file, runs Importa on it and compares the outcome, the log and the
// stored rows. QObject has to stay the first base for moc to accept the class. The helpers stand
// outside the slots section because QTest runs private slots without arguments as tests, and
// receitas would qualify.
class TesteImportaAnexo01Receita : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(const QList<QByteArray>& detalhes)
    {
        return EscreveArquivo(m_programa->caminho(QStringLiteral("receita.txt")),
                              QList<QByteArray>{Cabecalho} + detalhes + QList<QByteArray>{"9"});
    }
    static QStringList log(const ResultadoImportacao& r)
    {
        // The expected texts in the tests start at the line number, for example "3 - Erro : 210 -
        // ...", without the "Linha : " that marks the entries in the log.
        return LinhasDoLog(r.arquivoLog, QStringLiteral("Linha : "));
    }
    static QStringList receitas()
    {
        // Gives one text per stored row of 201604: code, source, updated forecast, bimester and
        // year, joined by bars. Rows of other periods are left out, so the earlier amounts that
        // tests insert show up just through the year's total.
        QStringList r;
        // Ordering by rowid gives the order of writing, which arquivoLongo compares with the order
        // of the file. Sorting by code instead would hide rows written out of turn.
        Consulta c =
            banco().consulta(QStringLiteral("SELECT Codigo_tabReceitaCodigo, FonteRecursos, "
                                            "ValorPrevistoAtualizado, ValorRealizadoBimestre, "
                                            "ValorRealizadoExercicio FROM tabReceitaMovimento "
                                            "WHERE BimReferencia = '201604' ORDER BY rowid"));
        for (; !c.eof(); c.proximo())
            r << QStringList{c.texto(0), c.texto(1),
                             FormataValor(c.moeda(QStringLiteral("ValorPrevistoAtualizado")),
                                          false),
                             FormataValor(c.moeda(QStringLiteral("ValorRealizadoBimestre")), false),
                             FormataValor(c.moeda(QStringLiteral("ValorRealizadoExercicio")),
                                          false)}
                     .join(u'|');
        return r;
    }

private Q_SLOTS:
    void initTestCase() { criaCorpo(); }
    void cleanupTestCase() { m_programa.reset(); }
    void init()
    {
        // QTest calls init before each test and each row of a data table, so the period and the
        // 10,00 inserted below are set up anew each time. Totals expected elsewhere count on that
        // one row.
        prepara(QStringLiteral("P001"), QStringLiteral("201604"),
                {"tabReceitaMovimento", "Fontes", "FontesGovernoMunicipal"});
        // An earlier bimester of the same code and source counts in the year's total.
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, "
                "FonteRecursos, ValorRealizadoBimestre) VALUES ('201602', '11120200', ?, ?)"),
            {QString::fromLatin1(Padrao), m(10)});
    }

    void linhas_data()
    {
        // Columns: the detail lines, the rows expected in the table, the log entries expected and
        // the number of failed lines. That number is 0 throughout, because a line refused by a
        // check is logged but not counted as failed.
        QTest::addColumn<QList<QByteArray>>("detalhes");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QStringList>("faltas");
        QTest::addColumn<int>("falhas");
        // The last amount is 40,00, not the 90,00 the line declares for the year: the importer
        // stores the bimester's 30,00 plus the 10,00 from init's row of 201602.
        const QString boa = QStringLiteral("11120200|0100100000|1200,00|30,00|40,00");
        QTest::newRow("boa") << QList<QByteArray>{Fonte(), Receita()} << QStringList{boa}
                             << QStringList() << 0;
        QTest::newRow("fonte declarada depois")
            << QList<QByteArray>{Fonte(), Receita({1, 2, 3, 4}, "11120200", "0100200000"),
                                 Fonte("0100200000")}
            << QStringList() << QStringList{QStringLiteral("3 - Erro : 210 - Fonte Inexistente")}
            << 0;
        // The bimester holds 10 centavos and the year 9, so the part would exceed the whole. The
        // other lines in these tables keep the third amount at or below the fourth to stay clear
        // of error 109.
        QTest::newRow("realizado acima")
            << QList<QByteArray>{Fonte(), Receita({1, 2, 10, 9})} << QStringList()
            << QStringList{QStringLiteral("3 - Erro : 109 - Receita realizada no "
                                          "exercício inferior ao valor do bimestre")}
            << 0;
        QByteArray semAtualizado = Receita();
        // Offset 26 is the second amount: 2 characters of prefix, 10 of code and 14 of initial
        // forecast come before it. Blanking this one is a refusal of the line, whereas a blank
        // initial forecast stops the run, as linhaIlegivelDesfazTudo shows.
        semAtualizado.replace(26, 14, QByteArray(14, ' '));
        QTest::newRow("previsto atualizado em branco")
            << QList<QByteArray>{Fonte(), semAtualizado} << QStringList()
            << QStringList{QStringLiteral(
                   "3 - Erro : 106 - Valor previsto atualizado não informado")}
            << 0;
        // The message quotes the code field at its full ten characters, hence the two blanks after
        // 99999999 in the expected text.
        QTest::newRow("conta inexistente")
            << QList<QByteArray>{Fonte(), Receita({1, 2, 3, 4}, "99999999")} << QStringList()
            << QStringList{QStringLiteral(
                   "3 - Erro : 966 - Conta de receita/despesa informado não existe na base de "
                   "dados. Codigo da Receita: 99999999  ")}
            << 0;
        QTest::newRow("fonte propria sem descricao")
            << QList<QByteArray>{Fonte("0000000077", '0')} << QStringList()
            << QStringList{QStringLiteral("2 - Erro : Descrição não informada.")} << 0;
    }
    void linhas()
    {
        QFETCH(QList<QByteArray>, detalhes);
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, faltas);
        QFETCH(int, falhas);
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorReceita01(m_sessao), escreve(detalhes), false);
        // A refused line does not stop the run: in all these cases the outcome is still Concluida,
        // and the refusal is seen in the log and in the absent row.
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(receitas(), linhas);
        QCOMPARE(log(r), faltas);
        QCOMPARE(r.linhasComFalha, falhas);
    }

    // A blank initial forecast passes the checks and cannot be read: the run stops
    // there, names the line and the field in its box and its log, and keeps nothing.
    void linhaIlegivelDesfazTudo()
    {
        QByteArray semInicial = Receita();
        // Offset 12 is column 13 counted from one, and 14 characters reach column 26, the range
        // the expected message names.
        semInicial.replace(12, 14, QByteArray(14, ' '));
        const ResultadoImportacao r = Importa(m_sessao, ImportadorReceita01(m_sessao),
                                              escreve({Fonte(), semInicial, Receita()}), false);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Falhou);
        const QString detalhe = QStringLiteral(
            "Linha 3, campo ValorPrevistoInicial (colunas 13 a 26): o campo está em branco.");
        QCOMPARE(r.mensagem, MensagemErroFatal + QStringLiteral("\r\n") + detalhe);
        QCOMPARE(log(r), QStringList{QStringLiteral("3 - Erro : ") + detalhe});
        QCOMPARE(receitas(), QStringList());
        QCOMPARE(
            conta(QStringLiteral("SELECT count(*) FROM Fontes WHERE BimReferencia = '201604'")), 0);
    }

    // A trailer before the end: the file is refused by the check and by the
    // run, nothing stored, rather than its last lines passed over.
    void linhasDepoisDaFinal()
    {
        // The list is built by hand because escreve would add a second "9" at the end.
        QList<QByteArray> linhas{Cabecalho, Fonte()};
        for (int i = 0; i < 10; ++i)
            linhas << Receita({1, 2, 3, 4}, QByteArray::number(11120200 + i));
        linhas << "9";
        for (int i = 10; i < 21; ++i)
            linhas << Receita({1, 2, 3, 4}, QByteArray::number(11120200 + i));
        QCOMPARE(linhas.size(), 24);
        const QString arquivo =
            EscreveArquivo(m_programa->caminho(QStringLiteral("receita.txt")), linhas);
        // 14 is the number of the first line after the trailer. The check and the run must give
        // the same text.
        const QString texto = MensagemLinhasAposFinal.arg(14);
        QCOMPARE(VerificaArquivo(m_sessao, arquivo, ImportadorReceita01(m_sessao)).erro, texto);
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorReceita01(m_sessao), arquivo, false);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Recusada);
        QCOMPARE(r.mensagem, texto);
        QCOMPARE(receitas(), QStringList());
    }

    // The year's realised amount takes every earlier period's row of the code
    // and source, the stored code's blanks cut; a line of a key the file or the
    // period already holds is refused.
    void somaDoAnoEChavesRepetidas()
    {
        // Three rows around the period: 201601 with blanks around its code and 201603 are to be
        // counted, while 201605 lies after 201604 and must stay out. Its 1000,00 would be plain to
        // see in the total if it were added.
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, "
                "FonteRecursos, ValorRealizadoBimestre) VALUES ('201601', ' 11120200  ', ?, ?), "
                "('201603', '11120200', '0100100000', ?), ('201605', '11120200', ?, ?)"),
            {QString::fromLatin1(Padrao), m(1), m(2), QString::fromLatin1(Padrao), m(1000)});
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, "
                "FonteRecursos, ValorRealizadoBimestre) VALUES ('201604', '11130000', ?, ?)"),
            {QString::fromLatin1(Padrao), m(5)});
        const ResultadoImportacao r = Importa(
            m_sessao, ImportadorReceita01(m_sessao),
            escreve({Fonte(), Receita(), Receita(), Receita({1, 2, 3, 4}, "11130000")}), false);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        // 30,00 of the line, 10,00, 1,00 and 2,00 of the earlier bimesters.
        QCOMPARE(receitas(),
                 (QStringList{QStringLiteral("11130000|0100100000|0,00|5,00|0,00"),
                              QStringLiteral("11120200|0100100000|1200,00|30,00|43,00")}));
        QCOMPARE(log(r).size(), 2);
        QVERIFY(log(r).at(0).startsWith(QStringLiteral("4 - Erro : 105 - ")));
        QVERIFY(log(r).at(1).startsWith(QStringLiteral("5 - Erro : 105 - ")));
    }

    // The earlier periods' realised amounts of the key, summed as SUM sums them
    // whatever the rows hold: whole numbers, nulls, a fraction, a text, a source
    // written in other letters (the column compares without case).
    void somaDoAnoComoSum_data()
    {
        QTest::addColumn<QByteArray>("fonte");
        QTest::addColumn<QVariantList>("valores");
        QTest::addColumn<QStringList>("fontesGuardadas");
        const QStringList padrao(3, QString::fromLatin1(Padrao));
        // The amounts go into the column as they stand, not as money values, so the test can hold
        // kinds of content that the importer itself would not be expected to write.
        QTest::newRow("inteiros") << Padrao << QVariantList{70000, 1, -3} << padrao;
        QTest::newRow("nulo") << Padrao << QVariantList{QVariant(), 5, QVariant()} << padrao;
        QTest::newRow("fração") << Padrao << QVariantList{25000, 2.5, 4} << padrao;
        // SQLite's SUM takes a text that does not start with a number as 0, so this row adds
        // nothing; in the case "nulo" the nulls are skipped. The importer's total has to agree in
        // both.
        QTest::newRow("texto") << Padrao << QVariantList{25000, QStringLiteral("x7"), 4} << padrao;
        QTest::newRow("fonte em outra caixa")
            << QByteArray("01001000AB") << QVariantList{20000, 300, 7}
            << QStringList{QStringLiteral("01001000ab"), QStringLiteral("01001000AB"),
                           QStringLiteral("01001000Ab")};
    }
    void somaDoAnoComoSum()
    {
        QFETCH(QByteArray, fonte);
        QFETCH(QVariantList, valores);
        QFETCH(QStringList, fontesGuardadas);
        // init has already stored a row for 201602 with the default source, so in the cases using
        // that source the period has two rows and both count. With 01001000AB that row does not
        // match.
        const char* periodos[] = {"201601", "201602", "201603"};
        for (int i = 0; i < 3; ++i)
            banco().executa(
                QStringLiteral(
                    "INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, "
                    "FonteRecursos, ValorRealizadoBimestre) VALUES (?, '11120200', ?, ?)"),
                {QString::fromLatin1(periodos[i]), fontesGuardadas.at(i), valores.at(i)});
        // The expected total comes from the database's own SUM instead of a written number, so the
        // comparison holds for mixed contents too. Periods are compared as text, which follows the
        // calendar because each is a four-digit year and a two-digit number.
        const Moeda antes =
            banco()
                .consulta(QStringLiteral("SELECT SUM(ValorRealizadoBimestre) AS s FROM "
                                         "tabReceitaMovimento WHERE BimReferencia < '201604' AND "
                                         "TRIM(Codigo_tabReceitaCodigo) = '11120200' AND "
                                         "FonteRecursos = ?"),
                          {QString::fromLatin1(fonte)})
                .moeda(QStringLiteral("s"));
        const ResultadoImportacao r = Importa(
            m_sessao, ImportadorReceita01(m_sessao),
            escreve({Fonte(fonte), Receita({100000, 120000, 3000, 9000}, "11120200", fonte)}),
            false);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(log(r), QStringList());
        QCOMPARE(receitas(),
                 QStringList{QStringLiteral("11120200|%1|1200,00|30,00|%2")
                                 .arg(QString::fromLatin1(fonte),
                                      FormataValor(antes + Moeda::deCentavos(3000), false))});
    }

    // A code is looked for in the catalogue as its key compares it: without case.
    void codigoDoCatalogo_data()
    {
        QTest::addColumn<QByteArray>("codigo");
        QTest::addColumn<bool>("existe");
        QTest::newRow("como no catálogo") << QByteArray("1112ABCD") << true;
        QTest::newRow("em outras letras") << QByteArray("1112abcd") << true;
        QTest::newRow("outro") << QByteArray("1112ABCE") << false;
        // The blank sits inside the code, and the nine characters still fit the field of ten. The
        // importer must not close the gap and find 1112ABCD.
        QTest::newRow("com um branco a mais") << QByteArray("1112ABC D") << false;
    }
    void codigoDoCatalogo()
    {
        QFETCH(QByteArray, codigo);
        QFETCH(bool, existe);
        // The test runs once per data row, and OR IGNORE lets the insert be repeated when the code
        // is already in the catalogue.
        banco().executa(QStringLiteral("INSERT OR IGNORE INTO tabReceitaCodigoNovo (codigo, "
                                       "descricao) VALUES ('1112ABCD', 'Teste')"));
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorReceita01(m_sessao),
                    escreve({Fonte(), Receita({1, 2, 3, 4}, codigo)}), false);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(receitas().size(), existe ? 1 : 0);
        QCOMPARE(log(r).size(), existe ? 0 : 1);
        if (!existe) QVERIFY(log(r).at(0).startsWith(QStringLiteral("3 - Erro : 966 - ")));
    }

    // A long file, its sources between its revenue lines, one line refused by
    // its check and one failing in its writer: every other row is written, in
    // the file's order, under the rowids that follow the table's last.
    void arquivoLongo()
    {
        QList<QByteArray> codigos;
        for (Consulta c = banco().consulta(QStringLiteral(
                 "SELECT codigo FROM tabReceitaCodigoNovo WHERE codigo GLOB '[0-9]*' ORDER BY "
                 "codigo LIMIT 900"));
             !c.eof(); c.proximo())
            codigos << c.texto(0).toLatin1();
        // Guards the test against a small catalogue: the refused line below is at index 20, and
        // with fewer codes it would not be made at all.
        QVERIFY(codigos.size() > 100);
        // Taken before the import, as the rowids checked at the end are counted from here.
        const qint64 ultimo = conta(QStringLiteral("SELECT max(rowid) FROM tabReceitaMovimento"));
        QList<QByteArray> detalhes;
        QStringList esperadas;
        QByteArray semInicial;
        for (int f = 0; f < 3; ++f) {
            // Gives 0100100000, 0100100001 and 0100100002. The first equals Padrao, so one
            // combination in the file meets init's earlier row.
            const QByteArray fonte = "010010000" + QByteArray::number(f);
            detalhes << Fonte(fonte);
            for (int i = 0; i < codigos.size(); ++i) {
                // Differs for each code, so a row paired with the wrong code shows up. With at
                // most 900 codes it reaches 999, well below the year's 5000, and no line is
                // refused by accident.
                const qint64 bimestre = 100 + i;
                QByteArray linha = Receita({1000, 2000 + f, bimestre, 5000}, codigos.at(i), fonte);
                if (f == 2 && i == 20) {
                    // 9000 for the bimester against 5000 for the year brings error 109. No
                    // expected row is added for it, so the rows after it must close up in both
                    // order and rowid.
                    linha = Receita({1000, 2000, 9000, 5000}, codigos.at(i), fonte); // refused
                } else {
                    // Code 11120200 with the first source has the 10,00 of 201602 behind it; the
                    // other combinations have no earlier amount, and their year equals their
                    // bimester.
                    const Moeda antes = codigos.at(i) == "11120200" && fonte == Padrao
                                            ? Moeda::deInteiro(10)
                                            : Moeda();
                    esperadas << QStringLiteral("%1|%2|%3|%4|%5")
                                     .arg(QString::fromLatin1(codigos.at(i)),
                                          QString::fromLatin1(fonte),
                                          FormataValor(Moeda::deCentavos(2000 + f), false),
                                          FormataValor(Moeda::deCentavos(bimestre), false),
                                          FormataValor(antes + Moeda::deCentavos(bimestre), false));
                }
                detalhes << linha;
            }
        }
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorReceita01(m_sessao), escreve(detalhes), false);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Concluida);
        QCOMPARE(r.linhasComFalha, 0);
        QCOMPARE(log(r).size(), 1);
        QVERIFY(log(r).at(0).contains(QStringLiteral(" - Erro : 109 - ")));
        // The count of written records takes in the three sources as well as the revenue rows.
        // With 900 codes that is 3 + 2699 = 2702.
        QCOMPARE(r.gravadas, 3 + esperadas.size());
        QCOMPARE(receitas(), esperadas);
        // The lowest and highest rowid together span exactly as many numbers as there are rows, so
        // the new rows leave no gap, not even for the refused line.
        QCOMPARE(conta(QStringLiteral("SELECT min(rowid) FROM tabReceitaMovimento WHERE "
                                      "BimReferencia = '201604'")),
                 ultimo + 1);
        QCOMPARE(conta(QStringLiteral("SELECT max(rowid) FROM tabReceitaMovimento WHERE "
                                      "BimReferencia = '201604'")),
                 ultimo + esperadas.size());
    }

    void fonteDuplicada()
    {
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorReceita01(m_sessao), escreve({Fonte(), Fonte()}), false);
        // A repeated source is announced and passed over: the run reports no error, and one row
        // remains in Fontes.
        QVERIFY(!r.houveErro);
        QCOMPARE(textos(), QStringList{QStringLiteral(
                               "Fonte de recursos 0100100000 duplicada no arquivo de importação. "
                               "Favor rever dados e refazer a importação.")});
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM Fontes WHERE BimReferencia = '201604'")), 1);
        // The source code is stored in pieces: 0100100000 becomes 01, 001 and 00000. In SQL a null
        // piece would make the whole joined text null, so the comparison also shows that all three
        // were filled.
        QCOMPARE(
            banco()
                .escalar(QStringLiteral(
                    "SELECT NumeroDocumentoIdentificacao || "
                    "FontesGovMunGrupoDestRecursosidFontesGovMunGrupoDestRecursos || '|' || "
                    "FontesGovMunEspecontesRecursosidFontesGovMunEspecFontesRecursos || '|' || "
                    "FontesGovMun_DetalhamentoDestinacoesRecurso FROM FontesGovernoMunicipal"))
                .toString(),
            QStringLiteral("01|001|00000"));
    }

    // A replace that brings a source again gives it back its id: the Annex 14 rows name it.
    void substituicaoMantemOIdDaFonte()
    {
        QVERIFY(!Importa(m_sessao, ImportadorReceita01(m_sessao),
                         escreve({Fonte(), Fonte("0100200000"), Receita()}), false)
                     .houveErro);
        // Finds the id through the source's code. When there is no such source the empty result
        // turns into 0, which the check for the removed source uses.
        const auto id = [](const char* codigo) {
            return banco()
                .escalar(QStringLiteral(
                             "SELECT f.idFontes FROM Fontes f JOIN FontesGovernoMunicipal r ON "
                             "f.FontesGovernoMunicipal_idFontesGovernoMunicipal = "
                             "r.idFontesGovernoMunicipal "
                             "WHERE f.BimReferencia = '201604' AND r.codigo = ?"),
                         {QString::fromLatin1(codigo)})
                .toLongLong();
        };
        const qint64 antes = id("0100100000");
        QVERIFY(antes > 0);
        // The last argument asks for a replace. A new source is put ahead of the kept one on
        // purpose of order: ids given out by place in the file would not come back to 0100100000.
        QVERIFY(!Importa(m_sessao, ImportadorReceita01(m_sessao),
                         escreve({Fonte("0100300000"), Fonte(), Receita()}), true)
                     .houveErro);
        QCOMPARE(id("0100100000"), antes);
        QCOMPARE(id("0100200000"), 0); // left out of the file: gone with the replace
        QVERIFY(id("0100300000") > 0);
        QCOMPARE(
            conta(QStringLiteral("SELECT COUNT(*) FROM Fontes WHERE BimReferencia = '201604'")), 2);
    }

    // Replace, then a first line of another type: the period's rows and links are back.
    void desfaz()
    {
        QVERIFY(
            !Importa(m_sessao, ImportadorReceita01(m_sessao), escreve({Fonte(), Receita()}), false)
                 .houveErro);
        // Comparing the whole database file is stricter than comparing rows, since it also covers
        // links, ids and tables that this test does not query.
        const QByteArray antes = BytesDoArquivo(CaminhoBancoOrgao());
        // The file opens its details with a revenue line where a source is expected, so it is
        // refused even though a replace was asked for, and the data of the first import must
        // survive.
        const ResultadoImportacao r =
            Importa(m_sessao, ImportadorReceita01(m_sessao), escreve({Receita()}), true);
        QCOMPARE(r.situacao, ResultadoImportacao::Situacao::Recusada);
        QCOMPARE(r.mensagem, QStringLiteral("O Arquivo selecionado não contém dados de receita."));
        QVERIFY(BytesDoArquivo(CaminhoBancoOrgao()) == antes);
    }
};

// The include below brings in moc's output for the class, needed because a class with Q_OBJECT is
// defined in this .cpp. It has to stay after the class definition.
VADU_TESTE_NUCLEO(TesteImportaAnexo01Receita)
#include "tst_importaanexo01receita.moc"
