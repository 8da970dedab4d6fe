/*
 * Checks the general helpers: key filters for text boxes, combo and grid filling from SQL, the
 * next free code, file and table lookups, HTML text and window layout. The filters are tested
 * first on plain values and then through real QLineEdit boxes, where typed keys show the combined
 * effect. The database tests share the body made in initTestCase and are not wrapped in
 * transactions, so a table created by one stays for the rest of the run. Where a helper reports
 * failure in a box, the test holds a local MensagensGravadas and counts what it recorded.
 */
#include "platform/ui/Grade.h"
#include "shell/Auxiliares.h"
#include "shell/Estado.h"
#include "shell/ui/AuxiliaresForm.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {
// A key typed into the box as a text box does with the filter's answer.
QString digitaDecimal(QLineEdit& caixa, QChar tecla)
{
    // The filter may change the box's text and cursor itself, and its answer is the key still to
    // be inserted, with 0 meaning none. For a comma in an empty box it leaves "0" with the cursor
    // at 1 and answers 44, so the insert gives "0,".
    const int r = FiltraTeclaDecimal(tecla.unicode(), caixa, 2);
    if (r != 0) caixa.insert(QString(QChar(char16_t(r))));
    return caixa.text();
}
} // namespace

class TstAuxiliares : public QObject
{
    Q_OBJECT
    // One body database for the tests that read one; each uses its own tables.
    std::unique_ptr<ProgramaTeste> m_programa;

private Q_SLOTS:
    // Runs once, before the first test. The tests then reach this body through
    // Estado().BancoOrgao.
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao();
    }
    void cleanupTestCase() { m_programa.reset(); }

    // The "Depois" columns describe the text and cursor as the filter leaves them, before the box
    // inserts the accepted key. A row that accepts a digit therefore shows its text unchanged.
    void filtraTeclaDecimal_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<int>("inicio");
        QTest::addColumn<int>("tamanho");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("resposta");
        QTest::addColumn<QString>("textoDepois");
        QTest::addColumn<int>("inicioDepois");
        QTest::newRow("vírgula na caixa vazia") << "" << 0 << 0 << 44 << 44 << "0" << 1;
        // The selected text is about to be replaced, so it is removed first and the case becomes
        // that of the empty box.
        QTest::newRow("vírgula com 0, selecionado") << "0," << 0 << 2 << 44 << 44 << "0" << 1;
        // A zero goes in front and the cursor moves past it: "05" at 1, which becomes "0,5" once
        // the comma is inserted.
        QTest::newRow("vírgula no início de 5") << "5" << 0 << 0 << 44 << 44 << "05" << 1;
        QTest::newRow("vírgula no fim de 12") << "12" << 2 << 0 << 44 << 44 << "12" << 2;
        // A comma after the 1 would leave 234 behind it, three digits where two are allowed, so
        // the key is refused. In the next row it leaves 34 and is accepted.
        QTest::newRow("vírgula deixando 3 decimais") << "1234" << 1 << 0 << 44 << 0 << "1234" << 1;
        QTest::newRow("vírgula com 2 depois") << "1234" << 2 << 0 << 44 << 44 << "1234" << 2;
        // A second comma goes in, and the digits after it: the text is refused when left.
        QTest::newRow("segunda vírgula") << "7,25" << 4 << 0 << 44 << 44 << "7,25" << 4;
        QTest::newRow("segunda vírgula antes") << "7,25" << 1 << 0 << 44 << 44 << "7,25" << 1;
        QTest::newRow("dígito depois da segunda vírgula")
            << "120,00," << 7 << 0 << int('0') << int('0') << "120,00," << 7;
        // The selected comma is left for the box to replace, so the text does not change here.
        QTest::newRow("vírgula sobre a vírgula") << "7,25" << 1 << 1 << 44 << 44 << "7,25" << 1;
        // Removing the selected "7," leaves "25" with the cursor at the start. The zero is then
        // added, giving "025" and finally "0,25".
        QTest::newRow("vírgula sobre 7, no início") << "7,25" << 0 << 2 << 44 << 44 << "025" << 1;
        // Two digits already follow the comma and the cursor is behind it, so a third is refused.
        // The next row accepts a digit in the same kind of text because it lands before the comma.
        QTest::newRow("terceiro decimal") << "3,50" << 4 << 0 << int('9') << 0 << "3,50" << 4;
        QTest::newRow("dígito antes da vírgula")
            << "7,25" << 0 << 0 << int('1') << int('1') << "7,25" << 0;
        // The digit replaces the whole selection, so the two decimals already there do not count
        // against it.
        QTest::newRow("dígito com tudo selecionado")
            << "3,50" << 0 << 4 << int('1') << int('1') << "3,50" << 0;
        QTest::newRow("segundo decimal") << "3,5" << 3 << 0 << int('0') << int('0') << "3,5" << 3;
        QTest::newRow("menos") << "" << 0 << 0 << 45 << 0 << "" << 0;
        // Enter is swallowed, while backspace passes even when the decimals are full; otherwise
        // the text could not be corrected.
        QTest::newRow("enter") << "1" << 1 << 0 << 13 << 0 << "1" << 1;
        QTest::newRow("retrocesso") << "3,50" << 4 << 0 << 8 << 8 << "3,50" << 4;
    }
    void filtraTeclaDecimal()
    {
        QFETCH(QString, texto);
        QFETCH(int, inicio);
        QFETCH(int, tamanho);
        QFETCH(int, tecla);
        QFETCH(int, resposta);
        QFETCH(QString, textoDepois);
        QFETCH(int, inicioDepois);
        // The filter works on this state in place, which is why the text and the start are
        // compared after the call as well as the answer.
        EstadoTexto e{texto, inicio, tamanho};
        QCOMPARE(FiltraTeclaDecimal(tecla, e, 2), resposta);
        QCOMPARE(e.texto, textoDepois);
        QCOMPARE(e.inicio, inicioDepois);
    }

    void filtraTeclaDecimalNaCaixa()
    {
        QLineEdit caixa;
        QCOMPARE(digitaDecimal(caixa, QChar(',')), QStringLiteral("0,"));
        caixa.selectAll();
        // With "0," fully selected, the comma starts the number again instead of leaving a bare
        // comma.
        QCOMPARE(digitaDecimal(caixa, QChar(',')), QStringLiteral("0,"));
        // 5 gives "0,5" and 0 gives "0,50". The 7 would be a third decimal and is dropped.
        for (QChar c : QStringLiteral("507"))
            digitaDecimal(caixa, c);
        QCOMPARE(caixa.text(), QStringLiteral("0,50"));
        caixa.setText(QStringLiteral("5"));
        // setText leaves the cursor at the end, where the comma would give "5,". At the start the
        // filter adds the zero.
        caixa.setCursorPosition(0);
        QCOMPARE(digitaDecimal(caixa, QChar(',')), QStringLiteral("0,5"));
        SelecionaTexto(caixa);
        QCOMPARE(caixa.selectedText(), QStringLiteral("0,5"));
        QCOMPARE(caixa.selectionStart(), 0);
    }

    void filtrosInstaladosNaCaixa()
    {
        QLineEdit decimal;
        InstalaFiltroDecimal(decimal);
        // The minus, the letter and the final 5 are dropped: the first two are not accepted by
        // this filter and the last is a third decimal.
        QTest::keyClicks(&decimal, QStringLiteral("-12a,345"));
        QCOMPARE(decimal.text(), QStringLiteral("12,34"));
        decimal.clear();
        QTest::keyClicks(&decimal, QStringLiteral(",5"));
        QCOMPARE(decimal.text(), QStringLiteral("0,5"));
        // Backspace removes the 5 through the installed filter and keeps the "0," that the filter
        // had built.
        QTest::keyClick(&decimal, Qt::Key_Backspace);
        QCOMPARE(decimal.text(), QStringLiteral("0,"));

        QLineEdit valor;
        // Unlike the decimal filter, this one lets the minus through and turns the point into a
        // comma. The x and the apostrophe are dropped.
        InstalaFiltroTecla(valor, FiltraTeclaValor);
        QTest::keyClicks(&valor, QStringLiteral("-1x2.5'"));
        QCOMPARE(valor.text(), QStringLiteral("-12,5"));
        QLineEdit texto;
        InstalaFiltroTecla(texto, BloqueiaApostrofo);
        QTest::keyClicks(&texto, QStringLiteral("d'Ávila"));
        QCOMPARE(texto.text(), QStringLiteral("dÁvila"));
    }

    void filtrosDeTecla_data()
    {
        QTest::addColumn<QString>("filtro");
        QTest::addColumn<int>("tecla");
        QTest::addColumn<int>("resultado");
        // Control codes 8, 13 and 127 and these digits must pass unchanged in the three numeric
        // filters. The loops make 18 rows, whose names are built from the filter and the code so
        // that they stay distinct.
        const QList<int> sempre = {8, 13, 127, '0', '5', '9'};
        for (const char* f : {"valor", "inteiro", "data"})
            for (int k : sempre)
                QTest::addRow("%s %d", f, k) << QString::fromLatin1(f) << k << k;
        // Code 46, the point, comes back as 44, the comma. The integer filter blocks the same key,
        // and the date filter leaves it as it is.
        QTest::newRow("valor ponto vira vírgula") << "valor" << 46 << 44;
        QTest::newRow("valor vírgula") << "valor" << 44 << 44;
        QTest::newRow("valor menos") << "valor" << 45 << 45;
        QTest::newRow("valor letra") << "valor" << int('a') << 0;
        QTest::newRow("valor barra") << "valor" << 47 << 0;
        QTest::newRow("inteiro ponto") << "inteiro" << 46 << 0;
        QTest::newRow("inteiro barra") << "inteiro" << 47 << 0;
        QTest::newRow("inteiro menos") << "inteiro" << 45 << 45;
        QTest::newRow("inteiro vírgula") << "inteiro" << 44 << 0;
        QTest::newRow("data menos") << "data" << 45 << 45;
        QTest::newRow("data ponto") << "data" << 46 << 46;
        QTest::newRow("data barra") << "data" << 47 << 47;
        QTest::newRow("data letra") << "data" << int('x') << 0;
        QTest::newRow("apóstrofo") << "apostrofo" << 39 << 0;
        QTest::newRow("apóstrofo deixa letra") << "apostrofo" << int('a') << int('a');
        // Only the single quote, code 39, is blocked. The double quote, code 34, passes.
        QTest::newRow("apóstrofo deixa aspas") << "apostrofo" << 34 << 34;
    }
    void filtrosDeTecla()
    {
        QFETCH(QString, filtro);
        QFETCH(int, tecla);
        QFETCH(int, resultado);
        // The filters change their argument, so tecla is compared after the call. Any name without
        // a branch of its own ends at BloqueiaApostrofo, so a new filter needs its branch here as
        // well as its data rows.
        if (filtro == QLatin1String("valor"))
            FiltraTeclaValor(tecla);
        else if (filtro == QLatin1String("inteiro"))
            FiltraTeclaInteiro(tecla);
        else if (filtro == QLatin1String("data"))
            FiltraTeclaData(tecla);
        else
            BloqueiaApostrofo(tecla);
        QCOMPARE(tecla, resultado);
    }

    void selecionaCombo()
    {
        QComboBox c;
        c.addItem(QStringLiteral("Abacaxi"), 3);
        c.addItem(QStringLiteral("banana"), 7);
        c.addItem(QStringLiteral("Bahia"), 11);
        // With true the search is by the start of the text and minds case: "banana" comes earlier
        // in the list but is passed over for "Bahia".
        SelecionaCombo(c, QStringLiteral("Ba"), true);
        QCOMPARE(c.currentIndex(), 2); // not "banana"
        // With false the value is compared with the item's data, so "7" finds the entry holding 7
        // and not a position.
        SelecionaCombo(c, QStringLiteral("7"), false);
        QCOMPARE(c.currentIndex(), 1);
        // A value that is not found leaves the current choice alone, here and in the search by
        // data. Only the empty value below clears it, to index -1.
        SelecionaCombo(c, QStringLiteral("nada"), true);
        QCOMPARE(c.currentIndex(), 1);
        SelecionaCombo(c, QStringLiteral("99"), false);
        QCOMPARE(c.currentIndex(), 1);
        SelecionaCombo(c, QString(), true);
        QCOMPARE(c.currentIndex(), -1);
    }

    void preencheCombo()
    {
        const Banco& b = Estado().BancoOrgao;
        b.executa(QStringLiteral("CREATE TABLE tstCombo (id INTEGER, nome TEXT, cod TEXT)"));
        b.executa(QStringLiteral("INSERT INTO tstCombo VALUES (1, 'Um', 'A'), (2, 'Dois', 'B'),"
                                 " (3, NULL, 'C'), (4, 'Quatro', 'D')"));
        MensagensGravadas m;
        QComboBox c;
        // Shows that filling adds to what the combo holds: this item plus ids 1 and 2 make the
        // count of 3.
        c.addItem(QStringLiteral("já estava"), 0);
        PreencheComboCodigo(c,
                            QStringLiteral("SELECT id, nome, cod FROM tstCombo WHERE id < ? "
                                           "ORDER BY id"),
                            {3});
        QCOMPARE(c.count(), 3);
        QCOMPARE(c.itemText(1), QStringLiteral("Um - A"));
        QCOMPARE(c.itemData(2).toInt(), 2);
        QVERIFY(m.caixas.isEmpty());
        // A null stops the fill with the error box; what came before stays.
        c.clear();
        // Id 3 has a null name, so ids 1 and 2 are in the combo and id 4 is never reached.
        PreencheCombo(c, QStringLiteral("SELECT id, nome FROM tstCombo ORDER BY id"));
        QCOMPARE(c.count(), 2);
        QCOMPARE(c.itemText(1), QStringLiteral("Dois"));
        QCOMPARE(m.caixas.size(), 1);
        QCOMPARE(m.ultima().titulo, QStringLiteral("Erro"));
        QCOMPARE(m.ultima().icone, Icone::Exclamacao);
        // A query that fails outright gives a second box and leaves the two items in place.
        PreencheCombo(c, QStringLiteral("SELECT id, nome FROM semTabela"));
        QCOMPARE(m.caixas.size(), 2);
        QCOMPARE(c.count(), 2);
    }

    void carregaGridMatriz()
    {
        const Banco& b = Estado().BancoOrgao;
        b.executa(QStringLiteral("CREATE TABLE tstLinhas (a INTEGER, b TEXT)"));
        MensagensGravadas m;
        // Given a size on purpose: after the load below it must have the shape of the result, 0
        // rows and 2 columns.
        MatrizGrid matriz(7, 4);
        Grade grade;
        ColunaGrade c;
        grade.adicionaColuna(c);
        grade.adicionaColuna(c);
        // The grid asks for each row through this signal, and the function copies it from the
        // matrix. The matrix is captured by reference and declared before the grid, so it outlives
        // it.
        QObject::connect(&grade, &Grade::leituraLinha,
                         [&matriz](int l, BufferLinha& v) { v.copiaDaMatriz(matriz, l); });
        // A query without rows is a success, not a failure.
        QVERIFY(CarregaGridMatriz(QStringLiteral("SELECT a, b FROM tstLinhas"), matriz, grade));
        QCOMPARE(matriz.ultimaLinha(), 0);
        QCOMPARE(matriz.colunas(), 2);
        QCOMPARE(grade.quantidadeLinhas(), 0);

        b.executa(QStringLiteral("INSERT INTO tstLinhas VALUES (1, 'x'), (2, NULL), (3, 'z')"));
        QVERIFY(CarregaGridMatriz(QStringLiteral("SELECT a, b FROM tstLinhas WHERE a >= ? "
                                                 "ORDER BY a"),
                                  matriz, grade, {2}));
        // Rows 2 and 3 of the table become matrix rows 1 and 2. valor takes the column first,
        // counted from 0, and then the row, counted from 1: valor(0, 2) is column a of the second
        // row, 3.
        QCOMPARE(matriz.ultimaLinha(), 2);
        QVERIFY(matriz.valor(1, 1).isNull());
        QCOMPARE(matriz.valor(0, 2).toInt(), 3);
        QCOMPARE(grade.quantidadeLinhas(), 2);
        // The grid takes the row first and counts both from 1, so this is column b of the second
        // row.
        QCOMPARE(grade.texto(2, 2), QStringLiteral("z"));

        // Without a grid, the logic alone, with the fields' kinds.
        MatrizGrid outra;
        QVERIFY_THROWS_NO_EXCEPTION(
            CarregaGridMatriz(b, QStringLiteral("SELECT a * 12345, b FROM tstLinhas ORDER BY a"),
                              outra, {}, {TipoValor::Valor}));
        QCOMPARE(outra.ultimaLinha(), 3);
        // Row 2 gives 2 * 12345 = 24690, kept as the raw amount because the first field was
        // declared as Valor.
        QCOMPARE(outra.valor(0, 2).value<Moeda>(), Moeda::deBruto(24690));
        QVERIFY(outra.valor(1, 2).isNull());

        // Through a grid, the kinds are the grid's columns' (one numbering).
        Grade tipada;
        tipada.adicionaColuna({.titulo = QStringLiteral("Valor"), .tipo = TipoValor::Valor});
        tipada.adicionaColuna({.titulo = QStringLiteral("Texto")});
        MatrizGrid valores;
        // Each grid needs its own connection to its own matrix.
        QObject::connect(&tipada, &Grade::leituraLinha,
                         [&valores](int l, BufferLinha& v) { v.copiaDaMatriz(valores, l); });
        QVERIFY(CarregaGridMatriz(QStringLiteral("SELECT a * 1234560000, b FROM tstLinhas "
                                                 "ORDER BY a"),
                                  valores, tipada));
        // Starts at 1 to match the grid's column numbers, so the same names serve the matrix and
        // the grid.
        enum class Col { Valor = 1, Texto };
        // Row 1 holds the raw amount 1234560000. One cent is 100 raw units, so that is 12345600
        // cents, shown as 123.456,00.
        QCOMPARE(valores.moeda(Col::Valor, 1), Moeda::deCentavos(12345600));
        QCOMPARE(tipada.texto(1, Col::Valor), QStringLiteral("123.456,00"));
        // The null in the second row is displayed as empty text.
        QCOMPARE(tipada.texto(2, Col::Texto), QString());

        QVERIFY(!CarregaGridMatriz(QStringLiteral("SELECT nada FROM tstLinhas"), matriz, grade));
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY(m.ultima().texto.startsWith(QStringLiteral("Erro na Exibição dos Dados\r")));
        // The failed load returned false and gave one box, but the grid still has the two rows of
        // the load before.
        QCOMPARE(grade.quantidadeLinhas(), 2);
    }

    void proximoCodigo()
    {
        const Banco& b = Estado().BancoOrgao;
        b.executa(QStringLiteral("CREATE TABLE tstIds (id INTEGER, codigo TEXT)"));
        MensagensGravadas m;
        // An empty table starts the numbering at 1.
        QCOMPARE(ProximoCodigo(b, QStringLiteral("tstIds"), QStringLiteral("id"), FalhaComCaixa()),
                 1);
        b.executa(QStringLiteral("INSERT INTO tstIds VALUES (41, '009'), (7, '010'), (3, '2')"));
        QCOMPARE(ProximoCodigo(b, QStringLiteral("tstIds"), QStringLiteral("id"), FalhaComCaixa()),
                 42);
        // The codes are text but are compared as numbers: the highest of '009', '010' and '2' is
        // 10, so the next is 11. Compared as text, '2' would be the highest.
        QCOMPARE(
            ProximoCodigo(b, QStringLiteral("tstIds"), QStringLiteral("codigo"), FalhaComCaixa()),
            11);
        QVERIFY(m.caixas.isEmpty());
        // A name that is not a plain identifier is refused with a box and the answer 0, and the
        // table check below confirms that the second statement never ran.
        QCOMPARE(ProximoCodigo(b, QStringLiteral("tstIds; DROP TABLE tstIds"), QStringLiteral("id"),
                               FalhaComCaixa()),
                 0);
        QCOMPARE(m.caixas.size(), 1);
        QVERIFY(m.ultima().texto.startsWith(
            QStringLiteral("Erro Carregando Código tstIds; DROP TABLE tstIds\r")));
        QVERIFY(b.existeTabela(QStringLiteral("tstIds")));
        QCOMPARE(
            ProximoCodigo(b, QStringLiteral("naoExiste"), QStringLiteral("id"), FalhaComCaixa()),
            0);
        QCOMPARE(m.caixas.size(), 2);
    }

    void retornaMensagem()
    {
        const Banco& b = Estado().BancoOrgao;
        // The body may already have this table, hence the condition. The code inserted below is
        // the only thing the test relies on.
        b.executa(QStringLiteral("CREATE TABLE IF NOT EXISTS tabMensagem "
                                 "(codigo INTEGER, descricao TEXT COLLATE NOCASE)"));
        b.executa(QStringLiteral("INSERT INTO tabMensagem (codigo, descricao) VALUES (?, ?)"),
                  {9001, QStringLiteral("Linha inválida")});
        QCOMPARE(RetornaMensagem(b, 9001), QStringLiteral("Linha inválida"));
        // No row is inserted for 9002, so the fixed fallback text comes back instead of an empty
        // string.
        QCOMPARE(RetornaMensagem(b, 9002), QStringLiteral("Erro não cadastrado"));
    }

    void arquivos()
    {
        QTemporaryDir dir;
        const QString arquivo = dir.filePath(QStringLiteral("a.txt"));
        QFile f(arquivo);
        // Opening for writing is enough to create the file. It stays empty, so its existence
        // counts and not its size.
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        QFile oculto(dir.filePath(QStringLiteral(".oculto")));
        QVERIFY(oculto.open(QIODevice::WriteOnly));
        oculto.close();
        QVERIFY(ArquivoExiste(arquivo));
        // A directory, a missing file, a name starting with a dot and an empty path must each
        // answer false.
        QVERIFY(!ArquivoExiste(dir.path()));
        QVERIFY(!ArquivoExiste(dir.filePath(QStringLiteral("b.txt"))));
        QVERIFY(!ArquivoExiste(dir.filePath(QStringLiteral(".oculto"))));
        QVERIFY(!ArquivoExiste(QString()));

        const QString banco = dir.filePath(QStringLiteral("outro.mdb"));
        {
            // The block closes the database before the lookups below open the same file by its
            // path.
            Banco b = Banco::abre(banco);
            b.executa(QStringLiteral("CREATE TABLE tabUm (x INTEGER)"));
            b.executa(QStringLiteral("CREATE VIEW viewUm AS SELECT x FROM tabUm"));
            b.fecha();
        }
        QVERIFY(ExisteTabelaNoArquivo(QStringLiteral("tabUm"), banco));
        // Table names match without regard to case, and a view is not taken for a table.
        QVERIFY(ExisteTabelaNoArquivo(QStringLiteral("TABUM"), banco));
        QVERIFY(!ExisteTabelaNoArquivo(QStringLiteral("viewUm"), banco));
        QVERIFY(!ExisteTabelaNoArquivo(QStringLiteral("tabDois"), banco));
        const QString ausente = dir.filePath(QStringLiteral("ausente.mdb"));
        // A missing file is an error and not a plain "no". The next check makes sure the lookup
        // did not create the file while trying to open it.
        QVERIFY_THROWS_EXCEPTION(ErroBanco, ExisteTabelaNoArquivo(QStringLiteral("x"), ausente));
        QVERIFY(!QFile::exists(ausente));
    }

    void codificaHTML()
    {
        // Accented letters and the dash become entities, while an ampersand and tags already in
        // the text stay as they are, so callers can pass markup.
        QCOMPARE(CodificaHTML(QStringLiteral("Ação – ok & <b>")),
                 QStringLiteral("A&ccedil;&atilde;o &mdash; ok & <b>"));
        // Not every accented letter is converted: the capital Ü is, but the small ö comes through
        // unchanged.
        QCOMPARE(CodificaHTML(QStringLiteral("ÁÉÍÓÚ Ñ Æ Ü ö")),
                 QStringLiteral("&Aacute;&Eacute;&Iacute;&Oacute;&Uacute; &Ntilde; &AElig; "
                                "&Uuml; ö"));
    }

    void montaCabecalhoHTML()
    {
        // The title goes through the same encoding as CodificaHTML, so its accents must appear as
        // entities in the page head.
        const QString h = MontaCabecalhoHTML(QStringLiteral("Relação de Órgãos"));
        QVERIFY(h.startsWith(QStringLiteral("<!DOCTYPE html><html>    <head>        <meta "
                                            "charset=\"utf-8\">        <title>Orbemar do "
                                            "Almedra - ZEL/QZ - Rela&ccedil;&atilde;o de "
                                            "&Oacute;rg&atilde;os</title>")));
        QVERIFY(!h.contains(QChar('\n')));
        QVERIFY(h.endsWith(QStringLiteral("        </style>    </head>    <body>   <div "
                                          "id=\"logo\"></div>   <div "
                                          "id=\"informacoesOrgao\"></div>")));
        const QStringList folhas = {"bootstrap", "roboto", "material-fullpalette", "ripples",
                                    "snackbar"};
        // Each sheet must be found after the one before it, as later sheets override earlier ones.
        // A missing sheet gives -1 and fails the same check.
        qsizetype anterior = 0;
        for (const QString& f : folhas) {
            const qsizetype i = h.indexOf(QStringLiteral("<link href=\"css/%1.min.css\" "
                                                         "rel=\"stylesheet\">")
                                              .arg(f));
            QVERIFY2(i > anterior, qPrintable(f));
            anterior = i;
        }
        QVERIFY(h.contains(QStringLiteral("imgs/logoPagina.png")));
        QVERIFY(h.contains(QStringLiteral(".vazio")));
        QVERIFY(h.contains(QStringLiteral("padding-top: 10px")));
    }

    void formataGridsForm()
    {
        QWidget janela;
        auto* grade = new Grade(&janela);
        // Hidden on purpose, so that the check below proves the formatting shows it again.
        grade->horizontalHeader()->setVisible(false);
        // A plain table view in the same window, whose font must stay as it was: only Grade
        // objects are formatted.
        auto* outra = new QTableView(&janela);
        const QFont antes = outra->font();
        QFont f = grade->font();
        f.setPointSize(13);
        f.setBold(true);
        grade->setFont(f);
        FormataGridsForm(janela);
        // The window is never shown, so isVisible would be false in either case; isHidden tells
        // whether the header itself was hidden.
        QVERIFY(!grade->horizontalHeader()->isHidden());
        QCOMPARE(grade->font().family(), QStringLiteral("Arial"));
        // Only the family changes. The size of 13 and the bold set above must survive.
        QCOMPARE(grade->font().pointSize(), 13);
        QVERIFY(grade->font().bold());
        QCOMPARE(grade->horizontalHeader()->font().family(), QStringLiteral("Arial"));
        QCOMPARE(outra->font(), antes);
    }

    void centralizaForm()
    {
        QWidget janela;
        janela.resize(300, 200);
        janela.show();
        // The frame around the window is known only once it is on screen, and the centring counts
        // the frame.
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        CentralizaForm(janela);
        // Uses the full screen and not the part left free by panels, including its origin for a
        // screen that does not start at 0. With a screen 1920 wide and a frame 300 wide, the left
        // edge is (1920 - 300) / 2 = 810.
        const QRect tela = janela.screen()->geometry();
        const QSize t = janela.frameGeometry().size();
        QCOMPARE(janela.frameGeometry().topLeft(),
                 QPoint(tela.left() + (tela.width() - t.width()) / 2,
                        tela.top() + (tela.height() - t.height()) / 2));
    }
};

VADU_TESTE_JANELAS(TstAuxiliares)
#include "tst_auxiliares.moc"
