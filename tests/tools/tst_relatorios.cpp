/*
 * Runs the report templates over a real body database and checks the HTML, cell values, row counts
 * and PDF bytes they give, and what the report windows send to the output. One program fixture and
 * one session are made at the start and shared by all the tests, so a test clears and fills the
 * tables whose amounts it checks, and a few use rows that an earlier test left. Small parsers turn
 * the HTML back into lines and table cells, and a hook on the output collects the reports that a
 * window would show or print. Amounts go into the tables as integers in ten-thousandths, so 10000
 * is expected on paper as 1,00. Tests that swap the session put the shared one back before they
 * check anything.
 */
#include "annexes/annex14/OrgaosAnexo14.h"
#include "annexes/statements/descricao/RelatorioAnexo03.h"
#include "platform/Relatorio.h"
#include "platform/ui/ImpressaoRelatorio.h"
#include "platform/ui/Janelas.h"
#include "shell/Estado.h"
#include "shell/ModelosRelatorio.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/ui/ExecutaRelatorio.h"
#include "shell/ui/RegistroJanelas.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"
#include "support/TextoRelatorio.h"
#include "tools/Relatorios.h"
#include "tools/ui/JanelasRelatorios.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

using ImpressaoRelatorio::Destino;

namespace {

QString textoDe(const QString& html)
{
    return TextoDoRelatorio(html);
}

// Compares only the start of a trimmed line, so an expected text may stop after the columns that
// matter to the test. The match is anchored at the line's start: a negative check for "TOTAL |" is
// not disturbed by a line such as "Subtotal - ...", nor by the same words inside a later cell.
bool contemLinha(const QString& html, const QString& linha)
{
    const QStringList linhas = textoDe(html).split(QLatin1Char('\n'));
    for (const QString& l : linhas)
        if (l.trimmed().startsWith(linha)) return true;
    return false;
}

// The report's tables: the header row and the rows, one text a cell.
struct TabelaImpressa
{
    // Caption printed above a further table of the template; empty for a table that has no such
    // paragraph, as the first one of partesDoModelo.
    QString legenda;
    QStringList cabecalho;
    // Group headings, subtotals and totals are in here with the data rows, so the lengths differ:
    // a group heading is a row of a single cell. Check the size before indexing a row.
    QList<QStringList> linhas;
};

// Takes its argument by value because it edits it. Only the tags and the non-breaking spaces are
// undone; other entities stay escaped, so a cell that prints an ampersand has to be compared with
// "&amp;".
QString textoCelula(QString html)
{
    html.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    html.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    return html.trimmed();
}

// Works outside in: a first pattern finds the tables with their captions, a second one the rows
// inside a table, a third one the cells inside a row. It depends on the exact markup of the
// report, so a change to the generated tags or class names leaves it with an empty list rather
// than an error.
QList<TabelaImpressa> tabelasDe(const QString& html)
{
    // The lazy quantifiers stop at the first closing tag; greedy ones would join two tables of a
    // report into one. The dot has to match line breaks too, because a table spans many lines.
    // Group 1 is the optional caption, which must come right after the <br>.
    static const QRegularExpression tabela(
        QStringLiteral(
            "<br>(?:<p class=\"parte\">(.*?)</p>\\s*)?<table class=\"dados\".*?</table>"),
        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression linha(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // This pattern would also take "<thead>" for the opening of a cell, as "<th" followed by other
    // characters. It gives right cells only because it runs on the inside of a row, where that tag
    // does not occur.
    static const QRegularExpression celula(QStringLiteral("<t[hd][^>]*>(.*?)</t[hd]>"),
                                           QRegularExpression::DotMatchesEverythingOption);
    QList<TabelaImpressa> r;
    for (auto t = tabela.globalMatch(html); t.hasNext();) {
        const QRegularExpressionMatch mt = t.next();
        TabelaImpressa ti;
        ti.legenda = textoCelula(mt.captured(1));
        // The first row of a table is taken as its header whatever tags its cells have. The flag
        // is set again for each table, so the header of a second part does not end up among the
        // data rows.
        bool cabecalho = true;
        for (auto l = linha.globalMatch(mt.captured(0)); l.hasNext();) {
            QStringList celulas;
            for (auto c = celula.globalMatch(l.next().captured(1)); c.hasNext();)
                celulas << textoCelula(c.next().captured(1));
            if (cabecalho)
                ti.cabecalho = celulas;
            else
                ti.linhas << celulas;
            cabecalho = false;
        }
        r << ti;
    }
    return r;
}

// The cell of the row that begins with `linha` under the caption `legenda`, in
// any table of the report; empty when no such cell is printed.
QString celulaSob(const QList<TabelaImpressa>& tabelas, const QString& linha,
                  const QString& legenda)
{
    // The caption must match whole, and the search goes on to the next table when a table lacks
    // the caption or the row. Annex 33, for example, prints the same stored columns under other
    // captions further down. Rows shorter than the caption's position, such as group headings, are
    // passed over instead of being read out of range.
    for (const TabelaImpressa& t : tabelas) {
        const qsizetype k = t.cabecalho.indexOf(legenda);
        if (k < 0) continue;
        for (const QStringList& l : t.linhas)
            if (!l.isEmpty() && l.first() == linha && k < l.size()) return l.at(k);
    }
    // A text that no expected value equals, so a missing row or caption shows up as such in the
    // failed comparison and cannot pass for a cell that was printed blank.
    return QStringLiteral("(nada sob a legenda)");
}

// Captures what goes to the preview or the printer.
struct Saidas
{
    // The three lists grow together, one entry per call of the output: entry i of each belongs to
    // the same report.
    QList<RelatorioGerado> relatorios;
    QList<Destino> destinos;
    QList<int> copias;
    Saidas()
    {
        // The lambda holds a pointer to this object, so a Saidas must stay where it was built for
        // as long as the hook is installed. The tests keep it as a local variable of the test,
        // declared before the window or call that prints.
        ImpressaoRelatorio::InstalaSaida([this](const RelatorioGerado& r, Destino d, int c) {
            relatorios << r;
            destinos << d;
            copias << c;
        });
    }
    // Takes the lambda out before the lists it writes to are destroyed, also when a failed check
    // returns early from the test.
    ~Saidas() { ImpressaoRelatorio::InstalaSaida({}); }
};

// Short form for tests that do not vary all the fields. The values are given in the order of the
// aggregate's members, and the texts are read as Latin-1, so plain ASCII literals are expected. An
// empty QVariant stands for a menu type that is null in the database.
Relatorios::DadosOrgaoRelatorio orgao(const char* codigo, const char* esfera, bool sas,
                                      const char* periodicidade, QVariant tipoMenu)
{
    return {QString::fromLatin1(codigo), QString::fromLatin1(esfera), sas,
            QString::fromLatin1(periodicidade), tipoMenu};
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share one database. Moving a
// test can change what another one finds: pdf and valoresLigados read the Annex 07 rows that
// gruposTotaisEEscape inserts.
class TstRelatorios : public QObject
{
    Q_OBJECT
    ProgramaTeste* m_p = nullptr;
    // The session as the tests expect it. A test that puts another one in place sets this one
    // again with FixaSessao, or the windows of the later tests would work for the wrong body.
    Sessao m_sessao;

    // Asks the program state at each call instead of keeping a reference, so the tests use the
    // same connection as the code they exercise.
    const Banco& b() const { return Estado().BancoOrgao; }

private Q_SLOTS:
    // The order matters: the body has to exist before the session is read, and the session is
    // changed and fixed before any window or report uses it.
    void initTestCase()
    {
        m_p = new ProgramaTeste;
        m_p->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_sessao = SessaoAtual();
        // Carries an apostrophe, an ampersand and angle brackets on purpose: gruposTotaisEEscape
        // looks for this name, escaped, in the page it generates.
        m_sessao.descricaoOrgao = QStringLiteral("Prefeitura D'Ávila & <Filhos>");
        // The open period is 201604, while most tests print 201602. With the two kept apart, a
        // report that takes the wrong one is noticed.
        m_sessao.periodo = Bimestre(2016, 4);
        FixaSessao(m_sessao);
        // Leaves a single body, P001 of sphere M, in the table. The tests that need a body that
        // cannot be found use the code X999, which matches no row here.
        b().executa(QStringLiteral("DELETE FROM tabOrgaos"));
        b().executa(QStringLiteral("INSERT INTO tabOrgaos (codigo, Descricao, Esfera, TipoMenu) "
                                   "VALUES ('P001', 'Teste', 'M', 'A')"));
    }
    void cleanupTestCase() { delete m_p; }

    // Every template of the table reads, and runs over the body's own tables.
    void todoModeloRoda_data()
    {
        QTest::addColumn<QString>("modelo");
        // Modelos() gives only the templates that a menu key can choose, as
        // chavesEModelosRegistrados pins down. The five added here are not in that list and would
        // otherwise never be run by this test.
        QStringList modelos = Relatorios::Modelos();
        modelos << QStringLiteral("Anexo1R.rpt") << QStringLiteral("Anexo1R_PadraoSTN.rpt")
                << QStringLiteral("OrgaosJurisdicionados.rpt") << QStringLiteral("problemas.rpt")
                << QStringLiteral("resumo.rpt");
        for (const QString& m : modelos)
            QTest::newRow(qPrintable(m)) << m;
    }
    void todoModeloRoda()
    {
        QFETCH(QString, modelo);
        // The template is looked up in the body's own folder, where creating the body must have
        // put it, and not in the program's template folder.
        QVERIFY(QFile::exists(m_p->caminho(QStringLiteral("PMTESTE/") + modelo)));
        ValoresRelatorio v = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201604")), m_sessao.descricaoOrgao);
        // Templates may name the period differently, so it is given under three names. A value
        // that a query names and nobody supplies is refused with ErroRelatorio, as partesDoModelo
        // shows.
        for (const char* n : {"selecao", "bimestre", "for_bimreferencia"})
            v.insert(QString::fromLatin1(n), QStringLiteral("201604"));
        const RelatorioGerado r = ModelosRelatorio::Gera(m_sessao, modelo, v);
        QVERIFY(!r.titulo.isEmpty());
        // Title and header are the whole check, so a template over tables without rows passes as
        // well. What is proved is that it reads, and that its query fits the tables' columns.
        QVERIFY(r.html.contains(QStringLiteral("<thead>")));
    }

    // A row holds the menu key, the five facts about the body, the template expected and which
    // period it selects. In the last column "B" is the period typed, 201602, and "P" the open one,
    // 201604. An empty template means that the key must choose nothing.
    void escolhaDoModelo_data()
    {
        QTest::addColumn<QString>("chave");
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("esfera");
        QTest::addColumn<bool>("sas");
        QTest::addColumn<QString>("periodicidade");
        QTest::addColumn<QVariant>("tipoMenu");
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QString>("selecao");
        // The null menu type is a case of its own: for Annex 17 an empty string gives
        // Anexo17mn.rpt and a null gives Anexo17.rpt, so the two must not be folded into one.
        const QVariant A(QStringLiteral("A")), nulo;
        QTest::newRow("06") << "Anexo 06"
                            << "P001"
                            << "M" << false << "Q" << A << "Anexo06.rpt"
                            << "B";
        QTest::newRow("37") << "Anexo 37"
                            << "P001"
                            << "M" << false << "Q" << A << "Anexo37.rpt"
                            << "B";
        QTest::newRow("despesa") << "Anexo 01 (Despesa)"
                                 << "P001"
                                 << "M" << false << "Q" << A << "Anexo1D.rpt"
                                 << "B";
        // Annex 03 ignores the typed period and selects the open one, which is also the period its
        // work table is built for. The Annex 28 rows further down do the same.
        QTest::newRow("03 aberto") << "Anexo 03"
                                   << "P001"
                                   << "M" << false << "Q" << A << "Anexo03.rpt"
                                   << "P";
        QTest::newRow("11 estado") << "Anexo 11"
                                   << "G001"
                                   << "E" << false << "Q" << A << "Anexo11est.rpt"
                                   << "B";
        QTest::newRow("11 outro") << "Anexo 11"
                                  << "C001"
                                  << "M" << false << "Q" << A << "Anexo11.rpt"
                                  << "B";
        // This row and the next have the same sphere and differ only in the body's code, P001
        // against C001, so it is the code that decides between the two templates of Annex 12.
        QTest::newRow("12 P") << "Anexo 12"
                              << "P001"
                              << "M" << false << "Q" << A << "Anexo12Mun.rpt"
                              << "B";
        QTest::newRow("12 C") << "Anexo 12"
                              << "C001"
                              << "M" << false << "Q" << A << "Anexo12.rpt"
                              << "B";
        QTest::newRow("14 E") << "Anexo 14 (Empenhos)"
                              << "G001"
                              << "E" << false << "Q" << A << "Anexo14Est.rpt"
                              << "B";
        // With the sphere left empty the choice falls to Anexo14Mun.rpt; a body without a sphere
        // still gets its report instead of an error.
        QTest::newRow("14 sem esfera") << "Anexo 14 (Empenhos)"
                                       << "P001"
                                       << "" << false << "Q" << A << "Anexo14Mun.rpt"
                                       << "B";
        // The same body facts as in the plain rows but for the sas flag, which switches to the
        // template with the suffix _Sas.
        QTest::newRow("14P sas") << "Anexo 14 (Pagamentos)"
                                 << "P001"
                                 << "M" << true << "Q" << A << "Anexo14P_Sas.rpt"
                                 << "B";
        QTest::newRow("14AP") << "Anexo 14 (Anulações de Pagamentos)"
                              << "P001"
                              << "M" << false << "Q" << A << "Anexo14AP.rpt"
                              << "B";
        // Both the periodicity and the menu type differ from the next row. S leads to Anexo16S.rpt
        // and Q to Anexo16Q.rpt.
        QTest::newRow("16 S") << "Anexo 16"
                              << "P001"
                              << "M" << false << "S" << QVariant(QStringLiteral("B"))
                              << "Anexo16S.rpt"
                              << "B";
        QTest::newRow("16 Q") << "Anexo 16"
                              << "P001"
                              << "M" << false << "Q" << A << "Anexo16Q.rpt"
                              << "B";
        QTest::newRow("17 B") << "Anexo 17"
                              << "P001"
                              << "M" << false << "Q" << QVariant(QStringLiteral("B"))
                              << "Anexo17mn.rpt"
                              << "B";
        // Three neighbouring rows mark the border of Annex 17: an empty menu type goes with B to
        // Anexo17mn.rpt, while null and F go to Anexo17.rpt.
        QTest::newRow("17 vazio") << "Anexo 17"
                                  << "P001"
                                  << "M" << false << "Q" << QVariant(QString()) << "Anexo17mn.rpt"
                                  << "B";
        QTest::newRow("17 nulo") << "Anexo 17"
                                 << "P001"
                                 << "M" << false << "Q" << nulo << "Anexo17.rpt"
                                 << "B";
        QTest::newRow("17 F") << "Anexo 17"
                              << "P001"
                              << "M" << false << "Q" << QVariant(QStringLiteral("F"))
                              << "Anexo17.rpt"
                              << "B";
        QTest::newRow("28 aquisição") << "Anexo 28(Aquisição)"
                                      << "P001"
                                      << "M" << false << "Q" << A << "Anexo28Aquisicao.rpt"
                                      << "P";
        QTest::newRow("28 locação") << "Anexo 28(Locação)"
                                    << "P001"
                                    << "M" << false << "Q" << A << "Anexo28Locacao.rpt"
                                    << "P";
        // Annex 23 has no key in the menu list, so the function must return no choice at all,
        // rather than one with an empty template name.
        QTest::newRow("desconhecida") << "Anexo 23"
                                      << "P001"
                                      << "M" << false << "Q" << A << ""
                                      << "";
    }
    void escolhaDoModelo()
    {
        QFETCH(QString, chave);
        QFETCH(QString, codigo);
        QFETCH(QString, esfera);
        QFETCH(bool, sas);
        QFETCH(QString, periodicidade);
        QFETCH(QVariant, tipoMenu);
        QFETCH(QString, modelo);
        QFETCH(QString, selecao);
        // The typed period goes in as a key text and the open one as a Bimestre. They differ,
        // 201602 against 201604, so the selection returned tells which of the two was used.
        const auto e =
            Relatorios::SelecionaRelatorio(chave, QStringLiteral("201602"), Bimestre(2016, 4),
                                           {codigo, esfera, sas, periodicidade, tipoMenu});
        QCOMPARE(e.has_value(), !modelo.isEmpty());
        // Reached without a value only when the row expected none, since the comparison above has
        // already failed otherwise. It also guards the dereferences below.
        if (!e) return;
        QCOMPARE(e->modelo, modelo);
        QCOMPARE(e->selecao, selecao == QLatin1String("B") ? QStringLiteral("201602")
                                                           : QStringLiteral("201604"));
        QVERIFY(Relatorios::Modelos().contains(modelo));
    }

    // The keys in the menu's order, gathered from the annex folders; every
    // template once.
    void chavesEModelosRegistrados()
    {
        // Compared with its order, because the menu depends on it. The revenue part of Annex 01 is
        // not a key here; it has its own window, frmRelAnexo1R. The numbers 23 and 38 are skipped.
        const QStringList chaves{"Anexo 01 (Despesa)",
                                 "Anexo 02",
                                 "Anexo 03",
                                 "Anexo 04",
                                 "Anexo 05",
                                 "Anexo 06",
                                 "Anexo 07",
                                 "Anexo 08",
                                 "Anexo 09",
                                 "Anexo 10",
                                 "Anexo 11",
                                 "Anexo 12",
                                 "Anexo 13",
                                 "Anexo 14 (Empenhos)",
                                 "Anexo 14 (Liquidações)",
                                 "Anexo 14 (Pagamentos)",
                                 "Anexo 14 (Anulações de Empenho)",
                                 "Anexo 14 (Anulações de Liquidações)",
                                 "Anexo 14 (Anulações de Pagamentos)",
                                 "Anexo 15",
                                 "Anexo 16",
                                 "Anexo 17",
                                 "Anexo 18",
                                 "Anexo 19",
                                 "Anexo 20",
                                 "Anexo 21 (Convênios Firmados)",
                                 "Anexo 21 (Aditivos)",
                                 "Anexo 21 (Execução)",
                                 "Anexo 22",
                                 "Anexo 24",
                                 "Anexo 25 (Suprimento de Fundos)",
                                 "Anexo 25 (Prestação de Contas)",
                                 "Anexo 26",
                                 "Anexo 27",
                                 "Anexo 28(Aquisição)",
                                 "Anexo 28(Cessão)",
                                 "Anexo 28(Locação)",
                                 "Anexo 29",
                                 "Anexo 30",
                                 "Anexo 31",
                                 "Anexo 32",
                                 "Anexo 33",
                                 "Anexo 34",
                                 "Anexo 35",
                                 "Anexo 36",
                                 "Anexo 37",
                                 "Anexo 39"};
        QCOMPARE(Relatorios::Chaves(), chaves);
        QStringList modelos;
        // There are 54 templates for the 47 keys. The seven more come from the keys that choose
        // between two: annexes 11, 12, 16 and 17, and the commitments, payments and cancelled
        // payments of Annex 14.
        for (const char* m :
             {"Anexo06",    "Anexo07",          "Anexo08",       "Anexo09",       "Anexo10",
              "Anexo15",    "Anexo18",          "Anexo19",       "Anexo24",       "Anexo29",
              "Anexo30",    "Anexo31",          "Anexo32",       "Anexo33",       "Anexo34",
              "Anexo35",    "Anexo36",          "Anexo37",       "Anexo39",       "Anexo1D",
              "Anexo02",    "Anexo03",          "Anexo04",       "Anexo05",       "Anexo11est",
              "Anexo11",    "Anexo12Mun",       "Anexo12",       "Anexo13c",      "Anexo14Est",
              "Anexo14Mun", "Anexo14L",         "Anexo14P_Sas",  "Anexo14P",      "Anexo14A",
              "Anexo14AL",  "Anexo14AP_Sas",    "Anexo14AP",     "Anexo16S",      "Anexo16Q",
              "Anexo17mn",  "Anexo17",          "Anexo20",       "Anexo21",       "Anexo21A",
              "Anexo21E",   "Anexo22",          "Anexo25",       "Anexo25P",      "Anexo26",
              "Anexo27c",   "Anexo28Aquisicao", "Anexo28Cessao", "Anexo28Locacao"})
            modelos << QString::fromLatin1(m) + QStringLiteral(".rpt");
        // Both lists are sorted, as the order of registration is not under test. They are compared
        // as lists and not as sets, so a template registered twice makes the lengths differ and
        // fails.
        QStringList registrados = Relatorios::Modelos();
        registrados.sort();
        modelos.sort();
        QCOMPARE(registrados, modelos);
    }

    // Goes through the keys with one ordinary body whose menu type is null. A key added to the
    // menu without a rule that picks its template fails here under its own name.
    void chavesDoMenu()
    {
        const QStringList c = Relatorios::Chaves();
        QCOMPARE(c.size(), 47);
        for (const QString& k : c)
            QVERIFY2(Relatorios::SelecionaRelatorio(k, QStringLiteral("201601"), Bimestre(2016, 1),
                                                    orgao("P001", "M", false, "Q", QVariant()))
                         .has_value(),
                     qPrintable(k));
    }

    // Empty text and letters count as zero copies and are not refused. Halves go to the even
    // neighbour: 2.5 gives 2 and 3.5 gives 4. The limit is 32767, the largest signed 16-bit
    // number; above it there is no value, which the table writes as -1.
    void copias_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("copias");
        QTest::newRow("um") << "1" << 1;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("vazio") << "" << 0;
        QTest::newRow("letras") << "abc" << 0;
        QTest::newRow("virgula") << "2,5" << 2;
        QTest::newRow("meio par") << "2.5" << 2;
        QTest::newRow("meio impar") << "3.5" << 4;
        QTest::newRow("limite") << "32767" << 32767;
        QTest::newRow("estouro") << "40000" << -1;
    }
    void copias()
    {
        QFETCH(QString, texto);
        QFETCH(int, copias);
        // The -1 is only this test's stand for "no value"; LeCopias itself answers with an empty
        // optional, which its caller has to check before printing.
        const std::optional<int> c = Relatorios::LeCopias(texto);
        QCOMPARE(c.value_or(-1), copias);
    }

    // The twelve months end with the second month of the period. For 201604 that is 08/2016, so
    // the first is 09/2015; only the sixth period covers exactly one calendar year.
    void meses_data()
    {
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<QString>("primeiro");
        QTest::addColumn<QString>("ultimo");
        QTest::newRow("01") << "201601"
                            << "03/2015"
                            << "02/2016";
        QTest::newRow("04") << "201604"
                            << "09/2015"
                            << "08/2016";
        QTest::newRow("06") << "201606"
                            << "01/2016"
                            << "12/2016";
    }
    void meses()
    {
        QFETCH(QString, periodo);
        QFETCH(QString, primeiro);
        QFETCH(QString, ultimo);
        const MesesPeriodo m = MesesDoPeriodo(Bimestre::DaChave(periodo));
        QCOMPARE(m.nomes.size(), 12);
        QCOMPARE(m.nomes.first(), primeiro);
        QCOMPARE(m.nomes.last(), ultimo);
        // The keys are the names without the slash, 082016 for 08/2016, the form in which
        // tabAnexo03Movimento stores AnoMes. The text is copied first because remove() changes the
        // string it is called on.
        QCOMPARE(m.chaves.last(), QString(ultimo).remove(QLatin1Char('/')));
    }

    // Checks the work table of Annex 03 in two steps, first its rows as PreparaRelatorioAnexo03
    // writes them and then the report printed from them. It leaves its rows in place.
    void anexo03TabelaDeTrabalho()
    {
        b().executa(QStringLiteral("DELETE FROM tabAnexo03Campos"));
        b().executa(QStringLiteral("DELETE FROM tabAnexo03Movimento"));
        b().executa(QStringLiteral(
            "INSERT INTO tabAnexo03Campos (Campo, Descricao, esfera) VALUES "
            "('1', 'RECEITAS CORRENTES', 'EM'), ('2', 'ICMS', 'E'), ('3', 'IPTU', 'M')"));
        // For the period 201604, field 1 has amounts in the first and the last of the twelve
        // months and one under PA04, and field 3 only in the last. The large amount of 201603
        // falls on the same month and would show in m12 if the period were not filtered.
        b().executa(QStringLiteral(
            "INSERT INTO tabAnexo03Movimento (Campo, AnoMes, Valor, BimReferencia) VALUES "
            "('1', '092015', 10000, '201604'), ('1', '082016', 25000, '201604'), "
            "('1', 'PA04', 990000, '201604'), ('3', '082016', 30000, '201604'), "
            "('1', '082016', 77770000, '201603')"));
        // Sphere M keeps the fields whose esfera contains that letter: 1 (EM) and 3 (M), not 2
        // (E). So two rows are expected below.
        const QStringList nomes =
            PreparaRelatorioAnexo03(b(), Bimestre(2016, 4), QStringLiteral("M"));
        QCOMPARE(nomes.first(), QStringLiteral("09/2015"));
        Consulta c = b().consulta(QStringLiteral(
            "SELECT Campo, m1, m2, m12, pa, Total FROM tabAnexo03Temp ORDER BY Campo"));
        QCOMPARE(c.quantidade(), 2);
        QCOMPARE(c.texto(0), QStringLiteral("1"));
        QCOMPARE(c.inteiro(1), 10000);
        QCOMPARE(c.valor(2).toLongLong(), 0);
        // Checked apart from the zero above, because a null would convert to 0 as well. A month
        // without movement has to be stored as a real zero.
        QVERIFY(!c.valor(2).isNull());
        QCOMPARE(c.inteiro(3), 25000);
        QCOMPARE(c.inteiro(4), 990000);
        // The total is left null in the work table; the report works it out, as the printed line
        // further down shows.
        QVERIFY(c.valor(5).isNull());
        c.proximo();
        QCOMPARE(c.texto(0), QStringLiteral("3"));
        QCOMPARE(c.inteiro(4), 0);

        // Without the sphere nothing changes.
        QVERIFY_THROWS_EXCEPTION(Erro, PreparaRelatorioAnexo03(b(), Bimestre(2016, 4), QString()));
        // The refused call must not have emptied the table first: the two rows of the earlier run
        // are still there.
        QCOMPARE(b().escalar(QStringLiteral("SELECT count(*) FROM tabAnexo03Temp")).toInt(), 2);

        // The report shows the months by name and the computed total.
        ValoresRelatorio v = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201602")), m_sessao.descricaoOrgao);
        // The twelve month headings are values for_m1 to for_m12. The template cannot derive them
        // from the period, so a caller that leaves them out gives the report no names for its
        // columns.
        for (int k = 1; k <= 12; ++k)
            v.insert(QStringLiteral("for_m%1").arg(k), nomes.at(k - 1));
        const RelatorioGerado r =
            ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo03.rpt"), v);
        QVERIFY(contemLinha(r.html, QStringLiteral("ESPECIFICAÇÃO | 09/2015 | 10/2015")));
        QVERIFY(contemLinha(r.html, QStringLiteral("RECEITAS CORRENTES | 1,00 | 0,00 | 0,00")));
        // The last month is 25000, or 2,50; the total is 1,00 + 2,50 = 3,50; the 99,00 of PA04
        // stands in its own column and stays out of that sum.
        QVERIFY(textoDe(r.html).contains(QStringLiteral("| 2,50 | 3,50 | 99,00 |")));
        // The period line comes from the values handed in, here 02/2016, although the work table
        // was built for 04/2016. The two are independent, so the caller has to keep them in step.
        QVERIFY(contemLinha(r.html, QStringLiteral("Período | 02/2016")));
    }

    void receitaDoAnexo01()
    {
        b().executa(QStringLiteral("DELETE FROM tabReceitaMovimento"));
        // Two sources for one revenue code, a deduction under a code that begins with 9, stored
        // negative, and a row of another period that must not count anywhere.
        b().executa(
            QStringLiteral("INSERT INTO tabReceitaMovimento (BimReferencia, "
                           "Codigo_tabReceitaCodigo, FonteRecursos, "
                           "ValorPrevistoInicial, ValorPrevistoAtualizado, ValorRealizadoBimestre, "
                           "ValorRealizadoExercicio) VALUES "
                           "('201602', '11120000', '100', 1000000, 1200000, 300000, 500000), "
                           "('201602', '11120000', '101', 100000, 100000, 0, 50000), "
                           "('201602', '91120000', '100', -200000, -200000, 0, 0), "
                           "('201603', '11120000', '100', 99990000, 0, 0, 0)"));
        // The period is given as month and year digits, 022016, and not as the key 201602; the
        // same text is stored in the work table's BimReferencia, as checked below.
        Relatorios::PreparaReceitaTemp(b(), QStringLiteral("022016"));
        QCOMPARE(b().escalar(QStringLiteral(
                                 "SELECT count(*) FROM tabReceitaTemp WHERE length(Grupo) = 8"))
                     .toInt(),
                 3);
        // Group 11 sums both sources, 1000000 + 100000 = 1100000. The deduction belongs under 9
        // and does not lower this group; it comes in only with the subtotals.
        QCOMPARE(b().escalar(QStringLiteral(
                                 "SELECT PrevisaoInicial FROM tabReceitaTemp WHERE Grupo = '11'"))
                     .toLongLong(),
                 1100000);
        // The indentation is part of the stored description, six blanks at this level, so reports
        // get the tree's shape from the text itself.
        QCOMPARE(
            b().escalar(QStringLiteral("SELECT Descricao FROM tabReceitaTemp WHERE Grupo = '11'"))
                .toString(),
            QStringLiteral("      Receita Tributária"));
        QCOMPARE(b().escalar(QStringLiteral("SELECT DISTINCT BimReferencia FROM tabReceitaTemp"))
                     .toString(),
                 QStringLiteral("022016"));

        // The subtotals take the deduction off: 1100000 - 200000 = 900000 forecast. The balance
        // starts from the updated forecast, 1300000 - 200000, less the 550000 realised, which
        // leaves 550000.
        const Relatorios::SubtotaisReceita s = Relatorios::SomaSubtotais(b(), Bimestre(2016, 2));
        QCOMPARE(s.previstoInicial.bruto(), 1100000 - 200000);
        QCOMPARE(s.realizadoExercicio.bruto(), 550000);
        QCOMPARE(s.saldo.bruto(), (1300000 - 200000) - 550000);
        // A deduction stored positive lowers the subtotal the same way.
        b().executa(QStringLiteral("UPDATE tabReceitaMovimento SET ValorPrevistoInicial = 200000 "
                                   "WHERE Codigo_tabReceitaCodigo = '91120000'"));
        // The same 900000 as with the negative amount: the sign in which a deduction is stored
        // must not matter, only its code.
        QCOMPARE(Relatorios::SomaSubtotais(b(), Bimestre(2016, 2)).previstoInicial.bruto(), 900000);
        // A period without rows gives sums of zero, not nulls, and they print as 0,00 instead of
        // leaving a blank.
        const Relatorios::SubtotaisReceita vazio =
            Relatorios::SomaSubtotais(b(), Bimestre(2099, 1));
        QCOMPARE(Relatorios::ValoresReceita(vazio, false)
                     .value(QStringLiteral("for_SubTotal_SaldoaRealizar"))
                     .toString(),
                 QStringLiteral("0,00"));
        // The balance still to be realised enters the values only when the second argument is
        // true, as in the call below that feeds the STN template.
        QVERIFY(!Relatorios::ValoresReceita(vazio, false)
                     .contains(QStringLiteral("for_totalarealizar")));

        ValoresRelatorio v = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201602")), m_sessao.descricaoOrgao);
        v.insert(QStringLiteral("selecao"), QStringLiteral("201602"));
        const ValoresRelatorio sub =
            Relatorios::ValoresReceita(Relatorios::SomaSubtotais(b(), Bimestre(2016, 2)), true);
        // Inserted after the defaults, so a subtotal replaces a default value of the same name.
        for (auto it = sub.cbegin(); it != sub.cend(); ++it)
            v.insert(it.key(), it.value());
        const RelatorioGerado stn =
            ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo1R_PadraoSTN.rpt"), v);
        // The two sources joined in one line: 110,00 forecast, 120,00 + 10,00 = 130,00 updated,
        // 30,00 in the period, 50,00 + 5,00 = 55,00 in the year and 130,00 - 55,00 = 75,00 left.
        QVERIFY(contemLinha(
            stn.html,
            QStringLiteral("Receita Tributária | 110,00 | 130,00 | 30,00 | 55,00 | 75,00")));
        QVERIFY(contemLinha(stn.html,
                            QStringLiteral("Subtotal das receitas (previsão inicial): 90,00")));
        QVERIFY(contemLinha(stn.html, QStringLiteral("Total a realizar: 55,00")));
        const RelatorioGerado analitico =
            ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo1R.rpt"), v);
        QVERIFY(
            contemLinha(analitico.html,
                        QStringLiteral(
                            "11120000 | Impostos sobre o Patrimônio e a Renda | 100 | 100,00")) ||
            contemLinha(analitico.html, QStringLiteral("11120000 |")));
        // The analytic report does not join the sources: two rows for 11120000 and one for the
        // deduction.
        QCOMPARE(analitico.linhas, 3);
    }

    // Groups, subtotals and the grand total of a register; a text that the
    // page prints is escaped and a name with an apostrophe prints as it is.
    void gruposTotaisEEscape()
    {
        b().executa(QStringLiteral("DELETE FROM tabAnexo07Movimento"));
        b().executa(QStringLiteral("DELETE FROM tabAnexo07Poderes"));
        b().executa(QStringLiteral("INSERT INTO tabAnexo07Poderes (Codigo, descricao) VALUES (1, "
                                   "'PODER EXECUTIVO'), (2, 'PODER LEGISLATIVO')"));
        // Two rows for the first group, one with a negative amount for the second, and one of
        // another period. The doubled apostrophe is SQL's way to write one inside a text, so the
        // name stored has a single one.
        b().executa(QStringLiteral("INSERT INTO tabAnexo07Movimento (BimReferencia, Codigo_Poder, "
                                   "Seq, Orgao, RPPAPagar, SaldoTotalRestosPagar) VALUES "
                                   "('201602', 1, 1, 'Secretaria d''Obras <b>', 12345678, 10000), "
                                   "('201602', 1, 2, 'Gabinete', 10000, 10000), "
                                   "('201602', 2, 1, 'Câmara', -5000, 0), ('201601', 2, 1, 'Outro "
                                   "período', 99990000, 0)"));
        ValoresRelatorio v = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201602")), m_sessao.descricaoOrgao);
        v.insert(QStringLiteral("selecao"), QStringLiteral("201602"));
        const RelatorioGerado r =
            ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo07.rpt"), v);
        // Only the data rows are counted; the two subtotals and the total are printed but stay out
        // of this number.
        QCOMPARE(r.linhas, 3);
        QVERIFY(contemLinha(r.html, QStringLiteral("PODER EXECUTIVO |")));
        // The apostrophe may be printed as it is or as an entity, but the angle brackets must be
        // escaped in both cases.
        QVERIFY(r.html.contains(QStringLiteral("Secretaria d&#x27;Obras &lt;b&gt;")) ||
                r.html.contains(QStringLiteral("Secretaria d'Obras &lt;b&gt;")));
        QVERIFY(textoDe(r.html).contains(QStringLiteral("| 1.234,57 |")));
        // The insert leaves four amount columns unfilled, and they stand before RPPAPagar in the
        // print. They have to show as 0,00 and keep their place.
        const QString zeros = QStringLiteral("0,00 | ").repeated(4);
        QVERIFY(contemLinha(r.html, QStringLiteral("Subtotal - PODER EXECUTIVO | ") + zeros +
                                        QStringLiteral("1.235,57 |")));
        QVERIFY(contemLinha(r.html, QStringLiteral("Subtotal - PODER LEGISLATIVO | ") + zeros +
                                        QStringLiteral("-0,50 |")));
        // The sums are made on the stored amounts and rounded only when printed: 12345678 + 10000
        // - 5000 = 12350678, which is 1235,0678 and prints as 1.235,07.
        QVERIFY(
            contemLinha(r.html, QStringLiteral("TOTAL | ") + zeros + QStringLiteral("1.235,07 |")));
        QVERIFY(textoDe(r.html).contains(QStringLiteral("| 2,00 | \n")));
        QVERIFY(!r.html.contains(QStringLiteral("Outro período")));
        QVERIFY(r.html.contains(QStringLiteral("Prefeitura D&#x27;Ávila &amp; &lt;Filhos&gt;")) ||
                r.html.contains(QStringLiteral("Prefeitura D'Ávila &amp; &lt;Filhos&gt;")));
    }

    // The expenses, their total, the revenue and the percentage per year, under
    // the year captions of the exercise year.
    void anexo39()
    {
        b().executa(QStringLiteral("DELETE FROM tabAnexo39Movimento"));
        // The revenue is a row of the same table, with idDespesa 0, and must not be added to the
        // expenses. Hospital is inserted before Escola although its number is higher, so that the
        // order printed can be told from the order stored.
        b().executa(QStringLiteral("INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, "
                                   "despesa, ano0, ano1, ano10) VALUES "
                                   "(0, '201602', 'Receita Corrente Liquida(RCL)', 0, 12000000, "
                                   "10000), (5, '201602', 'Hospital', 0, 10000000, 0), "
                                   "(2, '201602', 'Escola', 0, 5000000, 0), (1, '201601', 'Outro "
                                   "período', 99990000, 0, 0)"));
        const auto e =
            Relatorios::SelecionaRelatorio(QStringLiteral("Anexo 39"), QStringLiteral("201602"),
                                           Bimestre(2016, 4), orgao("P001", "M", false, "B", {}));
        QVERIFY(e);
        ValoresRelatorio v = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201602")), m_sessao.descricaoOrgao);
        v.insert(QStringLiteral("selecao"), e->selecao);
        // The choice brings values of its own besides the template and the period. Without copying
        // them over, the names they fill in the template would have no value.
        for (auto it = e->valores.begin(); it != e->valores.end(); ++it)
            v.insert(it.key(), it.value());
        b().executa(QStringLiteral("DELETE FROM tabAnexo39MovimentoAtivo"));
        b().executa(QStringLiteral(
            "INSERT INTO tabAnexo39MovimentoAtivo VALUES ('201602', 2, 25005000, 0, 1000000, "
            "26005000), ('201602', 12, 0, 0, 0, 70000), ('201601', 3, 1, 1, 1, 1)"));
        const RelatorioGerado r = ModelosRelatorio::Gera(m_sessao, e->modelo, v);
        // Five lines come from the statement: two expenses, their total, the revenue and the
        // percentage. Then come seventeen balance lines, printed in full though only two are
        // stored for this period.
        QCOMPARE(r.linhas, 5 + 17);
        const QString t = textoDe(r.html);
        // The balances under their captions, a line never saved at zero.
        QVERIFY(contemLinha(
            r.html, QStringLiteral("Direitos Futuros | 2.500,50 | 0,00 | 100,00 | 2.600,50 |")));
        QVERIFY(contemLinha(
            r.html, QStringLiteral("Ativos Contabilizados na SPE | 0,00 | 0,00 | 0,00 | 0,00 |")));
        QVERIFY(contemLinha(
            r.html, QStringLiteral("Contraprestações Futuras | 0,00 | 0,00 | 0,00 | 7,00 |")));
        QVERIFY(t.indexOf(QStringLiteral("SALDO DE ATIVOS E PASSIVOS CONTIGENTES")) >
                t.indexOf(QStringLiteral("Direitos Futuros")));
        // Column ano0 is the year before the exercise year and ano10 the tenth one after that, so
        // the captions run from 2015 to 2025.
        QVERIFY(t.contains(QStringLiteral("Ano 2015")));
        QVERIFY(t.contains(QStringLiteral("Ano 2025")));
        QVERIFY(t.indexOf(QStringLiteral("Escola")) < t.indexOf(QStringLiteral("Hospital")));
        QVERIFY(contemLinha(r.html, QStringLiteral("Total das Despesas | 0,00 | 1.500,00 |")));
        QVERIFY(contemLinha(r.html,
                            QStringLiteral("Receita Corrente Liquida(RCL) | 0,00 | 1.200,00 |")));
        // 1.500,00 over 1.200,00 gives 125,00. In the first year the revenue is zero, and the
        // percentage prints as 0,00 instead of failing on the division.
        QVERIFY(contemLinha(r.html, QStringLiteral("Total das Despesas/RCL(%) | 0,00 | 125,00 |")));
        QVERIFY(!t.contains(QStringLiteral("Outro período")));
        // No report total: the revenue and the percentages are no expenses.
        QVERIFY(!contemLinha(r.html, QStringLiteral("TOTAL |")));
    }

    // Values only ever enter the query bound: a period that carries SQL is a
    // period that matches nothing.
    void valoresLigados()
    {
        ValoresRelatorio v = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201602")), m_sessao.descricaoOrgao);
        // If this text were pasted into the SQL, the condition would hold for all rows and the
        // ones left by gruposTotaisEEscape would print. Bound as a value it is just a period that
        // no row has, hence zero lines.
        v.insert(QStringLiteral("selecao"), QStringLiteral("201602' OR '1'='1"));
        const RelatorioGerado r =
            ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo07.rpt"), v);
        QCOMPARE(r.linhas, 0);
        QVERIFY(b().existeTabela(QStringLiteral("tabAnexo07Movimento")));
        // With no values at all the query's selecao is unfilled. The report is refused; it does
        // not run with a null and print an empty page.
        QVERIFY_THROWS_EXCEPTION(
            ErroRelatorio, ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo07.rpt"), {}));
    }

    void valoresEmTexto()
    {
        b().executa(QStringLiteral("DELETE FROM tabAnexo06Movimento"));
        // Amounts held as text count in whole units and not in ten-thousandths, and both a comma
        // and a point are read as the decimal mark: '1234567,8' prints as 1.234.567,80 and '-0.5'
        // as -0,50.
        b().executa(QStringLiteral(
            "INSERT INTO tabAnexo06Movimento (BimReferencia, Campo, ReceitaDotacaoAtualizada, "
            "ReceitaAteBimExercicio) VALUES ('201602', 1, '1234567,8', '-0.5')"));
        ValoresRelatorio v = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201602")), m_sessao.descricaoOrgao);
        v.insert(QStringLiteral("selecao"), QStringLiteral("201602"));
        const RelatorioGerado r =
            ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo06.rpt"), v);
        QVERIFY(contemLinha(
            r.html, QStringLiteral("RECEITAS PRIMÁRIAS CORRENTES (I) | 1.234.567,80 | -0,50 |")));
        QVERIFY(
            contemLinha(r.html, QStringLiteral("ESPECIFICAÇÃO | PREVISÃO / DOTAÇÃO ATUALIZADA")));
    }

    // Annex 34 prints its catalogue's captions under the years its columns hold.
    void anexo34LegendasEAnos()
    {
        b().executa(QStringLiteral("DELETE FROM tabAnexo34Movimento"));
        // No column names are given, so the five values follow the table's own column order:
        // period, field and three amounts. The higher field is stored first.
        b().executa(QStringLiteral(
            "INSERT INTO tabAnexo34Movimento VALUES ('201602', 4, 1000000, 20000, 0), "
            "('201602', 3, 1000000, 20000, 0)"));
        ValoresRelatorio v = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201602")), m_sessao.descricaoOrgao);
        v.insert(QStringLiteral("selecao"), QStringLiteral("201602"));
        const RelatorioGerado r =
            ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo34.rpt"), v);
        QCOMPARE(r.linhas, 2);
        // The three years are the exercise year less four, three and two. They come from the
        // exercise year and not from the period or the column names.
        QVERIFY(contemLinha(r.html, QStringLiteral("ESPECIFICAÇÃO | 2012 | 2013 | 2014 |")));
        QVERIFY(contemLinha(r.html, QStringLiteral("Pessoal Civil | 100,00 | 2,00 | 0,00 |")));
        QVERIFY(contemLinha(r.html,
                            QStringLiteral("Receita de Contribuições dos Segurados | 100,00 |")));
    }

    // Each stored column of a goal statement prints under the caption its
    // window shows for it: the columns keep fixed names, the captions count
    // from the exercise year. A row: the template, the rows stored for the
    // period, and "line | caption | value" for every stored column.
    void anosDasMetas_data()
    {
        QTest::addColumn<QString>("modelo");
        QTest::addColumn<QStringList>("linhas");
        QTest::addColumn<QStringList>("esperado");
        // Turns a distance from the exercise year into its text, so the expected captions move
        // along when AnoExercicio changes while the column names in the inserts stay as they are.
        const auto ano = [](int desvio) { return QString::number(AnoExercicio + desvio); };
        // The amounts are multiples of 10100, so the columns print as 1,01, 2,02, 3,03 and so on.
        // No two cells of a line are alike, and a column printed under its neighbour's caption is
        // caught. The other rows use the same scheme.
        QTest::newRow("29")
            << "Anexo29.rpt"
            << QStringList{"INSERT INTO tabAnexo29Movimento (BimReferencia, campo, "
                           "Valor_corrente_2006, "
                           "Valor_constante_2006, Porc_a, Valor_corrente_2007, "
                           "Valor_constante_2007, "
                           "Porc_b, Valor_corrente_2008, Valor_constante_2008, Porc_c) VALUES "
                           "('201603', "
                           "1, 10100, 20200, 30300, 40400, 50500, 60600, 70700, 80800, 90900)"}
            << QStringList{"Receita Total|Valor Corrente (" + ano(0) + ") (a)|1,01",
                           "Receita Total|Valor Constante (" + ano(0) + ")|2,02",
                           "Receita Total|Valor Corrente (" + ano(1) + ") (b)|4,04",
                           "Receita Total|Valor Constante (" + ano(1) + ")|5,05",
                           "Receita Total|Valor Corrente (" + ano(2) + ") (c)|7,07",
                           "Receita Total|Valor Constante (" + ano(2) + ")|8,08"};
        QTest::newRow("30") << "Anexo30.rpt"
                            << QStringList{"INSERT INTO tabAnexo30Movimento (BimReferencia, campo, "
                                           "Meta_previstas, Porc_a, "
                                           "Meta_Realizada, Porc_b, Varaicao, Porc_c) VALUES "
                                           "('201603', 1, 10100, 20200, "
                                           "30300, 40400, 50500, 60600)"}
                            << QStringList{
                                   "Receita Total|Metas Previstas em " + ano(-2) + "(a)|1,01",
                                   "Receita Total|Metas Realizadas em " + ano(-2) + "(b)|3,03",
                                   "Receita Total|Variação Valor (c)=(b-a)|5,05",
                                   "Receita Total|%(c/a)x100|6,06"};
        // The names of the columns are no guide to the years: v2004 holds the exercise year less
        // three, and v2007 is the exercise year itself.
        QTest::newRow("31") << "Anexo31.rpt"
                            << QStringList{"INSERT INTO tabAnexo31Movimento (BimReferencia, campo, "
                                           "v2004, v2005, v2006, "
                                           "v2007, v2008, v2009) VALUES ('201603', 1, 10100, "
                                           "20200, 30300, 40400, 50500, "
                                           "60600)"}
                            << QStringList{"Receita Total|" + ano(-3) + "|1,01",
                                           "Receita Total|" + ano(-2) + "|2,02",
                                           "Receita Total|" + ano(-1) + "|3,03",
                                           "Receita Total|" + ano(0) + "|4,04",
                                           "Receita Total|" + ano(1) + "|5,05",
                                           "Receita Total|" + ano(2) + "|6,06"};
        QTest::newRow("32") << "Anexo32.rpt"
                            << QStringList{"INSERT INTO tabAnexo32Movimento (BimReferencia, Campo, "
                                           "v2005, Porc_a, v2004, "
                                           "Porc_b, v2003, Porc_c) VALUES ('201603', 1, 10100, "
                                           "20200, 30300, 40400, 50500, "
                                           "60600)"}
                            << QStringList{"Patrimônio/Capital|" + ano(-2) + "|1,01",
                                           "Patrimônio/Capital|" + ano(-3) + "|3,03",
                                           "Patrimônio/Capital|" + ano(-4) + "|5,05"};
        // The same three columns print under three sets of captions, depending on the block the
        // field belongs to: v2005 is "(a)" for field 3, "(d)" for field 7 and a formula for field
        // 13.
        QTest::newRow("33") << "Anexo33.rpt"
                            << QStringList{"INSERT INTO tabAnexo33Movimento (BimReferencia, campo, "
                                           "v2005, v2004, v2003) "
                                           "VALUES ('201603', 3, 10100, 20200, 30300), ('201603', "
                                           "7, 40400, 50500, 60600), "
                                           "('201603', 13, 70700, 80800, 90900)"}
                            << QStringList{"Alienação de Bens Móveis|" + ano(-2) + " (a)|1,01",
                                           "Alienação de Bens Móveis|" + ano(-3) + " (b)|2,02",
                                           "Alienação de Bens Móveis|" + ano(-4) + " (c)|3,03",
                                           "Investimento|" + ano(-2) + " (d)|4,04",
                                           "Investimento|" + ano(-3) + " (e)|5,05",
                                           "Investimento|" + ano(-4) + " (f)|6,06",
                                           "SALDO FINANCEIRO|(g) = ((Ia-IId)+IIIh)|7,07",
                                           "SALDO FINANCEIRO|(h)=((Ib-IIe)+IIIi)|8,08",
                                           "SALDO FINANCEIRO|(i)=(Ic-IIf)|9,09"};
        // The columns run the other way than in Annexes 32 and 33: here V2005 holds the oldest
        // year, the exercise year less four, and V2003 the newest. Copying the captions of a
        // neighbouring annex would print the amounts under the wrong years.
        QTest::newRow("34") << "Anexo34.rpt"
                            << QStringList{"INSERT INTO tabAnexo34Movimento (BimReferencia, campo, "
                                           "V2005, V2004, V2003) "
                                           "VALUES ('201603', 4, 10100, 20200, 30300)"}
                            << QStringList{"Pessoal Civil|" + ano(-4) + "|1,01",
                                           "Pessoal Civil|" + ano(-3) + "|2,02",
                                           "Pessoal Civil|" + ano(-2) + "|3,03"};
        QTest::newRow("35") << "Anexo35.rpt"
                            << QStringList{"INSERT INTO tabAnexo35Movimento (ID, BimReferencia, "
                                           "TRIBUTO, MODALIDADE, SETOR, "
                                           "V2007, V2008, V2009, Compensacao) VALUES (7, '201603', "
                                           "'ISS', 'Isenção', "
                                           "'Saúde', 10100, 20200, 30300, 40400)"}
                            << QStringList{"ISS|Ren.Rec.Prevista " + ano(0) + "|1,01",
                                           "ISS|Ren.Rec.Prevista " + ano(1) + "|2,02",
                                           "ISS|Ren.Rec.Prevista " + ano(2) + "|3,03",
                                           "ISS|COMPENSAÇÃO|4,04"};
        QTest::newRow("36") << "Anexo36.rpt"
                            << QStringList{"INSERT INTO tabAnexo36Movimento (BimReferencia, campo, "
                                           "valorPrevisto) VALUES "
                                           "('201603', 1, 10100)"}
                            << QStringList{"Aumento Permanente da Receita|Valor Previsto para " +
                                           ano(0) + "|1,01"};
        QTest::newRow("37")
            << "Anexo37.rpt"
            << QStringList{"INSERT INTO tabAnexo37Movimento (id, BimReferencia, riscos, valor1, "
                           "Providencias, valor2) VALUES (3, '201603', 'Ações', 10100, 'Reserva', "
                           "20200)"}
            << QStringList{"Ações|VALOR|1,01"};
        // Column ano0 goes under the year before the exercise year. Its amount is k + 1 whole
        // units: 1,00 for ano0, up to 11,00 for ano10.
        QStringList anos39;
        for (int k = 0; k <= 10; ++k)
            anos39 << "Hospital|Ano " + ano(k - 1) + QStringLiteral("|%1,00").arg(k + 1);
        QTest::newRow("39")
            << "Anexo39.rpt"
            << QStringList{"INSERT INTO tabAnexo39Movimento (idDespesa, BimReferencia, despesa, "
                           "ano0, "
                           "ano1, ano2, ano3, ano4, ano5, ano6, ano7, ano8, ano9, ano10) VALUES "
                           "(8, "
                           "'201603', 'Hospital', 10000, 20000, 30000, 40000, 50000, 60000, 70000, "
                           "80000, 90000, 100000, 110000)",
                           "INSERT INTO tabAnexo39MovimentoAtivo VALUES ('201603', 2, 10100, "
                           "20200, 30300, "
                           "40400), ('201603', 12, 50500, 60600, 70700, 80800)"}
            << anos39 +
                   QStringList{
                       "Direitos Futuros|SALDO DO EXERCICIO ANTERIOR (a)|1,01",
                       "Direitos Futuros|Registro Efetuado no Exercicio - No Bimestre|2,02",
                       "Direitos Futuros|Registro Efetuado no Exercicio - Até o Bimestre (b)|3,03",
                       "Direitos Futuros|Saldo Total|4,04",
                       "Contraprestações Futuras|SALDO DO EXERCICIO ANTERIOR|5,05",
                       "Contraprestações Futuras|SALDO DO EXERCÍCIO DE " + ano(0) +
                           " - Até o 1º Quadrimestre|6,06",
                       "Contraprestações Futuras|SALDO DO EXERCÍCIO DE " + ano(0) +
                           " - Até o 2º Quadrimestre|7,07",
                       "Contraprestações Futuras|SALDO DO EXERCÍCIO DE " + ano(0) +
                           " - Até o 3º Quadrimestre|8,08"};
    }
    void anosDasMetas()
    {
        QFETCH(QString, modelo);
        QFETCH(QStringList, linhas);
        QFETCH(QStringList, esperado);
        // Clears only the period 201603 in the eleven tables, which is the one the data rows use;
        // what other tests stored for other periods stays.
        for (const char* t : {"tabAnexo29Movimento", "tabAnexo30Movimento", "tabAnexo31Movimento",
                              "tabAnexo32Movimento", "tabAnexo33Movimento", "tabAnexo34Movimento",
                              "tabAnexo35Movimento", "tabAnexo36Movimento", "tabAnexo37Movimento",
                              "tabAnexo39Movimento", "tabAnexo39MovimentoAtivo"})
            b().executa(QStringLiteral("DELETE FROM %1 WHERE BimReferencia = '201603'")
                            .arg(QLatin1String(t)));
        for (const QString& l : linhas)
            b().executa(l);
        ValoresRelatorio v = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201603")), m_sessao.descricaoOrgao);
        v.insert(QStringLiteral("selecao"), QStringLiteral("201603"));
        const QList<TabelaImpressa> t = tabelasDe(ModelosRelatorio::Gera(m_sessao, modelo, v).html);
        for (const QString& e : esperado) {
            // An expected text has exactly three parts, split at the bar, so a caption that itself
            // contains a bar could not be written in this table.
            const QStringList p = e.split(QLatin1Char('|'));
            QCOMPARE(celulaSob(t, p.at(0), p.at(1)), p.at(2));
        }
    }

    // The actuarial projection prints after the statement, as its own table
    // under the projection grid's captions, the period's rows by year.
    void anexo34Projecao()
    {
        b().executa(
            QStringLiteral("DELETE FROM tabAnexo34Movimento WHERE BimReferencia = '201603'"));
        b().executa(QStringLiteral("DELETE FROM TabAnexo34MovimentoProjecao"));
        b().executa(QStringLiteral(
            "INSERT INTO tabAnexo34Movimento (BimReferencia, campo, V2005, V2004, V2003) VALUES "
            "('201603', 4, 10000, 0, 0), ('201603', 31, 0, 0, 0), ('201603', 48, 0, 0, 0)"));
        // The projection's rows are stored with 2019 before 2017, and one belongs to another
        // period. The print must sort by year and leave the third out, which the exact comparison
        // of the rows below checks.
        b().executa(QStringLiteral("INSERT INTO TabAnexo34MovimentoProjecao VALUES ('201603', 1, "
                                   "2019, 10000000, 5000000, 3000000, 12000000, "
                                   "40000000), ('201603', 2, 2017, 10000, 20000, 30000, 0, 50000), "
                                   "('201602', 1, 2018, 1, 1, 1, 1, 1)"));
        ValoresRelatorio v = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201603")), m_sessao.descricaoOrgao);
        v.insert(QStringLiteral("selecao"), QStringLiteral("201603"));
        const RelatorioGerado r =
            ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo34.rpt"), v);
        // Three lines of the statement and two of the projection: the count runs over both tables.
        QCOMPARE(r.linhas, 5);
        const QList<TabelaImpressa> t = tabelasDe(r.html);
        QCOMPARE(t.size(), 2);
        QCOMPARE(t.at(0).cabecalho.value(0), QStringLiteral("ESPECIFICAÇÃO"));
        QCOMPARE(t.at(1).legenda, QStringLiteral("PROJEÇÃO ATUARIAL DO RPPS"));
        QCOMPARE(t.at(1).cabecalho,
                 (QStringList{"Exercício", "Repasse Contribuição Patronal(a)",
                              "Receita Previdenciárias(b)", "Despesas Previdenciárias(c)",
                              "Resultado (d)= (a + b - c)", "SALDO FINANCEIRO DO EXERCICIO"}));
        QCOMPARE(
            t.at(1).linhas,
            (QList<QStringList>{{"2017", "1,00", "2,00", "3,00", "0,00", "5,00"},
                                {"2019", "1.000,00", "500,00", "300,00", "1.200,00", "4.000,00"}}));
        // The statement keeps its blocks under the window's grid captions.
        QVERIFY(t.at(0).linhas.contains(QStringList{"RECEITA"}));
        // A block heading appears as a row with a single cell, so the whole row is compared with a
        // list of one text.
        QVERIFY(t.at(0).linhas.contains(QStringList{"DESPESAS"}));
        QVERIFY(t.at(0).linhas.contains(QStringList{"APORTES DE RECURSOS PARA O RPPS"}));
        // Left in place, these rows would add a second table to a later Annex 34 report for this
        // period.
        b().executa(QStringLiteral("DELETE FROM TabAnexo34MovimentoProjecao"));
    }

    // A template's further tables: each its own query, columns, groups and
    // total, one under another, the rows counted together.
    void partesDoModelo()
    {
        // A template written in place, with no file behind it. The line "parte:" ends the first
        // table and starts another one with its own query; the total declared before it belongs to
        // the first table only. The name ano is used both in braces, in captions, and as a bound
        // parameter, in the second query.
        const ModeloRelatorio m = ModeloRelatorio::deTexto(QStringLiteral(
            "titulo: DUAS PARTES\n"
            "consulta: SELECT 'a' AS Nome, 150000 AS Valor UNION ALL SELECT 'b', 250000\n"
            "coluna: Nome | NOME | 10 | texto\n"
            "coluna: Valor | VALOR {ano} | 10 | #,##0.00 | soma\n"
            "total: TOTAL\n"
            "parte: SEGUNDA {ano}\n"
            "consulta: SELECT 1 AS G, 'Grupo' AS LG, :ano AS Ano, 'x' AS T, 1 AS D\n"
            "coluna: Ano | EXERCÍCIO | 5 | 0\n"
            "coluna: T | TEXTO | 5 | texto\n"
            "grupo: G | LG\n"
            "destaque: D\n"
            "rodape: fim\n"));
        // The first table belongs to the model itself; the list holds only the further ones.
        QCOMPARE(m.partes.size(), 1);
        const RelatorioGerado r =
            Relatorio::Gera(m, b(), {{QStringLiteral("ano"), QStringLiteral("2016")}});
        QCOMPARE(r.linhas, 3);
        const QList<TabelaImpressa> t = tabelasDe(r.html);
        QCOMPARE(t.size(), 2);
        QCOMPARE(t.at(0).cabecalho, (QStringList{"NOME", "VALOR 2016"}));
        // 150000 and 250000 print as 15,00 and 25,00, and the column marked soma gives the 40,00
        // of the total.
        QCOMPARE(t.at(0).linhas,
                 (QList<QStringList>{{"a", "15,00"}, {"b", "25,00"}, {"TOTAL", "40,00"}}));
        QCOMPARE(t.at(1).legenda, QStringLiteral("SEGUNDA 2016"));
        QCOMPARE(t.at(1).cabecalho, (QStringList{"EXERCÍCIO", "TEXTO"}));
        // The group prints its label column and not its key, the year comes without a thousands
        // mark through the format 0, and no total follows because this part declares none.
        QCOMPARE(t.at(1).linhas, (QList<QStringList>{{"Grupo"}, {"2016", "x"}}));
        QVERIFY(r.html.indexOf(QStringLiteral("SEGUNDA")) < r.html.indexOf(QStringLiteral("fim")));
        // A value the second query names and nobody gives is refused as in the first.
        QVERIFY_THROWS_EXCEPTION(ErroRelatorio, Relatorio::Gera(m, b(), {}));
    }

    // A thousand Annex 19 rows at the largest amount a file carries: the report
    // is refused with the column whose total does not fit, never printed wrapped.
    void totalAlemDoLimite()
    {
        b().executa(QStringLiteral("DELETE FROM tabAnexo19Movimento"));
        b().executa(
            QStringLiteral(
                "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                "INSERT INTO tabAnexo19Movimento (ID, BimReferencia, Tipo, Descricao, "
                "ValorDisponibilidade, TipoTotalizador) SELECT i, '201602', 1, 'Linha', ?, 0 FROM "
                "n"),
            {QVariant::fromValue(Moeda::deCentavos(99999999999999))});
        ValoresRelatorio v = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201602")), m_sessao.descricaoOrgao);
        v.insert(QStringLiteral("selecao"), QStringLiteral("201602"));
        try {
            ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo19.rpt"), v);
            // QFAIL returns from the test at once, so it stands right after the call that must
            // throw.
            QFAIL("impresso além do limite");
        } catch (const ErroRelatorio& e) {
            // The whole message is compared: it has to give the user the column's caption, the
            // template and the limit.
            QCOMPARE(
                e.descricao(),
                QStringLiteral("O total da coluna DISPONIBILIDADE DE CAIXA BRUTA do relatório "
                               "Anexo19.rpt passa do limite dos valores (922.337.203.685.477,58) "
                               "e não pode ser impresso."));
        }
        // Otherwise a later Annex 19 report for this period would be refused because of these
        // rows.
        b().executa(QStringLiteral("DELETE FROM tabAnexo19Movimento"));
    }

    void listaDeOrgaosDoBancoData()
    {
        // This template takes no values. The name it prints is not the 'Teste' that initTestCase
        // wrote into the body's tabOrgaos, so the list does not come from that table.
        const RelatorioGerado r =
            ModelosRelatorio::Gera(m_sessao, QStringLiteral("OrgaosJurisdicionados.rpt"), {});
        QVERIFY(r.linhas > 0);
        QVERIFY(
            contemLinha(r.html, QStringLiteral("P001 | PMNATAL | Prefeitura Municipal de Natal")));
    }

    // A row is the text of a faulty template and a part of the message expected. The texts are
    // otherwise kept short, and several have no title, so the fault reported has to be the one
    // named and not the missing title.
    void modeloErrado_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QString>("erro");
        QTest::newRow("sem consulta") << "titulo: X\ncoluna: a | A | 1 | texto\n"
                                      << "não tem consulta";
        QTest::newRow("chave") << "titulo: X\ncor: azul\n"
                               << "chave desconhecida: cor";
        QTest::newRow("formato") << "consulta: SELECT 1 AS a\ncoluna: a | A | 1 | 0.0%\n"
                                 << "formato desconhecido";
        QTest::newRow("largura") << "consulta: SELECT 1 AS a\ncoluna: a | A | x | texto\n"
                                 << "largura inválida";
        // A line that begins with blanks continues the one above it; as the first line it has
        // nothing to continue.
        QTest::newRow("continuação") << "  solta\n"
                                     << "continuação sem chave";
        QTest::newRow("parte sem consulta")
            << "consulta: SELECT 1 AS a\ncoluna: a | A | 1 | texto\nparte: B\ncoluna: a | A | 1 | "
               "texto\n"
            << "Uma parte (B) do relatório teste.rpt não tem consulta";
        // A part without a caption is called just "Uma parte", whereas the row above expects the
        // caption in brackets after it.
        QTest::newRow("parte sem colunas") << "consulta: SELECT 1 AS a\ncoluna: a | A | 1 | "
                                              "texto\nparte:\nconsulta: SELECT 2 AS b\n"
                                           << "Uma parte do relatório teste.rpt não tem colunas";
    }
    void modeloErrado()
    {
        QFETCH(QString, texto);
        QFETCH(QString, erro);
        try {
            ModeloRelatorio::deTexto(texto, QStringLiteral("teste.rpt"));
            QFAIL("aceito");
        } catch (const ErroRelatorio& e) {
            // Only part of the message is looked for, so its wording around that part may change;
            // the full text is shown when the check fails.
            QVERIFY2(e.descricao().contains(erro), qPrintable(e.descricao()));
        }
    }

    // A body created before a template changed gets the new one.
    void modeloAtualizadoNoOrgao()
    {
        const QString doOrgao = m_p->caminho(QStringLiteral("PMTESTE/Anexo09.rpt"));
        QFile f(doOrgao);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("titulo: antigo\nconsulta: SELECT 1 AS a\ncoluna: a | A | 1 | texto\n");
        // Closed before the path is asked for, so that the old text is on disk and no open handle
        // stands in the way when the file is replaced.
        f.close();
        // Asking for the path is what brings the file up to date: the same path comes back, but
        // the contents under it have been replaced. The old text written above has no actuarial
        // projection, which the new one must have.
        QCOMPARE(ModelosRelatorio::Caminho(m_sessao, QStringLiteral("Anexo09.rpt")), doOrgao);
        QFile novo(doOrgao);
        QVERIFY(novo.open(QIODevice::ReadOnly));
        QVERIFY(novo.readAll().contains("PROJEÇÃO ATUARIAL"));
    }

    void janelaDeRelatorios()
    {
        Saidas s;
        MensagensGravadas m;
        b().executa(QStringLiteral("DELETE FROM tabAnexo28Aquisicao"));
        b().executa(QStringLiteral("DELETE FROM tabAnexo28Veiculo"));
        b().executa(
            QStringLiteral("INSERT INTO tabAnexo28Aquisicao (idAquisicao, BimReferencia, "
                           "processoOrigem, nomeContratado, "
                           "valorAquisicao) VALUES (1, '201604', 'P-1', 'Auto Peças', 100000)"));
        // Both vehicles belong to the same purchase and period and differ in situacao. Only the
        // one with 1 may appear in the report of purchases.
        b().executa(QStringLiteral(
            "INSERT INTO tabAnexo28Veiculo (idVeiculo, idOrigem, BimReferencia, situacao, placa) "
            "VALUES (1, 1, '201604', 1, 'ABC1234'), (2, 1, '201604', 2, 'XYZ9999')"));
        frmRelatorios janela;
        // The window learns which report to make from its title: the text after "Relatório - " is
        // the menu key. A title changed or translated elsewhere would leave it without a template.
        janela.setWindowTitle(QStringLiteral("Relatório - Anexo 28(Aquisição)"));
        auto* bim = janela.findChild<QLineEdit*>(QStringLiteral("txtBimReferencia"));
        QCOMPARE(bim->text(), QStringLiteral("04/2016"));
        QCOMPARE(janela.findChild<QLineEdit*>(QStringLiteral("txtCopias"))->text(),
                 QStringLiteral("1"));
        QVERIFY(janela.findChild<QRadioButton*>(QStringLiteral("opttela"))->isChecked());
        // The period can be typed without the slash that the field shows at first.
        bim->setText(QStringLiteral("022016"));
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
        QCOMPARE(m.textos(), QStringList());
        QCOMPARE(s.relatorios.size(), 1);
        QCOMPARE(s.destinos.first(), Destino::Tela);
        // The vehicles of the open period; the period typed is the one printed.
        QVERIFY(contemLinha(s.relatorios.first().html, QStringLiteral("ABC1234 |")));
        // The rows are stored for 201604 and are found although 02/2016 was typed: Annex 28
        // selects by the open period, while the typed one is only printed at the head.
        QVERIFY(!s.relatorios.first().html.contains(QStringLiteral("XYZ9999")));
        QVERIFY(contemLinha(s.relatorios.first().html, QStringLiteral("Período | 02/2016")));

        janela.findChild<QRadioButton*>(QStringLiteral("optimpressora"))->setChecked(true);
        janela.findChild<QLineEdit*>(QStringLiteral("txtCopias"))->setText(QStringLiteral("2,5"));
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
        QCOMPARE(s.destinos.last(), Destino::Impressora);
        // The text 2,5 reaches the printer as two copies, the same reading that the table of
        // copias gives.
        QCOMPARE(s.copias.last(), 2);

        janela.findChild<QLineEdit*>(QStringLiteral("txtCopias"))->setText(QStringLiteral("99999"));
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
        // 99999 is above the limit of LeCopias. The count stays at two, so the report was given up
        // before the output and not sent with a wrong number of copies.
        QCOMPARE(s.relatorios.size(), 2);
        QVERIFY(m.ultima().texto.startsWith(QStringLiteral("Erro ao tentar Abrir Relatório.")));
    }

    void janelaAnexo03()
    {
        Saidas s;
        MensagensGravadas m;
        frmRelatorios janela;
        janela.setWindowTitle(QStringLiteral("Relatório - Anexo 03"));
        // One click does both steps: the work table is rebuilt for the open period and then
        // printed, which is why the first month is 09/2015.
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
        QCOMPARE(m.textos(), QStringList());
        QCOMPARE(s.relatorios.size(), 1);
        QVERIFY(
            contemLinha(s.relatorios.first().html, QStringLiteral("ESPECIFICAÇÃO | 09/2015 |")));

        // A body whose sphere cannot be read: the failed rebuild is said, and the
        // report shows what the work table holds.
        Sessao semOrgao = m_sessao;
        // No row of tabOrgaos has this code, so the sphere that the rebuild needs cannot be found.
        semOrgao.codigoOrgao = QStringLiteral("X999");
        FixaSessao(semOrgao);
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
        // Put back right after the click and before the checks. A failed check returns from the
        // test, and the later ones would then run with the body X999.
        FixaSessao(m_sessao);
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY(
            m.ultima().texto.startsWith(QStringLiteral("Erro ao tentar Carregar temp. anexo 03.")));
        // The failed rebuild does not stop the print: a second report went out besides the
        // message.
        QCOMPARE(s.relatorios.size(), 2);
    }

    void janelaSemOrgaoParaAnexo16()
    {
        Saidas s;
        MensagensGravadas m;
        Sessao semOrgao = m_sessao;
        semOrgao.codigoOrgao = QStringLiteral("X999");
        // In contrast to Annex 03, here the body's data is needed to choose the template itself,
        // so the same unknown body leaves nothing to print: one message and no report.
        FixaSessao(semOrgao);
        frmRelatorios janela;
        janela.setWindowTitle(QStringLiteral("Relatório - Anexo 16"));
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
        FixaSessao(m_sessao);
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY(
            m.ultima().texto.startsWith(QStringLiteral("Erro ao tentar selecionar relatório.")));
        QCOMPARE(s.relatorios.size(), 0);
    }

    void janelaReceita()
    {
        Saidas s;
        MensagensGravadas m;
        // Stores a revenue row of its own, so the analytic report below finds the code 11120000
        // whatever the other tests left.
        b().executa(QStringLiteral(
            "INSERT INTO tabReceitaMovimento (BimReferencia, Codigo_tabReceitaCodigo, "
            "ValorPrevistoInicial) VALUES ('201602', '11120000', 10000)"));
        frmRelAnexo1R janela;
        QCOMPARE(janela.windowTitle(), QStringLiteral("Relatório do Anexo 01 (Receita)"));
        QVERIFY(janela.findChild<QRadioButton*>(QStringLiteral("OptSintetico"))->isChecked());
        auto* bim = janela.findChild<QLineEdit*>(QStringLiteral("txtBimReferencia"));
        bim->clear();
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
        QCOMPARE(m.textos(), QStringList{QStringLiteral("Informe o Bimestre Referência!")});
        QCOMPARE(s.relatorios.size(), 0);
        // Empties the record of the first message; without this the check after the next click
        // would still find it.
        m.limpa();
        bim->setText(QStringLiteral("022016"));
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
        QCOMPARE(m.textos(), QStringList());
        QCOMPARE(s.relatorios.size(), 1);
        // The title tells the two templates apart: the window starts on the synthetic option,
        // which prints the STN one, and the analytic option chosen below prints Anexo1R.rpt.
        QVERIFY(s.relatorios.first().titulo.contains(QStringLiteral("PADRÃO STN")));
        janela.findChild<QRadioButton*>(QStringLiteral("OptAnalitico"))->setChecked(true);
        QTest::mouseClick(janela.findChild<QPushButton*>(QStringLiteral("cmdOk")), Qt::LeftButton);
        QCOMPARE(s.relatorios.size(), 2);
        QVERIFY(contemLinha(s.relatorios.last().html, QStringLiteral("11120000 |")));
    }

    // The entry points of the Annex 14 window and of the problems window.
    void entradasDeOutrasJanelas()
    {
        // The index runs from 0 to 5 in the order of the menu keys of Annex 14. One past the end
        // gives an empty key and not an error.
        QCOMPARE(ChaveRelatorioAnexo14(0), QStringLiteral("Anexo 14 (Empenhos)"));
        QCOMPARE(ChaveRelatorioAnexo14(5), QStringLiteral("Anexo 14 (Anulações de Pagamentos)"));
        QCOMPARE(ChaveRelatorioAnexo14(6), QString());
        RegistraJanelasRelatorios();
        QStringList legendas;
        // Stands in for showing a modal window, which would wait for a user. It notes the title
        // and answers as if the window had been cancelled. The lambda refers to a local list, so
        // it is taken out again before the test ends.
        Janelas::InstalaExibidorModal([&](QDialog& d) {
            legendas << d.windowTitle();
            return int(QDialog::Rejected);
        });
        AbreJanelaRelatorio(ChaveRelatorioAnexo14(2));
        // An empty key must open no window, so just one title is expected in the list below, the
        // one for index 2.
        AbreJanelaRelatorio(ChaveRelatorioAnexo14(6));
        Janelas::InstalaExibidorModal({});
        // The registry outlives the test; the two names are removed so that later tests find it as
        // it was before RegistraJanelasRelatorios.
        RemoveRegistroJanela(QStringLiteral("frmRelatorios"));
        RemoveRegistroJanela(QStringLiteral("frmRelAnexo1R"));
        QCOMPARE(legendas, QStringList{QStringLiteral("Relatório - Anexo 14 (Pagamentos)")});

        Saidas s;
        MensagensGravadas m;
        b().executa(QStringLiteral("DELETE FROM tabProblemas"));
        b().executa(QStringLiteral("INSERT INTO tabProblemas (Anexo, Descricao, Solucao) VALUES "
                                   "('Anexo 14', 'Empenho sem credor', 'Informe o credor')"));
        // Goes to the preview without a window in between, and prints the open period, as nobody
        // typed another.
        ImprimeProblemas();
        QCOMPARE(m.textos(), QStringList());
        QCOMPARE(s.destinos, QList<Destino>{Destino::Tela});
        QVERIFY(contemLinha(s.relatorios.first().html,
                            QStringLiteral("Anexo 14 | Empenho sem credor | Informe o credor |")));
        QVERIFY(contemLinha(s.relatorios.first().html, QStringLiteral("Período | 04/2016")));
    }

    void pdf()
    {
        // The folder is deleted with its contents at the end of the test. The file object is
        // declared after it and so is closed first, which matters where an open file cannot be
        // deleted.
        QTemporaryDir dir;
        ValoresRelatorio v = ModelosRelatorio::ValoresPadrao(
            Bimestre::DaChave(QStringLiteral("201602")), m_sessao.descricaoOrgao);
        v.insert(QStringLiteral("selecao"), QStringLiteral("201602"));
        const QString caminho = dir.filePath(QStringLiteral("anexo07.pdf"));
        ImpressaoRelatorio::GravaPdf(
            ModelosRelatorio::Gera(m_sessao, QStringLiteral("Anexo07.rpt"), v), caminho);
        QFile f(caminho);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Only the signature at the start of the file is checked: it shows that a PDF was written,
        // not what is on its pages.
        QVERIFY(f.read(5) == "%PDF-");
    }
};

VADU_TESTE_JANELAS(TstRelatorios)
#include "tst_relatorios.moc"
