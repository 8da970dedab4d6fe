/*
 * Runs an editable grid in which the cells changed on one row gather in a buffer of the model
 * until the row is left. The owner takes part through signals: it fills rows, vets edits, and
 * stores or deletes lines. Moves of the current cell pass through saiDaLinha, which has
 * confirmaLinha offer the buffer to the owner and can refuse the move. An optional second view
 * over the frozen columns shares model and selection and obeys the same checks. Since an owner may
 * reread the grid inside a signal, the model's generation number is compared around such calls.
 * Public rows and columns count from 1, the model's from 0.
 */
#include "Grade.h"

#include "Formulario.h"
#include "GradeDelegado.h"
#include "GradeModelo.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QDate>
#include <QGuiApplication>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QPointer>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyle>
#include <QTabBar>

// The frozen leading columns: a second view over the same model and selection,
// laid over the left edge of the grid, as Qt's frozen-column example does.
// Everything it is asked to do goes through the grid's own rules.
class GradeCongelada : public QTableView
{
public:
    explicit GradeCongelada(Grade* grade) : QTableView(grade), m_grade(grade)
    {
        // The order matters: setModel installs a selection model of its own, which the next line
        // replaces with the grid's, so both views have one current cell.
        setModel(grade->model());
        setSelectionModel(grade->selectionModel());
        // A delegate of its own: a shared one would send its editors to both views.
        delegado = new GradeDelegado(grade);
        setItemDelegate(delegado);
        setFocusPolicy(Qt::NoFocus);
        verticalHeader()->hide();
        horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setDefaultSectionSize(grade->verticalHeader()->defaultSectionSize());
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollMode(grade->verticalScrollMode());
        setSelectionBehavior(grade->selectionBehavior());
        setSelectionMode(grade->selectionMode());
        setEditTriggers(grade->editTriggers());
        setFrameStyle(QFrame::NoFrame);
        // The two vertical bars drive each other. This does not loop, because valueChanged is
        // emitted when the value differs, and the second bar answers with the value the first one
        // already has.
        connect(verticalScrollBar(), &QScrollBar::valueChanged, grade->verticalScrollBar(),
                &QScrollBar::setValue);
        connect(grade->verticalScrollBar(), &QScrollBar::valueChanged, verticalScrollBar(),
                &QScrollBar::setValue);
        connect(horizontalHeader(), &QHeaderView::sectionClicked, grade,
                [grade](int c) { Q_EMIT grade->cliqueCabecalho(c + 1); });
        connect(this, &QAbstractItemView::clicked, grade, [grade] { Q_EMIT grade->clique(); });
    }

    GradeDelegado* delegado;

    // Opens an editor here without asking podeEditar. Grade::edit has asked by the time it calls
    // this; going through edit below would ask again and emit antesEdicao twice for one edit.
    bool editaBase(const QModelIndex& i, EditTrigger t, QEvent* e)
    {
        return QTableView::edit(i, t, e);
    }
    // The commit has to come first, while the editor still exists to be read. Without grava the
    // typed text is dropped and the cell shows what the model holds.
    void fechaEditor(QWidget* editor, bool grava)
    {
        if (grava) commitData(editor);
        closeEditor(editor, grava ? QAbstractItemDelegate::NoHint
                                  : QAbstractItemDelegate::RevertModelCache);
    }

protected:
    // Edits that begin in this view, such as a double click on a frozen cell, meet the grid's
    // check here.
    bool edit(const QModelIndex& i, EditTrigger t, QEvent* e) override
    {
        if (!m_grade->podeEditar(i, t)) return false;
        return QTableView::edit(i, t, e);
    }
    // The refusal flag belongs to one press, so it is cleared first. If the press tried to leave a
    // row that was refused, the shared selection is put back on the grid's current cell, since the
    // base class may have selected the cell pressed.
    void mousePressEvent(QMouseEvent* e) override
    {
        m_grade->m_cliqueRecusado = false;
        if (m_grade->tentaBotao(this, e)) return;
        QTableView::mousePressEvent(e);
        if (m_grade->m_cliqueRecusado)
            selectionModel()->select(m_grade->currentIndex(), QItemSelectionModel::ClearAndSelect);
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        QTableView::mouseReleaseEvent(e);
        if (e->button() == Qt::RightButton)
            Q_EMIT m_grade->menuContexto(e->globalPosition().toPoint());
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        QTableView::mouseDoubleClickEvent(e);
        if (indexAt(e->position().toPoint()).isValid()) Q_EMIT m_grade->cliqueDuplo();
    }
    // The NoFocus policy does not stop a setFocus from code. Focus that arrives here is passed to
    // the grid, whose keyPressEvent has the grid's shortcuts.
    void focusInEvent(QFocusEvent*) override { m_grade->setFocus(); }
    // The grid's counter is raised around the base call, so a move of the current cell asked for
    // by the owner meanwhile is parked. The false tells saiEditor that the editor may still be
    // open after a commit.
    void commitData(QWidget* editor) override
    {
        m_grade->entraEditor();
        QTableView::commitData(editor);
        m_grade->saiEditor(false);
    }
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica) override
    {
        m_grade->entraEditor();
        QTableView::closeEditor(editor, dica);
        m_grade->saiEditor(true);
    }
    // Typed letters would otherwise make Qt search the rows and move the current cell.
    void keyboardSearch(const QString&) override {}

private:
    Grade* m_grade;
};

// The grid's selection: every move of the current cell, by the user or from code,
// in the grid or in its frozen columns, passes here before it is made, so the row
// being left is confirmed while it is still the current one.
class GradeSelecao : public QItemSelectionModel
{
public:
    GradeSelecao(QAbstractItemModel* modelo, Grade* grade)
        : QItemSelectionModel(modelo, grade), m_grade(grade)
    {
    }

    // The index is copied because saiDaLinha may rewrite it: when confirming the old row made the
    // owner reread the grid, the original index no longer fits the model. Returning without the
    // base call leaves current cell and selection as they were.
    void setCurrentIndex(const QModelIndex& indice,
                         QItemSelectionModel::SelectionFlags comando) override
    {
        QModelIndex alvo = indice;
        if (!m_grade->saiDaLinha(alvo)) return;
        QItemSelectionModel::setCurrentIndex(alvo, comando);
    }

private:
    Grade* m_grade;
};

// A press on another grid or on a tab of the window leaves the row in edit of
// every grid of that window: each is confirmed as if the user had moved off the
// row, and a refusal keeps the press from reaching its target, the refused grid
// taking the focus back. (A button of the window confirms through its own action.)
class SaidaDaGrade : public QObject
{
public:
    using QObject::QObject;

    // Called by the constructor of each grid, but one filter serves the application. The QPointer
    // goes null if that filter is destroyed with its application object, so a later one gets a new
    // filter.
    static void instala()
    {
        static QPointer<SaidaDaGrade> filtro;
        if (filtro || !qApp) return;
        filtro = new SaidaDaGrade(qApp);
        qApp->installEventFilter(filtro);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // An application filter also sees events sent to objects that are not widgets, and the
        // cast below is valid for widgets alone.
        if (evento->type() != QEvent::MouseButtonPress || !objeto->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(objeto);
        bool outra = false;
        // Looks from the pressed widget upwards for an item view or a tab bar, because the press
        // usually lands on a viewport inside the view. The climb ends at the window, so a view
        // that owns a dialog is not taken for one around the press.
        for (QWidget* p = w; p && !outra; p = p->parentWidget()) {
            outra = qobject_cast<QAbstractItemView*>(p) || qobject_cast<QTabBar*>(p);
            if (p->isWindow()) break;
        }
        if (!outra) return false;
        // The window: its subwindow inside the main window's area, else the top level.
        QWidget* janela = w;
        while (!janela->isWindow() && !qobject_cast<QMdiSubWindow*>(janela))
            janela = janela->parentWidget();
        for (Grade* g : janela->findChildren<Grade*>()) {
            // A press inside a grid, its frozen view or its editor is that grid's own affair,
            // settled by saiDaLinha. A grid in the middle of confirming is left alone, as a second
            // attempt would be refused by confirmaLinha.
            if (g == w || g->isAncestorOf(w) || !g->emEdicao() || g->m_confirmando) continue;
            if (!g->atualiza()) {
                g->setFocus();
                return true;
            }
        }
        return false;
    }
};

// The model comes first, since the selection, the delegate and the styles are built on it. The
// selection model is replaced before anything can move the current cell, so no move escapes
// saiDaLinha.
Grade::Grade(QWidget* parent) : QTableView(parent)
{
    SaidaDaGrade::instala();
    m_modelo = new GradeModelo(this);
    // Edits arriving through the model's hook go to editaCelula, which asks the owner and can undo
    // them.
    m_modelo->aoEditar = [this](int l, int c, const QVariant& v) { return editaCelula(l, c, v); };
    setModel(m_modelo);
    QItemSelectionModel* padrao = selectionModel();
    setSelectionModel(new GradeSelecao(m_modelo, this));
    // setSelectionModel does not delete the one it replaces, so the default made by setModel is
    // deleted here, once it is out of use.
    delete padrao;
    m_delegado = new GradeDelegado(this);
    setItemDelegate(m_delegado);
    adicionaEstilo(EstiloCinza, CorCinza);
    setSelectionBehavior(SelectItems);
    setSelectionMode(SingleSelection);
    setEditTriggers(DoubleClicked | SelectedClicked | EditKeyPressed | AnyKeyPressed);
    setHorizontalScrollMode(ScrollPerPixel);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumWidth(18);
    horizontalHeader()->setHighlightSections(false);
    setWordWrap(false);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { Q_EMIT cliqueCabecalho(c + 1); });
    connect(this, &QAbstractItemView::clicked, this, [this] { Q_EMIT clique(); });
}

Grade::~Grade() = default;

// --- Numbering ---

int Grade::linhaDoModelo(int linhaModelo) const
{
    if (linhaModelo < 0) return 0;
    if (m_modelo->linhaNova(linhaModelo)) return LinhaNova;
    return linhaModelo + 1;
}

int Grade::modeloDaLinha(int linha) const
{
    if (linha == LinhaNova) return m_modelo->temLinhaNova() ? m_modelo->armazenadas() : -1;
    if (linha < 1 || linha > m_modelo->armazenadas()) return -1;
    return linha - 1;
}

// --- Columns ---

void Grade::removeColunas()
{
    m_modelo->defineColunas({});
    defineColunasCongeladas(0);
}

// The model takes the whole set of columns anew, so the width and visibility of the earlier ones
// are applied again as well. Returns the number of the new column: with two columns present, 3.
int Grade::adicionaColuna(const ColunaGrade& coluna)
{
    QVector<ColunaGrade> colunas = m_modelo->colunas();
    colunas.append(coluna);
    m_modelo->defineColunas(colunas);
    for (int c = 0; c < colunas.size(); ++c)
        aplicaColuna(c);
    return int(colunas.size());
}

int Grade::quantidadeColunas() const
{
    return int(m_modelo->colunas().size());
}

// A number out of range gives a default column and not an error. The setters below rely on that:
// they change the copy, and defineColuna then ignores the bad number.
ColunaGrade Grade::coluna(int coluna) const
{
    return m_modelo->colunas().value(coluna - 1);
}

void Grade::defineColuna(int coluna, const ColunaGrade& definicao)
{
    if (coluna < 1 || coluna > quantidadeColunas()) return;
    ColunaGrade& atual = m_modelo->coluna(coluna - 1);
    // Switching a flag while the grid runs keeps a width the user has dragged.
    const bool aspecto = atual.largura != definicao.largura || atual.visivel != definicao.visivel ||
                         atual.titulo != definicao.titulo;
    atual = definicao;
    if (aspecto) aplicaColuna(coluna - 1);
    m_modelo->colunaMudou(coluna - 1);
}

int Grade::larguraTitulo(const QString& titulo) const
{
    // A heading that wraps breaks between its words, never inside one; one that does
    // not wrap shows whole. Narrower than that it is cut ("te de Recur").
    const QHeaderView* h = horizontalHeader();
    const QFontMetrics fm(h->font());
    int texto = 0;
    // With wrapping, the longest single word sets the minimum; without it, the longest line
    // between explicit breaks does.
    if (h->defaultAlignment() & Qt::TextWordWrap) {
        static const QRegularExpression brancos(QStringLiteral("\\s+"));
        for (const QString& palavra : titulo.split(brancos, Qt::SkipEmptyParts))
            texto = qMax(texto, fm.horizontalAdvance(palavra));
    } else {
        for (const QString& linha : titulo.split(QLatin1Char('\n')))
            texto = qMax(texto, fm.horizontalAdvance(linha));
    }
    if (texto == 0) return 0;
    // A longest word of 60 pixels with a header margin of 4 needs 60 + 8 + 4 = 72.
    return texto + 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h) + 4;
}

// Widens columns that are too narrow for their headings and leaves wider ones alone, so a width
// the user dragged beyond the minimum survives. The frozen view keeps widths of its own and has to
// be told separately.
void Grade::alargaParaTitulos()
{
    for (int c = 0; c < quantidadeColunas(); ++c) {
        if (isColumnHidden(c)) continue;
        const int minimo = larguraTitulo(m_modelo->colunas().at(c).titulo);
        if (columnWidth(c) >= minimo) continue;
        setColumnWidth(c, minimo);
        if (m_congelada) m_congelada->setColumnWidth(c, minimo);
    }
    posicionaCongelada();
}

void Grade::showEvent(QShowEvent* evento)
{
    // The window has set the headings' font and wrap by now.
    alargaParaTitulos();
    QTableView::showEvent(evento);
}

void Grade::aplicaColuna(int c)
{
    const ColunaGrade& col = m_modelo->colunas().at(c);
    // Tested on the twips, because Pixels gives at least 1 and a zero width would otherwise leave
    // a sliver or, with a heading, a full column.
    const bool oculta = !col.visivel || col.largura <= 0;
    const int pixels = qMax(Pixels(col.largura, this), larguraTitulo(col.titulo));
    setColumnHidden(c, oculta);
    if (!oculta) setColumnWidth(c, pixels);
    if (m_congelada) {
        // The frozen view has the same model and so the same columns; those from m_congeladas on
        // are hidden there and are seen in the grid beneath.
        m_congelada->setColumnHidden(c, oculta || c >= m_congeladas);
        if (!oculta) m_congelada->setColumnWidth(c, pixels);
        posicionaCongelada();
    }
}

// This and the setters after it take a copy of the column, change one member and pass it to
// defineColuna, which decides whether the width must be applied again and tells the model.
void Grade::defineTitulo(int coluna, const QString& titulo)
{
    ColunaGrade c = this->coluna(coluna);
    c.titulo = titulo;
    defineColuna(coluna, c);
}

void Grade::defineLargura(int coluna, int twips)
{
    ColunaGrade c = this->coluna(coluna);
    c.largura = twips;
    defineColuna(coluna, c);
}

void Grade::defineVisivel(int coluna, bool visivel)
{
    ColunaGrade c = this->coluna(coluna);
    c.visivel = visivel;
    defineColuna(coluna, c);
}

void Grade::defineEditavel(int coluna, bool editavel)
{
    ColunaGrade c = this->coluna(coluna);
    c.editavel = editavel;
    defineColuna(coluna, c);
}

bool Grade::editavel(int coluna) const
{
    return this->coluna(coluna).editavel;
}

void Grade::defineBotao(int coluna, bool botao)
{
    ColunaGrade c = this->coluna(coluna);
    c.botao = botao;
    defineColuna(coluna, c);
}

bool Grade::botao(int coluna) const
{
    return this->coluna(coluna).botao;
}

void Grade::defineEstiloColuna(int coluna, const QString& estilo)
{
    ColunaGrade c = this->coluna(coluna);
    c.estilo = estilo;
    defineColuna(coluna, c);
}

// Zero or less removes the frozen view. Otherwise the view is created on first use and kept when
// the count changes, and applying the columns again decides which of them it shows.
void Grade::defineColunasCongeladas(int n)
{
    m_congeladas = qMax(0, n);
    if (m_congeladas == 0) {
        delete m_congelada;
        m_congelada = nullptr;
        return;
    }
    if (!m_congelada) {
        m_congelada = new GradeCongelada(this);
        // Both are children of the grid, and the one higher in the stack is seen and gets the
        // mouse: the viewport goes beneath.
        viewport()->stackUnder(m_congelada);
        m_congelada->show();
    }
    for (int c = 0; c < quantidadeColunas(); ++c)
        aplicaColuna(c);
    sincronizaCongelada();
}

// Copies to the frozen view what would put its rows or headings out of line with the grid: heading
// height, row height and fonts. It runs from updateGeometries too, so later changes to these catch
// up.
void Grade::sincronizaCongelada()
{
    if (!m_congelada) return;
    m_congelada->horizontalHeader()->setVisible(horizontalHeader()->isVisible());
    m_congelada->horizontalHeader()->setFixedHeight(horizontalHeader()->height());
    m_congelada->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    m_congelada->setFont(font());
    m_congelada->horizontalHeader()->setFont(horizontalHeader()->font());
    // Captions that wrap wrap in the frozen columns as well.
    m_congelada->horizontalHeader()->setDefaultAlignment(horizontalHeader()->defaultAlignment());
    posicionaCongelada();
}

void Grade::posicionaCongelada()
{
    if (!m_congelada) return;
    int largura = 0;
    // The count may exceed the columns defined so far, hence the qMin. Hidden columns take no
    // room: visible widths of 80 and 120 make the overlay 200 wide.
    for (int c = 0; c < qMin(m_congeladas, quantidadeColunas()); ++c)
        if (!isColumnHidden(c)) largura += columnWidth(c);
    // The overlay starts to the right of the row header, inside the frame, and covers the heading
    // as well as the cells, because it draws its own heading for the frozen columns.
    m_congelada->setGeometry(verticalHeader()->width() + frameWidth(), frameWidth(), largura,
                             viewport()->height() + horizontalHeader()->height());
    m_congelada->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void Grade::resizeEvent(QResizeEvent* evento)
{
    QTableView::resizeEvent(evento);
    posicionaCongelada();
}

void Grade::updateGeometries()
{
    QTableView::updateGeometries();
    sincronizaCongelada();
}

// Qt brings a cell into the viewport without knowing that the overlay hides the left part of it,
// so a cell counted as visible may lie under the frozen columns. This corrects the position
// afterwards.
void Grade::scrollTo(const QModelIndex& indice, ScrollHint dica)
{
    if (!m_congelada || !indice.isValid()) {
        QTableView::scrollTo(indice, dica);
        return;
    }
    if (indice.column() < m_congeladas) {
        // A frozen cell is always in sight sideways: scroll rows only.
        const int h = horizontalScrollBar()->value();
        QTableView::scrollTo(indice, dica);
        horizontalScrollBar()->setValue(h);
        return;
    }
    QTableView::scrollTo(indice, dica);
    const int esquerda = visualRect(indice).left();
    const int larguraCongelada = m_congelada->width();
    // A cell whose left edge is at 50 under an overlay of 200 moves the bar back by 150, which
    // puts that edge at 200. The sum works because horizontal scrolling is set to go by pixels.
    if (esquerda < larguraCongelada)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() + esquerda -
                                        larguraCongelada);
}

// A target reached by the keys gets the same correction as in scrollTo, here before the cell
// becomes current. Frozen targets need none.
QModelIndex Grade::moveCursor(CursorAction acao, Qt::KeyboardModifiers modificadores)
{
    const QModelIndex i = QTableView::moveCursor(acao, modificadores);
    if (m_congelada && i.isValid() && i.column() >= m_congeladas) {
        const int esquerda = visualRect(i).left();
        if (esquerda < m_congelada->width())
            horizontalScrollBar()->setValue(horizontalScrollBar()->value() + esquerda -
                                            m_congelada->width());
    }
    return i;
}

// --- Styles ---

void Grade::adicionaEstilo(const QString& nome, const EstiloGrade& estilo)
{
    EstiloGrade e = estilo;
    if (nome.compare(EstiloCinza, Qt::CaseInsensitive) == 0) e.bloqueia = true;
    m_modelo->adicionaEstilo(nome, e);
}

void Grade::adicionaEstilo(const QString& nome, const QColor& fundo)
{
    EstiloGrade e;
    e.fundo = fundo;
    adicionaEstilo(nome, e);
}

bool Grade::temEstilo(const QString& nome) const
{
    return m_modelo->temEstilo(nome);
}

namespace {
// The row being read: styles set while the owner fills it land here.
struct Leitura
{
    int linha = 0;
    FormatoLinha* formato = nullptr;
};
// A null formato means that no row is being read. leLinha saves and restores this value, so a read
// started inside another one comes back to the outer row.
thread_local Leitura g_leitura;
} // namespace

// While leLinha reads this line, the row may not be in the model yet, so the style goes to the
// format being filled and no change is announced. Otherwise it needs a stored row; the blank row
// at the end is ignored.
void Grade::defineEstiloLinha(int linha, const QString& estilo)
{
    if (g_leitura.formato && g_leitura.linha == linha) {
        g_leitura.formato->estilo = estilo;
        return;
    }
    const int lm = modeloDaLinha(linha);
    if (lm < 0 || lm >= m_modelo->armazenadas()) return;
    m_modelo->formatoLinha(lm).estilo = estilo;
    m_modelo->formatoMudou(lm);
}

void Grade::defineEstiloCelula(int linha, int coluna, const QString& estilo)
{
    if (g_leitura.formato && g_leitura.linha == linha) {
        // The key is the column counted from 1, and a second style for the same cell replaces the
        // first.
        g_leitura.formato->celulas.insert(coluna, estilo);
        return;
    }
    const int lm = modeloDaLinha(linha);
    if (lm < 0 || lm >= m_modelo->armazenadas()) return;
    m_modelo->formatoLinha(lm).celulas.insert(coluna, estilo);
    m_modelo->formatoMudou(lm);
}

EstiloGrade Grade::estilo(int linha, int coluna) const
{
    return m_modelo->estiloCelula(modeloDaLinha(linha), coluna - 1);
}

// --- Locks ---

void Grade::defineBloqueioLinha(int linha, bool bloqueada)
{
    if (g_leitura.formato && g_leitura.linha == linha) {
        g_leitura.formato->bloqueada = bloqueada;
        return;
    }
    const int lm = modeloDaLinha(linha);
    if (lm < 0 || lm >= m_modelo->armazenadas()) return;
    m_modelo->formatoLinha(lm).bloqueada = bloqueada;
    m_modelo->formatoMudou(lm);
}

// As with the styles, the format of the row being read comes before the stored one, and the model
// is notified just for the stored one. Unlocking removes the cell's own lock; a lock on the row is
// kept apart from it.
void Grade::defineBloqueioCelula(int linha, int coluna, bool bloqueada)
{
    FormatoLinha* f = nullptr;
    const int lm = modeloDaLinha(linha);
    if (g_leitura.formato && g_leitura.linha == linha)
        f = g_leitura.formato;
    else if (lm >= 0 && lm < m_modelo->armazenadas())
        f = &m_modelo->formatoLinha(lm);
    if (!f) return;
    if (bloqueada)
        f->celulasBloqueadas.insert(coluna);
    else
        f->celulasBloqueadas.remove(coluna);
    if (f != g_leitura.formato) m_modelo->formatoMudou(lm);
}

bool Grade::bloqueada(int linha, int coluna) const
{
    return bloqueadaNoModelo(modeloDaLinha(linha), coluna - 1);
}

bool Grade::linhaBloqueada(int linha) const
{
    return m_modelo->linhaBloqueada(modeloDaLinha(linha));
}

bool Grade::bloqueadaNoModelo(int linhaModelo, int colunaModelo) const
{
    return m_modelo->bloqueada(linhaModelo, colunaModelo);
}

// --- Rows ---

BufferLinha Grade::leLinha(int linha, FormatoLinha& formato)
{
    BufferLinha valores(quantidadeColunas());
    const Leitura anterior = g_leitura;
    g_leitura = {linha, &formato};
    Q_EMIT leituraLinha(linha, valores);
    Q_EMIT formatoLinha(linha, formato);
    g_leitura = anterior;
    const auto& colunas = m_modelo->colunas();
    for (int c = 1; c <= valores.colunas(); ++c)
        valores.define(c, ValorNoTipo(colunas.at(c - 1).tipo, valores.valor(c)));
    return valores;
}

// Replaces the rows with n lines read from the owner. An open editor is closed without saving,
// because its row is about to go. On demand, the model gets the count and a reader to call when it
// needs a row; otherwise the rows are read here at once.
void Grade::defineQuantidadeLinhas(int n)
{
    n = qMax(0, n);
    const QModelIndex atual = currentIndex();
    // Kept as plain numbers, because the index no longer holds once the model is reset.
    const int linhaAntes = atual.row();
    const int colunaAntes = atual.column();
    fechaEditor(false);
    if (m_sobDemanda) {
        m_modelo->redefineSobDemanda(n,
                                     [this](int lm, QVector<QVariant>& valores, FormatoLinha& f) {
                                         valores = leLinha(lm + 1, f).valores();
                                     });
        if (linhaAntes >= 0 && linhaAntes < m_modelo->rowCount()) {
            // With m_voltando set, putting the cell back neither confirms a row nor emits
            // mudancaLinhaColuna: to the owner, the user has not moved.
            QScopedValueRollback guarda(m_voltando, true);
            setCurrentIndex(m_modelo->index(linhaAntes, qMax(0, colunaAntes)));
        }
        return;
    }
    QVector<QVector<QVariant>> linhas;
    QVector<FormatoLinha> formatos;
    linhas.reserve(n);
    formatos.reserve(n);
    // The old rows are dropped before the owner is asked, so during the reading the model holds
    // none of them.
    m_modelo->redefineLinhas({}, {});
    {
        // While the rows are read the count is already n, as the owner expects.
        QScopedValueRollback lendo(m_quantidadeLendo, n);
        for (int r = 1; r <= n; ++r) {
            FormatoLinha f;
            linhas.append(leLinha(r, f).valores());
            formatos.append(f);
        }
    }
    m_modelo->redefineLinhas(std::move(linhas), std::move(formatos));
    if (linhaAntes >= 0 && linhaAntes < m_modelo->rowCount()) {
        QScopedValueRollback guarda(m_voltando, true);
        setCurrentIndex(m_modelo->index(linhaAntes, qMax(0, colunaAntes)));
    }
}

int Grade::linhasEmMemoria() const
{
    return m_modelo->linhasGuardadas();
}

int Grade::quantidadeLinhas() const
{
    // Zero is a valid count during a read, so a negative m_quantidadeLendo is what marks that none
    // is running.
    return m_quantidadeLendo >= 0 ? m_quantidadeLendo : m_modelo->armazenadas();
}

// The count is taken first, because the pass through zero rows would lose it.
void Grade::releia()
{
    const int n = quantidadeLinhas();
    defineQuantidadeLinhas(0);
    defineQuantidadeLinhas(n);
}

// Takes stored lines alone; the blank row at the end is past quantidadeLinhas and is ignored.
void Grade::releiaLinha(int linha)
{
    if (linha < 1 || linha > quantidadeLinhas()) return;
    FormatoLinha f;
    const BufferLinha b = leLinha(linha, f);
    m_modelo->redefineLinha(linha - 1, b.valores(), f);
}

void Grade::permiteInclusao(bool sim)
{
    m_modelo->defineLinhaNova(sim);
}

bool Grade::permiteInclusao() const
{
    return m_modelo->temLinhaNova();
}

// --- Current cell ---

int Grade::linhaAtual() const
{
    return linhaDoModelo(currentIndex().row());
}

int Grade::colunaAtual() const
{
    const QModelIndex i = currentIndex();
    return i.isValid() ? i.column() + 1 : 0;
}

bool Grade::defineLinhaAtual(int linha)
{
    return defineCelulaAtual(linha, 0);
}

void Grade::defineColunaAtual(int coluna)
{
    if (coluna < 1 || coluna > quantidadeColunas()) return;
    defineCelulaAtual(0, coluna);
}

// Zero for the line or the column means "keep the current one". The move may be refused by the
// owner or parked, so the result has to be read with care: for a parked move it is true although
// nothing has moved yet.
bool Grade::defineCelulaAtual(int linha, int coluna)
{
    if (m_editorOcupado > 0 || m_emMudanca > 0) {
        // Moving now would close the editor under the view that is closing it.
        m_movePendente = true;
        m_moveLinha = linha;
        m_moveColuna = coluna;
        return true;
    }
    int lm = 0;
    if (linha == 0) {
        lm = currentIndex().isValid() ? currentIndex().row() : 0;
        if (lm >= m_modelo->rowCount()) return false;
    } else {
        lm = modeloDaLinha(linha);
        if (lm < 0) return false;
    }
    int c = coluna - 1;
    if (coluna == 0) {
        c = currentIndex().isValid() ? currentIndex().column() : -1;
        // With no current cell the first visible column is taken; if they are all hidden, the next
        // test falls back to column 0.
        if (c < 0)
            for (c = 0; c < quantidadeColunas() && isColumnHidden(c); ++c) {
            }
        if (c >= quantidadeColunas()) c = 0;
    } else if (c < 0 || c >= quantidadeColunas()) {
        return false;
    }
    const bool chegou = moveAgora(lm, c);
    // Compared by public number and after the move, because confirming the row left may have made
    // the owner reread the grid and so changed where the cell ended.
    return linha == 0 ? chegou : linhaAtual() == linha;
}

// The selection model may refuse the move without any sign, so the row is looked at afterwards.
// The column is not compared, as a refusal concerns the row.
bool Grade::moveAgora(int linhaModelo, int colunaModelo)
{
    setCurrentIndex(m_modelo->index(linhaModelo, colunaModelo));
    return currentIndex().row() == linhaModelo;
}

// A counter and not a flag, because a commit and a close can nest. Each call needs its saiEditor,
// or the moves asked for later would stay parked.
void Grade::entraEditor()
{
    ++m_editorOcupado;
}

// Runs a parked move once the outermost editor call has ended and no change of the current cell is
// under way. fechou tells whether the editor was closed or just committed.
void Grade::saiEditor(bool fechou)
{
    --m_editorOcupado;
    if (m_editorOcupado > 0 || m_emMudanca > 0 || !m_movePendente) return;
    // After a commit the editor is closed next: the move waits for that.
    const bool aberto =
        m_delegado->editorAberto() || (m_congelada && m_congelada->delegado->editorAberto());
    if (!fechou && aberto) return;
    // Cleared before the move, since the move itself may park another one that must not be wiped
    // out.
    m_movePendente = false;
    defineCelulaAtual(m_moveLinha, m_moveColuna);
}

void Grade::commitData(QWidget* editor)
{
    entraEditor();
    QTableView::commitData(editor);
    saiEditor(false);
}

void Grade::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint dica)
{
    entraEditor();
    QTableView::closeEditor(editor, dica);
    saiEditor(true);
}

// --- Values ---

QVariant Grade::valor(int coluna) const
{
    return m_modelo->celula(currentIndex().row(), coluna - 1);
}

QString Grade::texto(int coluna) const
{
    return m_modelo->texto(currentIndex().row(), coluna - 1);
}

// The version that respects locks: a locked cell gives false and keeps its value. The write itself
// is left to defineValorCalculado.
bool Grade::defineValor(int coluna, const QVariant& valor)
{
    const QModelIndex i = currentIndex();
    if (!i.isValid() || coluna < 1 || coluna > quantidadeColunas()) return false;
    if (bloqueadaNoModelo(i.row(), coluna - 1)) return false;
    return defineValorCalculado(coluna, valor);
}

// Writes to the current row without asking about locks, so the owner can fill cells that the user
// may not touch. The value is first turned into the column's type.
bool Grade::defineValorCalculado(int coluna, const QVariant& valor)
{
    const QModelIndex i = currentIndex();
    if (!i.isValid() || coluna < 1 || coluna > quantidadeColunas()) return false;
    const QVariant v = ValorNoTipo(m_modelo->colunas().at(coluna - 1).tipo, valor);
    if (!m_modelo->gravaCelula(i.row(), coluna - 1, v)) return false;
    // Tells editaCelula that the owner wrote a value during antesAtualizarCelula, so its date
    // check and its undo leave that value in place.
    m_celulaEscrita = true;
    return true;
}

QVariant Grade::valor(int linha, int coluna) const
{
    return m_modelo->celula(modeloDaLinha(linha), coluna - 1);
}

QString Grade::texto(int linha, int coluna) const
{
    return m_modelo->texto(modeloDaLinha(linha), coluna - 1);
}

// Gathers the values and texts of one row into lists of its own, so that the owner's handler works
// on a copy that later changes to the grid do not touch.
LinhaConfirmada Grade::linhaConfirmada(int linha) const
{
    const int lm = modeloDaLinha(linha);
    QVector<QVariant> valores;
    QVector<QString> textos;
    for (int c = 0; c < quantidadeColunas(); ++c) {
        valores.append(m_modelo->celula(lm, c));
        textos.append(m_modelo->texto(lm, c));
    }
    return LinhaConfirmada(linha, BufferLinha(std::move(valores)), std::move(textos));
}

// --- Editing ---

bool Grade::podeEditar(const QModelIndex& indice, EditTrigger gatilho)
{
    if (!indice.isValid() || state() == EditingState) return true;
    const ColunaGrade& c = m_modelo->colunas().at(indice.column());
    // A click on the selected cell starts a timer in Qt; the edit comes back later as
    // AllEditTriggers and is checked then. Counting the click too would announce a locked cell
    // twice.
    const bool abre =
        gatilho == AllEditTriggers || ((gatilho & editTriggers()) && gatilho != SelectedClicked);
    // A tick box changes without an editor, so its triggers must not slip past the checks below.
    if (!abre && !c.caixaMarcacao) return true; // the view decides; no editor opens yet
    if (bloqueadaNoModelo(indice.row(), indice.column())) {
        if (abre) Q_EMIT edicaoBloqueada(linhaDoModelo(indice.row()), indice.column() + 1);
        return false;
    }
    if (c.caixaMarcacao && currentIndex().row() != indice.row()) {
        // A tick on another row's box leaves the row the user was on: the row in
        // edit is confirmed first (refused, the tick is too), and the ticked row
        // becomes current, so that ticks on several rows are each written.
        setCurrentIndex(indice);
        if (currentIndex().row() != indice.row()) return false;
    }
    // The buffer holds one row, so another row cannot be edited until that one is confirmed or
    // dropped.
    if (m_modelo->emEdicao() && m_modelo->linhaBuffer() != indice.row()) return false;
    bool cancelar = false;
    Q_EMIT antesEdicao(indice.column() + 1, cancelar);
    // The flag is read from the model again after the signal, because the owner may have switched
    // it in its handler.
    return !cancelar && m_modelo->colunas().at(indice.column()).editavel;
}

bool Grade::edit(const QModelIndex& indice, EditTrigger gatilho, QEvent* evento)
{
    if (!podeEditar(indice, gatilho)) return false;
    // A frozen cell is edited in the frozen view, which lies over it.
    if (m_congelada && indice.isValid() && indice.column() < m_congeladas &&
        (gatilho == AllEditTriggers || (gatilho & editTriggers())))
        return m_congelada->editaBase(indice, gatilho, evento);
    return QTableView::edit(indice, gatilho, evento);
}

// Writes the new value into the buffer first and asks afterwards, so that during
// antesAtualizarCelula the cell already holds the new value and the signal carries the old one. A
// refusal then undoes the write. True means the edit was dealt with, not that the value stayed.
bool Grade::editaCelula(int linhaModelo, int colunaModelo, const QVariant& valor)
{
    if (m_modelo->emEdicao() && m_modelo->linhaBuffer() != linhaModelo) return false;
    if (bloqueadaNoModelo(linhaModelo, colunaModelo)) return false;
    // A write made while the row is being confirmed goes straight into the buffer, with no
    // questions to the owner in the middle of its own signal.
    if (m_confirmando) return m_modelo->gravaCelula(linhaModelo, colunaModelo, valor);
    // These must be noted before the write, which itself puts the row in the buffer and marks it
    // as changed. The undo further down depends on both.
    const bool estavaNaLinha = m_modelo->linhaBuffer() == linhaModelo;
    const bool alteradaAntes = m_modelo->emEdicao();
    const QVariant antigo = m_modelo->celula(linhaModelo, colunaModelo);
    if (!m_modelo->gravaCelula(linhaModelo, colunaModelo, valor)) return false;
    const int geracao = m_modelo->geracao();
    bool cancelar = false;
    m_celulaEscrita = false;
    Q_EMIT antesAtualizarCelula(colunaModelo + 1, antigo, cancelar);
    // The owner reread the grid in its handler, so the buffer and the old value belong to rows
    // that are gone; there is nothing to undo or announce.
    if (m_modelo->geracao() != geracao) return true;
    if (!cancelar && !m_celulaEscrita) {
        // A date before 1900, where the owner has no rule of its own for it, is
        // refused as a text that is no date: the cell keeps what it held (a date
        // put in its place would pass every check unseen).
        const QVariant v = m_modelo->celula(linhaModelo, colunaModelo);
        // 31/12/1899 is refused and 01/01/1900 accepted. A value written by the owner in its
        // handler skips this test.
        if (m_modelo->colunas().at(colunaModelo).tipo == TipoValor::Data &&
            v.typeId() == QMetaType::QDate && v.toDate() < QDate(1900, 1, 1)) {
            cancelar = true;
            // Said once the editor has gone, as the grid says its other refusals.
            QMetaObject::invokeMethod(
                this, [] { MostraMensagem(QStringLiteral("A Data não pode ser Antes de 1900.")); },
                Qt::QueuedConnection);
        }
    }
    if (cancelar) {
        // confirmaEditor reads this flag to learn that its commit was turned down.
        m_editorRecusado = true;
        if (!m_celulaEscrita) {
            // The row goes back to what it was before this edit.
            if (!estavaNaLinha) {
                m_modelo->descartaBuffer();
            } else {
                m_modelo->gravaCelula(linhaModelo, colunaModelo, antigo);
                if (!alteradaAntes) m_modelo->descartaBuffer();
            }
        }
        return true;
    }
    Q_EMIT aposEdicao(colunaModelo + 1);
    return true;
}

// The owner sees the key first and may change it or set it to 0 to swallow it; what it leaves is
// then filtered by the type of the column. Backspace, Enter and Delete pass unfiltered, as they
// add no character.
int Grade::filtraTecla(int coluna, int codigo, EstadoTexto& e)
{
    Q_EMIT teclaPressionada(coluna, e, codigo);
    if (codigo == 0 || codigo == Tecla::Retrocesso || codigo == Tecla::Enter ||
        codigo == Tecla::Excluir)
        return codigo;
    // A minus only as the first character, once.
    auto menos = [&e] {
        const QString fora = e.texto.left(e.inicio) + e.texto.mid(e.inicio + e.tamanho);
        return e.inicio == 0 && !fora.contains(QChar('-')) ? Tecla::Menos : 0;
    };
    // A column number out of range is treated as text, which keeps the lookup within the list.
    switch (coluna >= 1 && coluna <= quantidadeColunas() ? m_modelo->colunas().at(coluna - 1).tipo
                                                         : TipoValor::Texto) {
    case TipoValor::Texto:
        return codigo;
    case TipoValor::Valor:
    case TipoValor::Percentual:
        FiltraTeclaValor(codigo);
        // A minus goes in wherever it is typed: one that is not the sign makes
        // the cell "Valor Inválido." when it is left, never another number.
        if (codigo == Tecla::Menos) return codigo;
        return codigo == 0 ? 0 : FiltraTeclaDecimal(codigo, e, 2);
    case TipoValor::Inteiro:
        FiltraTeclaInteiro(codigo);
        return codigo == Tecla::Menos ? menos() : codigo;
    case TipoValor::Data:
        return FiltraTeclaDataBarras(codigo, e);
    }
    return codigo;
}

// The open editor may belong to either view, so both are tried, and with none open nothing
// happens. This closes the editor alone: a saved value goes into the row's buffer, and the row
// itself still has to be confirmed.
void Grade::fechaEditor(bool grava)
{
    if (m_congelada)
        if (QWidget* fria = m_congelada->delegado->editorAberto())
            m_congelada->fechaEditor(fria, grava);
    QWidget* editor = m_delegado->editorAberto();
    if (!editor) return;
    if (grava) commitData(editor);
    closeEditor(editor,
                grava ? QAbstractItemDelegate::NoHint : QAbstractItemDelegate::RevertModelCache);
}

bool Grade::emEdicao() const
{
    return m_modelo->emEdicao();
}

// Qt marks a line edit as modified when the user types and not when setText fills it, so an editor
// merely opened gives false. An absent editor, or one of another kind, fails the cast and is
// passed over.
bool Grade::editorDigitado() const
{
    for (QWidget* editor : {m_delegado->editorAberto(),
                            m_congelada ? m_congelada->delegado->editorAberto() : nullptr})
        if (auto* caixa = qobject_cast<QLineEdit*>(editor); caixa && caixa->isModified())
            return true;
    return false;
}

bool Grade::confirmaEditor()
{
    // The flag starts clean for this commit and gets its former value back on return, so one
    // confirmation inside another does not disturb the outer result. The value returned is read
    // before that happens.
    QScopedValueRollback recusado(m_editorRecusado, false);
    fechaEditor(true);
    return !m_editorRecusado;
}

// Offers the row in the buffer to the owner and moves it to the stored rows if accepted. On false
// the row stays in edit with its values. True covers more than a write: nothing had changed, or
// the owner itself reread the grid or ended the edit.
bool Grade::confirmaLinha()
{
    if (!m_modelo->emEdicao()) {
        // The row was loaded into the buffer but not changed, so it is let go without asking the
        // owner.
        if (m_modelo->linhaBuffer() >= 0) m_modelo->descartaBuffer();
        return true;
    }
    // The owner's handler may move or save again while it is being asked; without this the same
    // line would be offered twice.
    if (m_confirmando) return false;
    QScopedValueRollback guarda(m_confirmando, true);
    const int lm = m_modelo->linhaBuffer();
    const bool nova = m_modelo->linhaNova(lm);
    const int geracao = m_modelo->geracao();
    bool cancelar = false;
    Q_EMIT antesAtualizar(linhaConfirmada(linhaDoModelo(lm)), cancelar);
    if (cancelar) return false;
    // The owner reread the grid in its handler, so the buffer is no longer that of the row
    // offered, and writing it would touch the wrong data.
    if (m_modelo->geracao() != geracao) return true;
    if (!m_modelo->emEdicao()) return true;
    // Taken after antesAtualizar, so that values the owner filled in during that signal are part
    // of what is stored.
    const BufferLinha valores(m_modelo->buffer());
    bool falhou = false;
    int linhaGravada = 0;
    if (nova) {
        Q_EMIT inclusao(valores, falhou);
        if (falhou) return false;
        if (m_modelo->geracao() != geracao) return true;
        // The buffer becomes a stored row after the owner has accepted it, so a failed inclusao
        // leaves the grid as it was.
        linhaGravada = m_modelo->confirmaInclusao();
    } else {
        Q_EMIT atualizacao(lm + 1, valores, falhou);
        if (falhou) return false;
        if (m_modelo->geracao() != geracao) return true;
        m_modelo->confirmaAtualizacao();
        linhaGravada = lm;
    }
    // Without a listener f would stay empty, and assigning it would wipe the styles and locks
    // already set on the row.
    if (isSignalConnected(QMetaMethod::fromSignal(&Grade::formatoLinha))) {
        FormatoLinha f;
        Q_EMIT formatoLinha(linhaGravada + 1, f);
        m_modelo->formatoLinha(linhaGravada) = f;
        m_modelo->formatoMudou(linhaGravada);
    }
    return true;
}

// Asked by GradeSelecao before the current cell moves; false stops the move. Moves within the row
// in edit pass, as do those made while the grid puts the cell back or is confirming. The target is
// taken by reference because a reread may call for a new one.
bool Grade::saiDaLinha(QModelIndex& alvo)
{
    if (m_voltando || m_confirmando || !m_modelo->emEdicao()) return true;
    if (alvo.isValid() && alvo.row() == m_modelo->linhaBuffer()) return true;
    // The drag that follows a refused press would ask again at every cell it crosses.
    if (m_cliqueRecusado && (QGuiApplication::mouseButtons() & Qt::LeftButton)) return false;
    // What the open editor holds is part of the row being left.
    if (m_editorOcupado == 0 && m_emMudanca == 0) {
        fechaEditor(true);
        // The commit may have been refused and the buffer dropped with it, which leaves no row to
        // confirm.
        if (!m_modelo->emEdicao()) return true;
    }
    // Noted as numbers now, since a reread during confirmaLinha leaves the index useless.
    const bool valido = alvo.isValid();
    const int linha = alvo.row();
    const int coluna = alvo.column();
    const int geracao = m_modelo->geracao();
    if (!confirmaLinha()) {
        // Refused, with its notice: the row stays in edit and current.
        m_cliqueRecusado = true;
        return false;
    }
    if (valido && m_modelo->geracao() != geracao) {
        // The owner read the grid again (the stored row shows as stored): go where
        // the user was going.
        const int l = qMin(linha, m_modelo->rowCount() - 1);
        alvo = l >= 0 ? m_modelo->index(l, coluna) : QModelIndex();
    }
    return true;
}

// Confirms the row in edit without leaving it, for a save started from outside the grid, as
// SaidaDaGrade does. The open editor is saved first, so what was just typed goes along.
bool Grade::atualiza()
{
    fechaEditor(true);
    if (!m_modelo->emEdicao()) return true;
    // Both are asked before confirming, because afterwards the same model row is a stored one and
    // the blank row has moved down.
    const bool eraNova = m_modelo->linhaNova(m_modelo->linhaBuffer());
    const QModelIndex atual = currentIndex();
    const bool atualNaNova = atual.isValid() && m_modelo->linhaNova(atual.row());
    const int geracao = m_modelo->geracao();
    if (!confirmaLinha()) return false;
    if (eraNova && atualNaNova && m_modelo->geracao() == geracao) {
        // The written line stays current, now as a stored row.
        {
            QScopedValueRollback guarda(m_voltando, true);
            setCurrentIndex(m_modelo->index(quantidadeLinhas() - 1, atual.column()));
        }
        // Moving under m_voltando emits nothing, so the change from the blank row to a stored line
        // is announced by hand.
        Q_EMIT mudancaLinhaColuna(LinhaNova, atual.column() + 1);
    }
    return true;
}

// Drops both levels of an edit: the text in the open editor first, then the changed cells in the
// buffer. The other order would leave an editor open over a row no longer in edit.
void Grade::cancelaEdicao()
{
    fechaEditor(false);
    if (m_modelo->linhaBuffer() >= 0) m_modelo->descartaBuffer();
}

// On the blank row, deleting means giving up what was typed. A stored row needs permission and no
// lock; then the owner may cancel or answer in antesExclusao, and the user is asked if the owner
// has not answered. The row goes once exclusao succeeds.
bool Grade::excluiLinha()
{
    const QModelIndex atual = currentIndex();
    if (!atual.isValid()) return false;
    if (m_modelo->linhaNova(atual.row())) {
        cancelaEdicao();
        return true;
    }
    if (!m_exclusao || m_modelo->linhaBloqueada(atual.row())) return false;
    fechaEditor(false);
    PedidoExclusao pedido;
    Q_EMIT antesExclusao(pedido);
    if (pedido.cancelar) return false;
    if (!pedido.respondido && m_confirmaExclusao &&
        MsgBox(QStringLiteral("Confirma a Exclusão da Linha ?"), Botoes::SimNao, Icone::Pergunta,
               QStringLiteral("Atenção")) != Resposta::Sim)
        return false;
    // The owner deletes the stored row, keyed by its stored cells.
    if (m_modelo->linhaBuffer() == atual.row()) m_modelo->descartaBuffer();
    const int geracao = m_modelo->geracao();
    bool falhou = false;
    Q_EMIT exclusao(atual.row() + 1, falhou);
    if (falhou) return false;
    // An owner that reread the grid has a list without the line already; removing by number as
    // well would take out the one that followed it.
    if (m_modelo->geracao() == geracao) m_modelo->removeArmazenada(atual.row());
    return true;
}

// --- Events of the view ---

void Grade::currentChanged(const QModelIndex& atual, const QModelIndex& anterior)
{
    {
        // A move asked for while the base closes the editor waits for the end.
        QScopedValueRollback mudanca(m_emMudanca, m_emMudanca + 1);
        mudaAtual(atual, anterior);
    }
    if (m_emMudanca == 0 && m_editorOcupado == 0 && m_movePendente) {
        m_movePendente = false;
        defineCelulaAtual(m_moveLinha, m_moveColuna);
    }
}

void Grade::mudaAtual(const QModelIndex& atual, const QModelIndex& anterior)
{
    // The base class commits and closes an editor left open on the previous cell, which can put
    // that row in edit after saiDaLinha has let the move through. That is why the row is examined
    // again below.
    QTableView::currentChanged(atual, anterior);
    if (m_congelada) m_congelada->viewport()->update();
    if (m_voltando) return;
    if (anterior.isValid() && atual.row() != anterior.row() && m_modelo->emEdicao() &&
        m_modelo->linhaBuffer() == anterior.row()) {
        // Confirming can insert or move rows; a persistent index follows its row where a plain one
        // would not.
        const QPersistentModelIndex alvo(atual);
        const int geracao = m_modelo->geracao();
        if (!confirmaLinha()) {
            // Refused: the row stays in edit and current.
            const int volta =
                m_modelo->linhaBuffer() >= 0 ? m_modelo->linhaBuffer() : anterior.row();
            QScopedValueRollback guarda(m_voltando, true);
            // This time the cell has already moved, so a refusal has to bring it back. Under
            // m_voltando the return neither asks the owner again nor announces a move.
            setCurrentIndex(m_modelo->index(volta, anterior.column()));
            return;
        }
        if (m_modelo->geracao() != geracao) {
            // The owner re-read the grid: go where the user was going.
            QScopedValueRollback guarda(m_voltando, true);
            const int l = qMin(atual.row(), m_modelo->rowCount() - 1);
            if (l >= 0) setCurrentIndex(m_modelo->index(l, atual.column()));
        } else if (alvo.isValid() && currentIndex() != QModelIndex(alvo)) {
            // Confirming itself moved the current cell, so it is set again on the row the user
            // chose.
            QScopedValueRollback guarda(m_voltando, true);
            setCurrentIndex(alvo);
        }
    }
    // The signal carries the cell that was left, with 0 and 0 if there was none; the new cell is
    // read through linhaAtual and colunaAtual.
    Q_EMIT mudancaLinhaColuna(linhaDoModelo(anterior.row()),
                              anterior.isValid() ? anterior.column() + 1 : 0);
}

// Serves both views, so positions are measured in the one that was pressed. True means the press
// is used up and must not reach the base class.
bool Grade::tentaBotao(QAbstractItemView* vista, QMouseEvent* evento)
{
    if (evento->button() != Qt::LeftButton) return false;
    const QPoint p = evento->position().toPoint();
    const QModelIndex i = vista->indexAt(p);
    if (!i.isValid() || !m_modelo->colunas().at(i.column()).botao) return false;
    // Tested before the button's rectangle, so a press anywhere on a locked cell of such a column
    // is answered with edicaoBloqueada.
    if (bloqueadaNoModelo(i.row(), i.column())) {
        // A locked cell: no picker.
        Q_EMIT edicaoBloqueada(linhaDoModelo(i.row()), i.column() + 1);
        return true;
    }
    if (!GradeDelegado::retanguloBotao(vista->visualRect(i)).contains(p)) return false;
    if (currentIndex() != i) setCurrentIndex(i);
    if (currentIndex() != i) return true; // the row in edit was refused: stay there
    // The typed text is saved first, so the owner's handler finds it in the cell.
    fechaEditor(true);
    Q_EMIT botaoCelula(i.column() + 1);
    return true;
}

void Grade::keyPressEvent(QKeyEvent* evento)
{
    m_cliqueRecusado = false;
    // While an editor is open this branch is skipped. Once it is closed, Escape gives up the
    // changes still held for the whole row.
    if (evento->key() == Qt::Key_Escape && state() != EditingState && m_modelo->emEdicao()) {
        cancelaEdicao();
        evento->accept();
        return;
    }
    if (evento->key() == Qt::Key_Delete && (evento->modifiers() & Qt::ControlModifier)) {
        excluiLinha();
        evento->accept();
        return;
    }
    // F4 stands for the button of the current cell: on a locked cell it reports the lock, as a
    // press with the mouse does, and otherwise it emits botaoCelula.
    if (evento->key() == Qt::Key_F4 && currentIndex().isValid() && botao(colunaAtual()) &&
        bloqueadaNoModelo(currentIndex().row(), currentIndex().column())) {
        Q_EMIT edicaoBloqueada(linhaAtual(), colunaAtual());
        evento->accept();
        return;
    }
    if (evento->key() == Qt::Key_F4 && currentIndex().isValid() && botao(colunaAtual()) &&
        !bloqueadaNoModelo(currentIndex().row(), currentIndex().column())) {
        Q_EMIT botaoCelula(colunaAtual());
        evento->accept();
        return;
    }
    QTableView::keyPressEvent(evento);
}

void Grade::mousePressEvent(QMouseEvent* evento)
{
    m_cliqueRecusado = false;
    if (tentaBotao(this, evento)) return;
    QTableView::mousePressEvent(evento);
    // A refused move leaves the selection on the row kept, not on the cell clicked.
    if (m_cliqueRecusado)
        selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
}

// The base class goes first, so the owner builds its menu after the view has dealt with the
// release. The position is in screen coordinates, ready for a popup.
void Grade::mouseReleaseEvent(QMouseEvent* evento)
{
    QTableView::mouseReleaseEvent(evento);
    if (evento->button() == Qt::RightButton)
        Q_EMIT menuContexto(evento->globalPosition().toPoint());
}

// A double click on empty space below the rows is not reported. On a cell the signal follows the
// base class, which may have opened an editor by then.
void Grade::mouseDoubleClickEvent(QMouseEvent* evento)
{
    QTableView::mouseDoubleClickEvent(evento);
    if (indexAt(evento->position().toPoint()).isValid()) Q_EMIT cliqueDuplo();
}
