/*
 * Checks the list of annexes due in a two-month period and the window that shows it, against a
 * body database made for the run. Each test works inside a transaction, on a rebuilt P001 row and
 * a session with no period open. A test sets up its rows, opens a period through abre, then calls
 * AnexosDoBimestre or builds frmAnexosdoBim. Message boxes are recorded in m_msg and modal windows
 * in m_modais, so the tests run without anybody answering them and can compare what would have
 * been shown.
 */
#include "platform/Banco.h"
#include "platform/ui/Janelas.h"
#include "shell/Estado.h"
#include "shell/Periodo.h"
#include "shell/Sessao.h"
#include "shell/ui/PeriodoJanelas.h"
#include "shell/ui/RegistroJanelas.h"
#include "shell/ui/frmAnexosdoBim.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QDialog>
#include <QLabel>
#include <QTableWidget>
#include <QtTest>
#include <memory>
#include <optional>

namespace {

// Read from the state at each call rather than kept, so the helpers work on whatever database the
// state holds at that moment.
Banco banco()
{
    return Estado().BancoOrgao;
}

// Touches only the P001 row, which init inserts with type 'A'. It runs before abre, so the new
// type is already in the table when the period loads.
void defineTipoMenu(const QString& tipo)
{
    banco().executa(QStringLiteral("UPDATE tabOrgaos SET TipoMenu = ? WHERE codigo = 'P001'"),
                    {tipo});
}

// Opens the period as the period change does: the session it left.
Sessao abre(const QString& bimReferencia)
{
    // Clearing the table first leaves at most one open period. An empty bimReferencia leaves none,
    // the state janelaSemPeriodo needs.
    banco().executa(QStringLiteral("DELETE FROM tabControleMovimento"));
    if (!bimReferencia.isEmpty())
        banco().executa(QStringLiteral("INSERT INTO tabControleMovimento (BimReferencia, "
                                       "Situacao) VALUES (?, 'ABERTO')"),
                        {bimReferencia});
    // The load has to follow the insert and precede SessaoAtual, since callers such as temDados
    // use the periodo of the session returned here.
    CarregaPeriodoAberto();
    return SessaoAtual();
}

// Keeps the order and any repeats of the list, so comparing the result checks the sequence as well
// as the content.
QList<int> anexos(const QVector<AnexoDoBimestre>& linhas)
{
    QList<int> r;
    for (const AnexoDoBimestre& l : linhas)
        r << l.anexo;
    return r;
}

// The pointer leads into the caller's vector, so that vector must be a named one that outlives the
// use, not a temporary. An annex that is not listed gives nullptr.
const AnexoDoBimestre* linhaDo(const QVector<AnexoDoBimestre>& linhas, int anexo)
{
    for (const AnexoDoBimestre& l : linhas)
        if (l.anexo == anexo) return &l;
    return nullptr;
}

// A row of an annex table in the open period (the table is made when this body
// has none, with only the period column).
void gravaLinha(const QString& tabela, const QString& coluna, const QString& periodo)
{
    // Table and column names cannot be bound to a ? marker, so they are written into the SQL
    // through Identificador. Only the period travels as a bound value.
    if (!banco().existeTabela(tabela))
        banco().executa(QStringLiteral("CREATE TABLE %1 (%2 TEXT)")
                            .arg(Identificador(tabela), Identificador(coluna)));
    banco().executa(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)")
                        .arg(Identificador(tabela), Identificador(coluna)),
                    {periodo});
}

} // namespace

class TesteAnexosdoBim : public QObject
{
    Q_OBJECT

private:
    // Created first and released last, because the database the other members work on belongs to
    // this run.
    std::unique_ptr<ProgramaTeste> m_programa;
    std::unique_ptr<MensagensGravadas> m_msg;
    // Holds a value only between init and cleanup. Being declared after m_programa, it would also
    // be destroyed before it.
    std::optional<Transacao> m_transacao;
    Sessao m_sessao;      // the body as each test starts it, no period open
    QStringList m_modais; // "objectName|lblAnexo|txtalteracoes" of each modal window shown

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_msg = std::make_unique<MensagensGravadas>();
        // Starts from the session as the program set it up and replaces only the fields the tests
        // depend on. init then puts this copy back before every test and every data row.
        m_sessao = SessaoAtual();
        m_sessao.codigoOrgao = QStringLiteral("P001");
        m_sessao.pastaDados = QStringLiteral("PMTESTE");
        m_sessao.anexosHabilitados.fill(0);
        m_sessao.periodo = {};
        m_sessao.descricaoOrgao.clear();
        // Stands in for the real modal display, which would wait for a user. It notes the window
        // and answers Accepted at once. A label that is not found adds nothing, so a window with
        // neither label is recorded by its object name alone.
        Janelas::InstalaExibidorModal([this](QDialog& d) {
            QString s = d.objectName();
            for (const char* n : {"lblAnexo", "txtalteracoes"})
                if (auto* l = d.findChild<QLabel*>(QString::fromLatin1(n))) s += '|' + l->text();
            m_modais << s;
            return int(QDialog::Accepted);
        });
    }

    void cleanupTestCase()
    {
        // The installed function captures this object, so it is removed before the object goes
        // away.
        Janelas::InstalaExibidorModal({});
        m_msg.reset();
        m_programa.reset();
    }

    void init()
    {
        // Opened before the writes below so that they fall inside the transaction too.
        m_transacao.emplace(Estado().BancoOrgao);
        m_msg->limpa();
        m_modais.clear();
        FixaSessao(m_sessao);
        banco().executa(QStringLiteral("DELETE FROM tabOrgaos WHERE codigo = 'P001'"));
        // The blanks around the description are deliberate: janela expects the label to read
        // "Prefeitura de Teste", without them.
        banco().executa(QStringLiteral("INSERT INTO tabOrgaos (codigo, Descricao, Esfera, "
                                       "TipoMenu) VALUES ('P001', '  Prefeitura de Teste ', 'M', "
                                       "'A')"));
        // Starts with no key row. The tests about a different or unknown body insert their own.
        banco().executa(QStringLiteral("DELETE FROM tabChave"));
        banco().executa(QStringLiteral("DELETE FROM OpcionalidadeRREORGF"));
    }

    // Nothing here commits, and the tests count on their writes being gone afterwards:
    // semTituloFicaDeFora deletes the title of annex 5, which erroNoTesteDeDados later expects in
    // the list.
    void cleanup() { m_transacao.reset(); }

    void listaDoBimestre()
    {
        abre(QStringLiteral("201603"));
        const auto linhas = AnexosDoBimestre::Lista();
        // On failure the texts of the recorded boxes are printed, which tells the cause.
        QVERIFY2(m_msg->caixas.isEmpty(), qPrintable(m_msg->textos().join('\n')));
        QList<int> esperados;
        for (int n = 1; n <= 14; ++n)
            esperados << n;
        // For body type 'A' in the third bimester the gaps are 15 to 19, 22 to 24, 38, 41 and 42.
        esperados << 20 << 21 << 25 << 26 << 27 << 28;
        for (int n = 29; n <= 37; ++n)
            esperados << n;
        esperados << 39 << 40 << 43 << 44;
        // Besides the order, this proves that annexes 1, 13 and 25 are present, so the linhaDo
        // results below can be dereferenced. The loop that follows reads the two digits after
        // "Anexo ", which start at offset 6: "Anexo 05 - ..." gives 5.
        QCOMPARE(anexos(linhas), esperados);
        // Each annex is listed under its own title.
        for (const AnexoDoBimestre& l : linhas)
            QCOMPARE(l.titulo.mid(6, 2).toInt(), l.anexo);
        QCOMPARE(linhaDo(linhas, 1)->obrigatoriedade, TextoObrigatorio);
        QCOMPARE(linhaDo(linhas, 13)->obrigatoriedade, TextoObrigatorioSeOcorreu);
        QCOMPARE(linhaDo(linhas, 25)->obrigatoriedade, TextoObrigatorioSeOcorreu); // key 24
        QCOMPARE(linhaDo(linhas, 1)->textoAlteracoes, TextoSemModificacoes);
        QCOMPARE(Estado().AnexosHabilitados[44], 1);
    }

    void anexo44_data()
    {
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<bool>("listado");
        // Types C and J list annex 44, B and E do not. Type A is covered by listaDoBimestre, which
        // expects it.
        QTest::newRow("C") << "C" << true;
        QTest::newRow("J") << "J" << true;
        QTest::newRow("B") << "B" << false;
        QTest::newRow("E") << "E" << false;
    }

    void anexo44()
    {
        QFETCH(QString, tipo);
        QFETCH(bool, listado);
        defineTipoMenu(tipo);
        abre(QStringLiteral("201602"));
        QCOMPARE(anexos(AnexosDoBimestre::Lista()).contains(44), listado);
    }

    void anexos38e39()
    {
        // The value contains the digit 1, for the bimester opened below. Without this update 38
        // and 41 are missing from the list that listaDoBimestre expects.
        banco().executa(
            QStringLiteral("UPDATE tabMenu SET Bimestre = '123456' WHERE TipoMenu = 'A' "
                           "AND Anexo IN ('38', '39', '41')"));
        abre(QStringLiteral("201601"));
        const auto linhas = AnexosDoBimestre::Lista();
        const AnexoDoBimestre* a38 = linhaDo(linhas, 38);
        const AnexoDoBimestre* a39 = linhaDo(linhas, 39);
        // Guards the dereferences that follow, as linhaDo gives nullptr for an annex that is not
        // listed.
        QVERIFY(a38 && a39);
        QVERIFY(a38->titulo.startsWith(QStringLiteral("Anexo 38 - ")));
        QVERIFY(a39->titulo.startsWith(QStringLiteral("Anexo 39 - ")));
        // The annexes after 39 are still listed.
        QVERIFY(linhaDo(linhas, 41));
        QVERIFY(linhaDo(linhas, 44));
    }

    void semTituloFicaDeFora()
    {
        // The key is two-digit text, so '05' is needed; '5' would delete nothing. An annex without
        // a title row drops out quietly: annex 6 still appears and no box is shown.
        banco().executa(QStringLiteral("DELETE FROM tabIndice WHERE Anexo = '05'"));
        abre(QStringLiteral("201601"));
        const auto lista = anexos(AnexosDoBimestre::Lista());
        QVERIFY(!lista.contains(5));
        QVERIFY(lista.contains(6));
        QVERIFY(m_msg->caixas.isEmpty());
    }

    void temDados_data()
    {
        QTest::addColumn<int>("anexo");
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("coluna");
        QTest::addColumn<QString>("periodo");
        // This table puts the two digits before the year, so period 201603 is looked up as 032016,
        // in column anomes.
        QTest::newRow("Annex 03, month-year key") << 3 << "tabAnexo03Movimento"
                                                  << "anomes"
                                                  << "032016";
        // Annexes 20 and 22 read each other's table. A lookup that built the table name from the
        // annex number would fail on this row and the next.
        QTest::newRow("Annex 20 in the Annex 22 table") << 20 << "tabAnexo22Movimento"
                                                        << "BimReferencia"
                                                        << "201603";
        QTest::newRow("Annex 22 in the Annex 20 table") << 22 << "tabAnexo20Movimento"
                                                        << "BimReferencia"
                                                        << "201603";
        QTest::newRow("Annex 29") << 29 << "tabAnexo29Movimento"
                                  << "BimReferencia"
                                  << "201603";
        QTest::newRow("Annex 30") << 30 << "tabAnexo30Movimento"
                                  << "BimReferencia"
                                  << "201603";
    }

    void temDados()
    {
        QFETCH(int, anexo);
        QFETCH(QString, tabela);
        QFETCH(QString, coluna);
        QFETCH(QString, periodo);
        const Sessao s = abre(QStringLiteral("201603"));
        // gravaLinha has not run yet, so the table may not even exist. The answer must then be
        // false.
        QVERIFY(!AnexosDoBimestre::AnexoTemDados(s.banco, s.periodo, anexo));
        // Another period's rows do not count.
        gravaLinha(tabela, coluna,
                   anexo == 3 ? QStringLiteral("022016") : QStringLiteral("201602"));
        QVERIFY(!AnexosDoBimestre::AnexoTemDados(s.banco, s.periodo, anexo));
        // Added beside the row of the other period, so the annex must be found by its own period
        // and not by being the only row.
        gravaLinha(tabela, coluna, periodo);
        QVERIFY(AnexosDoBimestre::AnexoTemDados(s.banco, s.periodo, anexo));
        // Neighbouring annexes do not read that table.
        if (anexo >= 29) QVERIFY(!AnexosDoBimestre::AnexoTemDados(s.banco, s.periodo, anexo + 1));
        // Row 29 thus checks both 28 and 30, while row 30 checks only 31.
        if (anexo == 29) QVERIFY(!AnexosDoBimestre::AnexoTemDados(s.banco, s.periodo, anexo - 1));
    }

    void semTabelaNuncaTemDados()
    {
        const Sessao s = abre(QStringLiteral("201603"));
        // 23, 38, 41 and 42 are also absent from the list in listaDoBimestre, so the call has to
        // answer for numbers outside that list too.
        for (int n : {23, 38, 40, 41, 42, 43, 44})
            QVERIFY(!AnexosDoBimestre::AnexoTemDados(s.banco, s.periodo, n));
    }

    void erroNoTesteDeDados()
    {
        banco().executa(QStringLiteral("DROP TABLE IF EXISTS tabAnexo05Movimento"));
        // The table exists but lacks the period column, so the query itself fails. That is a
        // different case from a missing table, which simply means no data.
        banco().executa(QStringLiteral("CREATE TABLE tabAnexo05Movimento (Outra TEXT)"));
        abre(QStringLiteral("201603"));
        const auto linhas = AnexosDoBimestre::Lista();
        // One failing annex gives one box, and its line stays in the list marked as having no
        // data.
        QCOMPARE(m_msg->caixas.size(), 1);
        QVERIFY(m_msg->ultima().texto.startsWith(QStringLiteral("Erro Validando Anexo 5")));
        QVERIFY(linhaDo(linhas, 5));
        QVERIFY(!linhaDo(linhas, 5)->temDados);
        QVERIFY(linhaDo(linhas, 6)); // the list went on
    }

    void janela()
    {
        Sessao s = abre(QStringLiteral("201603"));
        // The row in tabControleMovimento stays while the session forgets the period. The check of
        // BimReferenciaAtual below can then pass only if building the window loaded it again.
        s.periodo = {}; // the window loads the period itself
        FixaSessao(s);
        banco().executa(QStringLiteral("UPDATE tabIndice SET Alteracoes = 'Nova coluna.' "
                                       "WHERE Anexo = '02'"));
        // Text made only of blanks must count as no changes, unlike the text given to annex 2.
        banco().executa(
            QStringLiteral("UPDATE tabIndice SET Alteracoes = '   ' WHERE Anexo = '03'"));
        // Gives annex 29 data in the open period, which is what turns its row green further down.
        gravaLinha(QStringLiteral("tabAnexo29Movimento"), QStringLiteral("BimReferencia"),
                   QStringLiteral("201603"));

        frmAnexosdoBim janela;
        QVERIFY2(m_msg->caixas.isEmpty(), qPrintable(m_msg->textos().join('\n')));
        QCOMPARE(janela.windowTitle(), QStringLiteral("Anexos Obrigatórios no Bimestre"));
        QCOMPARE(Estado().BimReferenciaAtual, QStringLiteral("201603"));
        QCOMPARE(janela.findChild<QLabel*>(QStringLiteral("lblorgao"))->text(),
                 QStringLiteral("Prefeitura de Teste"));
        // Period 201603 is split into bimester 3 and year 2016. The same year appears in the
        // heading of the third column.
        QCOMPARE(janela.findChild<QLabel*>(QStringLiteral("lblbimestre"))->text(),
                 QStringLiteral("3º bimestre do ano 2016"));
        QVERIFY(janela.findChild<QLabel*>(QStringLiteral("lblmensagem"))
                    ->text()
                    .startsWith(QStringLiteral("De acordo com a Resolução do ZEL")));

        auto* grid = janela.findChild<QTableWidget*>(QStringLiteral("GridAnexos"));
        QVERIFY(grid);
        QCOMPARE(grid->columnCount(), 3);
        QCOMPARE(grid->horizontalHeaderItem(2)->text(), QStringLiteral("Alterações para 2016"));
        // Grid rows and janela.linhas() run in parallel, so an index found in one is valid in the
        // other.
        QCOMPARE(grid->rowCount(), int(janela.linhas().size()));

        // Rows are searched by annex number because gaps shift them: in the order listaDoBimestre
        // expects, annex 29 sits at row 20. A value left at -1 means the annex is missing.
        int r29 = -1, r2 = -1, r3 = -1;
        for (int r = 0; r < janela.linhas().size(); ++r) {
            if (janela.linhas()[r].anexo == 29) r29 = r;
            if (janela.linhas()[r].anexo == 2) r2 = r;
            if (janela.linhas()[r].anexo == 3) r3 = r;
        }
        QVERIFY(r29 >= 0 && r2 >= 0 && r3 >= 0);
        QCOMPARE(grid->item(r29, 0)->background().color(), QColor(192, 255, 192));
        QCOMPARE(grid->item(r29, 1)->background().color(), QColor(192, 255, 192));
        QCOMPARE(grid->item(r2, 0)->background().color(), QColor(Qt::white));
        QCOMPARE(grid->item(r2, 2)->text(), TextoComModificacoes);
        QCOMPARE(grid->item(r2, 2)->foreground().color(), QColor(Qt::blue));
        QVERIFY(grid->item(r2, 2)->font().underline());
        QCOMPARE(grid->item(r3, 2)->text(), TextoSemModificacoes);

        // The clicks need a shown and laid-out grid, as their positions come from the cells'
        // rectangles.
        janela.show();
        QVERIFY(QTest::qWaitForWindowExposed(&janela));
        const auto clica = [grid](int linha, int coluna) {
            // Scrolling comes first, or the cell could lie outside the visible part and the click
            // would miss it. visualItemRect gives viewport coordinates, hence the click goes to
            // the viewport.
            grid->scrollToItem(grid->item(linha, coluna));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualItemRect(grid->item(linha, coluna)).center());
        };
        clica(r3, 2); // no changes: nothing opens
        clica(r2, 0); // not the changes column
        QVERIFY(m_modais.isEmpty());
        clica(r2, 2);
        // The record joins the window name and the two label texts with '|', as the function
        // installed in initTestCase builds it.
        QCOMPARE(m_modais, QStringList{QStringLiteral("frmModificacoes|Modificações para o \n") +
                                       janela.linhas()[r2].titulo +
                                       QStringLiteral("\n No Ano de 2016|Nova coluna.")});
    }

    void janelaSemPeriodo()
    {
        abre({});
        frmAnexosdoBim janela;
        QCOMPARE(janela.findChild<QLabel*>(QStringLiteral("lblmensagem"))->text(),
                 TextoSemMovimentoAberto);
        QVERIFY(janela.findChild<QLabel*>(QStringLiteral("lblorgao"))->text().isEmpty());
        QVERIFY(janela.findChild<QLabel*>(QStringLiteral("lblbimestre"))->text().isEmpty());
        // Without an open period the list is not empty: annex 44 remains, and nothing else.
        QCOMPARE(anexos(janela.linhas()), QList<int>{44});
    }

    void orgaoIncompativel()
    {
        // Removes any X009 row first, so the insert cannot meet an existing one.
        banco().executa(QStringLiteral("DELETE FROM tabOrgaos WHERE codigo = 'X009'"));
        banco().executa(
            QStringLiteral("INSERT INTO tabOrgaos (codigo, Descricao, Esfera, TipoMenu) "
                           "VALUES ('X009', 'Câmara de Outro Lugar', 'M', 'B')"));
        // The key now names X009 while the session is on P001. This mismatch is what raises the
        // box.
        banco().executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('X009')"));
        abre(QStringLiteral("201601"));
        frmAnexosdoBim janela;
        QCOMPARE(m_msg->textos(),
                 QStringList{QStringLiteral(
                     "Ha incompatibilidade dos dados do orgão, pois o mesmo esta sendo gerado para "
                     "Câmara de Outro Lugar entre em contato com ZEL para maiores informações.")});
        QCOMPARE(m_msg->ultima().titulo, QStringLiteral("VADU"));
        QVERIFY(!janela.linhas().isEmpty()); // built for the current body
        QVERIFY(janela.linhas().first().titulo.startsWith(QStringLiteral("Anexo 01")));
    }

    void exibeModal()
    {
        abre(QStringLiteral("201601"));
        ExibeAnexosdoBim();
        // Registration has to come before AbreJanela, which finds the window by its name. The two
        // records show that the direct call and the named one open the same window.
        RegistraJanelasPeriodo();
        AbreJanela(QStringLiteral("frmAnexosdoBim"), ModoJanela::Modal);
        QCOMPARE(m_modais, (QStringList{"frmAnexosdoBim", "frmAnexosdoBim"}));
        // Not twice at once.
        frmAnexosdoBim aberta;
        // With one instance visible, the next call must add no record, so the count stays at 2.
        aberta.show();
        ExibeAnexosdoBim();
        QCOMPARE(m_modais.size(), 2);
    }

    void orgaoDaChaveDesconhecido()
    {
        // No row is inserted for Z999, so there is no other body to name. In contrast to
        // orgaoIncompativel, the window is built without a box.
        banco().executa(QStringLiteral("INSERT INTO tabChave (Codigo_tabOrgaos) VALUES ('Z999')"));
        abre(QStringLiteral("201601"));
        frmAnexosdoBim janela;
        QVERIFY(m_msg->caixas.isEmpty());
    }
};

// The .moc include below is required because the Q_OBJECT class is declared in a .cpp file.
VADU_TESTE_JANELAS(TesteAnexosdoBim)
#include "tst_anexosdobim.moc"
