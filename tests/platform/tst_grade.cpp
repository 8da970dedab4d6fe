/*
 * Drives a Grade with synthetic keys, clicks and direct calls, and checks what it shows, what it
 * signals and what reaches its owner's array. Most tests build a Dono, fill it with carrega, show
 * it with mostra and type through digita. An accepted cell goes first into the grid's row buffer;
 * atualiza, or leaving the row, then emits antesAtualizar and, unless refused, inclusao or
 * atualizacao, where Dono copies the buffer to its array. Grid rows and columns count from 1,
 * while model indexes and the array's columns count from 0, so most mistakes here are off by one.
 */
#include "platform/Banco.h"
#include "platform/MatrizGrid.h"
#include "platform/ui/Grade.h"
#include "support/Executor.h"
#include "support/MensagensGravadas.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMdiArea>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Enter in an editor: the delegate commits it on the next turn of the event loop.
void enter(QWidget* editor)
{
    // Deferred deletions are sent explicitly because processEvents alone can leave the closed
    // editor alive as a child of the viewport, where the next findChild would pick it up instead
    // of the new one.
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Grid column numbers, from Codigo = 1 to Ativo = 5. The order must match the order in which Dono
// adds its columns.
enum class Col { Codigo = 1, Descricao, Valor, Tipo, Ativo };
// For places that need a plain int, such as signal arguments and index arithmetic; some Grade
// calls here take the enumerator directly.
int n(Col c)
{
    return int(c);
}

// A window-like owner: the rows live in its array (cell c - 1 for column c) and
// it answers the grid's read, add, update and delete as the annex windows do.
struct Dono
{
    // Five cells to a row and no rows yet; carrega numbers the rows from 1.
    MatrizGrid matriz{5, 0};
    Grade grade;
    // The confirmation and write signals in the order they arrived. Tests compare the whole list,
    // so logging another signal here would break them.
    QStringList eventos;
    // The row each confirmation handed its check, and the current row then.
    QList<LinhaConfirmada> confirmadas;
    // Appended together with confirmadas, so equal positions in the two lists belong to the same
    // check.
    QList<int> atuaisAoConfirmar;
    // While true, antesAtualizar is cancelled. Tests switch it off midway to see the same pending
    // row accepted.
    bool recusaLinha = false;
    // While true, inclusao reports failure and leaves the array as it was.
    bool falhaInclusao = false;

    Dono()
    {
        // The columns must be added in the order of Col, since both the grid numbers and the array
        // cells follow from it.
        ColunaGrade codigo;
        codigo.titulo = QStringLiteral("Código");
        codigo.largura = 1000;
        codigo.tamanhoMaximo = 4;
        codigo.estilo = QStringLiteral("cinza");
        grade.adicionaColuna(codigo);
        grade.adicionaColuna({.titulo = QStringLiteral("Descrição"), .largura = 3000});
        ColunaGrade valor;
        valor.titulo = QStringLiteral("Valor");
        valor.tipo = TipoValor::Valor;
        // A new row starts from this default, so its amount reads "0,00" before anything is typed
        // there.
        valor.valorPadrao = QVariant::fromValue(Moeda());
        grade.adicionaColuna(valor);
        ColunaGrade tipo;
        tipo.titulo = QStringLiteral("Tipo");
        // Pairs of stored value and shown text: the array keeps 1 or 2, the cell shows
        // "1-Orçamentária" or "2-Intra".
        tipo.lista = {{1, QStringLiteral("1-Orçamentária")}, {2, QStringLiteral("2-Intra")}};
        grade.adicionaColuna(tipo);
        ColunaGrade ativo;
        ativo.titulo = QStringLiteral("Ativo");
        ativo.caixaMarcacao = true;
        grade.adicionaColuna(ativo);
        // The style is registered after the column that names it, and that column wrote "cinza" in
        // lower case; the name still has to be found.
        grade.adicionaEstilo(EstiloCinza, CorCinza);

        // Handlers a test connects later to the same signal run after these, because Qt calls
        // slots in connection order. Some tests rely on that to act once the array has been read
        // or written.
        QObject::connect(&grade, &Grade::leituraLinha,
                         [this](int l, BufferLinha& b) { b.copiaDaMatriz(matriz, l); });
        QObject::connect(&grade, &Grade::antesAtualizar,
                         [this](const LinhaConfirmada& l, bool& cancelar) {
                             // Logged before the decision, so refused attempts appear in eventos
                             // too.
                             eventos << QStringLiteral("antesAtualizar");
                             confirmadas << l;
                             atuaisAoConfirmar << grade.linhaAtual();
                             cancelar = recusaLinha;
                         });
        QObject::connect(&grade, &Grade::inclusao, [this](const BufferLinha& b, bool& falhou) {
            eventos << QStringLiteral("inclusao");
            if (falhaInclusao) {
                // Returns before adicionaLinha, so a failed inclusion adds no half-written row to
                // the array.
                falhou = true;
                return;
            }
            // adicionaLinha makes the row and gives the number under which the buffer is copied.
            b.copiaParaMatriz(matriz, matriz.adicionaLinha());
        });
        QObject::connect(&grade, &Grade::atualizacao, [this](int l, const BufferLinha& b, bool&) {
            eventos << QStringLiteral("atualizacao %1").arg(l);
            b.copiaParaMatriz(matriz, l);
        });
        QObject::connect(&grade, &Grade::exclusao, [this](int l, bool&) {
            eventos << QStringLiteral("exclusao %1").arg(l);
            // The rows below move up by one, which is how the deletion tests recognise that the
            // right row went.
            matriz.removeLinha(l);
        });
    }

    // Fills the array first and sets the count last, because defineQuantidadeLinhas makes the grid
    // read each row at once.
    void carrega(int linhas)
    {
        matriz.redimensiona(5, linhas);
        for (int r = 1; r <= linhas; ++r) {
            matriz.define(0, r, QStringLiteral("C%1").arg(r));
            matriz.define(1, r, QStringLiteral("Linha %1").arg(r));
            // Row r holds r times 1.234,56, so row 2 shows 2.469,12, the figure several tests
            // expect.
            matriz.define(2, r, QVariant::fromValue(Moeda::deCentavos(123456 * r)));
            // Odd rows are of type 1 and even rows of type 2; only row 1 is ticked.
            matriz.define(3, r, r % 2 ? 1 : 2);
            matriz.define(4, r, r == 1);
        }
        grade.defineQuantidadeLinhas(linhas);
    }

    // Needed before sending keys or clicks, which rely on a laid-out, visible viewport. A failed
    // QVERIFY here returns from this helper only; the test is marked as failed but its body goes
    // on.
    void mostra()
    {
        grade.resize(800, 300);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
    }

    QModelIndex indice(int linha, Col c) const
    {
        // The new-row line sits just after the real rows: with 2 rows it is model row 2, while
        // grid row 2 is model row 1.
        const int l = linha == Grade::LinhaNova ? grade.quantidadeLinhas() : linha - 1;
        return grade.model()->index(l, n(c) - 1);
    }

    // Opens the cell's editor with F2, types the text and presses Enter.
    void digita(int linha, Col c, const QString& texto)
    {
        // Leaves the row in edit with the text in its buffer; the owner's array is not written
        // here. Only the main viewport is searched for the editor, so the test of frozen columns
        // does these steps itself, in the frozen view.
        grade.setCurrentIndex(indice(linha, c));
        QTest::keyClick(&grade, Qt::Key_F2);
        QLineEdit* editor = grade.viewport()->findChild<QLineEdit*>();
        QVERIFY2(editor, "no editor opened");
        // Selecting the old text lets the typed text replace it instead of being added to it.
        editor->selectAll();
        QTest::keyClicks(editor, texto);
        enter(editor);
    }
};

// Where a check box cell is ticked with the mouse.
QPoint CaixaDe(Grade& g, const QModelIndex& i)
{
    // The style computes the box's place from the item's features; without HasCheckIndicator it
    // lays the item out with no box and there would be no point to click.
    QStyleOptionViewItem o;
    o.initFrom(g.viewport());
    o.rect = g.visualRect(i);
    o.features = QStyleOptionViewItem::HasCheckIndicator;
    return g.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &o, &g).center();
}

} // namespace

// Each test builds its own grid, so no row in edit or cursor position passes from one test to the
// next.
class TstGrade : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void leituraMostraLinhasDoDono()
    {
        Dono d;
        QList<int> leituras;
        // Connected before carrega so that the first reading is seen. Each call records the row
        // and then the count at that moment.
        QObject::connect(&d.grade, &Grade::leituraLinha,
                         [&](int l) { leituras << l << d.grade.quantidadeLinhas(); });
        d.carrega(3);
        // Rows are read once each and in order, and the count is already 3 when row 1 is read, so
        // a read handler may rely on it.
        QCOMPARE(leituras, QList<int>({1, 3, 2, 3, 3, 3}));
        QCOMPARE(d.grade.quantidadeLinhas(), 3);
        QCOMPARE(d.grade.model()->rowCount(), 3);
        QCOMPARE(d.grade.texto(2, n(Col::Valor)), QStringLiteral("2.469,12"));
        QCOMPARE(d.grade.texto(1, n(Col::Tipo)), QStringLiteral("1-Orçamentária"));
        QCOMPARE(d.grade.texto(2, n(Col::Tipo)), QStringLiteral("2-Intra"));
        QCOMPARE(d.indice(1, Col::Ativo).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
        QCOMPARE(d.indice(2, Col::Ativo).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
        QCOMPARE(d.indice(1, Col::Valor).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                 Qt::AlignRight | Qt::AlignVCenter);

        // The owner changes its array: only a re-read shows it.
        d.matriz.define(1, 2, QStringLiteral("mudou"));
        QCOMPARE(d.grade.texto(2, n(Col::Descricao)), QStringLiteral("Linha 2"));
        d.grade.releia();
        QCOMPARE(d.grade.texto(2, n(Col::Descricao)), QStringLiteral("mudou"));
        // With inclusion not permitted there is no new-row line, so zero rows leave the model
        // empty.
        d.grade.defineQuantidadeLinhas(0);
        QCOMPARE(d.grade.model()->rowCount(), 0);
    }

    // A heading is never cut: a column narrower than its heading (whole, or its
    // widest word when headings wrap) opens as wide as that.
    void titulosInteiros_data()
    {
        QTest::addColumn<bool>("quebra");
        QTest::newRow("sem quebra") << false;
        QTest::newRow("com quebra") << true;
    }
    void titulosInteiros()
    {
        QFETCH(bool, quebra);
        Grade grade;
        if (quebra)
            grade.horizontalHeader()->setDefaultAlignment(
                Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
        // Widths are given in 1440ths of an inch: 300 is 20 pixels at 96 dpi, far less than either
        // heading needs.
        grade.adicionaColuna({.titulo = QStringLiteral("Fonte de Recursos"), .largura = 300});
        grade.adicionaColuna(
            {.titulo = QStringLiteral("Código Projeto\\Atividade"), .largura = 300});
        grade.adicionaColuna({.titulo = QStringLiteral("Valor"), .largura = 3000});
        // Growing the heading font after the columns exist checks that the widths follow the font
        // in use when shown, not the one in force when the columns were added.
        QFont fonte = grade.horizontalHeader()->font();
        fonte.setPointSize(fonte.pointSize() +
                           4); // a font set after the columns, as the windows do
        grade.horizontalHeader()->setFont(fonte);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        const QFontMetrics fm(fonte);
        const auto cabe = [&](int c, const QString& t) {
            // Strictly wider, since a column of exactly the text's width would leave no room for
            // the header's margins.
            return grade.columnWidth(c) > fm.horizontalAdvance(t);
        };
        // With wrapping, only the widest word has to fit: "Recursos" for the first heading,
        // "Projeto\Atividade" for the second.
        QVERIFY(cabe(0, quebra ? QStringLiteral("Recursos") : QStringLiteral("Fonte de Recursos")));
        QVERIFY(cabe(1, quebra ? QStringLiteral("Projeto\\Atividade")
                               : QStringLiteral("Código Projeto\\Atividade")));
        // A column already wider than its heading keeps the width it was given: 3000 at 96 dpi is
        // 200 pixels.
        QCOMPARE(grade.columnWidth(2), qRound(3000 * grade.logicalDpiX() / 1440.0));
    }

    void colunasOcultasELargura()
    {
        Dono d;
        ColunaGrade oculta;
        oculta.titulo = QStringLiteral("indice");
        // Width 0 makes a hidden column rather than one widened to fit its heading.
        oculta.largura = 0;
        const int c = d.grade.adicionaColuna(oculta);
        // The returned number counts from 1: after Dono's five columns this is 6, and the view's
        // own calls take c - 1.
        QCOMPARE(c, 6);
        QVERIFY(d.grade.isColumnHidden(c - 1));
        QVERIFY(!d.grade.isColumnHidden(0));
        QCOMPARE(d.grade.columnWidth(1), qRound(3000 * d.grade.logicalDpiX() / 1440.0));
        d.grade.defineVisivel(n(Col::Descricao), false);
        QVERIFY(d.grade.isColumnHidden(1));
        // Reading the rows again keeps the columns' look.
        d.carrega(2);
        d.grade.releia();
        QVERIFY(d.grade.isColumnHidden(1));
        QVERIFY(d.grade.isColumnHidden(c - 1));
        // 1000 units at 96 dpi is 66.7, rounded to 67 pixels; the same rounding must be used on
        // both sides.
        QCOMPARE(d.grade.columnWidth(0), qRound(1000 * d.grade.logicalDpiX() / 1440.0));
        QCOMPARE(d.grade.model()->headerData(0, Qt::Horizontal).toString(),
                 QStringLiteral("Código"));
    }

    void estilosPorNomeSemCaixa()
    {
        Dono d;
        d.carrega(2);
        // Column style "cinza" resolves to "Cinza".
        QCOMPARE(d.grade.estilo(1, n(Col::Codigo)).fundo, QColor(0xE0, 0xE0, 0xE0));
        // The style reaches the painting through the model's background role; a cell with no style
        // must answer with an invalid value, not with a white brush, to keep the default look.
        QCOMPARE(d.indice(1, Col::Codigo).data(Qt::BackgroundRole).value<QColor>(),
                 QColor(0xE0, 0xE0, 0xE0));
        QVERIFY(!d.indice(1, Col::Descricao).data(Qt::BackgroundRole).isValid());
        // An unknown style leaves the default look.
        d.grade.defineEstiloLinha(2, QStringLiteral("Inexistente"));
        QVERIFY(!d.grade.estilo(2, n(Col::Descricao)).fundo.isValid());
        // Cell style over row style over column style.
        EstiloGrade link;
        // This style sets no background, so the checks below can tell whether styles are merged
        // property by property or replaced whole.
        link.frente = Qt::blue;
        link.sublinhado = true;
        d.grade.adicionaEstilo(QStringLiteral("CellLink"), link);
        d.grade.adicionaEstilo(QStringLiteral("Preenchido"), QColor(192, 255, 192));
        // Names match whatever their case: "PREENCHIDO" finds "Preenchido", and "celllink" finds
        // "CellLink".
        d.grade.defineEstiloLinha(2, QStringLiteral("PREENCHIDO"));
        d.grade.defineEstiloCelula(2, n(Col::Codigo), QStringLiteral("celllink"));
        // The cell has three styles: its blue text and underline come from the cell style, its
        // fill from the row style, which covers the column's grey.
        QCOMPARE(d.grade.estilo(2, n(Col::Codigo)).fundo, QColor(192, 255, 192));
        QCOMPARE(d.grade.estilo(2, n(Col::Codigo)).frente, QColor(Qt::blue));
        QVERIFY(d.indice(2, Col::Codigo).data(Qt::FontRole).value<QFont>().underline());
        QCOMPARE(d.grade.estilo(2, n(Col::Descricao)).fundo, QColor(192, 255, 192));
        // Row 1 got no row style, so the styling of row 2 must not spread to it.
        QCOMPARE(d.grade.estilo(1, n(Col::Descricao)).fundo, QColor());
    }

    void formatoDeLinhaNaLeitura()
    {
        Dono d;
        QObject::connect(&d.grade, &Grade::formatoLinha, [&d](int l, FormatoLinha& f) {
            // Only row 1 is ticked, so rows 2 and 3 turn grey. The array can be consulted here
            // because it is filled before the grid reads it.
            if (!d.matriz.valor(4, l).toBool()) f.estilo = QStringLiteral("cinza");
        });
        d.carrega(3);
        QVERIFY(!d.grade.estilo(1, n(Col::Descricao)).fundo.isValid());
        QCOMPARE(d.grade.estilo(2, n(Col::Descricao)).fundo, CorCinza);
        // Styles set from the read handler land on the row being read.
        QObject::connect(&d.grade, &Grade::leituraLinha, [&d](int l, BufferLinha&) {
            // Connected after the rows were loaded, so it takes effect only at the releia below.
            if (l == 1) d.grade.defineEstiloCelula(1, n(Col::Valor), EstiloCinza);
        });
        d.grade.releia();
        QCOMPARE(d.grade.estilo(1, n(Col::Valor)).fundo, CorCinza);
        // The style given to one cell during the reading must not colour the rest of its row.
        QVERIFY(!d.grade.estilo(1, n(Col::Descricao)).fundo.isValid());
    }

    // An edit is kept in two stages: Enter moves the text from the editor into the row buffer, and
    // only leaving the row hands the buffer to the owner.
    void edicaoEsperaOBufferDaLinha()
    {
        Dono d;
        d.carrega(3);
        d.mostra();
        // Reports the cell's commit, which comes before and apart from the row's confirmation: one
        // aposEdicao has arrived while eventos is still empty.
        QSignalSpy apos(&d.grade, &Grade::aposEdicao);
        d.digita(1, Col::Descricao, QStringLiteral("nova"));
        QCOMPARE(apos.count(), 1);
        QCOMPARE(apos.at(0).at(0).toInt(), n(Col::Descricao));
        QVERIFY(d.grade.emEdicao());
        QCOMPARE(d.grade.valor(n(Col::Descricao)).toString(), QStringLiteral("nova"));
        QCOMPARE(d.grade.texto(1, n(Col::Descricao)), QStringLiteral("nova"));
        // The array's column 1 is the description, grid column 2.
        QCOMPARE(d.matriz.texto(1, 1), QStringLiteral("Linha 1")); // not written yet
        QVERIFY(d.eventos.isEmpty());

        // Leaving the row writes it.
        QVERIFY(d.grade.defineLinhaAtual(3));
        // The check comes before the write, and a row that already exists is updated, not
        // included.
        QCOMPARE(d.eventos, QStringList({"antesAtualizar", "atualizacao 1"}));
        QCOMPARE(d.matriz.texto(1, 1), QStringLiteral("nova"));
        QVERIFY(!d.grade.emEdicao());
        QCOMPARE(d.grade.linhaAtual(), 3);
    }

    // Tries to leave a refused row by code and by mouse, then to write it in place. In each case
    // the cursor and the typed text must stay.
    void recusaMantemLinhaEmEdicao()
    {
        Dono d;
        d.carrega(3);
        d.mostra();
        d.recusaLinha = true;
        d.digita(2, Col::Descricao, QStringLiteral("x"));
        QVERIFY(!d.grade.defineLinhaAtual(3));
        QCOMPARE(d.grade.linhaAtual(), 2);
        QVERIFY(d.grade.emEdicao());
        // A click elsewhere is refused the same way.
        const QRect r = d.grade.visualRect(d.indice(3, Col::Descricao));
        // The refused row is 2 and the click lands on row 3, so a cursor still on 2 shows that the
        // click was stopped.
        QTest::mouseClick(d.grade.viewport(), Qt::LeftButton, {}, r.center());
        QCOMPARE(d.grade.linhaAtual(), 2);
        // One check for each attempt to leave; a single attempt must not ask the owner twice.
        QCOMPARE(d.eventos.count(QStringLiteral("antesAtualizar")), 2);
        QVERIFY(!d.eventos.contains(QStringLiteral("atualizacao 2")));
        QVERIFY(!d.grade.atualiza());
        d.recusaLinha = false;
        // Once accepted, the pending row is written with the text typed before the refusals, and
        // the cursor does not move.
        QVERIFY(d.grade.atualiza());
        QCOMPARE(d.matriz.texto(1, 2), QStringLiteral("x"));
        QCOMPARE(d.grade.linhaAtual(), 2);
    }

    void escDescartaAlteracoes()
    {
        Dono d;
        d.carrega(2);
        d.mostra();
        d.digita(1, Col::Descricao, QStringLiteral("x"));
        QVERIFY(d.grade.emEdicao());
        // The cell editor is already closed, so this Esc reaches the grid and drops the whole
        // row's changes, not just one cell's text.
        QTest::keyClick(&d.grade, Qt::Key_Escape);
        QVERIFY(!d.grade.emEdicao());
        QCOMPARE(d.grade.texto(1, n(Col::Descricao)), QStringLiteral("Linha 1"));
        QVERIFY(d.grade.defineLinhaAtual(2));
        // With the buffer dropped there is nothing to confirm, so moving to row 2 does not even
        // call the check.
        QVERIFY(d.eventos.isEmpty());
    }

    // Follows one new row through a failed inclusion and then a successful one.
    void linhaNovaIncluida()
    {
        Dono d;
        d.carrega(2);
        d.grade.permiteInclusao(true);
        d.mostra();
        // The new-row line is counted by the model but not by quantidadeLinhas, which stays at 2
        // until the owner accepts the row.
        QCOMPARE(d.grade.model()->rowCount(), 3);
        QCOMPARE(d.grade.model()->headerData(2, Qt::Vertical).toString(), QStringLiteral("*"));
        QVERIFY(d.grade.defineLinhaAtual(Grade::LinhaNova));
        QVERIFY(d.grade.naLinhaNova());
        // linhaAtual has no row number to give here, so code that uses it as an index must test
        // naLinhaNova first.
        QCOMPARE(d.grade.linhaAtual(), -1);
        d.digita(Grade::LinhaNova, Col::Codigo, QStringLiteral("C9"));
        QCOMPARE(d.grade.valor(Col::Valor).value<Moeda>(), Moeda()); // default
        QCOMPARE(d.grade.texto(Col::Valor), QStringLiteral("0,00"));
        QCOMPARE(d.grade.quantidadeLinhas(), 2);

        d.falhaInclusao = true;
        // The check passes and the inclusion itself fails: the cursor stays on the new row and its
        // buffer keeps "C9", so the user can try again without retyping.
        QVERIFY(!d.grade.atualiza());
        QVERIFY(d.grade.naLinhaNova());
        QCOMPARE(d.grade.quantidadeLinhas(), 2);
        QCOMPARE(d.grade.valor(n(Col::Codigo)).toString(), QStringLiteral("C9"));

        d.falhaInclusao = false;
        // Created just before the successful attempt, so it counts only the step from the new-row
        // line to the real row.
        QSignalSpy mudanca(&d.grade, &Grade::mudancaLinhaColuna);
        QVERIFY(d.grade.atualiza());
        QCOMPARE(d.grade.quantidadeLinhas(), 3);
        QCOMPARE(d.matriz.ultimaLinha(), 3);
        QCOMPARE(d.matriz.texto(0, 3), QStringLiteral("C9"));
        // The accepted row becomes row 3 and the cursor stays with it, although the new-row line
        // has moved down by one.
        QCOMPARE(d.grade.linhaAtual(), 3);
        QCOMPARE(mudanca.count(), 1);
        // The signal carries the position that was left, here the new-row line.
        QCOMPARE(mudanca.at(0).at(0).toInt(), Grade::LinhaNova);
        QCOMPARE(d.grade.model()->rowCount(), 4); // a fresh new-row line
        QCOMPARE(d.grade.texto(Grade::LinhaNova, n(Col::Codigo)), QString());
        // The second attempt goes through the check again; a check passed earlier does not carry
        // over to a retry.
        QCOMPARE(d.eventos,
                 QStringList({"antesAtualizar", "inclusao", "antesAtualizar", "inclusao"}));
    }

    // Leaving the new row with an arrow key includes it as atualiza does, but the cursor goes to
    // the row the user asked for, not to the one just added.
    void linhaNovaDeixadaPeloUsuario()
    {
        Dono d;
        d.carrega(1);
        d.grade.permiteInclusao(true);
        d.mostra();
        d.digita(Grade::LinhaNova, Col::Descricao, QStringLiteral("nova"));
        QTest::keyClick(&d.grade, Qt::Key_Up);
        QCOMPARE(d.grade.linhaAtual(), 1);
        QCOMPARE(d.eventos, QStringList({"antesAtualizar", "inclusao"}));
        QCOMPARE(d.matriz.texto(1, 2), QStringLiteral("nova"));
        QCOMPARE(d.grade.quantidadeLinhas(), 2);
    }

    void antesEdicaoDecideAColuna()
    {
        Dono d;
        d.carrega(2);
        d.mostra();
        d.grade.defineEditavel(n(Col::Codigo), false);
        // Records the columns for which antesEdicao was emitted.
        QList<int> pedidos;
        bool libera = false;
        QObject::connect(&d.grade, &Grade::antesEdicao, [&](int c, bool&) {
            pedidos << c;
            // The column starts as not editable, yet the signal must still be emitted, and the
            // flag read only after it, or a handler could not unlock the column in time.
            if (c == n(Col::Codigo)) d.grade.defineEditavel(c, libera);
        });
        d.grade.setCurrentIndex(d.indice(1, Col::Codigo));
        QTest::keyClick(&d.grade, Qt::Key_F2);
        QVERIFY(!d.grade.viewport()->findChild<QLineEdit*>());
        // One attempt to edit asks exactly once.
        QCOMPARE(pedidos, QList<int>({n(Col::Codigo)}));
        // With the handler now allowing it, the same column opens an editor and takes the text.
        libera = true;
        d.digita(1, Col::Codigo, QStringLiteral("Z1"));
        QCOMPARE(d.grade.valor(n(Col::Codigo)).toString(), QStringLiteral("Z1"));

        // Cancel stops an editable column too.
        QObject::connect(&d.grade, &Grade::antesEdicao, [](int c, bool& cancelar) {
            // The first handler is still connected and ignores this column, so the refusal comes
            // from the cancel flag alone.
            if (c == n(Col::Descricao)) cancelar = true;
        });
        d.grade.setCurrentIndex(d.indice(1, Col::Descricao));
        QTest::keyClick(&d.grade, Qt::Key_F2);
        QVERIFY(!d.grade.viewport()->findChild<QLineEdit*>());
    }

    void valorDefinidoPeloCodigo()
    {
        Dono d;
        d.carrega(2);
        d.mostra();
        QVERIFY(d.grade.defineLinhaAtual(1));
        // Same amount again: nothing to write.
        d.grade.defineValor(n(Col::Valor), QVariant::fromValue(Moeda::deCentavos(123456)));
        // Row 1 already holds 123456 cents. An equal value must not put the row in edit, or
        // leaving it would cause a needless check and write.
        QVERIFY(!d.grade.emEdicao());
        // 500 cents read as "5,00". A value set by code waits in the row buffer like a typed one,
        // until atualiza.
        d.grade.defineValor(n(Col::Valor), QVariant::fromValue(Moeda::deCentavos(500)));
        QVERIFY(d.grade.emEdicao());
        QCOMPARE(d.grade.texto(n(Col::Valor)), QStringLiteral("5,00"));
        QVERIFY(d.grade.atualiza());
        QCOMPARE(d.matriz.valor(2, 1).value<Moeda>(), Moeda::deCentavos(500));
        QCOMPARE(d.eventos, QStringList({"antesAtualizar", "atualizacao 1"}));
    }

    void tamanhoMaximoDoEditor()
    {
        Dono d;
        d.carrega(1);
        d.mostra();
        // Seven characters go into a column limited to four: the extra keys are dropped and the
        // first four kept.
        d.digita(1, Col::Codigo, QStringLiteral("ABCDEFG"));
        QCOMPARE(d.grade.valor(n(Col::Codigo)).toString(), QStringLiteral("ABCD"));
    }

    // A teclaPressionada handler sees each key before it is applied and may drop it or rewrite the
    // editor's text and caret.
    void teclaTrocadaOuDescartada()
    {
        Dono d;
        d.carrega(1);
        d.mostra();
        QList<int> colunas;
        QStringList vistos;
        QObject::connect(&d.grade, &Grade::teclaPressionada,
                         [&](int coluna, EstadoTexto& e, int& k) {
                             colunas << coluna;
                             // Notes the text and caret as they were before the key took effect.
                             vistos << QStringLiteral("%1@%2").arg(e.texto).arg(e.inicio);
                             // Setting the key to 0 discards it, so the apostrophe does not reach
                             // the text.
                             if (k == '\'')
                                 k = 0;
                             else if (k == '#') {
                                 // The handler may rewrite the text and the caret.
                                 e.texto = e.texto.toUpper();
                                 // Puts the caret at the start, so the "x" typed next lands in
                                 // front: "xABC".
                                 e.inicio = 0;
                                 k = 0;
                             }
                         });
        d.grade.setCurrentIndex(d.indice(1, Col::Descricao));
        // The key that opens the editor passes through the handler too, so a filter cannot be
        // skipped by typing straight onto the cell.
        QTest::keyClick(&d.grade, Qt::Key_A, Qt::NoModifier); // opens the editor with it
        QLineEdit* editor = d.grade.viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QTest::keyClicks(editor, QStringLiteral("b'c"));
        // Three keys were typed after the opening "a" or with it kept: "b" and "c" stay, the
        // apostrophe between them does not.
        QCOMPARE(editor->text(), QStringLiteral("abc"));
        QTest::keyClick(editor, Qt::Key_NumberSign, Qt::NoModifier);
        QCOMPARE(editor->text(), QStringLiteral("ABC"));
        QCOMPARE(editor->cursorPosition(), 0);
        QTest::keyClicks(editor, QStringLiteral("x"));
        enter(editor);
        QCOMPARE(d.grade.valor(Col::Descricao).toString(), QStringLiteral("xABC"));
        // Six keys are typed before Enter: a, b, the apostrophe, c, # and x.
        QVERIFY(colunas.size() >= 6);
        QVERIFY(std::all_of(colunas.cbegin(), colunas.cend(),
                            [](int c) { return c == n(Col::Descricao); }));
        // The first key sees the selected old text, then the caret moves on.
        QCOMPARE(vistos.mid(0, 4), QStringList({"Linha 1@0", "a@1", "ab@2", "ab@2"}));
    }

    // Each row gives the column's type, the keys typed, the text the editor must then show and the
    // value that must reach the array.
    void valoresDigitadosPorTipo_data()
    {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QString>("teclas");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QVariant>("guardado");
        const int valor = int(TipoValor::Valor);
        // deBruto counts ten-thousandths, so 125000 is 12,5, while deCentavos counts hundredths,
        // so 725 is 7,25.
        QTest::newRow("valor") << valor << "12,5"
                               << "12,5" << QVariant::fromValue(Moeda::deBruto(125000));
        QTest::newRow("letras nunca chegam")
            << valor << "1a2b,5x"
            << "12,5" << QVariant::fromValue(Moeda::deBruto(125000));
        QTest::newRow("ponto vira vírgula")
            << valor << "7.25"
            << "7,25" << QVariant::fromValue(Moeda::deCentavos(725));
        // The third decimal is refused as it is typed, so the text stays at 3,99 instead of being
        // rounded to 4,00.
        QTest::newRow("dois decimais") << valor << "3,999"
                                       << "3,99" << QVariant::fromValue(Moeda::deCentavos(399));
        // "120.000,00" typed: each point arrives as the comma, and a text of two
        // commas is no amount, refused aloud with zero kept (never 120,00).
        QTest::newRow("milhar com ponto") << valor << "120.000,00"
                                          << "120,00,00" << QVariant::fromValue(Moeda());
        QTest::newRow("sem milhar")
            << valor << "120000,00"
            << "120000,00" << QVariant::fromValue(Moeda::deCentavos(12000000));
        QTest::newRow("negativo") << valor << "-3,00"
                                  << "-3,00" << QVariant::fromValue(Moeda::deCentavos(-300));
        // A minus past the sign is no amount: refused ("Valor Inválido."), zero kept.
        QTest::newRow("menos fora do sinal") << valor << "-4-0"
                                             << "-4-0" << QVariant::fromValue(Moeda());
        // The percent sign is filtered out, and the number is stored as it was typed, 12,5, not
        // divided by 100.
        QTest::newRow("percentual") << int(TipoValor::Percentual) << "12,5%"
                                    << "12,5" << QVariant::fromValue(Moeda::deBruto(125000));
        // Letters and the comma are dropped and the remaining digits join up, giving -123, stored
        // as a 64-bit integer.
        QTest::newRow("inteiro") << int(TipoValor::Inteiro) << "-1x2,3"
                                 << "-123" << QVariant(qint64(-123));
        // Day before month: 5/3/2016 is 5 March. One-digit parts typed with slashes are left
        // without leading zeros.
        QTest::newRow("data") << int(TipoValor::Data) << "5/3/2016a"
                              << "5/3/2016" << QVariant(QDate(2016, 3, 5));
        // The digits alone, the slashes put in; a slash typed after one put in is not doubled.
        QTest::newRow("data só dígitos") << int(TipoValor::Data) << "05032016"
                                         << "05/03/2016" << QVariant(QDate(2016, 3, 5));
        QTest::newRow("data com barras") << int(TipoValor::Data) << "05/03/2016"
                                         << "05/03/2016" << QVariant(QDate(2016, 3, 5));
        // An emptied amount is stored as null, unlike a refused one, which becomes zero.
        QTest::newRow("vazio é nulo") << valor << ""
                                      << "" << QVariant();
    }
    void valoresDigitadosPorTipo()
    {
        QFETCH(int, tipo);
        QFETCH(QString, teclas);
        QFETCH(QString, editor);
        QFETCH(QVariant, guardado);
        // Records the notices, so the test can compare their texts.
        MensagensGravadas m;
        MatrizGrid matriz(2, 1);
        // Only the name is set; the second cell, the one edited, starts as null.
        matriz.define(0, 1, QStringLiteral("x"));
        Grade grade;
        grade.adicionaColuna({.titulo = QStringLiteral("Nome")});
        grade.adicionaColuna({.titulo = QStringLiteral("Valor"), .tipo = TipoValor(tipo)});
        QObject::connect(&grade, &Grade::leituraLinha,
                         [&](int l, BufferLinha& b) { b.copiaDaMatriz(matriz, l); });
        QObject::connect(&grade, &Grade::atualizacao,
                         [&](int l, const BufferLinha& b, bool&) { b.copiaParaMatriz(matriz, l); });
        grade.defineQuantidadeLinhas(1);
        grade.resize(400, 200);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        grade.setCurrentIndex(grade.model()->index(0, 1));
        QTest::keyClick(&grade, Qt::Key_F2);
        auto* caixa = grade.viewport()->findChild<QLineEdit*>();
        QVERIFY(caixa);
        QTest::keyClicks(caixa, teclas);
        // With nothing to type, a Backspace still gives the editor one key to handle.
        if (teclas.isEmpty()) QTest::keyClick(caixa, Qt::Key_Backspace);
        QCOMPARE(caixa->text(), editor);
        enter(caixa);
        QVERIFY(grade.atualiza());
        // A text that reads as no value is refused aloud, once the editor has gone.
        QCoreApplication::processEvents();
        // Works out the expectation from the editor's final text: "120,00,00" reads as no amount,
        // so a notice is due, while "12,5" reads well and none may appear.
        const bool recusado = !teclas.isEmpty() && !LeTexto(TipoValor(tipo), editor).has_value();
        QCOMPARE(m.textos(),
                 recusado ? QStringList{QStringLiteral("Valor Inválido.")} : QStringList());
        const QVariant v = matriz.valor(1, 1);
        QCOMPARE(v.isNull(), guardado.isNull());
        if (!guardado.isNull()) {
            // Types are compared first because QVariant's equality can hold between different
            // numeric types, and an int would then pass for the qint64 expected.
            QCOMPARE(v.metaType(), guardado.metaType());
            QCOMPARE(v, guardado);
        }
    }

    // A date cell's refusals: the notice, and the cell keeps what it held.
    void textoQueNaoEValorERecusado_data()
    {
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<QString>("aviso");
        QTest::newRow("dia que não existe") << "31/02/2016"
                                            << "Data Inválida.";
        QTest::newRow("antes de 1900") << "01/01/1899"
                                       << "A Data não pode ser Antes de 1900.";
        // The last day on the refused side of the limit, which guards against a comparison off by
        // one.
        QTest::newRow("último dia antes de 1900") << "31/12/1899"
                                                  << "A Data não pode ser Antes de 1900.";
    }
    void textoQueNaoEValorERecusado()
    {
        QFETCH(QString, digitado);
        QFETCH(QString, aviso);
        MensagensGravadas m;
        MatrizGrid matriz(1, 1);
        // Starting from a real date tells a value that was kept apart from one that was cleared. A
        // refused amount behaves differently: it leaves zero.
        matriz.define(0, 1, QDate(2016, 1, 31));
        Grade grade;
        grade.adicionaColuna({.titulo = QStringLiteral("Data"), .tipo = TipoValor::Data});
        QObject::connect(&grade, &Grade::leituraLinha,
                         [&](int l, BufferLinha& b) { b.copiaDaMatriz(matriz, l); });
        grade.defineQuantidadeLinhas(1);
        grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&grade));
        QCOMPARE(grade.texto(1, 1), QStringLiteral("31/01/2016"));
        grade.setCurrentIndex(grade.model()->index(0, 0));
        QTest::keyClick(&grade, Qt::Key_F2);
        auto* caixa = grade.viewport()->findChild<QLineEdit*>();
        QVERIFY(caixa);
        QTest::keyClicks(caixa, digitado);
        enter(caixa);
        // The notice comes on a later turn of the event loop, so the test waits for it; comparing
        // at once could find the list still empty.
        QTRY_COMPARE(m.caixas.size(), 1);
        QCOMPARE(m.ultima().texto, aviso);
        QCOMPARE(grade.valor(1, 1).toDate(), QDate(2016, 1, 31));
        // A refused text must not leave the row in edit, or leaving it would confirm a change that
        // did not take place.
        QVERIFY(!grade.emEdicao());
    }

    // Tries on a locked row the ways in which a cell can be changed, then locks a single cell and
    // a row without any style.
    void linhaBloqueadaNaoSeEdita()
    {
        MensagensGravadas m;
        Dono d;
        QObject::connect(&d.grade, &Grade::formatoLinha, [](int l, FormatoLinha& f) {
            // Giving the row the grey style is enough to lock it; no separate call is made for row
            // 2.
            if (l == 2) f.estilo = EstiloCinza; // a total row
        });
        d.carrega(3);
        d.mostra();
        d.grade.defineBotao(Col::Codigo, true);
        QSignalSpy botao(&d.grade, &Grade::botaoCelula);
        // Counts antesEdicao. It must still be 0 after the attempts on row 2, since a handler
        // could otherwise unlock the column.
        int antes = 0;
        QObject::connect(&d.grade, &Grade::antesEdicao, [&antes](int, bool&) { ++antes; });
        QVERIFY(d.grade.linhaBloqueada(2));
        QVERIFY(d.grade.bloqueada(2, n(Col::Descricao)));
        QVERIFY(!d.grade.bloqueada(1, n(Col::Descricao)));
        auto semEditor = [&d] { return !d.grade.viewport()->findChild<QLineEdit*>(); };

        // Keys.
        d.grade.setCurrentIndex(d.indice(2, Col::Descricao));
        QTest::keyClick(&d.grade, Qt::Key_F2);
        QVERIFY(semEditor());
        // Typing a character opens the editor by a different path from F2, so both are tried.
        QTest::keyClick(&d.grade, Qt::Key_X, Qt::NoModifier);
        QVERIFY(semEditor());
        // Mouse.
        const QRect r = d.grade.visualRect(d.indice(2, Col::Descricao));
        QTest::mouseClick(d.grade.viewport(), Qt::LeftButton, {}, r.center());
        QTest::mouseDClick(d.grade.viewport(), Qt::LeftButton, {}, r.center());
        QVERIFY(semEditor());
        // Check box, by key and by mouse.
        d.grade.setCurrentIndex(d.indice(2, Col::Ativo));
        // Row 2 starts unticked, so a toggle that got through by key alone, or by mouse alone,
        // would show as true.
        QTest::keyClick(&d.grade, Qt::Key_Space);
        const QRect ativo = d.grade.visualRect(d.indice(2, Col::Ativo));
        QTest::mouseClick(d.grade.viewport(), Qt::LeftButton, {}, ativo.center());
        QCOMPARE(d.grade.valor(2, Col::Ativo).toBool(), false);
        // Cell button.
        d.grade.setCurrentIndex(d.indice(2, Col::Codigo));
        // F4 is the keyboard's way to the cell button, and a point 3 pixels from the right edge
        // falls on it; neither may emit botaoCelula here.
        QTest::keyClick(&d.grade, Qt::Key_F4);
        const QRect codigo = d.grade.visualRect(d.indice(2, Col::Codigo));
        QTest::mouseClick(d.grade.viewport(), Qt::LeftButton, {},
                          QPoint(codigo.right() - 3, codigo.center().y()));
        QCOMPARE(botao.count(), 0);
        // Code paths a handler or a picker takes.
        QVERIFY(!d.grade.defineValor(Col::Descricao, QStringLiteral("x")));
        // Writing through the model directly must be refused as well, because delegates commit by
        // that path.
        QVERIFY(!d.grade.model()->setData(d.indice(2, Col::Descricao), QStringLiteral("x")));
        // Deleting.
        QVERIFY(!d.grade.excluiLinha());
        QTest::keyClick(&d.grade, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(d.grade.quantidadeLinhas(), 3);
        QVERIFY(m.caixas.isEmpty());
        QVERIFY(!d.grade.emEdicao());
        QCOMPARE(antes, 0);
        QCOMPARE(d.matriz.texto(Col::Descricao, 2), QStringLiteral("Linha 2"));

        // One locked cell; a row locked without a style.
        d.grade.defineBloqueioCelula(1, Col::Valor, true);
        d.grade.setCurrentIndex(d.indice(1, Col::Valor));
        QTest::keyClick(&d.grade, Qt::Key_F2);
        QVERIFY(semEditor());
        d.grade.setCurrentIndex(d.indice(1, Col::Descricao));
        QTest::keyClick(&d.grade, Qt::Key_F2);
        // An editor does open here, which shows that the earlier checks for no editor were able to
        // fail.
        QVERIFY(!semEditor());
        // Closes and destroys this editor; left alive, it would make the next check for no editor
        // fail.
        QTest::keyClick(d.grade.viewport()->findChild<QLineEdit*>(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        d.grade.defineBloqueioLinha(3, true);
        d.grade.setCurrentIndex(d.indice(3, Col::Descricao));
        QTest::keyClick(&d.grade, Qt::Key_F2);
        QVERIFY(semEditor());
        // A row locked by call, with no style, refuses deletion just as the grey one does.
        QVERIFY(!d.grade.excluiLinha());
    }

    // Covers Enter and Tab, since each closes the editor in its own way and Tab also asks the view
    // to move on to the next cell.
    void cursorMovidoAposEdicao_data()
    {
        QTest::addColumn<int>("tecla");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("tab") << int(Qt::Key_Tab);
    }
    void cursorMovidoAposEdicao()
    {
        QFETCH(int, tecla);
        // The view's "closeEditor called with an editor that does not belong to
        // this view" among them.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        Dono d;
        d.carrega(3);
        d.mostra();
        QObject::connect(&d.grade, &Grade::aposEdicao, [&d](int c) {
            // Asks for another row while the edited cell is still being closed. The call must
            // answer true, and the position asked for must win over the move the key itself would
            // make.
            if (c == n(Col::Descricao)) QVERIFY(d.grade.defineCelulaAtual(3, Col::Valor));
        });
        d.grade.setCurrentIndex(d.indice(1, Col::Descricao));
        QTest::keyClick(&d.grade, Qt::Key_F2);
        QLineEdit* editor = d.grade.viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("nova"));
        // Sent directly instead of through enter(), because the key varies between the data rows.
        QTest::keyClick(editor, Qt::Key(tecla));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Read only after the event loop has turned and the editor is gone, when the requested
        // move has been carried out.
        QCOMPARE(d.grade.linhaAtual(), 3);
        QCOMPARE(d.grade.colunaAtual(), n(Col::Valor));
        // Leaving the row wrote it.
        QCOMPARE(d.matriz.texto(Col::Descricao, 1), QStringLiteral("nova"));
        QVERIFY(!d.grade.emEdicao());
        // Outside an edit the call moves at once.
        QVERIFY(d.grade.defineCelulaAtual(1, Col::Codigo));
        QCOMPARE(d.grade.linhaAtual(), 1);
        QCOMPARE(d.grade.colunaAtual(), n(Col::Codigo));
    }

    // Cancelling a cell's commit puts the old value back, and a value the handler itself writes
    // takes precedence over that.
    void antesAtualizarCelulaDevolveOValorAntigo()
    {
        Dono d;
        d.carrega(1);
        d.mostra();
        QVariant visto;
        bool esvazia = false;
        QObject::connect(&d.grade, &Grade::antesAtualizarCelula,
                         [&](int c, const QVariant& antigo, bool& cancelar) {
                             // During the signal the grid already answers with the new value; the
                             // old one comes only as the argument.
                             visto = d.grade.valor(c);
                             if (d.grade.valor(c).toString() == QStringLiteral("-1")) {
                                 cancelar = true;
                                 // On the second pass the handler empties the cell as well as
                                 // cancelling; restoring "Linha 1" over that would undo its
                                 // choice.
                                 if (esvazia) d.grade.defineValor(c, QString());
                                 Q_UNUSED(antigo);
                             }
                         });
        QSignalSpy apos(&d.grade, &Grade::aposEdicao);
        d.digita(1, Col::Descricao, QStringLiteral("-1"));
        QCOMPARE(visto.toString(), QStringLiteral("-1"));
        QCOMPARE(d.grade.valor(n(Col::Descricao)).toString(), QStringLiteral("Linha 1"));
        // The cancelled cell was the row's only change, so the row is not left in edit, and
        // aposEdicao is not emitted either.
        QVERIFY(!d.grade.emEdicao());
        QCOMPARE(apos.count(), 0);
        esvazia = true;
        d.digita(1, Col::Descricao, QStringLiteral("-1"));
        QCOMPARE(d.grade.valor(n(Col::Descricao)).toString(), QString());
    }

    void listaDeValoresEMarcacao()
    {
        Dono d;
        d.carrega(1);
        d.mostra();
        d.grade.setCurrentIndex(d.indice(1, Col::Tipo));
        QTest::keyClick(&d.grade, Qt::Key_F2);
        auto* lista = d.grade.viewport()->findChild<QComboBox*>();
        QVERIFY(lista);
        QCOMPARE(lista->currentText(), QStringLiteral("1-Orçamentária"));
        // Chooses the second entry, whose stored value is 2; valor gives that 2 while texto gives
        // the label.
        lista->setCurrentIndex(1);
        enter(lista);
        QCOMPARE(d.grade.valor(n(Col::Tipo)).toInt(), 2);
        QCOMPARE(d.grade.texto(n(Col::Tipo)), QStringLiteral("2-Intra"));

        // A check box toggles through the before-edit rule.
        bool recusa = true;
        QObject::connect(&d.grade, &Grade::antesEdicao, [&](int c, bool& cancelar) {
            // A check box opens no editor, yet toggling it emits antesEdicao and respects the
            // cancel flag.
            if (c == n(Col::Ativo)) cancelar = recusa;
        });
        d.grade.setCurrentIndex(d.indice(1, Col::Ativo));
        QTest::keyClick(&d.grade, Qt::Key_Space);
        // Row 1 starts ticked; the refused Space leaves it so, and the next one, allowed, clears
        // it.
        QCOMPARE(d.grade.valor(n(Col::Ativo)).toBool(), true);
        recusa = false;
        QTest::keyClick(&d.grade, Qt::Key_Space);
        QCOMPARE(d.grade.valor(n(Col::Ativo)).toBool(), false);
        QVERIFY(d.grade.atualiza());
        // The array's cells 3 and 4 are the type and the tick; both changes go out in a single
        // update.
        QCOMPARE(d.matriz.valor(3, 1).toInt(), 2);
        QCOMPARE(d.matriz.valor(4, 1).toBool(), false);
    }

    void exclusaoComConfirmacao_data()
    {
        QTest::addColumn<int>("resposta");
        QTest::addColumn<bool>("excluiu");
        QTest::newRow("sim") << int(Resposta::Sim) << true;
        QTest::newRow("não") << int(Resposta::Nao) << false;
    }
    void exclusaoComConfirmacao()
    {
        QFETCH(int, resposta);
        QFETCH(bool, excluiu);
        MensagensGravadas m;
        Dono d;
        d.carrega(5);
        d.mostra();
        QVERIFY(d.grade.defineLinhaAtual(2));
        // The answer must be set before excluiLinha, which asks the question and needs the reply
        // before it returns.
        m.responde(Resposta(resposta));
        QCOMPARE(d.grade.excluiLinha(), excluiu);
        QCOMPARE(m.caixas.size(), 1);
        QCOMPARE(m.ultima().texto, QStringLiteral("Confirma a Exclusão da Linha ?"));
        QCOMPARE(m.ultima().titulo, QStringLiteral("Atenção"));
        QCOMPARE(m.ultima().botoes, Botoes::SimNao);
        QCOMPARE(d.grade.quantidadeLinhas(), excluiu ? 4 : 5);
        QCOMPARE(d.matriz.ultimaLinha(), excluiu ? 4 : 5);
        // After the deletion the former row 3 takes number 2, so "C3" there shows both that the
        // right row went and that the grid was read again.
        QCOMPARE(d.grade.texto(2, n(Col::Codigo)),
                 excluiu ? QStringLiteral("C3") : QStringLiteral("C2"));
        QCOMPARE(d.eventos.contains(QStringLiteral("exclusao 2")), excluiu);
    }

    // The owner takes over the question by setting respondido; cancelar then decides, and the grid
    // shows no message of its own.
    void exclusaoRespondidaPeloDono()
    {
        MensagensGravadas m;
        Dono d;
        d.carrega(2);
        d.mostra();
        bool cancela = true;
        QObject::connect(&d.grade, &Grade::antesExclusao, [&](PedidoExclusao& p) {
            p.respondido = true;
            p.cancelar = cancela;
        });
        QVERIFY(d.grade.defineLinhaAtual(1));
        QVERIFY(!d.grade.excluiLinha());
        QCOMPARE(d.grade.quantidadeLinhas(), 2);
        cancela = false;
        // The keyboard takes the same path as excluiLinha, handler included.
        QTest::keyClick(&d.grade, Qt::Key_Delete, Qt::ControlModifier);
        QCOMPARE(d.grade.quantidadeLinhas(), 1);
        // "C2" in row 1 shows that the first row was the one removed.
        QCOMPARE(d.matriz.texto(0, 1), QStringLiteral("C2"));
        QVERIFY(m.caixas.isEmpty());
        // The handler would now let the deletion through, so the refusal comes from the permission
        // alone.
        d.grade.permiteExclusao(false);
        QVERIFY(!d.grade.excluiLinha());
    }

    void botaoDaCelulaMesmoSemEdicao()
    {
        Dono d;
        d.carrega(2);
        d.mostra();
        // The column refuses typing but keeps its button, so a value can be picked that cannot be
        // typed.
        d.grade.defineEditavel(n(Col::Codigo), false);
        d.grade.defineBotao(n(Col::Codigo), true);
        QSignalSpy botao(&d.grade, &Grade::botaoCelula);
        QObject::connect(&d.grade, &Grade::botaoCelula, [&d](int c) {
            // Writes to the current row, so the click has to make row 2 current before botaoCelula
            // is emitted.
            d.grade.defineValor(c, QStringLiteral("P1")); // a picker writes the current row
        });
        const QRect celula = d.grade.visualRect(d.indice(2, Col::Codigo));
        // The middle of the cell only selects it; the button takes just the right end, which the
        // next click hits.
        QTest::mouseClick(d.grade.viewport(), Qt::LeftButton, {}, celula.center());
        QCOMPARE(botao.count(), 0); // outside the button
        QTest::mouseClick(d.grade.viewport(), Qt::LeftButton, {},
                          QPoint(celula.right() - 3, celula.center().y()));
        QCOMPARE(botao.count(), 1);
        QCOMPARE(botao.at(0).at(0).toInt(), n(Col::Codigo));
        QCOMPARE(d.grade.linhaAtual(), 2);
        // A value picked through the button leaves the row in edit like a typed one, and atualiza
        // is needed to write it.
        QVERIFY(d.grade.emEdicao());
        QVERIFY(d.grade.atualiza());
        QCOMPARE(d.matriz.texto(0, 2), QStringLiteral("P1"));
        QTest::keyClick(&d.grade, Qt::Key_F4); // the keyboard's way to the button
        QCOMPARE(botao.count(), 2);
        // Without the button the same point is ordinary cell area, so the count stays at 2.
        d.grade.defineBotao(n(Col::Codigo), false);
        QTest::mouseClick(d.grade.viewport(), Qt::LeftButton, {},
                          QPoint(celula.right() - 3, celula.center().y()));
        QCOMPARE(botao.count(), 2);
    }

    void cabecalhoMenuEMudancaDeLinha()
    {
        Dono d;
        d.carrega(3);
        d.mostra();
        QSignalSpy cabecalho(&d.grade, &Grade::cliqueCabecalho);
        QSignalSpy menu(&d.grade, &Grade::menuContexto);
        QSignalSpy mudanca(&d.grade, &Grade::mudancaLinhaColuna);
        QHeaderView* h = d.grade.horizontalHeader();
        // Clicks the header's section 2, counted from 0, which the signal must report as grid
        // column 3.
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->sectionViewportPosition(2) + 5, h->height() / 2));
        QCOMPARE(cabecalho.count(), 1);
        QCOMPARE(cabecalho.at(0).at(0).toInt(), 3);
        const QRect r = d.grade.visualRect(d.indice(2, Col::Descricao));
        // A right click makes its row current, so a menu handler can act on linhaAtual.
        QTest::mouseClick(d.grade.viewport(), Qt::RightButton, {}, r.center());
        QCOMPARE(menu.count(), 1);
        QCOMPARE(d.grade.linhaAtual(), 2);
        QVERIFY(mudanca.count() >= 1);
        d.grade.defineColunaAtual(n(Col::Valor));
        QCOMPARE(d.grade.colunaAtual(), n(Col::Valor));
        // The arguments are the position left, row 2 and the description, not the one just
        // reached.
        QCOMPARE(mudanca.last().at(0).toInt(), 2);
        QCOMPARE(mudanca.last().at(1).toInt(), n(Col::Descricao));
    }

    void donoReleNoEvento()
    {
        // An owner that recomputes and re-reads the whole grid after an update.
        Dono d;
        d.carrega(2);
        d.mostra();
        QObject::connect(&d.grade, &Grade::atualizacao, [&d](int, const BufferLinha&, bool&) {
            // Runs after Dono's own handler, which has already copied the buffer to the array. A
            // reading made before that copy would bring the old description back.
            d.matriz.define(1, 2, QStringLiteral("total"));
            d.grade.releia();
        });
        d.digita(1, Col::Descricao, QStringLiteral("a"));
        QVERIFY(d.grade.defineLinhaAtual(2));
        QCOMPARE(d.grade.quantidadeLinhas(), 2);
        QCOMPARE(d.grade.texto(1, n(Col::Descricao)), QStringLiteral("a"));
        QCOMPARE(d.grade.texto(2, n(Col::Descricao)), QStringLiteral("total"));
        // Reading the grid again in the middle of a row change must not lose the row the cursor
        // was going to.
        QCOMPARE(d.grade.linhaAtual(), 2);
    }

    void colunasCongeladas()
    {
        Dono d;
        d.carrega(3);
        // Set before the columns are frozen, so that the frozen view's header can be compared with
        // it.
        d.grade.horizontalHeader()->setDefaultAlignment(
            Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
        d.grade.defineColunasCongeladas(2);
        // Narrower than the columns together, so there is something to scroll sideways.
        d.grade.resize(250, 200);
        d.grade.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d.grade));
        auto vistas = d.grade.findChildren<QTableView*>();
        // The frozen columns are drawn by a second table view, a child of the grid; findChildren
        // does not count the grid itself.
        QCOMPARE(vistas.size(), 1);
        QTableView* congelada = vistas.first();
        QVERIFY(congelada->isVisible());
        QVERIFY(!congelada->isColumnHidden(0));
        QVERIFY(!congelada->isColumnHidden(1));
        QVERIFY(congelada->isColumnHidden(2));
        // The frozen view covers exactly the frozen columns; any wider and it would hide part of
        // the scrolling ones.
        QCOMPARE(congelada->width(), d.grade.columnWidth(0) + d.grade.columnWidth(1));
        QCOMPARE(congelada->horizontalHeader()->defaultAlignment(),
                 d.grade.horizontalHeader()->defaultAlignment());
        // A rereading must not bring hidden columns back into the frozen view.
        d.grade.releia();
        QVERIFY(congelada->isColumnHidden(2));
        QVERIFY(!congelada->isColumnHidden(1));
        // Moving to the last column scrolls sideways while the frozen view stays.
        d.grade.setCurrentIndex(d.indice(1, Col::Ativo));
        d.grade.scrollTo(d.indice(1, Col::Ativo));
        QVERIFY(d.grade.horizontalScrollBar()->value() > 0);
        QCOMPARE(congelada->horizontalScrollBar()->value(), 0);
        // Editing a frozen cell happens in the frozen view.
        d.grade.setCurrentIndex(d.indice(2, Col::Descricao));
        QTest::keyClick(&d.grade, Qt::Key_F2);
        // Looks for the editor in the frozen view's viewport, where digita would not search. The
        // value still lands in the grid's single row buffer.
        QLineEdit* editor = congelada->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("fria"));
        enter(editor);
        QCOMPARE(d.grade.valor(n(Col::Descricao)).toString(), QStringLiteral("fria"));
        d.grade.defineColunasCongeladas(0);
        // The second view must be gone as soon as the call returns: no events are processed before
        // this check.
        QCOMPARE(d.grade.findChildren<QTableView*>().size(), 0);
    }

    // However the user leaves an edited row, its check is handed that row while it
    // is still the current one; a refusal keeps it in edit and current, an
    // acceptance writes it and the cursor goes where the user was going.
    void saidaDaLinha_data()
    {
        // Each case starts on row 2 of three: como names the way out, destino is the row reached
        // if the check accepts, and recusa chooses the owner's answer.
        QTest::addColumn<QString>("como");
        QTest::addColumn<int>("destino");
        QTest::addColumn<bool>("recusa");
        const std::pair<const char*, int> saidas[] = {
            {"seta abaixo", 3},   {"seta acima", 1}, {"page down", 3},     {"page up", 1},
            {"ctrl+end", 3},      {"ctrl+home", 1},  {"clique", 3},        {"tab no fim", 3},
            {"enter do dono", 3}, {"codigo", 3},     {"editor aberto", 3},
        };
        // Eleven ways out, each refused and accepted, make 22 cases. newRow copies its name, so
        // the temporary string may end with the statement.
        for (const auto& [como, destino] : saidas)
            for (bool recusa : {true, false})
                QTest::newRow(QStringLiteral("%1, %2")
                                  .arg(QLatin1String(como), recusa ? QStringLiteral("recusada")
                                                                   : QStringLiteral("aceita"))
                                  .toUtf8()
                                  .constData())
                    << QString::fromLatin1(como) << destino << recusa;
    }
    void saidaDaLinha()
    {
        QFETCH(QString, como);
        QFETCH(int, destino);
        QFETCH(bool, recusa);
        Dono d;
        d.carrega(3);
        d.mostra();
        d.recusaLinha = recusa;
        // A window that takes the cursor on from the amount to the next row's code.
        QObject::connect(&d.grade, &Grade::aposEdicao, [&d, &como](int c) {
            // Reacts to the amount only, and only in its own case; the description typed earlier
            // in the test must not move the cursor.
            if (como == QStringLiteral("enter do dono") && c == n(Col::Valor))
                d.grade.defineCelulaAtual(d.grade.linhaAtual() + 1, Col::Codigo);
        });
        QString esperado = QStringLiteral("x");
        // The click that leaves the row must first commit the open editor; if the check came
        // before that, it would be handed the old description instead of "y".
        if (como == QStringLiteral("editor aberto")) {
            // Typed, the editor still open: its text is part of the row being left.
            d.grade.setCurrentIndex(d.indice(2, Col::Descricao));
            QTest::keyClick(&d.grade, Qt::Key_F2);
            QLineEdit* editor = d.grade.viewport()->findChild<QLineEdit*>();
            QVERIFY(editor);
            editor->selectAll();
            QTest::keyClicks(editor, QStringLiteral("y"));
            esperado = QStringLiteral("y");
        } else {
            d.digita(2, Col::Descricao, QStringLiteral("x"));
            QVERIFY(d.grade.emEdicao());
        }
        if (como == QStringLiteral("seta abaixo")) QTest::keyClick(&d.grade, Qt::Key_Down);
        if (como == QStringLiteral("seta acima")) QTest::keyClick(&d.grade, Qt::Key_Up);
        // All three rows fit in the window, so a page down from row 2 stops at row 3 and a page up
        // at row 1.
        if (como == QStringLiteral("page down")) QTest::keyClick(&d.grade, Qt::Key_PageDown);
        if (como == QStringLiteral("page up")) QTest::keyClick(&d.grade, Qt::Key_PageUp);
        if (como == QStringLiteral("ctrl+end"))
            QTest::keyClick(&d.grade, Qt::Key_End, Qt::ControlModifier);
        if (como == QStringLiteral("ctrl+home"))
            QTest::keyClick(&d.grade, Qt::Key_Home, Qt::ControlModifier);
        if (como == QStringLiteral("clique") || como == QStringLiteral("editor aberto"))
            QTest::mouseClick(d.grade.viewport(), Qt::LeftButton, {},
                              d.grade.visualRect(d.indice(3, Col::Descricao)).center());
        if (como == QStringLiteral("tab no fim")) {
            // From the last column Tab goes on to the next row, which makes it a way out of row 2.
            d.grade.defineColunaAtual(Col::Ativo);
            QTest::keyClick(&d.grade, Qt::Key_Tab);
        }
        // A second edit in the same row: the check must receive both the "x" already in the buffer
        // and the new amount, 5,00.
        if (como == QStringLiteral("enter do dono")) d.digita(2, Col::Valor, QStringLiteral("5"));
        // The returned answer is not used here, since both outcomes are checked below in the same
        // way as for the other cases.
        if (como == QStringLiteral("codigo")) d.grade.defineLinhaAtual(3);
        // Lets moves and commits left for a later turn of the event loop finish before anything is
        // compared.
        QCoreApplication::processEvents();

        QVERIFY(!d.confirmadas.isEmpty());
        const LinhaConfirmada& l = d.confirmadas.last();
        // Checks the row handed over, not the grid's current state, which may already be on
        // another row.
        QCOMPARE(l.linha(), 2);
        QVERIFY(!l.nova());
        QCOMPARE(l.valor(Col::Descricao).toString(), esperado);
        QCOMPARE(l.texto(Col::Valor), como == QStringLiteral("enter do dono")
                                          ? QStringLiteral("5,00")
                                          : QStringLiteral("2.469,12"));
        // The cursor must still have been on row 2 when the check ran, because owners may consult
        // the current row there.
        QCOMPARE(d.atuaisAoConfirmar.last(), 2);
        if (recusa) {
            QVERIFY(d.grade.emEdicao());
            QCOMPARE(d.grade.linhaAtual(), 2);
            // The array keeps the old text: a refused row is not written, not even in part.
            QCOMPARE(d.matriz.texto(Col::Descricao, 2), QStringLiteral("Linha 2"));
            QVERIFY(!d.eventos.contains(QStringLiteral("atualizacao 2")));
        } else {
            QVERIFY(!d.grade.emEdicao());
            QCOMPARE(d.grade.linhaAtual(), destino);
            QCOMPARE(d.matriz.texto(Col::Descricao, 2), esperado);
        }
    }

    // A press on another grid or on another tab of the window leaves the row too:
    // refused, the press goes nowhere and the grid keeps the focus.
    void outraGradeOuAbaConfirmaALinha()
    {
        Dono d;
        d.carrega(3);
        QTabWidget abas;
        auto* pagina = new QWidget;
        auto* leiaute = new QVBoxLayout(pagina);
        leiaute->addWidget(&d.grade);
        auto* outra = new Grade;
        outra->adicionaColuna(ColunaGrade{.titulo = QStringLiteral("Outra")});
        leiaute->addWidget(outra);
        abas.addTab(pagina, QStringLiteral("Um"));
        abas.addTab(new QWidget, QStringLiteral("Dois"));
        // The grid is a member of d but has become a child of the page, which would delete it on
        // destruction. Detaching it at scope exit, before abas is destroyed, avoids that, also
        // when a failed check returns early.
        const auto devolve = qScopeGuard([&d] { d.grade.setParent(nullptr); });
        abas.resize(800, 600);
        abas.show();
        QVERIFY(QTest::qWaitForWindowExposed(&abas));
        d.recusaLinha = true;
        d.digita(2, Col::Descricao, QStringLiteral("x"));
        // The other grid has no rows, so even a press on its empty area must ask for the
        // confirmation.
        QTest::mouseClick(outra->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(d.eventos.count(QStringLiteral("antesAtualizar")), 1);
        QVERIFY(d.grade.emEdicao());
        // Focus has to come back to the refusing grid, so that the user can correct the row at
        // once.
        QVERIFY(d.grade.hasFocus());
        QTabBar* barra = abas.tabBar();
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
        QCOMPARE(d.eventos.count(QStringLiteral("antesAtualizar")), 2);
        // The refused press must not switch the tab, or the row in edit would be hidden from the
        // user.
        QCOMPARE(abas.currentIndex(), 0);
        QCOMPARE(d.confirmadas.last().valor(Col::Descricao).toString(), QStringLiteral("x"));
        d.recusaLinha = false;
        // The same press, now accepted, writes row 2 and changes the tab with a single click.
        QTest::mouseClick(barra, Qt::LeftButton, {}, barra->tabRect(1).center());
        QCOMPARE(abas.currentIndex(), 1);
        QVERIFY(!d.grade.emEdicao());
        QCOMPARE(d.matriz.texto(Col::Descricao, 2), QStringLiteral("x"));
    }

    // Annex windows inside the main window's area are windows of their own: a
    // press on another one's grid leaves the row in edit where it is.
    void outraJanelaDaAreaNaoConfirma()
    {
        Dono d;
        d.carrega(3);
        QMdiArea area;
        // addSubWindow puts each grid in a subwindow of its own, which is what sets this case
        // apart from two grids on one page.
        area.addSubWindow(&d.grade);
        auto* outra = new Grade;
        outra->adicionaColuna(ColunaGrade{.titulo = QStringLiteral("Outra")});
        area.addSubWindow(outra);
        // Detaches the member grid before the area is destroyed, since the area would otherwise
        // delete it along with its subwindows.
        const auto devolve = qScopeGuard([&d] { d.grade.setParent(nullptr); });
        area.resize(900, 600);
        area.show();
        // Places the two side by side, so that the press lands on the other grid and not on one
        // covering it.
        area.tileSubWindows();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        d.recusaLinha = true;
        d.digita(2, Col::Descricao, QStringLiteral("x"));
        QTest::mouseClick(outra->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        // The owner would refuse, so an empty list shows that it was not asked at all.
        QVERIFY(d.eventos.isEmpty());
        QVERIFY(d.grade.emEdicao());
    }

    // Ticking a box of another row confirms the row in edit first, so that a tick
    // on each of several rows is written; a refused row keeps the other tick out.
    void marcacaoEmOutraLinha()
    {
        Dono d;
        d.carrega(3);
        d.mostra();
        d.grade.setCurrentIndex(d.indice(1, Col::Codigo));
        // One click on a box in a row that is not current both moves the cursor there and toggles
        // the box, and leaves that row in edit.
        QTest::mouseClick(d.grade.viewport(), Qt::LeftButton, {},
                          CaixaDe(d.grade, d.indice(2, Col::Ativo)));
        QCOMPARE(d.grade.linhaAtual(), 2);
        QVERIFY(d.grade.emEdicao());
        QCOMPARE(d.grade.valor(2, n(Col::Ativo)).toBool(), true);
        QTest::mouseClick(d.grade.viewport(), Qt::LeftButton, {},
                          CaixaDe(d.grade, d.indice(3, Col::Ativo)));
        // Row 2 is confirmed and written before row 3's box changes; row 3 then waits in the
        // buffer for the atualiza below.
        QCOMPARE(d.eventos, QStringList({"antesAtualizar", "atualizacao 2"}));
        QCOMPARE(d.grade.linhaAtual(), 3);
        QCOMPARE(d.grade.valor(3, n(Col::Ativo)).toBool(), true);
        QVERIFY(d.grade.atualiza());
        QCOMPARE(d.matriz.valor(4, 2).toBool(), true);
        QCOMPARE(d.matriz.valor(4, 3).toBool(), true);
        // Refused: the row stays as typed, the other box as it was.
        d.recusaLinha = true;
        // Clears row 3's box again, which puts that row in edit with a change the owner is going
        // to refuse.
        QTest::mouseClick(d.grade.viewport(), Qt::LeftButton, {},
                          CaixaDe(d.grade, d.indice(3, Col::Ativo)));
        QVERIFY(d.grade.emEdicao());
        QTest::mouseClick(d.grade.viewport(), Qt::LeftButton, {},
                          CaixaDe(d.grade, d.indice(2, Col::Ativo)));
        QCOMPARE(d.grade.linhaAtual(), 3);
        // Row 2 keeps its tick because the refused click must not toggle it, and row 3 keeps the
        // cleared box still waiting in its buffer.
        QCOMPARE(d.grade.valor(2, n(Col::Ativo)).toBool(), true);
        QCOMPARE(d.grade.valor(3, n(Col::Ativo)).toBool(), false);
    }
};

VADU_TESTE_JANELAS(TstGrade)
#include "tst_grade.moc"
