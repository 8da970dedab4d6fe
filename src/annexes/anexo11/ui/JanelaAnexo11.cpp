/*
 * Builds the Annex 11 window from a form and a screen description, and keeps its grids in step
 * with one set of values, m_dados. Grids, sections and the widths of the text columns share one
 * index. The grids hold no data of their own: leituraLinha reads m_dados, and a finished row goes
 * back through atualizacao, which recomputes the whole form and has the grids read again. m_ctx
 * holds the period being shown, and both loading and saving use it.
 */
#include "JanelaAnexo11.h"

#include "platform/Erro.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Ajuda.h"
#include "shell/DadosOrgao.h"
#include "shell/Estado.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QTimer>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Anexo11;

namespace {

// Title and total lines are grey; which cells of a line take typing is decided
// per cell, so the row style itself does not lock.
const QString EstiloLinhaCinza = QStringLiteral("CinzaLinha");

QLabel* Titulo(QWidget* pai, const QString& nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(nome);
    l->setAlignment(Qt::AlignCenter);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

} // namespace

// The form is kept by reference and must outlive the window. The screen is read during
// construction only, apart from acumuladas, which is copied.
JanelaAnexo11::JanelaAnexo11(const Forma& forma, const Tela& tela, QWidget* pai)
    : JanelaAnexo({.nome = tela.nome,
                   .titulo = QStringLiteral("Anexo 11 - Demonstrativo das Receitas e Despesas com MDE"),
                   .legenda = QStringLiteral("LEI 9.394/96, Art. 72 - Anexo 11"),
                   .emReais = true,
                   .ajuda = 10011,
                   .tamanho = {12375, 8325},
                   .nomeLegenda = QStringLiteral("lblAllAnexo11"),
                   .nomeEmReais = QStringLiteral("lblAllRS")},
                  pai),
      m_forma(forma), m_acumuladas(tela.acumuladas)
{
    // Needed before FormataGrid, which asks the context whether the period is the sixth.
    m_ctx = contexto();

    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("SSTab1"));
    // One grid per section, in the form's order, before any tab is built, since the tabs refer to
    // them by section index. The event filter refits the text column when a grid changes size.
    for (int i = 0; i < forma.secoes.size(); ++i) {
        auto* g = new Grade(this);
        g->setObjectName(forma.secoes[i].grade);
        g->installEventFilter(this);
        observa(g);
        m_grades.append(g);
        m_largurasDescricao.append(0);
    }
    for (const Aba& aba : tela.abas) {
        // A tab whose grids need more height than the screen gives scrolls, so
        // that the commands below the tabs stay in sight.
        auto* rolagem = new QScrollArea(m_abas);
        rolagem->setWidgetResizable(true);
        rolagem->setFrameShape(QFrame::NoFrame);
        auto* pagina = new QWidget(rolagem);
        auto* l = new QVBoxLayout(pagina);
        for (const Item& item : aba.itens) {
            // A negative section marks a heading; otherwise the item places a grid.
            if (item.secao < 0) {
                l->addWidget(Titulo(pagina, item.rotulo, item.texto));
                continue;
            }
            Grade* g = m_grades[item.secao];
            g->setParent(pagina);
            const Secao& s = forma.secoes[item.secao];
            l->addWidget(g, std::max(2, s.ultimo - s.primeiro + 2));
        }
        rolagem->setWidget(pagina);
        m_abas->setTabToolTip(m_abas->addTab(rolagem, aba.legenda), aba.dica);
    }

    corpo()->addWidget(m_abas);
    // Rows an import stored while the window is open are read as it is brought forward.
    vigia([this] { return Assinatura(Estado().BancoOrgao, m_ctx.bim); });

    FormataGridsForm(*this);
    // Columns and handlers must be in place before PreencheGrid, since rows are read through
    // leituraLinha. A section without a screen entry gets a default GradeTela.
    for (int i = 0; i < m_grades.size(); ++i) {
        FormataGrid(i, tela.grades.value(i));
        ligaGrade(i);
    }
    PreencheGrid();
}

// Takes a copy of the current period, so m_ctx stays on the period loaded until carregaDados asks
// again.
Contexto JanelaAnexo11::contexto() const
{
    Contexto c;
    c.bim = Estado().BimReferenciaAtual;
    c.codigo = Estado().CodigoOrgao.trimmed();
    try {
        c.esfera = RetornaEsfera();
    } catch (...) {
        c.esfera.clear(); // read as "not the state", as an empty answer is
    }
    return c;
}

// Lays out the columns as the handlers expect them: 1 the group flag, 2 the text, from 3 the
// values of the layout, and last the line number. The grid's own column numbers start at 1, but
// columnWidth counts from 0, so value k is column 3 + k in one and 2 + k in the other.
void JanelaAnexo11::FormataGrid(int secao, const GradeTela& g)
{
    Grade* grade = m_grades[secao];
    const Secao& s = m_forma.secoes[secao];
    grade->removeColunas();
    grade->adicionaEstilo(EstiloLinhaCinza, EstiloGrade{.fundo = CorCinza});
    grade->adicionaColuna({.titulo = QStringLiteral("grupo"), .largura = 0, .tamanhoMaximo = 6,
                           .tipo = TipoValor::Inteiro, .visivel = false, .editavel = false});
    // The line texts are long: wider than the design's 4000 twips so that they read.
    m_largurasDescricao[secao] = std::max(g.largura, 5500);
    grade->adicionaColuna({.titulo = g.descricao, .largura = m_largurasDescricao[secao], .tamanhoMaximo = 100,
                           .editavel = false,
                           .estilo = EstiloCinza});
    const QList<int> valores = ValoresDoLeiaute(s.leiaute);
    const QFontMetrics fm = grade->fontMetrics();
    for (int k = 0; k < valores.size(); ++k) {
        const Coluna c = g.colunas.value(k);
        const bool percentual = EPercentual(valores[k]);
        const bool calculada = percentual || s.calculada;
        // A caption wraps between words only: the column holds its longest word.
        int palavra = 0;
        for (const QString& p : c.titulo.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            palavra = std::max(palavra, fm.horizontalAdvance(p) + 12);
        // Turns pixels into twips. If 1440 twips make 96 pixels, a word of 60 pixels needs 60 *
        // 1440 / 96 + 1 = 901. The added 1 makes up for the integer division.
        const int largura = std::max(c.largura, palavra * 1440 / std::max(1, Pixels(1440, grade)) + 1);
        grade->adicionaColuna({.titulo = c.titulo, .largura = largura, .tamanhoMaximo = c.maximo,
                               .tipo = percentual ? TipoValor::Percentual : TipoValor::Valor, .agrupa = c.agrupa,
                               .alinhamento = Alinhamento::Direita,
                               // The unprocessed commitments are reported in the last bimester only.
                               .visivel = valores[k] != Rpnp || m_ctx.sextoPeriodo(), .editavel = !calculada,
                               .estilo = calculada ? EstiloCinza : QString()});
    }
    grade->adicionaColuna({.titulo = QStringLiteral("campo"), .largura = 0, .tamanhoMaximo = 2,
                           .tipo = TipoValor::Inteiro, .editavel = false});
    grade->permiteExclusao(false); // every section keeps its fixed lines
    // The long captions of the value columns take three lines, the caption of
    // the unprocessed commitments in its narrow column four when it shows.
    const int linha = fm.height();
    int linhasTitulo = valores.size() > 2 ? 3 : 1;
    for (int k = 0; k < valores.size(); ++k) {
        const Coluna c = g.colunas.value(k);
        if (valores[k] == Rpnp && !m_ctx.sextoPeriodo())
            continue;
        const int largura = std::max(1, grade->columnWidth(2 + k) - 8);
        // Estimates the lines a caption takes: 250 pixels in a usable width of 100 give 250 / 100
        // + 1 = 3. Four is the limit.
        linhasTitulo = std::max(linhasTitulo, std::min(4, fm.horizontalAdvance(c.titulo) / largura + 1));
    }
    grade->horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    grade->horizontalHeader()->setMinimumHeight(linhasTitulo > 1 ? linha * linhasTitulo + 6 : linha + 10);
    grade->verticalHeader()->setDefaultSectionSize(linha + 8);
    // A small section still shows its lines beside a long one on the same tab.
    const int linhas = std::min(5, s.ultimo - s.primeiro + 1);
    grade->setMinimumHeight(grade->horizontalHeader()->minimumHeight() + linhas * (linha + 8) + linha + 12);
    grade->defineColunasCongeladas(2);
    grade->defineQuantidadeLinhas(0);
}

// Connects the four hooks of one grid. They capture the section index and look the line up in
// m_dados on each call, so they stay valid when a load replaces the data. Grid rows start at 1 and
// the list at 0, hence linha - 1, and each hook that reads the list checks the range first.
void JanelaAnexo11::ligaGrade(int secao)
{
    Grade* g = m_grades[secao];
    connect(g, &Grade::leituraLinha, this, [this, secao](int linha, BufferLinha& b) {
        const QList<LinhaAnexo11>& linhas = m_dados.linhas.value(secao);
        if (linha < 1 || linha > linhas.size())
            return;
        const LinhaAnexo11& l = linhas[linha - 1];
        const QList<int> valores = ValoresDoLeiaute(m_forma.secoes[secao].leiaute);
        b.define(1, qint64(l.grupo ? 1 : 0));
        b.define(2, l.descricao);
        for (int k = 0; k < valores.size(); ++k)
            b.define(3 + k, QVariant::fromValue(m_dados.valor(l.campo, valores[k])));
        b.define(3 + int(valores.size()), qint64(l.campo));
    });
    connect(g, &Grade::formatoLinha, this, [this, secao](int linha, FormatoLinha& f) {
        const QList<LinhaAnexo11>& linhas = m_dados.linhas.value(secao);
        if (linha < 1 || linha > linhas.size())
            return;
        if (!linhas[linha - 1].grupo)
            f.estilo = EstiloLinhaCinza;
        // Editavel decides cell by cell; percentage cells and computed sections are already locked
        // by their columns.
        const int n = int(ValoresDoLeiaute(m_forma.secoes[secao].leiaute).size());
        for (int c = 3; c < 3 + n; ++c)
            if (!Editavel(m_forma, m_ctx, secao, linha, c, m_dados))
                f.celulasBloqueadas.insert(c);
    });
    connect(g, &Grade::aposEdicao, this, [this, g, secao](int coluna) {
        // A cleared amount becomes zero, so the row does not carry a null value.
        if (coluna > 2 && g->valor(coluna).isNull())
            g->defineValor(coluna, QVariant::fromValue(Moeda()));
        if (coluna > 2 && m_acumuladas.contains(g->objectName()))
            mostraAcumulado(g, secao);
        // Moves to the cell Proxima gives; a line of 0 or less leaves the cursor where it is.
        const Celula p = Proxima(m_forma, m_ctx, secao, g->linhaAtual(), coluna, g->quantidadeLinhas());
        if (p.linha > 0)
            g->defineCelulaAtual(p.linha, p.coluna);
    });
    connect(g, &Grade::atualizacao, this, [this, g, secao](int linha, const BufferLinha& b, bool& falhou) {
        const QList<LinhaAnexo11>& linhas = m_dados.linhas.value(secao);
        if (linha < 1 || linha > linhas.size())
            return;
        const int campo = linhas[linha - 1].campo;
        const QList<int> valores = ValoresDoLeiaute(m_forma.secoes[secao].leiaute);
        try {
            // Percentages are not taken from the row: the sum sets them, and that cell may be
            // showing a running amount from mostraAcumulado.
            for (int k = 0; k < valores.size(); ++k)
                if (!EPercentual(valores[k]))
                    m_dados.define(campo, valores[k], b.valor(3 + k).value<Moeda>());
            // Every section, so that no line computed from another one is left stale.
            m_forma.somaValores(m_dados.valores);
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro na Atualização"), e);
            // Tells the grid that the row was not accepted; the other grids are then not read
            // again.
            falhou = true;
            return;
        }
        // The writing grid is named so that it is read again even while it still counts as being
        // in edit.
        releiaTudo(g);
    });
}

// Puts the typed amount plus that of the earlier bimesters in the percentage cell: 100.00 typed
// over 250.00 stored shows 350.00. The value goes to the grid only, not to m_dados. If the earlier
// amount cannot be read, the error is shown and the typed amount stands alone.
void JanelaAnexo11::mostraAcumulado(Grade* g, int secao)
{
    const QList<int> valores = ValoresDoLeiaute(m_forma.secoes[secao].leiaute);
    const int ate = int(valores.indexOf(AteBimestre));
    const int percentual = int(valores.indexOf(Percentual));
    const int linha = g->linhaAtual();
    const QList<LinhaAnexo11>& linhas = m_dados.linhas.value(secao);
    if (ate < 0 || percentual < 0 || linha < 1 || linha > linhas.size())
        return;
    Moeda total = g->valor(3 + ate).value<Moeda>();
    if (!m_ctx.primeiroPeriodo()) {
        try {
            total = total + ateobimestreA11(Estado().BancoOrgao, m_ctx.bim, linhas[linha - 1].campo);
        } catch (const std::exception& e) {
            MostraErro(QStringLiteral("Erro ao formatar valor."), e);
        }
    }
    g->defineValorCalculado(3 + percentual, QVariant::fromValue(total));
}

// Widens the text column to its longest text, but not beyond the room left by the other visible
// columns, and never below the design width. With a design of 370 pixels and a text of 600, room
// for 500 gives 500, while room for 300 gives 370 and the grid has to scroll.
void JanelaAnexo11::ajustaDescricao(Grade* grade)
{
    const int secao = int(m_grades.indexOf(grade));
    if (secao < 0 || grade->quantidadeColunas() < 2)
        return;
    const QFontMetrics fm = grade->fontMetrics();
    const int folga = fm.horizontalAdvance(QLatin1Char('M')) * 2;
    int texto = fm.horizontalAdvance(grade->coluna(2).titulo);
    for (const LinhaAnexo11& l : m_dados.linhas.value(secao))
        texto = std::max(texto, fm.horizontalAdvance(l.descricao));
    int outras = grade->verticalHeader()->width() + 2 * grade->frameWidth() +
                 grade->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 0; c < grade->quantidadeColunas(); ++c)
        if (c != 1 && !grade->isColumnHidden(c))
            outras += grade->columnWidth(c);
    const int projeto = Pixels(m_largurasDescricao[secao], grade);
    const int largura = std::max(projeto, std::min(texto + folga, grade->width() - outras));
    // The width is set only when it differs, so a resize that changes nothing causes no further
    // layout work.
    if (largura != grade->columnWidth(1))
        grade->defineLargura(2, int(qint64(largura) * 1440 / std::max(1, Pixels(1440, grade))) + 1);
}

// The event is passed on after the refit, so the grid still handles its own resize.
bool JanelaAnexo11::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::Resize)
        if (auto* g = qobject_cast<Grade*>(objeto))
            ajustaDescricao(g);
    return QWidget::eventFilter(objeto, evento);
}

void JanelaAnexo11::releiaTudo(const Grade* escrevendo)
{
    for (int i = 0; i < m_grades.size(); ++i)
        if (m_grades[i] == escrevendo || !m_grades[i]->emEdicao())
            m_grades[i]->defineQuantidadeLinhas(int(m_dados.linhas.value(i).size()));
}

// The old values are dropped and the grids emptied before the load, so that if Carrega throws, no
// amounts of the former period remain under the new context. The text columns are fitted last, as
// their width depends on the loaded lines.
void JanelaAnexo11::carregaDados()
{
    m_ctx = contexto();
    m_dados = {};
    releiaTudo();
    m_dados = Carrega(Estado().BancoOrgao, m_forma, m_ctx);
    m_forma.somaValores(m_dados.valores);
    releiaTudo();
    for (Grade* g : m_grades)
        ajustaDescricao(g);
}

// Saves under m_ctx, the period that was loaded, even if the current period in Estado has changed
// since.
bool JanelaAnexo11::gravaDados()
{
    Grava(Estado().BancoOrgao, m_forma, m_ctx, m_dados);
    releiaTudo();
    return true;
}

// Looks a grid up by the name its section gives it; the result is null when no section has that
// name.
Grade* JanelaAnexo11::grade(const QString& nome) const
{
    for (Grade* g : m_grades)
        if (g->objectName() == nome)
            return g;
    return nullptr;
}

