// The code, bank and city lookups: their lists and their windows.
#include "config/Consultas.h"
#include "config/ui/bancos.h"
#include "config/ui/frmConsultaGeral.h"
#include "config/ui/frmLocalizaCidade.h"
#include "platform/ui/Grade.h"
#include "shell/Estado.h"
#include "shell/Sessao.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"
#include "support/ProgramaTeste.h"

#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

namespace {

// Reads the connection from Estado() at each call instead of keeping one, so it may be used only
// after initTestCase has created the body.
Banco banco()
{
    return Estado().BancoOrgao;
}

// Takes the lookup by value and walks it from its first row to the end. An empty lookup gives an
// empty list. Columns count from 0 here: column 1 of ConsultaCidades is the city's name.
QStringList coluna(Consulta c, int i = 0)
{
    QStringList r;
    for (c.primeiro(); !c.eof(); c.proximo())
        r << c.texto(i);
    return r;
}

// What a lookup's grid shows, one "cell1|cell2" per row.
QStringList linhasGrade(const Grade& g)
{
    // Rows and columns of a Grade count from 1, unlike the columns of a Consulta, so the loop runs
    // up to and including quantidadeLinhas(). A grid with no rows gives an empty list.
    QStringList r;
    for (int l = 1; l <= g.quantidadeLinhas(); ++l)
        r << g.texto(l, 1) + QLatin1Char('|') + g.texto(l, 2);
    return r;
}

// The three lookup windows give their grid this same object name. The result is null when the
// window has no such child.
Grade* gradeDe(QWidget& w)
{
    return w.findChild<Grade*>(QStringLiteral("GridEX1"));
}

// A failed check in here marks the test as failed but returns only from this helper: the calling
// test goes on with its next statement.
void clica(QWidget& w, const char* nome)
{
    auto* b = w.findChild<QPushButton*>(QString::fromLatin1(nome));
    QVERIFY2(b, nome);
    QTest::mouseClick(b, Qt::LeftButton);
}

// Double-clicks a row as a user would. The window must already be shown, for the click lands at
// the middle of the first cell as laid out on screen.
void duploClique(Grade& g, int linha)
{
    // The row comes in counted from 1, the model counts from 0: row 2 of the grid is index 1.
    const QRect r = g.visualRect(g.model()->index(linha - 1, 0));
    // Qt's item views accept a double click only on the item that was last pressed. Without this
    // plain click first, the double click would be handled as a mere press.
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, r.center());
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, r.center());
}

} // namespace

// One body and one database serve the whole run, so a test that changes the session or adds rows
// has to put them back: consultaGeralListaVaziaNaoFecha restores the period,
// cidadesFiltraEMostraNulo deletes its city. The tables of annexes 13 and 27 hold just the rows
// that initTestCase inserts, which is why the tests can name their lists in full.
class TesteConsultas : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<ProgramaTeste> m_programa;
    // Keeps the message boxes in caixas and gives the answers queued with responde, so a test can
    // check what was asked.
    std::unique_ptr<MensagensGravadas> m_msg;
    Sessao m_sessao; // the body, its second bimester open: what the lookups find

private Q_SLOTS:
    void initTestCase()
    {
        m_programa = std::make_unique<ProgramaTeste>();
        m_programa->criaOrgao(QStringLiteral("P001"), QStringLiteral("PMTESTE"));
        m_sessao = SessaoAtual();
        m_msg = std::make_unique<MensagensGravadas>();
        // m_sessao is a copy, so the new period reaches the windows only through FixaSessao.
        m_sessao.periodo = Bimestre(2016, 2);
        FixaSessao(m_sessao);
        // Emptied first, so that the lists expected below are exact whatever the new database came
        // with.
        banco().executa(QStringLiteral("DELETE FROM tabAnexo13BaseLegal"));
        // The codes are chosen around the annex filter: 01 and 55 belong to 13A only, 56 and 99 to
        // 13B only, and 76 to both.
        for (const char* c : {"01", "55", "56", "76", "99"})
            banco().executa(
                QStringLiteral("INSERT INTO tabAnexo13BaseLegal (codigo, Descricao) "
                               "VALUES (?, ?)"),
                {QString::fromLatin1(c), QStringLiteral("Base %1").arg(QLatin1String(c))});
        // One post in the first bimester and two in the second: a lookup for 201602 must drop code
        // 10 and keep 20 and 30.
        banco().executa(QStringLiteral("DELETE FROM tabAnexo27Cargo"));
        banco().executa(
            QStringLiteral("INSERT INTO tabAnexo27Cargo (Codigo, Descricao, BimReferencia) "
                           "VALUES ('10', 'Professor', '201601'), "
                           "('20', 'Diretor', '201602'), ('30', 'Vigia', '201602')"));
    }
    void cleanupTestCase()
    {
        // The recorder goes before the program, the reverse of the order in which they were made.
        m_msg.reset();
        m_programa.reset();
    }
    // Boxes of an earlier test must not count in this one: the tests check the exact number in
    // caixas.
    void init() { m_msg->limpa(); }

    void consultaGeral_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::addColumn<QString>("periodo");
        QTest::addColumn<QString>("anexo");
        QTest::addColumn<QStringList>("codigos");
        const QStringList todos = {"01", "55", "56", "76", "99"};
        QTest::newRow("sem anexo") << "tabAnexo13BaseLegal"
                                   << ""
                                   << "" << todos;
        QTest::newRow("13A") << "tabAnexo13BaseLegal"
                             << ""
                             << "13A" << QStringList{"01", "55", "76"};
        QTest::newRow("13B") << "tabAnexo13BaseLegal"
                             << ""
                             << "13B" << QStringList{"56", "76", "99"};
        // Only 13A and 13B narrow this table. Another annex code leaves the list whole instead of
        // emptying it.
        QTest::newRow("outro anexo") << "tabAnexo13BaseLegal"
                                     << ""
                                     << "27" << todos;
        QTest::newRow("por periodo") << "tabAnexo27Cargo"
                                     << "201602"
                                     << "" << QStringList{"20", "30"};
        // No post has this period: the result is an empty list, not an error.
        QTest::newRow("periodo sem cargos") << "tabAnexo27Cargo"
                                            << "201603"
                                            << "" << QStringList{};
    }
    void consultaGeral()
    {
        QFETCH(QString, tabela);
        QFETCH(QString, periodo);
        QFETCH(QString, anexo);
        QFETCH(QStringList, codigos);
        // Comparing whole lists checks the order as well as the content, so the rows have to come
        // by ascending code.
        QCOMPARE(
            coluna(Consultas::ConsultaGeral(banco(), tabela, Bimestre::DaChave(periodo), anexo)),
            codigos);
    }

    // The annex filter belongs to the annex 13 table. Given 13A with the annex 25 table, the
    // lookup must still return every row.
    void consultaGeralIgnoraAnexoNaBaseLegal25()
    {
        const qint64 total =
            banco()
                .escalar(QStringLiteral("SELECT count(*) FROM tabAnexo25BaseLegal"))
                .toLongLong();
        // With an empty table the comparison below would be 0 with 0 and prove nothing.
        QVERIFY(total > 0);
        QCOMPARE(Consultas::ConsultaGeral(banco(), QStringLiteral("tabAnexo25BaseLegal"), {},
                                          QStringLiteral("13A"))
                     .quantidade(),
                 int(total));
    }

    void consultaGeralRecusaOutraTabela_data()
    {
        QTest::addColumn<QString>("tabela");
        QTest::newRow("tabela de usuarios") << "tabUsuarios";
        // Begins with a table that is accepted, so a check of the start of the name alone would
        // let the second command through.
        QTest::newRow("texto de comando") << "tabAnexo13BaseLegal; DELETE FROM Banco";
    }
    void consultaGeralRecusaOutraTabela()
    {
        QFETCH(QString, tabela);
        try {
            Consultas::ConsultaGeral(banco(), tabela, {}, {});
            // Reached only if the call above did not throw. An exception of another type than Erro
            // is not caught here and fails the test too.
            QFAIL("a tabela foi aceita");
        } catch (const Erro& e) {
            QCOMPARE(e.descricao(),
                     QStringLiteral("A tabela \"%1\" não pode ser consultada.").arg(tabela));
        }
        // The DELETE carried in the second name must not have run: the banks are still there.
        QVERIFY(banco().escalar(QStringLiteral("SELECT count(*) FROM Banco")).toInt() > 0);
    }

    void consultaBancos_data()
    {
        QTest::addColumn<QString>("codigo");
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("condicao"); // the same rows, as SQL writes them
        // A name made of blanks counts as no name, so no row is filtered out.
        QTest::newRow("tudo") << ""
                              << "  "
                              << "1 = 1";
        QTest::newRow("codigo 00") << "00"
                                   << ""
                                   << "instr(CodFebraban, '00') > 0";
        // The blanks around the name are dropped before the search. With them kept, only names
        // holding " nordeste " between blanks would match.
        QTest::newRow("nome") << ""
                              << " nordeste "
                              << "nome LIKE '%nordeste%'";
        QTest::newRow("ambos") << "0"
                               << "Brasil"
                               << "instr(CodFebraban, '0') > 0 AND nome LIKE '%Brasil%'";
        // A typed % is an ordinary character. The expected rows come from instr, which knows no
        // wildcards; passed raw to LIKE, the % would match every bank.
        QTest::newRow("curinga digitado") << "%"
                                          << ""
                                          << "instr(CodFebraban, '%') > 0";
        // The same for the underscore, which in LIKE stands for any one character and would match
        // every name that is not empty.
        QTest::newRow("sublinhado digitado") << ""
                                             << "_"
                                             << "instr(nome, '_') > 0";
    }
    void consultaBancos()
    {
        QFETCH(QString, codigo);
        QFETCH(QString, nome);
        QFETCH(QString, condicao);
        // The expected codes are read from the same table with a plain query, so the test does not
        // depend on which banks the database comes with.
        const QStringList esperado = coluna(banco().consulta(
            QStringLiteral("SELECT CodFebraban FROM Banco WHERE %1 ORDER BY CodFebraban")
                .arg(condicao)));
        QCOMPARE(coluna(Consultas::ConsultaBancos(banco(), codigo, nome)), esperado);
        // Makes sure the "00" case really filters something: two empty lists would compare as
        // equal.
        if (codigo == QLatin1String("00")) QVERIFY(esperado.size() >= 2);
    }

    void consultaCidadesPorNome()
    {
        const QStringList nomes =
            coluna(Consultas::ConsultaCidades(banco(), QStringLiteral("ar")), 1);
        // The loop below checks nothing when the list is empty, so an empty result has to fail
        // here.
        QVERIFY(!nomes.isEmpty());
        for (const QString& n : nomes)
            QVERIFY2(n.contains(QStringLiteral("ar"), Qt::CaseInsensitive), qPrintable(n));
        // Sorts a copy without regard to case and expects the lookup to have come in that order
        // already.
        QStringList ordenados = nomes;
        std::sort(ordenados.begin(), ordenados.end(), [](const QString& a, const QString& b) {
            return a.compare(b, Qt::CaseInsensitive) < 0;
        });
        QCOMPARE(nomes, ordenados);
    }

    void ordenaMatriz()
    {
        // Two columns and no rows yet. In texto the column counts from 0 and the row from 1, so
        // texto(0, 1) is the first cell.
        MatrizGrid m(2, 0);
        m.adicionaLinha({QStringLiteral("b"), 1});
        m.adicionaLinha({QStringLiteral("A"), 2});
        m.adicionaLinha({QStringLiteral("c"), 3});
        Consultas::OrdenaMatriz(m, 0, false);
        QCOMPARE(m.texto(0, 1) + m.texto(0, 2) + m.texto(0, 3), QStringLiteral("Abc"));
        // The last argument asks for descending order: b, A, c becomes c, b, A.
        Consultas::OrdenaMatriz(m, 0, true);
        QCOMPARE(m.texto(0, 1) + m.texto(0, 2) + m.texto(0, 3), QStringLiteral("cbA"));
        // The number 3 was added together with "c", so finding it in row 1 shows that whole rows
        // move, not just the cells of the sorted column.
        QCOMPARE(m.texto(1, 1), QStringLiteral("3"));
    }

    // --- frmConsultaGeral ---

    void consultaGeralEntregaEscolha()
    {
        frmConsultaGeral j;
        // tabela and anexo are plain fields that the window reads when it fills its list, so they
        // have to be set before show().
        j.tabela = QStringLiteral("tabAnexo13BaseLegal");
        j.anexo = QStringLiteral("13B");
        j.show();
        QCOMPARE(j.windowTitle(), QStringLiteral("Consulta"));
        Grade* g = gradeDe(j);
        QVERIFY(g);
        QCOMPARE(g->coluna(1).titulo, QStringLiteral("Código"));
        QCOMPARE(g->coluna(2).titulo, QStringLiteral("Descrição"));
        QCOMPARE(linhasGrade(*g), (QStringList{"56|Base 56", "76|Base 76", "99|Base 99"}));
        // Row 2 is "76|Base 76". Ok hands it over three ways: code and description joined by a
        // hyphen, and each of them alone.
        g->defineLinhaAtual(2);
        clica(j, "cmdOk");
        QCOMPARE(j.result(), int(QDialog::Accepted));
        QCOMPARE(j.selecionado, QStringLiteral("76-Base 76"));
        QCOMPARE(j.codigo, QStringLiteral("76"));
        QCOMPARE(j.descricao, QStringLiteral("Base 76"));
    }

    void consultaGeralFecharNaoEntrega()
    {
        frmConsultaGeral j;
        j.tabela = QStringLiteral("tabAnexo13BaseLegal");
        // A choice left from an earlier use. Closing without choosing must erase it, or the caller
        // would take it for a new one.
        j.selecionado = QStringLiteral("01-escolha anterior");
        j.show();
        QCOMPARE(gradeDe(j)->quantidadeLinhas(), 5); // no annex code: every row
        clica(j, "cmdFechar");
        QCOMPARE(j.result(), int(QDialog::Rejected));
        QVERIFY(j.selecionado.isEmpty());
    }

    void consultaGeralListaVaziaNaoFecha()
    {
        Sessao quarto = m_sessao;
        // No post has the fourth bimester, so the window opens with an empty list.
        quarto.periodo = Bimestre(2016, 4);
        FixaSessao(quarto);
        frmConsultaGeral j;
        j.tabela = QStringLiteral("tabAnexo27Cargo");
        j.show();
        // Put back before the first check: a failed check leaves the test at once, and the later
        // tests would then run in the fourth bimester. The window has already loaded its list by
        // now.
        FixaSessao(m_sessao);
        Grade* g = gradeDe(j);
        QCOMPARE(g->quantidadeLinhas(), 0);
        // With no row to hand over, Ok neither closes the window nor fills the choice.
        clica(j, "cmdOk");
        QVERIFY(j.isVisible());
        QVERIFY(j.selecionado.isEmpty());
    }

    void consultaGeralOrdenaPeloCabecalho()
    {
        frmConsultaGeral j;
        j.tabela = QStringLiteral("tabAnexo27Cargo");
        j.show();
        Grade* g = gradeDe(j);
        QCOMPARE(linhasGrade(*g), (QStringList{"20|Diretor", "30|Vigia"}));
        // The signal is emitted directly, with the column counted from 1. The first click sorts
        // ascending, and Diretor before Vigia is the order already shown, so nothing seems to
        // change; the second click on the same column reverses it.
        Q_EMIT g->cliqueCabecalho(2);
        QCOMPARE(linhasGrade(*g), (QStringList{"20|Diretor", "30|Vigia"}));
        Q_EMIT g->cliqueCabecalho(2);
        QCOMPARE(linhasGrade(*g), (QStringList{"30|Vigia", "20|Diretor"}));
        // Clicking another column starts again from ascending order, so 20 comes before 30.
        Q_EMIT g->cliqueCabecalho(1);
        QCOMPARE(linhasGrade(*g), (QStringList{"20|Diretor", "30|Vigia"}));
        // A double click hands over the row as Ok does, and by its place on screen after the
        // sorting: row 2 is now code 30.
        duploClique(*g, 2);
        QCOMPARE(j.codigo, QStringLiteral("30"));
        QCOMPARE(j.descricao, QStringLiteral("Vigia"));
    }

    // --- bancos ---

    void bancosFiltraEEntrega()
    {
        bancos j;
        j.show();
        QCOMPARE(j.windowTitle(), QStringLiteral("Bancos"));
        Grade* g = gradeDe(j);
        const int todos = banco().escalar(QStringLiteral("SELECT count(*) FROM Banco")).toInt();
        QCOMPARE(g->quantidadeLinhas(), todos);
        QCOMPARE(g->coluna(2).titulo, QStringLiteral("Banco"));

        auto* codigo = j.findChild<QLineEdit*>(QStringLiteral("txtCodigo"));
        QTest::keyClicks(codigo, QStringLiteral("00"));
        // Return in the box runs the search just as cmdConsultar does.
        QTest::keyClick(codigo, Qt::Key_Return);
        const int com00 = banco()
                              .escalar(QStringLiteral("SELECT count(*) FROM Banco "
                                                      "WHERE instr(CodFebraban, '00') > 0"))
                              .toInt();
        QCOMPARE(g->quantidadeLinhas(), com00);
        for (int l = 1; l <= g->quantidadeLinhas(); ++l)
            QVERIFY(g->texto(l, 1).contains(QStringLiteral("00")));

        auto* nome = j.findChild<QLineEdit*>(QStringLiteral("txtBanco"));
        // The code box still holds "00", so both filters apply here. The name alone already
        // matches no bank.
        QTest::keyClicks(nome, QStringLiteral("nenhum banco tem este nome"));
        clica(j, "cmdConsultar");
        QCOMPARE(g->quantidadeLinhas(), 0);

        // Besides emptying both boxes, cmdNovo runs the search again, so the full list is back
        // without another click.
        clica(j, "cmdNovo");
        QVERIFY(codigo->text().isEmpty());
        QVERIFY(nome->text().isEmpty());
        QCOMPARE(g->quantidadeLinhas(), todos);

        QCOMPARE(g->texto(1, 1), QStringLiteral("001"));
        duploClique(*g, 1);
        QCOMPARE(j.result(), int(QDialog::Accepted));
        QCOMPARE(j.selecionado, QStringLiteral("001-Banco do Brasil S.A."));
        QVERIFY(m_msg->caixas.isEmpty());
    }

    void bancosNuncaExcluiBanco()
    {
        bancos j;
        j.show();
        Grade* g = gradeDe(j);
        const int antes = g->quantidadeLinhas();
        g->defineLinhaAtual(1);
        // The answer is queued before the call because excluiLinha asks its question inside it.
        // Even after a yes the row must stay, both in the grid and in the table.
        m_msg->responde(Resposta::Sim);
        QVERIFY(!g->excluiLinha());
        QCOMPARE(m_msg->caixas.size(), 1);
        QCOMPARE(m_msg->ultima().texto, QStringLiteral("Confirma a Exclusão da Linha ?"));
        QCOMPARE(m_msg->ultima().titulo, QStringLiteral("Atenção"));
        QCOMPARE(g->quantidadeLinhas(), antes);
        QCOMPARE(banco().escalar(QStringLiteral("SELECT count(*) FROM Banco")).toInt(), antes);
    }

    // --- frmLocalizaCidade ---

    void cidadesFiltraEMostraNulo()
    {
        banco().executa(QStringLiteral("INSERT INTO cidades (idCidade, nome) VALUES (9999, NULL)"));
        frmLocalizaCidade j;
        j.show();
        QCOMPARE(j.windowTitle(), QStringLiteral("Consulta à Cidades"));
        Grade* g = gradeDe(j);
        QCOMPARE(g->coluna(1).titulo, QStringLiteral("Código da Cidade"));
        QCOMPARE(g->coluna(2).titulo, QStringLiteral("Cidade"));
        // A city without a name comes first by name and shows nothing.
        QCOMPARE(g->texto(1, 1), QStringLiteral("9999"));
        QCOMPARE(g->texto(1, 2), QString());

        auto* txt = j.findChild<QLineEdit*>(QStringLiteral("txtCidade"));
        QTest::keyClicks(txt, QStringLiteral("Acari"));
        clica(j, "cmdConsultar");
        // The typed name leaves a single row, which the grid shows with its code, 1.
        QCOMPARE(linhasGrade(*g), QStringList{QStringLiteral("1|Acari")});
        // setText replaces the "Acari" typed before; keyClicks would have added to it.
        txt->setText(QStringLiteral("cidade que não existe"));
        QTest::keyClick(txt, Qt::Key_Return);
        QCOMPARE(g->quantidadeLinhas(), 0);
        clica(j, "cmdOk");
        QVERIFY(j.isVisible());

        clica(j, "cmdNovo");
        QVERIFY(txt->text().isEmpty());
        // City 9999 is still stored and is counted on both sides.
        QCOMPARE(g->quantidadeLinhas(),
                 banco().escalar(QStringLiteral("SELECT count(*) FROM cidades")).toInt());
        // Row 1 is the city without a name, so row 2 is taken to have a name to compare.
        g->defineLinhaAtual(2);
        const QString nome = g->texto(2, 2);
        clica(j, "cmdOk");
        QCOMPARE(j.result(), int(QDialog::Accepted));
        QCOMPARE(j.descricaoEscolhida(), nome);
        // The database is shared by the whole run, so the extra city has to go.
        banco().executa(QStringLiteral("DELETE FROM cidades WHERE idCidade = 9999"));
    }
};

VADU_TESTE_JANELAS(TesteConsultas)
#include "tst_consultas.moc"
