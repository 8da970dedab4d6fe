/*
 * Shows and edits a table of amounts kept outside the grid, in the ValoresLinhas received by
 * pointer, which must outlive the grid's use of it. Each amount is found by the line's campo and
 * the column's indice; a typed one goes back through guardaCelula and is then announced by
 * alterado. Columns are set before lines, since defineColunas empties the grid and defineLinhas
 * fills it. When the stored amounts change, mostra brings them to the screen.
 */
#include "GradeDemonstrativo.h"

#include "annexes/frames/ui/EdicaoNoLimite.h"
#include "platform/ui/Formulario.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>

namespace {

// Grey lines whose cells are locked one by one: the style itself does not lock.
const QString EstiloLinhaCinza = QStringLiteral("CinzaLinha");

} // namespace

void TitulosQuebrados(Grade& grade)
{
    grade.horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    grade.horizontalHeader()->setMinimumHeight(grade.fontMetrics().height() * 3 + 8);
}

GradeDemonstrativo::GradeDemonstrativo(ValoresLinhas* valores, QWidget* pai)
    : Grade(pai), m_valores(valores)
{
    permiteInclusao(false);
    permiteExclusao(false);
    TitulosQuebrados(*this);
    adicionaEstilo(EstiloLinhaCinza, EstiloGrade{.fundo = CorCinza});
    // Lines count from 1 and m_linhas from 0. A text set by defineTexto takes the place of the
    // amount.
    connect(this, &Grade::leituraLinha, this, [this](int l, BufferLinha& b) {
        const LinhaDemonstrativo& linha = m_linhas.at(l - 1);
        if (m_campoInicial) b.define(Col::Campo, linha.campo);
        b.define(descricao(), linha.descricao);
        for (int k = 0; k < m_colunas.size(); ++k) {
            const int indice = m_colunas[k].indice;
            const auto t = m_textos.constFind({linha.campo, indice});
            b.define(primeiro() + k,
                     t != m_textos.constEnd()
                         ? QVariant(*t)
                         : QVariant::fromValue(ValorLinha(*m_valores, linha.campo, indice)));
        }
        if (m_campoFinal) b.define(primeiro() + int(m_colunas.size()), qint64(linha.campo));
    });
    // There are two rules of locking. With no m_aceita the line is decided whole by digitada; with
    // one, each amount cell is asked, so a line that is not digitada may still hold cells open to
    // typing.
    connect(this, &Grade::formatoLinha, this, [this](int l, FormatoLinha& f) {
        if (l < 1 || l > m_linhas.size()) return;
        const bool digitada = m_linhas.at(l - 1).digitada;
        if (!m_aceita) {
            // A line nobody types is locked; grey unless the body shows it plain.
            if (!digitada) {
                if (m_cinza)
                    f.estilo = EstiloCinza;
                else
                    f.bloqueada = true;
            }
            return;
        }
        if (!digitada && m_linhaCinza) f.estilo = EstiloLinhaCinza;
        for (int k = 0; k < m_colunas.size(); ++k)
            if (!m_aceita(l, primeiro() + k)) {
                f.celulasBloqueadas.insert(primeiro() + k);
                if (!digitada && !m_linhaCinza) f.celulas.insert(primeiro() + k, EstiloCinza);
            }
    });
    // The typed amount is taken as soon as the cell is left, not only when the
    // row is written, so that the totals follow the typing.
    connect(this, &Grade::aposEdicao, this, [this](int coluna) {
        if (coluna < primeiro() || coluna - primeiro() >= m_colunas.size() || linhaAtual() < 1)
            return;
        // An emptied amount is zero, on the screen too.
        if (valor(coluna).isNull()) defineValor(coluna, QVariant::fromValue(Moeda()));
        const int k = coluna - primeiro();
        // Taken before guardaCelula overwrites the stored amount, and before alterado, so that
        // whoever handles the signal can already call desfazUltima.
        m_desfazer = {
            linhaAtual(), coluna,
            ValorLinha(*m_valores, m_linhas.value(linhaAtual() - 1).campo, m_colunas.at(k).indice)};
        guardaCelula(linhaAtual(), coluna, valor(coluna));
        Q_EMIT alterado(m_colunas.at(coluna - primeiro()).indice);
    });
    connect(this, &Grade::atualizacao, this, [this](int l, const BufferLinha& b, bool&) {
        // Once the whole row is written there is no single cell to give back, so a later
        // desfazUltima does nothing. The -1 sent below stands for no particular indice.
        m_desfazer = {};
        for (int k = 0; k < m_colunas.size(); ++k)
            guardaCelula(l, primeiro() + k, b.valor(primeiro() + k));
        Q_EMIT alterado(-1);
    });
}

// A line or column outside the table, or a cell that does not accept typing, is passed over
// silently, which lets the row handler above offer it all the amount columns unchecked.
void GradeDemonstrativo::guardaCelula(int linha, int coluna, const QVariant& valor)
{
    const int k = coluna - primeiro();
    if (linha < 1 || linha > m_linhas.size() || k < 0 || k >= m_colunas.size() ||
        !aceita(linha, coluna))
        return;
    QVector<Moeda>& v = (*m_valores)[m_linhas.at(linha - 1).campo];
    const int indice = m_colunas[k].indice;
    // The list grows on demand: with 3 amounts and indice 5 it becomes 6 long, and the places
    // between hold a default Moeda.
    if (v.size() <= indice) v.resize(indice + 1);
    // A cell left empty holds zero.
    v[indice] = valor.value<Moeda>();
}

// The stored amount is given back in any case, the screen only while the row is still the current
// one, because defineValor names a column and no row. Emptying m_desfazer makes a second call in a
// row do nothing. No alterado is emitted here, so the caller redoes its totals.
void GradeDemonstrativo::desfazUltima()
{
    const Desfazer d = std::exchange(m_desfazer, {});
    if (d.linha < 1) return;
    guardaCelula(d.linha, d.coluna, QVariant::fromValue(d.valor));
    if (linhaAtual() == d.linha) defineValor(d.coluna, QVariant::fromValue(d.valor));
    AvisaValorRecusado(this);
}

bool GradeDemonstrativo::aceita(int linha, int coluna) const
{
    return m_aceita ? m_aceita(linha, coluna) : m_linhas.at(linha - 1).digitada;
}

// An empty function brings back the rule by digitada; linhaCinza then has no effect, as
// formatoLinha reads it only once m_aceita is found set.
void GradeDemonstrativo::defineDigitacao(std::function<bool(int linha, int coluna)> aceita,
                                         bool linhaCinza)
{
    m_aceita = std::move(aceita);
    m_linhaCinza = linhaCinza;
}

void GradeDemonstrativo::defineAlturaTitulos(int twips)
{
    horizontalHeader()->setFixedHeight(Pixels(twips, this));
    defineColunasCongeladas(2);
    // The long captions wrap, in the frozen columns too.
    for (QHeaderView* h : findChildren<QHeaderView*>())
        if (h->orientation() == Qt::Horizontal)
            h->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
}

void GradeDemonstrativo::defineColunas(const ColunaGrade& campo, const ColunaGrade& descricao,
                                       const QList<ColunaDemonstrativo>& valores,
                                       const QString& campoFinal)
{
    removeColunas();
    if (m_campoInicial) {
        ColunaGrade c = campo;
        c.tipo = TipoValor::Inteiro;
        c.editavel = false;
        c.estilo = EstiloCinza;
        adicionaColuna(c);
    }
    ColunaGrade d = descricao;
    d.editavel = false;
    d.estilo = EstiloCinza;
    adicionaColuna(d);
    m_larguraDescricao = d.largura;
    m_colunas = valores;
    const QFontMetrics fm = fontMetrics();
    for (const ColunaDemonstrativo& v : valores) {
        ColunaGrade g;
        g.titulo = v.titulo;
        g.largura = v.largura;
        g.tamanhoMaximo = v.tamanhoMaximo;
        g.tipo = v.percentual ? TipoValor::Percentual : TipoValor::Valor;
        g.agrupa = v.agrupa;
        g.visivel = v.visivel;
        g.editavel = v.editavel && v.visivel;
        g.estilo = v.cinza ? EstiloCinza : QString();
        g.valorPadrao = QVariant::fromValue(Moeda());
        if (m_linhasMinimas > 0) {
            // A caption wraps between words only: the column holds its longest word.
            int palavra = 0;
            for (const QString& p : v.titulo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                palavra = std::max(palavra, fm.horizontalAdvance(p) + 12);
            // Widths are in twips, 1440 to the inch, but the font measures pixels. A word of 48
            // pixels plus 12 of margin, at 96 pixels per inch, gives 60 * 1440 / 96 + 1 = 901; the
            // 1 makes up for the truncated division.
            g.largura = std::max(v.largura, palavra * 1440 / std::max(1, Pixels(1440, this)) + 1);
            g.alinhamento = Alinhamento::Direita;
        }
        adicionaColuna(g);
    }
    m_campoFinal = !campoFinal.isEmpty();
    if (m_campoFinal)
        adicionaColuna({.titulo = campoFinal,
                        .largura = 0,
                        .tamanhoMaximo = 2,
                        .tipo = TipoValor::Inteiro,
                        .editavel = false});
    if (m_linhasMinimas > 0) ajustaTitulos();
    // The old rows do not fit the new columns, so the grid stays without rows until defineLinhas
    // is called.
    defineQuantidadeLinhas(0);
}

void GradeDemonstrativo::ajustaTitulos()
{
    // The long captions of the amounts take three lines, a caption in a narrow column up to four.
    const QFontMetrics fm = fontMetrics();
    const int linha = fm.height();
    int linhasTitulo = m_colunas.size() > 2 ? 3 : 1;
    for (int k = 0; k < m_colunas.size(); ++k) {
        if (!m_colunas[k].visivel) continue;
        const int largura = std::max(1, columnWidth(primeiro() - 1 + k) - 8);
        // A caption of 200 pixels in a column with 70 usable counts as 200 / 70 + 1 = 3 lines. The
        // count never drops below its starting value.
        linhasTitulo = std::max(
            linhasTitulo, std::min(4, fm.horizontalAdvance(m_colunas[k].titulo) / largura + 1));
    }
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    horizontalHeader()->setMinimumHeight(linhasTitulo > 1 ? linha * linhasTitulo + 6 : linha + 10);
    verticalHeader()->setDefaultSectionSize(linha + 8);
    // A small grid still shows its lines beside a long one on the same tab.
    setMinimumHeight(horizontalHeader()->minimumHeight() + m_linhasMinimas * (linha + 8) + linha +
                     12);
    defineColunasCongeladas(2);
}

// Widens the description to its longest text as far as the other columns leave room, but not below
// the width given in defineColunas. With 200 pixels given and a text needing 320, it takes 260 if
// 260 are free, and stays at 200 if only 150 are.
void GradeDemonstrativo::ajustaDescricao()
{
    if (m_linhasMinimas <= 0 || quantidadeColunas() < 2) return;
    const QFontMetrics fm = fontMetrics();
    const int folga = fm.horizontalAdvance(QLatin1Char('M')) * 2;
    int texto = fm.horizontalAdvance(coluna(descricao()).titulo);
    for (const LinhaDemonstrativo& l : m_linhas)
        texto = std::max(texto, fm.horizontalAdvance(l.descricao));
    int outras = verticalHeader()->width() + 2 * frameWidth() +
                 style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < quantidadeColunas(); ++c)
        if (c != descricao() - 1 && !isColumnHidden(c)) outras += columnWidth(c);
    const int largura =
        std::max(Pixels(m_larguraDescricao, this), std::min(texto + folga, width() - outras));
    // This runs on each resize, so a width that already fits is left alone.
    if (largura != columnWidth(descricao() - 1))
        defineLargura(descricao(),
                      int(qint64(largura) * 1440 / std::max(1, Pixels(1440, this))) + 1);
}

void GradeDemonstrativo::resizeEvent(QResizeEvent* evento)
{
    Grade::resizeEvent(evento);
    ajustaDescricao();
}

void GradeDemonstrativo::defineLinhas(const QList<LinhaDemonstrativo>& linhas)
{
    // Replaced before the row count changes, since the handlers of leituraLinha and formatoLinha
    // index m_linhas by row.
    m_linhas = linhas;
    defineQuantidadeLinhas(int(m_linhas.size()));
    ajustaDescricao();
}

// Changes just the map: the cell shows the text, or the amount again after an empty text, when its
// row is next read, as by mostra.
void GradeDemonstrativo::defineTexto(int campo, int indice, const QString& texto)
{
    if (texto.isEmpty())
        m_textos.remove({campo, indice});
    else
        m_textos.insert({campo, indice}, texto);
}

void GradeDemonstrativo::mostra()
{
    // A cell being typed (its editor open) keeps its text too.
    const int emDigitacao = emEdicao() || state() == EditingState ? linhaAtual() : 0;
    // With no row in edit emDigitacao is 0, which no line equals, so each one is read again.
    for (int l = 1; l <= m_linhas.size(); ++l)
        if (l != emDigitacao) releiaLinha(l);
    if (emDigitacao < 1) return;
    // The row being typed keeps its typed cells; its computed ones follow them.
    const int campo = m_linhas.at(emDigitacao - 1).campo;
    for (int k = 0; k < m_colunas.size(); ++k)
        if (!m_colunas[k].editavel && m_colunas[k].visivel &&
            !m_textos.contains({campo, m_colunas[k].indice}))
            defineValorCalculado(
                int(Col::PrimeiroValor) + k,
                QVariant::fromValue(ValorLinha(*m_valores, campo, m_colunas[k].indice)));
}

// Answers the grid's column, counted from 1 and hidden ones included; 0 says that no column has
// the indice. If an indice is repeated, the first column wins.
int GradeDemonstrativo::colunaDoIndice(int indice) const
{
    for (int k = 0; k < m_colunas.size(); ++k)
        if (m_colunas[k].indice == indice) return primeiro() + k;
    return 0;
}

int GradeDemonstrativo::linhaDoCampo(int campo) const
{
    for (int l = 0; l < m_linhas.size(); ++l)
        if (m_linhas[l].campo == campo) return l + 1;
    return 0;
}

void GradeDemonstrativo::keyPressEvent(QKeyEvent* evento)
{
    // Typed amounts are kept cell by cell (and may be stored already): Esc
    // cannot take them back, so the row shows again what is kept.
    const bool desfaz = evento->key() == Qt::Key_Escape && state() != EditingState && emEdicao();
    // The edit state and the line are both read before the base handler, which may end the edit.
    // While a cell's editor is open, Esc is left to it and the row is not reread.
    const int linha = linhaAtual();
    Grade::keyPressEvent(evento);
    if (desfaz && linha >= 1) releiaLinha(linha);
}
