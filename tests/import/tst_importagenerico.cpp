// The generic window's annex files, 03 to 13: lines in, rows or log lines out,
// and the file checks and refusals of its frame.
#include "annexes/frames/ArquivoImportacao.h"
#include "import/ImportaGenerico.h"
#include "shell/CaminhosPrograma.h"
#include "support/ArquivosImportacao.h"
#include "support/CorpoTeste.h"
#include "support/Executor.h"
#include "support/LinhasImportacao.h"

#include <QDir>
#include <QTest>

namespace {

// One line of Annex 05, of type 1, with the field number n in two digits at columns 3 and 4 and
// three rising amounts. The default 100 gives 100, 101 and 102, which the test of row "05" finds
// again as a sum of 2100 over 21 lines and a maximum of 102.
QByteArray Anexo05(int n, qint64 v = 100)
{
    // Columns count from 1. Three amounts of 14 columns from column 12 end at column 53, and the
    // last argument fixes the length of the line, here 60, so there are blank columns after the
    // amounts where a test can put a stray byte.
    return L(
        {{1, "1"}, {3, QByteArray::number(n).rightJustified(2, '0')}, {12, Vs({v, v + 1, v + 2})}},
        60);
}

// The complete annex: the numbers 01 to 22 in ascending order, one line each. The file check
// accepts Annex 05 in this form; a number out of place or a missing line brings a notice, as the
// "05" rows of arquivos_data() show.
QList<QByteArray> Arquivo05()
{
    QList<QByteArray> l;
    for (int n = 1; n <= 22; ++n)
        l << Anexo05(n);
    return l;
}

// A contract line, of type 3. The defaults make a line that is stored when the document is
// registered in Pessoa, so a test passes only the value it wants to be wrong. The date parameter
// is the signing date; the other three dates are fixed.
QByteArray Contrato(const QByteArray& numero, const QByteArray& documento,
                    const QByteArray& tipo = "1", const QByteArray& assinatura = "10/01/2016",
                    const QByteArray& recibo = "00000000000123")
{
    // The document field ends at column 151 for both kinds: 14 digits from column 138, or the 11
    // digits of type 0 from column 141. Putting a short number at column 138 would leave the
    // blanks on the wrong side.
    const int coluna = tipo == "0" ? 141 : 138;
    // The fields touch one another, so a value longer than its field runs into the next: the
    // number has 30 columns (53 to 82), the amount 14 (83 to 96), and the four dates 10 each from
    // column 97, which brings the document type to column 137.
    return L({{1, "3"},
              {8, recibo},
              {22, "PROC-1"},
              {53, numero},
              {83, V(150000)},
              {97, "01/01/2016"},
              {107, "31/12/2016"},
              {117, assinatura},
              {127, "15/01/2016"},
              {137, tipo},
              {coluna, documento}});
}

// An amendment line, of type 4, tied to its contract by the contract's number alone. The start
// date "xx/01/2016" is unreadable on purpose: such a line is still stored, with a null start and
// nothing in the log, which contratos() checks.
QByteArray Aditivo(const QByteArray& contrato, const QByteArray& termo,
                   const QByteArray& valor = V(2500), const QByteArray& base = "01")
{
    return L({{1, "4"},
              {38, contrato},
              {69, termo},
              {85, "Prazo"},
              {235, base},
              {237, valor},
              {251, "xx/01/2016"},
              {261, "31/12/2016"},
              {271, "02/02/2016"},
              {281, "03/02/2016"}});
}

} // namespace

// Tests of the importers that ImportadorGenerico hands out. Qt Test calls initTestCase() once,
// init() before each test function and each of its data rows, and cleanupTestCase() at the end, so
// the lookup tables filled at the start last for the whole run while the annex tables are prepared
// anew each time. The session, the database and the program folder come from CorpoTeste and are
// shared by the tests.
class TesteImportaGenerico : public QObject, CorpoTeste
{
    Q_OBJECT

    QString escreve(const QList<QByteArray>& linhas, const QByteArray& inicio = {},
                    const QString& nome = QStringLiteral("anexo.txt"))
    {
        // The name is the same unless one is given, so a later call writes over the file of an
        // earlier one. A test that needs two files must import the first before it writes the
        // second, as desfaz() does. The bytes of inicio go ahead of the first line.
        return EscreveArquivo(m_programa->caminho(nome), linhas, inicio);
    }
    // Takes the value out of the optional without testing it, so it may be called only for an
    // annex that has a generic importer. indisponiveis() asks ImportadorGenerico directly for that
    // reason. Each call builds an importer of its own.
    ImportadorAnexo imp(int anexo) const { return *ImportadorGenerico(anexo, m_sessao); }
    // Each row of the query as its columns joined by "|".
    static QStringList linhas(const QString& sql) { return LinhasDaConsulta(banco(), sql); }

private Q_SLOTS:
    // Puts in place what the annex tests look up but never write. Annex 03 knows the fields 0001
    // and 0002 and no other, which makes 0009 an invalid one in its test, and two persons are
    // registered for the contracts of Annex 13.
    void initTestCase()
    {
        // Has to come first: the statements below run on the database of the body that this call
        // creates.
        criaCorpo();
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo03Campos (Campo, Descricao) VALUES ('0001', 'Impostos'), "
            "('0002', 'Taxas')"));
        // Emptied first, so that a document is found only if it is one of the two inserted next:
        // one of type 1, named "Empresa", and one of type 0, named "Pessoa". The expected rows of
        // contratos() show those names.
        banco().executa(QStringLiteral("DELETE FROM Pessoa"));
        banco().executa(QStringLiteral(
            "INSERT INTO Pessoa (numeroDocumentoIdentificador, idTipoDocumentoIdentificador, "
            "Nome) VALUES ('11222333000181', 1, 'Empresa'), ('52998224725', 0, 'Pessoa')"));
    }
    // Lets go of the program folder object after the last test; escreve() needs it until then.
    void cleanupTestCase() { m_programa.reset(); }
    // The tests compare whole tables, with exact rows and counts, so each one needs its tables
    // without rows from the test before. A test that reads a new table must add it to this list.
    void init()
    {
        // Body and period are given again each time because arquivos() overwrites the body code of
        // the shared session. The headers built by the tests mostly carry P001 and 201604, and the
        // file check compares them with the session.
        prepara(QStringLiteral("P001"), QStringLiteral("201604"),
                {"tabAnexo03Movimento",
                 "tabAnexo04Movimento",
                 "tabAnexo04DespesaMovimento",
                 "tabAnexo05Movimento",
                 "tabAnexo06Movimento",
                 "tabAnexo07Movimento",
                 "tabAnexo08Movimento",
                 "tabAnexo09Movimento",
                 "tabAnexo10Movimento",
                 "tabAnexo11Movimento",
                 "tabAnexo12Movimento",
                 "tabAnexo12RNPInscritosDisponibilidadeCaixa",
                 "tabAnexo12ControleRPNIDisponibilidadeCaixa",
                 "tabAnexo12ControlePercentualMinimo",
                 "tabAnexo13Contratos",
                 "tabAnexo13Aditivos",
                 "tabAnexo17Movimento",
                 "tabAnexo18Movimento",
                 "tabAnexo19Movimento",
                 "tabAnexo29Movimento",
                 "tabAnexo30Movimento",
                 "tabAnexo31Movimento",
                 "tabAnexo32Movimento",
                 "tabAnexo33Movimento",
                 "tabAnexo34Movimento",
                 "TabAnexo34MovimentoProjecao",
                 "tabAnexo35Movimento",
                 "tabAnexo36Movimento",
                 "tabAnexo37Movimento"});
        // Clears the logs of earlier rows from the program folder, so that the files a test finds
        // under this prefix are its own. logsDoMesmoSegundo() plants files with the same prefix.
        ApagaLogs(Estado().PastaPrograma, QStringLiteral("DF*.LOG"));
    }

    void anexos_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<QList<QByteArray>>("detalhes");
        // Amounts are stored in a unit a hundred times finer than the centavos of the file, so
        // most queries divide by 100 to get back the number given to V or Vs. Percentages in
        // annexes 11 and 12 are multiplied by 100 instead: 1500 in the file is stored as 15.
        QTest::addColumn<QString>("consulta");
        QTest::addColumn<QStringList>("linhas");
        // The log lines in the order written. An empty list also asks that the result report no
        // error.
        QTest::addColumn<QStringList>("log");

        // The fixed start of a log line of this annex, with its title; the expected lines add the
        // number of the file line and the message.
        const QString r03 =
            QStringLiteral(" - Arquivo : Receita Corrente Líquida - RCL (Anexo 3) - Num. Linha : ");
        const QString q03 = QStringLiteral(
            "SELECT Campo, AnoMes, Valor / 100 FROM tabAnexo03Movimento ORDER BY Id");
        QTest::newRow("03")
            << 3
            << QList<QByteArray>{L({{1, "1"}, {3, "0001"}, {7, "012016"}, {26, V(45678)}}),
                                 L({{1, "1"}, {3, "0009"}, {7, "012016"}, {26, V(1)}}),
                                 L({{1, "1"}, {3, "0002"}, {7, "022016"}, {26, V(0)}}),
                                 L({{1, "1"}, {3, "0001"}, {7, "012016"}, {26, V(-25)}})}
            << q03 << QStringList{"0001|012016|-25", "0002|022016|0"}
            << QStringList{r03 + "3 - Erro : Campo não informado ou inválido."};

        // Revenue and expenditure rows go into one result, marked R and D, and the D rows carry
        // the row counts of both tables in their last column. Sorting by the first two columns
        // puts D ahead of R.
        const QString q04 = QStringLiteral(
            "SELECT 'R', campo, inicial / 100, Atualizada / 100, ateoBimestre / 100, "
            "ateoBimestreAnterior / 100 "
            "FROM tabAnexo04Movimento WHERE campo IN (1, 5, 27) UNION ALL SELECT 'D', idCampo, "
            "DotacaoInicial / 100, "
            "DotacaoAtualizada / 100, InscritasEmRestosAPagarNaoProcessadosEmExercicioAnterior / "
            "100, "
            "(SELECT COUNT(*) FROM tabAnexo04DespesaMovimento) || '/' || (SELECT COUNT(*) FROM "
            "tabAnexo04Movimento) "
            "FROM tabAnexo04DespesaMovimento WHERE idCampo IN (5, 28, 31) ORDER BY 1, 2");
        // Five lines leave 25 expenditure and 62 revenue rows: the run writes the whole set of
        // fields and puts zeros where the file brings nothing, as in expenditure field 31. The
        // lines of type 1 and type 6 both carry 01; row 1 ends with the 7 of the later one and
        // zeros in its other three columns.
        QTest::newRow("04")
            << 4
            << QList<QByteArray>{L({{1, "1"}, {3, "01"}, {12, Vs({10, 20, 30, 40})}}),
                                 L({{1, "6"}, {3, "01"}, {12, V(7)}}),
                                 L({{1, "3"}, {3, "28"}, {12, Vs({1, 2, 3, 4, 5, 6, 7, 8})}}),
                                 L({{1, "3"}, {3, "05"}, {12, Vs({9, 9, 9, 9, 9, 9, 9, 9})}}),
                                 L({{1, "8"}, {3, "27"}, {12, Vs({5, 5, 5, 5})}})}
            << q04 << QStringList{"D|5|9|9|9|25/62", "D|28|1|2|8|25/62", "D|31|0|0|0|25/62",
                                  "R|1|0|0|0|7",     "R|5|0|0|0|0",      "R|27|0|0|0|0"}
            << QStringList();

        QList<QByteArray> l05 = Arquivo05();
        // Between the line number and the amounts: a tab inside an amount stops the run.
        l05[2].replace(5, 1, "\t");
        QTest::newRow("05")
            << 5 << l05
            << QStringLiteral("SELECT COUNT(*), SUM(Em31DezAnoAnterior) / 100, MAX(BimAtual) / 100 "
                              "FROM tabAnexo05Movimento WHERE Campo <> 3")
            << QStringList{"21|2100|102"}
            << QStringList{
                   QStringLiteral(" - Arquivo : Dem. do Resultado Nominal - Num. Linha : 4 - "
                                  "Erro : 930 - Linha com formatação inválida, espaçamento "
                                  "com tabulação")};

        // No division here: the expected texts show the amounts as written out, so 150 centavos
        // read "1,50".
        const QString q06 =
            QStringLiteral("SELECT Campo, ReceitaDotacaoAtualizada, ReceitaAteBimExercicio, "
                           "DEAteBimExercicio, IRPExercicioAnt "
                           "FROM tabAnexo06Movimento ORDER BY Campo");
        // The two lines of field 04 share one row. The type 2 line writes 1,50 over the 1,00 of
        // the type 1 line, and its blank columns turn the second amount into 0,00. The type 3 line
        // makes the row of field 9 without touching the four columns read here, which stay null.
        QTest::newRow("06") << 6
                            << QList<QByteArray>{L({{1, "1"}, {3, "04"}, {5, Vs({100, 200, 300})}}),
                                                 L({{1, "2"},
                                                    {3, "04"},
                                                    {5, V(150)},
                                                    {54, Vs({1, 2, 3, 4, 5, 66})}}),
                                                 L({{1, "3"}, {3, "09"}, {5, V(150)}})}
                            << q06 << QStringList{"4|1,50|0,00|0,01|0,66", "9||||"}
                            << QStringList();

        // The double blanks in the messages built on this prefix are part of the text compared, as
        // is the missing blank elsewhere; they must not be tidied.
        const QString r07 = QStringLiteral(
            " - Arquivo : Dem. dos Restos a Pagar por Poder e Órgão - Num. Linha : ");
        // Twelve amounts of 14 columns, from column 69 to column 236, each different so that a
        // column stored in the wrong place shows.
        const QByteArray bons07 = Vs({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
        QTest::newRow("07")
            << 7
            << QList<QByteArray>{L({{1, "1"}, {3, "1"}, {5, V(1)}, {19, "Camara"}, {69, bons07}}),
                                 L({{1, "1"}, {3, "7"}, {5, V(2)}, {69, bons07}}),
                                 L({{1, "1"}, {5, V(3)}, {19, "Tribunal"}, {69, V(1)}}),
                                 L({{1, "1"},
                                    {3, "1"},
                                    {5, V(1)},
                                    {19, "Prefeitura"},
                                    {69, Vs({9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 99})}})}
            << QStringLiteral(
                   "SELECT Codigo_Poder, Seq, '[' || Orgao || ']', RPPInscritosExercAnt / 100, "
                   "SaldoTotalRestosPagar / 100 FROM tabAnexo07Movimento")
            << QStringList{"1|1|[" + QString(QStringLiteral("Prefeitura")).leftJustified(50, u' ') +
                           "]|9|99"}
            << QStringList{
                   r07 + "3 - Erro :  805 - Código do Poder não encontrado",
                   r07 + "3 - Erro : Nome do Órgão não informado",
                   r07 + "4 - Erro :  805 - Código do Poder não encontrado",
                   r07 + "4 - Erro : Numero relativo ao poder não informado",
                   r07 + "4 - Erro : Restos a Pagar Processados Inscritos Exercício Referencia  "
                         "não informado",
                   r07 + "4 - Erro : Restos a Pagar Processados Cancelados  não informado",
                   r07 + "4 - Erro : Restos a Pagar Processados Pagos não informado",
                   r07 + "4 - Erro : Restos a Pagar Processados a Pagar SaldoA não informado",
                   r07 + "4 - Erro : Restos a Pagar  Não Processados Inscritos Exercício Anterior "
                         "não informado",
                   r07 + "4 - Erro : Restos a Pagar Não Processados Inscritos Exercício Referencia "
                         " não informado",
                   r07 + "4 - Erro : Restos a Pagar Não Processados Inscritos Liquidados não "
                         "informado",
                   r07 + "4 - Erro : Restos a Pagar  Não  Processados Cancelados não informado",
                   r07 + "4 - Erro : Restos a Pagar  Não Processados Pagos não informado",
                   r07 + "4 - Erro : Restos a Pagar Processados a Pagar SaldoB não informado",
                   r07 + "4 - Erro : Restos a Pagar  Não  Processados a Pagar não informado"};

        QTest::newRow("08")
            << 8
            << QList<QByteArray>{L({{1, "1"}, {3, "01"}, {12, Vs({500, 1, 2, 500, 3})}}),
                                 L({{1, "1"}, {3, "01"}, {12, Vs({500, 1, 2, 501, 3})}}),
                                 L({{1, "1"}, {3, "02"}, {12, Vs({500, 1, 2, 501, 3})}}),
                                 L({{1, "1"}, {3, "02"}, {12, Vs({7, 7, 7, 7, 7})}})}
            << QStringLiteral("SELECT Campo, Dotacao / 100, RPNP / 100 FROM tabAnexo08Movimento "
                              "ORDER BY rowid")
            << QStringList{"1|500|500", "2|500|501", "2|7|7"}
            << QStringList{
                   QStringLiteral(" - Arquivo : Dem. das Rec. de Oper. de Crédito e Desp. de "
                                  "Capital - Num. Linha : 3 - Erro :  977 - Valor de Receita "
                                  "Realizada não pode ser maior que a Dotação.")};

        // The number and the year together tell the rows apart, so 01 appears for 2016 and for
        // 2018. The fourth amount may be blank and is then stored as 0, as in the first line; a
        // blank second amount stops the run, which desfaz_data() tests.
        QTest::newRow("09")
            << 9
            << QList<QByteArray>{L({{1, "1"}, {3, "01"}, {5, "2016"}, {12, Vs({1, 2, 3})}}),
                                 L({{1, "1"}, {3, "02"}, {5, "2017"}, {12, Vs({1, 2, 3, 0})}}),
                                 L({{1, "1"}, {3, "01"}, {5, "2018"}, {12, Vs({4, 5, 6, 1234})}})}
            << QStringLiteral(
                   "SELECT Seq, Exercicio, DespValor / 100, SaldoFinanceiroExercicio / 100 "
                   "FROM tabAnexo09Movimento ORDER BY rowid")
            << QStringList{"1|2016|2|0", "2|2017|2|0", "1|2018|5|1234"} << QStringList();

        // In this annex the field number starts at column 2, directly after the line type. The "x"
        // at column 4 lies between the fields and is ignored. The second line of field 07 takes
        // the row of the first, so one row is left with 8 and 70.
        QTest::newRow("10")
            << 10
            << QList<QByteArray>{L({{1, "1"},
                                    {2, "07"},
                                    {4, "x"},
                                    {12, Vs({1, 2, 3, 4, 5, 6, 7})}}),
                                 L({{1, "1"}, {2, "07"}, {12, Vs({8, 2, 3, 4, 5, 6, 70})}})}
            << QStringLiteral("SELECT Campo, A / 100, G / 100 FROM tabAnexo10Movimento")
            << QStringList{"7|8|70"} << QStringList();

        // The field is three columns wide and read as a number: "012" and "12 " are both 12, so
        // the second line overwrites the first. The fifth value is a percentage, 1500 for 15,00.
        // The import does not fill NoBimestre, which stays null.
        QTest::newRow("11")
            << 11
            << QList<QByteArray>{L({{1, "1"}, {3, "012"}, {12, Vs({1, 2, 3, 4, 1250, 6, 7, 8})}}),
                                 L({{1, "1"}, {3, "12 "}, {12, Vs({9, 2, 3, 4, 1500, 6, 7, 8})}})}
            << QStringLiteral("SELECT Campo, Inicial / 100, CAST(Percentual * 100 AS INTEGER), "
                              "Cancelado / 100, "
                              "COALESCE(NoBimestre, 'nulo') FROM tabAnexo11Movimento")
            << QStringList{"12|9|1500|8|nulo"} << QStringList();

        // The line type chooses the table: types 1 to 4 go to four different ones, and a type 5
        // line is passed over without a log line. The descriptions are not in the file; the run
        // sets them from the field and the period, as in "Inscritos em 2014" for a file of 2016.
        // The repeated type 3 line keeps its later amounts, ending in 6.
        QTest::newRow("12")
            << 12
            << QList<QByteArray>{L({{1, "1"}, {3, "001"}, {12, Vs({1, 2, 3, 4, 1500, 6, 7})}}),
                                 L({{1, "2"}, {3, "003"}, {12, Vs({10, 20, 30, 40, 50})}}),
                                 L({{1, "5"}, {3, "003"}, {12, V(1)}}),
                                 L({{1, "4"}, {3, "007"}, {12, Vs({1, 2, 3})}}),
                                 L({{1, "3"}, {3, "002"}, {12, Vs({1, 2, 3})}}),
                                 L({{1, "3"}, {3, "002"}, {12, Vs({4, 5, 6})}})}
            << QStringLiteral("SELECT 1, Campo, Inicial / 100, CAST(porcentagem * 100 AS INTEGER) "
                              "FROM tabAnexo12Movimento UNION ALL "
                              "SELECT 2, Campo, Descricao, APagar / 100 FROM "
                              "tabAnexo12RNPInscritosDisponibilidadeCaixa "
                              "UNION ALL SELECT 3, Campo, Descricao, SaldoFinal / 100 FROM "
                              "tabAnexo12ControleRPNIDisponibilidadeCaixa UNION ALL SELECT 4, "
                              "Campo, Descricao, "
                              "SaldoFinal / 100 FROM tabAnexo12ControlePercentualMinimo ORDER BY 1")
            << QStringList{"1|1|1|1500", "2|3|Inscritos em 2014|40",
                           "3|2|Restos a Pagar Cancelados ou Prescritos em 2015|6",
                           "4|7|Total(IX)|3"}
            << QStringList();

        // A later line of the same key takes the row.
        QTest::newRow("17")
            << 17
            << QList<QByteArray>{L({{1, "1"}, {3, "07"}, {12, Vs({1, 2, 3, 4})}}),
                                 L({{1, "1"}, {3, "07"}, {12, Vs({5, 6, 7, 8})}}),
                                 L({{1, "1"}, {3, "12"}, {12, Vs({9, 0, 0, 1})}})}
            << QStringLiteral(
                   "SELECT Campo, SaldoAnterior / 100, AteQuadri3 / 100 FROM tabAnexo17Movimento "
                   "ORDER BY Campo")
            << QStringList{"7|5|8", "12|9|1"} << QStringList();
        // The key is the field together with the operation type at column 11. Field 17 therefore
        // has two rows, one for type 1 with the later amounts 11 and 22 and one for type 3. A line
        // without a type is stored with a blank, which the brackets in the query make visible.
        QTest::newRow("18")
            << 18
            << QList<QByteArray>{L({{1, "1"}, {3, "17"}, {11, "1"}, {12, Vs({10, 20})}}),
                                 L({{1, "1"}, {3, "17"}, {11, "3"}, {12, Vs({30, 40})}}),
                                 L({{1, "1"}, {3, "05"}, {12, Vs({1, 2})}}),
                                 L({{1, "1"}, {3, "17"}, {11, "1"}, {12, Vs({11, 22})}})}
            << QStringLiteral(
                   "SELECT Campo, '[' || TipoOperacao || ']', NoQuadrimestre / 100, "
                   "AteQuadrimestre / 100 FROM tabAnexo18Movimento ORDER BY Campo, TipoOperacao")
            << QStringList{"5|[ ]|1|2", "17|[1]|11|22", "17|[3]|30|40"} << QStringList();
        // "00012" and "   12" are the same number, so the second line replaces the first, and its
        // description loses the blanks around it. The eight amounts run from column 269 to column
        // 380 and the totalizer flag stands right after them, at column 381.
        QTest::newRow("19")
            << 19
            << QList<QByteArray>{L({{1, "1"},
                                    {2, "00012"},
                                    {13, "2"},
                                    {14, "Livre"},
                                    {269, Vs({100, 10, 20, 30, 5, 35, 7, 8})},
                                    {381, "0"}},
                                   400),
                                 L({{1, "1"},
                                    {2, "   12"},
                                    {13, "2"},
                                    {14, "  Livre 2 "},
                                    {269, Vs({200, 10, 20, 30, 5, 135, 7, 9})},
                                    {381, "0"}},
                                   400),
                                 L({{1, "1"},
                                    {2, "3"},
                                    {13, "1"},
                                    {14, "TOTAL"},
                                    {269, Vs({1, 0, 0, 0, 0, 1, 0, 0})},
                                    {381, "1"}},
                                   400)}
            << QStringLiteral(
                   "SELECT ID, Tipo, Descricao, ValorDisponibilidade / 100, "
                   "EmpenhoNaoLiquidadoCancelado / 100, TipoTotalizador FROM tabAnexo19Movimento "
                   "ORDER BY ID")
            << QStringList{"3|1|TOTAL|1|0|1", "12|2|Livre 2|200|9|0"} << QStringList();
        // The goal statements: one row per line, a repeated line overwriting the earlier.
        QTest::newRow("29")
            << 29
            << QList<QByteArray>{L({{1, "1"}, {3, "02"}, {40, Vs({1, 2, 3, 4, 5, 6, 7, 8, 9})}}),
                                 L({{1, "1"}, {3, "05"}, {40, Vs({0, 0, 0, 0, 0, 0, 0, 0, -150})}}),
                                 L({{1, "1"},
                                    {3, "02"},
                                    {40, Vs({10, 20, 30, 40, 50, 60, 70, 80, 90})}})}
            << QStringLiteral(
                   "SELECT campo, Valor_corrente_2006 / 100, Valor_constante_2007 / 100, Porc_c / "
                   "100 "
                   "FROM tabAnexo29Movimento WHERE BimReferencia = '201604' ORDER BY campo")
            << QStringList{"2|10|50|90", "5|0|0|-150"} << QStringList();
        // Amounts and percentages alternate in the line. The query reads the first, second, fifth
        // and sixth values, enough to show a shift of the columns at either end.
        QTest::newRow("30")
            << 30
            << QList<QByteArray>{L(
                   {{1, "1"}, {3, "01"}, {40, Vs({10000, 250, 15000, 200, 5000, 50})}})}
            << QStringLiteral(
                   "SELECT campo, Meta_previstas / 100, Porc_a / 100, Varaicao / 100, Porc_c / 100 "
                   "FROM tabAnexo30Movimento")
            << QStringList{"1|10000|250|5000|50"} << QStringList();
        // One amount, then five pairs of an amount and its percentage of the amount before: 110
        // over 100 gives 11000, that is 110,00, and the last pair, 1 over 5, gives 2000. The
        // eleven values are stored as the file brings them.
        QTest::newRow("31") << 31
                            << QList<QByteArray>{L(
                                   {{1, "1"},
                                    {3, "16"},
                                    {40, Vs({100, 110, 11000, 0, 0, 5, 0, 5, 10000, 1, 2000})}})}
                            << QStringLiteral("SELECT campo, v2004 / 100, v2005 / 100, Porc_a / "
                                              "100, v2009 / 100, Porc_e / 100 "
                                              "FROM tabAnexo31Movimento")
                            << QStringList{"16|100|110|11000|1|2000"} << QStringList();
        // Three pairs of amount and percentage, running from 2005 back to 2003. The query reads
        // the first and the last pair, so an inverted order of the years would show.
        QTest::newRow("32") << 32
                            << QList<QByteArray>{L({{1, "1"},
                                                    {3, "06"},
                                                    {40, Vs({100, 1000, 200, 2000, 300, 3000})}})}
                            << QStringLiteral("SELECT Campo, v2005 / 100, Porc_a / 100, v2003 / "
                                              "100, Porc_c / 100 FROM tabAnexo32Movimento")
                            << QStringList{"6|100|1000|300|3000"} << QStringList();
        // Amounts alone, without percentages between them, again from the latest year back. A
        // negative amount is valid here and keeps its sign.
        QTest::newRow("33")
            << 33 << QList<QByteArray>{L({{1, "1"}, {3, "13"}, {40, Vs({-5, 6, 7})}})}
            << QStringLiteral(
                   "SELECT campo, v2005 / 100, v2004 / 100, v2003 / 100 FROM tabAnexo33Movimento")
            << QStringList{"13|-5|6|7"} << QStringList();
        // The lines come with field 58 ahead of field 01: this annex does not need them in
        // ascending order, and the query sorts them. The negative amount stands in the last of the
        // three columns.
        QTest::newRow("34")
            << 34
            << QList<QByteArray>{L({{1, "1"}, {3, "58"}, {40, Vs({100, 200, -300})}}),
                                 L({{1, "1"}, {3, "01"}, {40, Vs({0, 0, 5})}})}
            << QStringLiteral(
                   "SELECT campo, V2005 / 100, V2004 / 100, V2003 / 100 FROM tabAnexo34Movimento "
                   "WHERE BimReferencia = '201604' ORDER BY campo")
            << QStringList{"1|0|0|5", "58|100|200|-300"} << QStringList();
        // One amount per line. A line whose amount is zero still gets its row; it is not taken for
        // an empty line.
        QTest::newRow("36")
            << 36
            << QList<QByteArray>{L({{1, "1"}, {3, "10"}, {40, V(24000)}}),
                                 L({{1, "1"}, {3, "01"}, {40, V(0)}})}
            << QStringLiteral(
                   "SELECT campo, valorPrevisto / 100 FROM tabAnexo36Movimento ORDER BY campo")
            << QStringList{"1|0", "10|24000"} << QStringList();
        // Free rows: the texts trimmed, the forecasts from the last year back, numbered in order.
        QTest::newRow("35")
            << 35
            << QList<QByteArray>{L({{1, "1"},
                                    {3, "  Idosos"},
                                    {53, "IPTU  "},
                                    {103, "Isencao"},
                                    {153, Vs({3, 2, 1, 9})}}),
                                 L({{1, "1"},
                                    {3, "Templos"},
                                    {53, "ISS"},
                                    {103, "Anistia"},
                                    {153, Vs({0, 0, 5, 0})}})}
            << QStringLiteral(
                   "SELECT ID, SETOR, TRIBUTO, MODALIDADE, V2007 / 100, V2008 / 100, V2009 / 100, "
                   "Compensacao / 100 FROM tabAnexo35Movimento ORDER BY ID")
            << QStringList{"1|Idosos|IPTU|Isencao|1|2|3|9", "2|Templos|ISS|Anistia|5|0|0|0"}
            << QStringList();
        // The rows of this annex have no number in the file: the run gives them one, starting at
        // 1. The risk text is stored without the blanks around it, and the two amounts stand at
        // columns 53 and 117, each after its text.
        QTest::newRow("37") << 37
                            << QList<QByteArray>{L({{1, "1"},
                                                    {3, " Enchentes "},
                                                    {53, V(150000)},
                                                    {67, "Reserva"},
                                                    {117, V(90000)}})}
                            << QStringLiteral("SELECT id, riscos, valor1 / 100, Providencias, "
                                              "valor2 / 100 FROM tabAnexo37Movimento")
                            << QStringList{"1|Enchentes|150000|Reserva|90000"} << QStringList();
    }
    // Runs one annex from file to tables: writes the file, passes it through the check, imports it
    // without replacement and compares the state of the result, the rows and the log.
    void anexos()
    {
        QFETCH(int, anexo);
        QFETCH(QList<QByteArray>, detalhes);
        QFETCH(QString, consulta);
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, log);
        const QString caminho =
            escreve(QList<QByteArray>{Cabecalho(anexo)} + detalhes + QList<QByteArray>{"9"});
        // The file must pass the check before its import means anything: a mistake in the test's
        // own lines shows up here and not as missing rows further down.
        const ArquivoVerificado v = VerificaArquivo(m_sessao, caminho, imp(anexo));
        QCOMPARE(v.erro, QString());
        // The count is one less than the lines written. Annex 03 has 4 details, so the file has 6
        // lines with header and final line, and the check reports 5.
        QCOMPARE(v.linhas, detalhes.size() + 1);
        const ResultadoImportacao r = Importa(m_sessao, imp(anexo), caminho, false);
        // Refused lines do not make the run fail. Even when the log has entries the message stays
        // empty and the state is Concluida; only houveErro tells that there is a log to read.
        QCOMPARE(r.mensagem, QString());
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QCOMPARE(r.houveErro, !log.isEmpty());
        // The local variable fetched above hides the member function of the same name, so the call
        // needs this.
        QCOMPARE(this->linhas(consulta), linhas);
        QCOMPARE(LinhasDoLog(r.arquivoLog), log);
    }

    // A blank type stays a blank, and the row the window stored for the line
    // (its type empty, or null from an older save) is the one the line updates.
    void anexo18SobreOsDaJanela()
    {
        // Three rows as the window may have left them: an empty type, a null type and type 1.
        // Their amounts, 700, 800 and 900, appear nowhere in the file, so a row that the import
        // misses is recognised at once.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo18Movimento (BimReferencia, Campo, TipoOperacao, "
                           "NoQuadrimestre, AteQuadrimestre) VALUES ('201604', 5, '', 700, 700), "
                           "('201604', 6, NULL, 800, 800), ('201604', 17, '1', 900, 900)"));
        const QString caminho =
            escreve({Cabecalho(18), L({{1, "1"}, {3, "05"}, {12, Vs({1, 2})}}),
                     L({{1, "1"}, {3, "06"}, {12, Vs({3, 4})}}),
                     L({{1, "1"}, {3, "17"}, {11, "1"}, {12, Vs({5, 6})}}), "9"});
        QCOMPARE(int(Importa(m_sessao, imp(18), caminho, false).situacao),
                 int(ResultadoImportacao::Situacao::Concluida));
        // Three rows and not six: each line found the stored row it belongs to. The empty and the
        // null type both become a blank, so a later import finds those rows under the same key as
        // lines without a type.
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT Campo, '[' || COALESCE(TipoOperacao, 'nulo') || ']', "
                     "NoQuadrimestre / 100, AteQuadrimestre / 100 FROM tabAnexo18Movimento "
                     "ORDER BY Campo")),
                 (QStringList{"5|[ ]|1|2", "6|[ ]|3|4", "17|[1]|5|6"}));
    }

    // After the import, Annex 17 opens in the form the body's menu type gives.
    void anexo17AbreAFormaDoMenu_data()
    {
        // A QVariant and not a QString, because one of the rows needs a database null, which is
        // different from an empty text.
        QTest::addColumn<QVariant>("tipo");
        QTest::addColumn<QString>("janela");
        QTest::newRow("A") << QVariant(QStringLiteral("A")) << "frmAnexo17";
        QTest::newRow("nulo") << QVariant() << "frmAnexo17";
        QTest::newRow("C") << QVariant(QStringLiteral("C")) << "frmAnexo17mn";
    }
    void anexo17AbreAFormaDoMenu()
    {
        QFETCH(QVariant, tipo);
        QFETCH(QString, janela);
        // Each row sets its own value, null included, since it is bound as a parameter.
        banco().executa(QStringLiteral("UPDATE tabOrgaos SET TipoMenu = ?"), {tipo});
        // The window name is asked for without an import before it: the answer depends on the menu
        // type stored at the moment of the call.
        QCOMPARE(imp(17).janelaAposSucesso(m_sessao), janela);
    }

    void contratos()
    {
        const QString caminho =
            escreve({Cabecalho(13, "201604", "P001", " ", "qualquer"),
                     Contrato("CT-1", "11222333000181"), Contrato("CT-2", "52998224725", "0"),
                     Contrato("CT-1", "11222333000181"), Contrato("CT-3", "99999999000191"),
                     Contrato("CT-4", "52998224725", "0", "30/02/2016", "12a"),
                     Contrato("CT-5", "11222333000181", "1", "01/06/1899", "99999999999"),
                     Aditivo("CT-1", "AD-1"), Aditivo("CT-1", "AD-1", V(3000)),
                     Aditivo("  CT-2", "AD-2", QByteArray(14, ' ')),
                     Aditivo("CT-9", "AD-3", V(1), "77"), "9"});
        // The check accepts the header although it ends in a free text after the columns it
        // compares.
        QCOMPARE(VerificaArquivo(m_sessao, caminho, imp(13)).erro, QString());
        const ResultadoImportacao r = Importa(m_sessao, imp(13), caminho, false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT TRIM(NumeroContrato), ValorContrato / 100, DataAssinatura, "
                     "(SELECT Nome FROM Pessoa WHERE idPessoa = Pessoa_idPessoa) "
                     "FROM tabAnexo13Contratos ORDER BY idContrato")),
                 (QStringList{"CT-1|150000|2016-01-10 00:00:00|Empresa",
                              "CT-2|150000|2016-01-10 00:00:00|Pessoa"}));
        // The second AD-1 line updates the first, leaving 3000 and not 2500. Its unreadable start
        // date became null, and 03/02/2016 is read with the day first, as 3 February. AD-2 is
        // missing because its amount is blank.
        QCOMPARE(
            linhas(QStringLiteral(
                "SELECT TRIM(c.NumeroContrato), TRIM(a.NumeroTermo), a.Valor / 100, "
                "COALESCE(a.InicioVigencia, 'nulo'), a.DataPublicacao FROM tabAnexo13Aditivos a "
                "JOIN tabAnexo13Contratos c ON c.idContrato = a.idContrato")),
            QStringList{"CT-1|AD-1|3000|nulo|2016-02-03 00:00:00"});
        // Messages from the checks of a line have an empty title after "Arquivo" and carry the
        // line number in their own text. Only the message about a contract not found uses the
        // other form, with the title and "Num. Linha".
        const QString e = QStringLiteral(" - Arquivo :  - Erro : ");
        QCOMPARE(
            LinhasDoLog(r.arquivoLog),
            (QStringList{
                e + "Linha 5: Documento 99999999000191 não está cadastrado em Pessoa.",
                e + "Linha 6: Informe a Data da Assinatura;",
                e + "Linha 7: Data da Assinatura inferior a data mínima aceita ('31/12/1899');",
                e + "Linha 7: Número do Recibo Anexo 38 com valor acima do permitido.",
                e + "Linha 10: Informe o Valor.",
                e + "Linha 10: Valor não numérico (              ). Favor rever o arquivo de "
                    "importação. ",
                e + "Linha 11: Base Legal inexistente;",
                " - Arquivo : Contratos e Aditivos - Num. Linha : 11 - Erro : Linha 11: 970 - "
                "Contrato "
                "não encontrado. Favor verificar dados de importação."}));
    }

    // The run keeps what it knows of the stored contracts and amendments as the
    // tables hold it: a key compared without case, a contract of another period
    // found by its trimmed number (the first one), the rows the file itself
    // wrote; a second run of the same importer reads the tables afresh.
    void contratosJaGravados()
    {
        // Pads a text with blanks to the width of its field, the form in which an imported value
        // is compared with a stored one: 30 for the contract number, 20 for the process, 16 for
        // the amendment.
        const auto campo = [](const char* t, int n) {
            return QString::fromLatin1(t).leftJustified(n, u' ');
        };
        // Contracts 50 and 51 belong to an earlier period and share the number CT-A, one with
        // blanks around it. Contract 60 is of the period under test, and its process is in lower
        // case while the file has "PROC-1", so the line for CT-B finds it only if case is ignored.
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo13Contratos (idContrato, BimReferencia, NumeroContrato, "
                "NumeroProcessoDespesa, ValorContrato) VALUES (50, '201602', ' CT-A ', 'X', 0), "
                "(51, '201602', 'CT-A', 'Y', 0), (60, '201604', ?, ?, 0)"),
            {campo("CT-B", 30), campo("proc-1", 20)});
        // AD-9 hangs on contract 50, the first of the two named CT-A. The file brings it again
        // with the amount 7, which must change this row and not add a second one.
        banco().executa(
            QStringLiteral(
                "INSERT INTO tabAnexo13Aditivos (idContrato, BimReferencia, NumeroTermo, "
                "Valor) VALUES (50, '201604', ?, 0)"),
            {campo("AD-9", 16)});
        // Two of the lines depend on rows the file itself creates: CT-C is new when its amendments
        // arrive, and "ad-1" must find the AD-1 written one line earlier.
        const QString caminho =
            escreve({Cabecalho(13, "201604", "P001", " ", "qualquer"),
                     Contrato("CT-B", "11222333000181"), Aditivo("CT-A", "AD-1"),
                     Aditivo("CT-A", "AD-9", V(7)), Contrato("CT-C", "11222333000181"),
                     Aditivo("CT-C", "AD-1"), Aditivo("CT-C", "ad-1", V(3000)), "9"});
        // One importer serves both rounds. Were its knowledge of the tables kept from the first
        // run, the second would work with stale rows; with a new importer per round the test could
        // not show it.
        const ImportadorAnexo importador = imp(13);
        for (int vez = 1; vez <= 2; ++vez) {
            const ResultadoImportacao r = Importa(m_sessao, importador, caminho, false);
            QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
            // Counts the lines that went in, not the rows added: six lines end in two contracts
            // and three amendments. The second round updates the same rows and counts six again.
            QCOMPARE(r.gravadas, 6);
            // Contract numbers above 60 are those the import created, so the first column tells
            // new rows from stored ones. CT-B kept its row 60 and got the amount, the two old CT-A
            // rows are untouched, and CT-C exists once even after the second round.
            QCOMPARE(linhas(QStringLiteral(
                         "SELECT idContrato > 60, TRIM(NumeroContrato), ValorContrato / 100 "
                         "FROM tabAnexo13Contratos ORDER BY idContrato")),
                     (QStringList{"0|CT-A|0", "0|CT-A|0", "0|CT-B|150000", "1|CT-C|150000"}));
            // Sorted by the order of creation, with the planted AD-9 first. The "ad-1" line
            // changed the amount to 3000 but left the name as first written, in capitals.
            QCOMPARE(linhas(QStringLiteral(
                         "SELECT TRIM(c.NumeroContrato), c.idContrato > 60, TRIM(a.NumeroTermo), "
                         "a.Valor / 100 FROM tabAnexo13Aditivos a JOIN tabAnexo13Contratos c "
                         "ON c.idContrato = a.idContrato ORDER BY a.idAditivo")),
                     (QStringList{"CT-A|0|AD-9|7", "CT-A|0|AD-1|2500", "CT-C|1|AD-1|3000"}));
            // The join above shows the number CT-A but not which of the two contracts it is. This
            // count ties both amendments to 50, the first, and so leaves none for 51.
            QCOMPARE(conta(QStringLiteral(
                         "SELECT count(*) FROM tabAnexo13Aditivos WHERE idContrato = 50")),
                     2);
        }
    }

    // A contract the file adds under a number an earlier contract has takes
    // nothing from it: the amendments of that number stay with the first one.
    void contratoDeNumeroRepetido()
    {
        // A contract of an earlier period. A contract line looks for its own row within its
        // period, so the CT-A of the file will not find this one, while an amendment line will.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo13Contratos (idContrato, BimReferencia, NumeroContrato, "
            "NumeroProcessoDespesa, ValorContrato) VALUES (50, '201602', ' CT-A ', 'X', 0)"));
        const QString caminho =
            escreve({Cabecalho(13, "201604", "P001", " ", "qualquer"),
                     Contrato("CT-A", "11222333000181"), Aditivo("CT-A", "AD-1"), "9"});
        const ResultadoImportacao r = Importa(m_sessao, imp(13), caminho, false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        // The line added a contract of its own beside number 50, although the two numbers are
        // equal once trimmed.
        QCOMPARE(
            conta(QStringLiteral("SELECT count(*) FROM tabAnexo13Contratos WHERE idContrato > 50")),
            1);
        // The amendment went to the older contract although the file had just added another of
        // that number: the first one found keeps the number for the rest of the run.
        QCOMPARE(
            linhas(QStringLiteral("SELECT idContrato, TRIM(NumeroTermo) FROM tabAnexo13Aditivos")),
            QStringList{"50|AD-1"});
    }

    // The document type decides which check applies. Each row gives the type, the number and the
    // messages expected; a row with no messages expects the contract to be stored.
    void documentos_data()
    {
        QTest::addColumn<QByteArray>("tipo");
        QTest::addColumn<QByteArray>("documento");
        QTest::addColumn<QStringList>("log");
        const QString e = QStringLiteral(" - Arquivo :  - Erro : ");
        QTest::newRow("cpf") << QByteArray("0") << QByteArray("52998224725") << QStringList();
        // The last digit differs from that of the registered person, so two checks complain in
        // turn: the check digits first, then the search in Pessoa. The first failure does not cut
        // off the second, and the same goes for the CNPJ below.
        QTest::newRow("cpf invalido")
            << QByteArray("0") << QByteArray("52998224724")
            << QStringList{e + " 707 - CPF Inválido",
                           e + "Linha 2: Documento 52998224724 não está cadastrado em Pessoa."};
        QTest::newRow("cnpj invalido")
            << QByteArray("1") << QByteArray("11222333000182")
            << QStringList{e + " 981 - CNPJ inválido",
                           e + "Linha 2: Documento 11222333000182 não está cadastrado em Pessoa."};
        // Without a type there is one message alone. The number is a registered one, yet the
        // contract is refused.
        QTest::newRow("sem tipo") << QByteArray(" ") << QByteArray("11222333000181")
                                  << QStringList{
                                         e + " 983 - Tipo de documento inválido ou não informado"};
        // Type 2 is accepted without a message, and its contract is stored.
        QTest::newRow("estrangeiro")
            << QByteArray("2") << QByteArray("11222333000181") << QStringList();
    }
    void documentos()
    {
        QFETCH(QByteArray, tipo);
        QFETCH(QByteArray, documento);
        QFETCH(QStringList, log);
        const ResultadoImportacao r =
            Importa(m_sessao, imp(13),
                    escreve({Cabecalho(13), Contrato("CT-1", documento, tipo), "9"}), false);
        QCOMPARE(LinhasDoLog(r.arquivoLog), log);
        // One contract line is written, so the count is 1 when the log is empty and 0 when there
        // is at least one message.
        QCOMPARE(r.gravadas, log.isEmpty() ? 1 : 0);
    }

    // The notices of the file check, each in its order.
    // A NUL or one of the five bytes Windows-1252 leaves undefined refuses its
    // line with a log line, wherever it stands; the other lines go in.
    void bytesSemCaractere_data()
    {
        QTest::addColumn<QByteArray>("byte");
        QTest::addColumn<QString>("log");
        // Built with a length, because a literal holding just this byte would end at it and give
        // an empty array.
        QTest::newRow("nulo") << QByteArray(1, '\0')
                              << "A linha contém o caractere nulo (byte 00) na coluna 121.";
        // The name of each row is the byte in capital hexadecimal, the same form in which the
        // message shows it.
        for (const char* b : {"\x81", "\x8D", "\x8F", "\x90", "\x9D"})
            QTest::newRow(qPrintable(QByteArray(b).toHex().toUpper()))
                << QByteArray(b)
                << QStringLiteral(
                       "A linha contém o byte %1 na coluna 121, que não é um caractere do "
                       "Windows-1252.")
                       .arg(QString::fromLatin1(QByteArray(b).toHex().toUpper()));
        // The counterpart: 80 is above the ASCII range too, but Windows-1252 gives it the euro
        // sign, so the line must go in without a message.
        QTest::newRow("euro") << QByteArray("\x80") << "";
    }
    void bytesSemCaractere()
    {
        QFETCH(QByteArray, byte);
        QFETCH(QString, log);
        // Both lines are filled to 120 columns, so the byte added to the second stands at column
        // 121. The seven amounts end at column 109: the byte lies beyond the fields and is still
        // refused.
        const QByteArray bom = L({{1, "1"}, {2, "01"}, {12, Vs({1, 2, 3, 4, 5, 6, 7})}}, 120);
        const QByteArray comByte =
            L({{1, "1"}, {2, "02"}, {12, Vs({1, 2, 3, 4, 5, 6, 7})}}, 120) + byte;
        // Written as bytes: the file helper would read them as UTF-8 text.
        const QString caminho = m_programa->caminho(QStringLiteral("bytes.txt"));
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The line ends are written by hand, as CR and LF, since these lines do not pass through
        // escreve().
        for (const QByteArray& l : {Cabecalho(10), bom, comByte, QByteArray("9")})
            f.write(l + "\r\n");
        f.close();
        // The check of the file accepts it. The fault belongs to one line and is dealt with by the
        // import, line by line.
        QCOMPARE(VerificaArquivo(m_sessao, caminho, imp(10)).erro, QString());
        const ResultadoImportacao r = Importa(m_sessao, imp(10), caminho, false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        QCOMPARE(r.houveErro, !log.isEmpty());
        // The line without the byte goes in either way: 1 stored when the other is refused, 2 when
        // the byte is a valid character.
        QCOMPARE(r.gravadas, log.isEmpty() ? 2 : 1);
        const QStringList linhas = LinhasDoLog(r.arquivoLog);
        if (log.isEmpty()) {
            QCOMPARE(linhas, QStringList());
        } else {
            QCOMPARE(linhas.size(), 1);
            QVERIFY2(linhas.first().contains(QStringLiteral("Linha : 3")) &&
                         linhas.first().endsWith(log),
                     qPrintable(linhas.first()));
        }
    }

    // Each row is a whole file, header and final line included, checked with a given session body.
    // The notices are listed in the order in which the check gives them, and the first of them is
    // the error it reports.
    void arquivos_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<QString>("orgao");
        QTest::addColumn<QByteArray>("inicio");
        QTest::addColumn<QList<QByteArray>>("linhas");
        QTest::addColumn<QStringList>("avisos");
        const QByteArray d10 = L({{1, "1"}, {2, "01"}, {12, Vs({1, 2, 3, 4, 5, 6, 7})}}, 120);
        // The byte order mark brings two notices, its own and the one about the period, although
        // the header names the period of the session.
        QTest::newRow("bom") << 10 << "P001" << QByteArray("\xEF\xBB\xBF")
                             << QList<QByteArray>{Cabecalho(10), d10, "9"}
                             << QStringList{MensagemBOM, MensagemPeriodo};
        // The size of the whole file counts, not the length of the header. 154 bytes of header,
        // two of line end, the "9" and two more make 159, one short of the 160 required; the next
        // row adds one byte and passes, even without detail lines.
        QTest::newRow("159 bytes")
            << 10 << "P001" << QByteArray() << QList<QByteArray>{Cabecalho(10).left(154), "9"}
            << QStringList{MensagemArquivoCurto};
        QTest::newRow("160 bytes")
            << 10 << "P001" << QByteArray() << QList<QByteArray>{Cabecalho(10).left(155), "9"}
            << QStringList();
        QTest::newRow("periodo") << 10 << "P001" << QByteArray()
                                 << QList<QByteArray>{Cabecalho(10, "201603"), d10, "9"}
                                 << QStringList{MensagemPeriodo};
        QTest::newRow("orgao") << 10 << "P001" << QByteArray()
                               << QList<QByteArray>{Cabecalho(10, "201604", "P002"), d10, "9"}
                               << QStringList{MensagemOrgao};
        // D012 is not the code of the session's body, and P001 refuses it like any other. Under
        // G001, in the next row, the same header is accepted without a notice.
        QTest::newRow("D012 municipal")
            << 10 << "P001" << QByteArray()
            << QList<QByteArray>{Cabecalho(10, "201604", "D012"), d10, "9"}
            << QStringList{MensagemOrgao};
        QTest::newRow("D012 estadual")
            << 10 << "G001" << QByteArray()
            << QList<QByteArray>{Cabecalho(10, "201604", "D012"), d10, "9"} << QStringList();
        QTest::newRow("outro anexo")
            << 10 << "P001" << QByteArray() << QList<QByteArray>{Cabecalho(11, "201604"), d10, "9"}
            << QStringList{QStringLiteral("O Arquivo selecionado não contém dados do Anexo 10. "
                                          "Verifique se os dados da primeira linha estão "
                                          "corretos.")};
        // Annex 09 has its own text, without the hint about the first line, and it ends in a blank
        // that belongs to the comparison. The number is written with two digits.
        QTest::newRow("outro anexo 09")
            << 9 << "P001" << QByteArray() << QList<QByteArray>{Cabecalho(8, "201604"), d10, "9"}
            << QStringList{QStringLiteral("O Arquivo selecionado não contém dados do Anexo 09. ")};
        QTest::newRow("sem final")
            << 10 << "P001" << QByteArray() << QList<QByteArray>{Cabecalho(10), d10}
            << QStringList{QStringLiteral("O Arquivo selecionado contém dados inválidos para o "
                                          "Anexo 10. O arquivo está incompleto ou finalizado "
                                          "incorretamente.")};
        // A final line in the middle of the file is as wrong as none at all, and gives the same
        // notice.
        QTest::newRow("linhas depois da final")
            << 10 << "P001" << QByteArray() << QList<QByteArray>{Cabecalho(10), d10, "9", d10}
            << QStringList{QStringLiteral("O Arquivo selecionado contém dados inválidos para o "
                                          "Anexo 10. O arquivo está incompleto ou finalizado "
                                          "incorretamente.")};
        // What follows the final line may be empty lines, or blanks with the byte 1A, the old
        // end-of-file mark; none of that counts as content.
        QTest::newRow("linhas em branco depois da final")
            << 10 << "P001" << QByteArray()
            << QList<QByteArray>{Cabecalho(10), d10, "9", "", "  \x1a"} << QStringList();
        QList<QByteArray> ordem = Arquivo05();
        // Number 04 now stands where 03 belongs, giving 01, 02, 04, 04, 05 and so on. There are
        // still 22 lines, but the order is broken and field 03 is absent, so both notices are
        // expected.
        ordem[2] = Anexo05(4);
        QTest::newRow("05 ordem")
            << 5 << "P001" << QByteArray()
            << QList<QByteArray>{Cabecalho(5)} + ordem + QList<QByteArray>{"9"}
            << QStringList{
                   QStringLiteral("O Arquivo selecionado contém dados inválidos para o "
                                  "Anexo 05. Verifique a ordem numérica das colunas 3 e 4."),
                   QStringLiteral("O Arquivo selecionado não contém todos os dados do Anexo 05.")};
        // The lines that are left are in order, so the notice about the order does not appear,
        // just the one about the missing data.
        QTest::newRow("05 curto")
            << 5 << "P001" << QByteArray()
            << QList<QByteArray>{Cabecalho(5)} + Arquivo05().mid(0, 21) + QList<QByteArray>{"9"}
            << QStringList{
                   QStringLiteral("O Arquivo selecionado não contém todos os dados do Anexo 05.")};
        QTest::newRow("05 completo")
            << 5 << "P001" << QByteArray()
            << QList<QByteArray>{Cabecalho(5)} + Arquivo05() + QList<QByteArray>{"9"}
            << QStringList();
    }
    void arquivos()
    {
        QFETCH(int, anexo);
        QFETCH(QString, orgao);
        QFETCH(QByteArray, inicio);
        QFETCH(QList<QByteArray>, linhas);
        QFETCH(QStringList, avisos);
        // The body codes under test, such as G001, are set straight in the session. init() gives
        // P001 back before the next row.
        m_sessao.codigoOrgao = orgao;
        const ArquivoVerificado v = VerificaArquivo(m_sessao, escreve(linhas, inicio), imp(anexo));
        QCOMPARE(v.avisos, avisos);
        // value(0) yields an empty text for an empty list, so a file without notices is also
        // checked to have no error.
        QCOMPARE(v.erro, avisos.value(0));
    }

    // A first detail line of another type, a failure and an interrupted run leave
    // the database file as it was, the replace included.
    void desfaz_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<QList<QByteArray>>("detalhes");
        QTest::addColumn<int>("situacao");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("12 sem dados")
            << 12 << QList<QByteArray>{L({{1, "5"}, {3, "001"}})}
            << int(ResultadoImportacao::Situacao::Recusada)
            << QStringLiteral("O Arquivo selecionado não contém dados do Anexo12.");
        // The same type 2 line is accepted when a type 1 line comes before it, as the test of
        // Annex 06 above shows. What counts is the type of the first detail.
        QTest::newRow("06 sem dados")
            << 6 << QList<QByteArray>{L({{1, "2"}, {3, "01"}})}
            << int(ResultadoImportacao::Situacao::Recusada)
            << QStringLiteral("O Arquivo selecionado não contém dados do Anexo06.");
        // The second detail has its first amount alone, so the field after it, columns 26 to 39,
        // is blank. The line before it was good, which means the run had work to undo when it
        // stopped.
        QTest::newRow("09 valor em branco")
            << 9
            << QList<QByteArray>{L({{1, "1"}, {3, "05"}, {5, "2020"}, {12, Vs({1, 2, 3})}}),
                                 L({{1, "1"}, {3, "06"}, {12, V(1)}})}
            << int(ResultadoImportacao::Situacao::Falhou)
            << MensagemErroFatal +
                   "\r\nLinha 3, campo DespValor (colunas 26 a 39): o campo está em branco.";
        // The two amounts take columns 40 to 67, so the text with the "x" fills the third field,
        // columns 68 to 81. It has the full 14 characters: the letter is its one defect.
        QTest::newRow("29 valor não numérico")
            << 29
            << QList<QByteArray>{L({{1, "1"}, {3, "01"}, {40, Vs({1, 2, 3, 4, 5, 6, 7, 8, 9})}}),
                                 L({{1, "1"}, {3, "02"}, {40, Vs({1, 2}) + "00000000001x00"}})}
            << int(ResultadoImportacao::Situacao::Falhou)
            << MensagemErroFatal + "\r\nLinha 3, campo Porc_a (colunas 68 a 81): '00000000001x00' "
                                   "não é um valor do layout: só algarismos, em centavos, sem "
                                   "ponto nem vírgula (00000000012345 = 123,45).";
        // A field number that is not a number stops the run, unlike an unknown one in Annex 03,
        // which costs a log line.
        QTest::newRow("34 linha sem número")
            << 34
            << QList<QByteArray>{L({{1, "1"}, {3, "01"}, {40, Vs({1, 2, 3})}}),
                                 L({{1, "1"}, {3, "xx"}, {40, Vs({1, 2, 3})}})}
            << int(ResultadoImportacao::Situacao::Falhou)
            << MensagemErroFatal +
                   "\r\nLinha 3, campo Campo (colunas 3 a 4): Número inválido: 'xx'.";
        QTest::newRow("03 nao numerico")
            << 3
            << QList<QByteArray>{L({{1, "1"}, {3, "0001"}, {7, "012016"}, {26, V(1)}}),
                                 L({{1, "1"}, {3, "0002"}, {7, "012016"}, {26, "00000000001x00"}})}
            << int(ResultadoImportacao::Situacao::Falhou)
            << MensagemErroFatal + "\r\nLinha 3, campo Valor (colunas 26 a 39): '00000000001x00' "
                                   "não é um valor do layout: só algarismos, em centavos, sem "
                                   "ponto nem vírgula (00000000012345 = 123,45).";
    }
    // Stores one good line, then imports the faulty file with replacement, and compares the
    // database file before and after. Deleting the old rows and writing the new ones must be
    // undone together.
    void desfaz()
    {
        QFETCH(int, anexo);
        QFETCH(QList<QByteArray>, detalhes);
        QFETCH(int, situacao);
        QFETCH(QString, mensagem);
        // A first run leaves rows of the period for the replace to delete.
        const QHash<int, QByteArray> bons = {
            {3, L({{1, "1"}, {3, "0001"}, {7, "012016"}, {26, V(1)}})},
            {6, L({{1, "1"}, {3, "01"}, {5, Vs({1, 2, 3})}})},
            {9, L({{1, "1"}, {3, "01"}, {5, "2016"}, {12, Vs({1, 2, 3})}})},
            {12, L({{1, "1"}, {3, "001"}, {12, Vs({1, 2, 3, 4, 5, 6, 7})}})},
            {29, L({{1, "1"}, {3, "01"}, {40, Vs({1, 2, 3, 4, 5, 6, 7, 8, 9})}})},
            {34, L({{1, "1"}, {3, "01"}, {40, Vs({1, 2, 3})}})}};
        // Exactly one row must be in place here. Without it the replacement would have nothing to
        // delete, and the comparison at the end would prove less. An annex added to the data needs
        // its good line in the table above, or this step fails.
        QCOMPARE(Importa(m_sessao, imp(anexo), escreve({Cabecalho(anexo), bons[anexo], "9"}), false)
                     .gravadas,
                 1);
        // The "R" in the header is the file's own request for replacement.
        const QString caminho = escreve(QList<QByteArray>{Cabecalho(anexo, "201604", "P001", "R")} +
                                        detalhes + QList<QByteArray>{"9"});
        QVERIFY(PerguntaSubstituicao(m_sessao, imp(anexo),
                                     QString::fromLatin1(Cabecalho(anexo, "201604", "P001", "R"))));
        // Read after the first run and before the second, so it holds the row that the replacement
        // would delete.
        const QByteArray antes = BytesDoArquivo(CaminhoBancoOrgao());
        const ResultadoImportacao r = Importa(m_sessao, imp(anexo), caminho, true);
        QCOMPARE(int(r.situacao), situacao);
        QCOMPARE(r.mensagem, mensagem);
        // Comparing bytes catches more than a query would: a row deleted and written back with
        // other values or in another place would show here too.
        QVERIFY(BytesDoArquivo(CaminhoBancoOrgao()) == antes);
    }

    // Runs in the same second keep each its own log: none is written over.
    void logsDoMesmoSegundo()
    {
        // Index 58 is column 59, after the last amount, which ends at column 53. A tab there costs
        // a log line and does not stop the run, and a log is what this test needs.
        QByteArray comTab = Anexo05(1);
        comTab[58] = '\t';
        // One line is no complete Annex 05, and the file check would say so. The import is called
        // directly, without that check, so the missing lines do not matter.
        const QString arquivo = escreve({Cabecalho(5), comTab, "9"});
        // The logs of earlier runs of this second and the next two, when the runs below take place.
        const QDateTime agora = QDateTime::currentDateTime();
        // Names for the current second and the two after it are taken in advance, so the runs
        // below meet a used name even if the clock moves on between here and there.
        QStringList anteriores;
        for (int s = 0; s < 3; ++s) {
            anteriores << NomeLogImportacao(m_sessao, QStringLiteral("DF"), agora.addSecs(s));
            QFile f(anteriores.last());
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("anterior\r\n");
        }
        const ResultadoImportacao primeira = Importa(m_sessao, imp(5), arquivo, false);
        const ResultadoImportacao segunda = Importa(m_sessao, imp(5), arquivo, false);
        for (const ResultadoImportacao& r : {primeira, segunda}) {
            QVERIFY(r.houveErro);
            // The run must have chosen a name outside those taken.
            QVERIFY2(!anteriores.contains(r.arquivoLog), qPrintable(r.arquivoLog));
            // One entry per log: the second run did not add to the file of the first.
            QCOMPARE(LinhasDoLog(r.arquivoLog).size(), 1);
        }
        QVERIFY(primeira.arquivoLog != segunda.arquivoLog);
        // The planted files still hold just their first line, so none was overwritten or extended.
        for (const QString& a : anteriores)
            QCOMPARE(BytesDoArquivo(a), QByteArray("anterior\r\n"));
    }

    // A run that stops at a value it cannot read says at which line, in which
    // field and columns, and what is wrong there.
    void falhaNomeiaLinhaECampo_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<QByteArray>("detalhe");
        QTest::addColumn<int>("coluna"); // where the field named starts
        QTest::addColumn<QString>("motivo");
        // Seven digits, the tab and six digits fill the 14 columns of an amount, so the tab is the
        // only thing wrong with the field.
        const QByteArray comTab = "0000000\t000100";
        // The first amount fits, in columns 12 to 25. The second starts at column 26 and would end
        // at column 39, but the line stops at 30: a field cut short is named, not read in part.
        QTest::newRow("16 linha curta") << 16 << L({{1, "1"}, {3, "01"}, {12, V(1)}}, 30) << 26
                                        << QStringLiteral("a linha tem só 30 colunas.");
        QTest::newRow("17 sem número") << 17 << L({{1, "1"}, {12, Vs({1, 2, 3, 4, 5, 6})}}) << 3
                                       << QStringLiteral("o campo está em branco.");
        QTest::newRow("18 tabulação") << 18 << L({{1, "1"}, {3, "01"}, {12, comTab}}) << 12
                                      << QStringLiteral("o campo contém o caractere de tabulação.");
        // 380 columns hold the eight amounts to the last digit. The next field, at column 381, is
        // then the first one missing.
        QTest::newRow("19 linha curta") << 19
                                        << L({{1, "1"},
                                              {2, "00001"},
                                              {13, "1"},
                                              {14, "Caixa"},
                                              {269, Vs({1, 2, 3, 4, 5, 6, 7, 8})}},
                                             380)
                                        << 381 << QStringLiteral("a linha tem só 380 colunas.");
    }
    void falhaNomeiaLinhaECampo()
    {
        QFETCH(int, anexo);
        QFETCH(QByteArray, detalhe);
        QFETCH(int, coluna);
        QFETCH(QString, motivo);
        // The name and width of the field come from the importer's own layout for lines of type 1,
        // so the data rows need to give just the column where the field starts.
        const Layout layout = imp(anexo).layout(u'1');
        const auto campo =
            std::find_if(layout.begin(), layout.end(),
                         [coluna](const CampoLayout& c) { return c.inicio == coluna; });
        // Must come before the field is used: with no field at that column the iterator points to
        // nothing.
        QVERIFY(campo != layout.end());
        // The last column is the start plus the width less one: an amount at column 26 runs to 39.
        const QString onde = QStringLiteral("Linha 3, campo %1 (colunas %2 a %3): ")
                                 .arg(campo->nome)
                                 .arg(coluna)
                                 .arg(coluna + campo->tamanho - 1);
        const QByteArray bom =
            anexo == 35 ? L({{1, "1"}, {3, "S"}, {153, Vs({1, 2, 3, 4})}}, 220)
            : anexo == 19
                ? L({{1, "1"}, {2, "00002"}, {269, Vs({1, 2, 3, 4, 5, 6, 7, 8})}, {381, "0"}}, 390)
                : L({{1, "1"}, {3, "02"}, {12, Vs({1, 2, 3, 4, 5, 6, 7, 8})}});
        const ResultadoImportacao r =
            Importa(m_sessao, imp(anexo), escreve({Cabecalho(anexo), bom, detalhe, "9"}), false);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Falhou));
        // The message joins the general text, a line break, the place and the reason. It is
        // compared whole, so a changed order of these parts fails here.
        QCOMPARE(r.mensagem, MensagemErroFatal + QStringLiteral("\r\n") + onde + motivo);
    }

    void substituicao()
    {
        // Lower-case "r" is no flag; rows of the period in either Annex 04 table are.
        QVERIFY(!PerguntaSubstituicao(m_sessao, imp(4),
                                      QString::fromLatin1(Cabecalho(4, "201604", "P001", "r"))));
        // A capital "R" is enough by itself: neither table has a row of the period yet.
        QVERIFY(PerguntaSubstituicao(m_sessao, imp(4),
                                     QString::fromLatin1(Cabecalho(4, "201604", "P001", "R"))));
        banco().executa(QStringLiteral("INSERT INTO tabAnexo04DespesaMovimento (BimReferencia, "
                                       "idCampo) VALUES ('201604', 28)"));
        // Without the flag, one row of the period is enough, even if it is in the expenditure
        // table alone. An importer with two tables has to look at both.
        QVERIFY(PerguntaSubstituicao(m_sessao, imp(4), QString::fromLatin1(Cabecalho(4))));
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo06Movimento (BimReferencia, Campo) VALUES ('201603', 1)"));
        // A row of another period gives no cause to ask.
        QVERIFY(!PerguntaSubstituicao(m_sessao, imp(6), QString::fromLatin1(Cabecalho(6))));
        // The replace empties the period's rows of both tables and keeps other periods'.
        banco().executa(QStringLiteral(
            "INSERT INTO tabAnexo04Movimento (BimReferencia, campo) VALUES ('201603', 1)"));
        QCOMPARE(
            Importa(m_sessao, imp(4),
                    escreve({Cabecalho(4), L({{1, "1"}, {3, "02"}, {12, Vs({1, 2, 3, 4})}}),
                             L({{1, "3"}, {3, "30"}, {12, Vs({1, 2, 3, 4, 5, 6, 7, 8})}}), "9"}),
                    true)
                .situacao,
            ResultadoImportacao::Situacao::Concluida);
        // Field 28 is not in the file. The row planted above was deleted and the full set of
        // fields wrote it anew with zero; a count of 2 would mean that the old row had stayed.
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo04DespesaMovimento WHERE idCampo = 28 AND "
                     "DotacaoInicial = 0")),
                 1);
        QCOMPARE(conta(QStringLiteral(
                     "SELECT COUNT(*) FROM tabAnexo04Movimento WHERE BimReferencia = '201603'")),
                 1);
    }

    // Annex 34's replacement empties the period's statement lines; its
    // projection rows stay, and so do other periods' lines.
    void anexo34SubstituiSoOsValores()
    {
        // The same field in two periods, so that a deletion that ignores the period would take
        // both.
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo34Movimento (BimReferencia, campo, V2005) VALUES "
                           "('201604', 7, 1), ('201603', 7, 1)"));
        // The projection table belongs to the same annex and has a row of the same period, but no
        // line of the file fills it. Deleting it would lose data that the import could not bring
        // back.
        banco().executa(QStringLiteral(
            "INSERT INTO TabAnexo34MovimentoProjecao (bimreferencia, seq, exercicio) "
            "VALUES ('201604', 1, 2017)"));
        QVERIFY(PerguntaSubstituicao(m_sessao, imp(34), QString::fromLatin1(Cabecalho(34))));
        const ResultadoImportacao r = Importa(
            m_sessao, imp(34),
            escreve({Cabecalho(34), L({{1, "1"}, {3, "02"}, {40, Vs({1, 2, 3})}}), "9"}), true);
        QCOMPARE(int(r.situacao), int(ResultadoImportacao::Situacao::Concluida));
        // Field 7 of the period is gone and field 2 from the file is in its place; the row of
        // 201603 is untouched.
        QCOMPARE(linhas(QStringLiteral(
                     "SELECT BimReferencia, campo FROM tabAnexo34Movimento ORDER BY 1, 2")),
                 (QStringList{"201603|7", "201604|2"}));
        QCOMPARE(conta(QStringLiteral("SELECT COUNT(*) FROM TabAnexo34MovimentoProjecao")), 1);
    }

    // An annex without a generic importer yields an empty optional, and the text shown for it
    // carries the annex number.
    void indisponiveis()
    {
        for (int anexo : {40})
            QVERIFY(!ImportadorGenerico(anexo, m_sessao).has_value());
        QCOMPARE(TextoImportacaoIndisponivel(40),
                 QStringLiteral(
                     "A importação do Anexo 40 ainda não está disponível nesta versão do VADU."));
    }
};

// The class is declared in a source file, so the generated moc file has to be included at the end,
// after the complete class.
VADU_TESTE_NUCLEO(TesteImportaGenerico)
#include "shell/Sessao.h"
#include "tst_importagenerico.moc"
