/*
 * Builds the window where the revenue lines of Annex 01 are typed, beside a read-only summary, and
 * the dialog that looks up revenue codes. The grids keep no model of their own: the handlers bound
 * in ligaGrade fill grid row r from entry r - 1 of m_linhas or m_linhasResumo. A committed row is
 * first checked, then written through Receita, and only then copied into m_linhas, so list and
 * database move together. The constructor's order matters: the previous period is carried over,
 * the columns are laid out, the handlers are bound, and the data is loaded last.
 */
#include "frmAnexo1R.h"

#include "Celulas.h"
#include "MostraFalha.h"
#include "annexes/frames/ui/EdicaoNoLimite.h"
#include "classification/ui/LinhasGrade.h"
#include "platform/Bimestre.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Grade.h"
#include "shell/Ajuda.h"
#include "shell/Auxiliares.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/RegistroJanelas.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

using Col = frmAnexo1R::Col;
using ColResumo = frmAnexo1R::ColResumo;
// Scoped enumerators do not convert to int by themselves; this gives the 1-based column number
// that the comparisons and style calls need.
template <typename E> int n(E c)
{
    return int(c);
}

// Marks the rows whose line has reconhecida false; formatoLinha applies it.
const QString EstiloDesconhecida = QStringLiteral("Desconhecida");
// Grey like the locked cells: cells no one types (the lookups write the codes).
const QString EstiloCodigo = QStringLiteral("CinzaCodigo");

// Bimester 1 is the special case of this window: nothing is carried in at the opening, and the
// opening forecast may be typed.
bool bimestre01(const Sessao& sessao)
{
    return sessao.periodo.numero() == 1;
}

// Lays out either grid. The lists run in parallel, so larguras needs an entry for each title, and
// a width of 0 hides the column. primeiraMoeda is the 1-based number of the first of four adjacent
// money columns: with 5, the indexes 4 to 7 become money, that is columns 5 to 8.
void colunas(Grade& g, const QStringList& titulos, const QList<int>& larguras, int primeiraMoeda)
{
    for (int i = 0; i < titulos.size(); ++i) {
        ColunaGrade c;
        c.titulo = titulos[i];
        c.largura = larguras[i];
        c.visivel = larguras[i] > 0;
        // Columns start locked; formataGrid opens the few that may be typed.
        c.editavel = false;
        c.tamanhoMaximo = i + 1 >= primeiraMoeda && i + 1 < primeiraMoeda + 4 ? 20 : 15;
        if (i + 1 >= primeiraMoeda && i + 1 < primeiraMoeda + 4) {
            c.tipo = TipoValor::Valor;
            c.valorPadrao = CelulaMoeda(Moeda());
        } else {
            c.estilo = EstiloCodigo;
        }
        g.adicionaColuna(c);
    }
    // Both grids pass through here, so each one gets the style that its code columns name.
    g.adicionaEstilo(EstiloCodigo, CorCinza);
}

} // namespace

frmAnexo1R::frmAnexo1R(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(sessaoAberta,
                  {.nome = QStringLiteral("frmAnexo1R"),
                   .titulo = QStringLiteral("Anexo 01 - Receita"),
                   .ajuda = 10001,
                   .erroCarga = QStringLiteral("Erro ao tentar carregar formulário."),
                   .sucesso = {},
                   .tamanho = {15000, 8400}},
                  pai)
{
    m_abas = new QTabWidget(this);
    m_abas->setObjectName(QStringLiteral("SSTab1"));
    m_grade = new Grade(this);
    m_grade->setObjectName(QStringLiteral("GridReceita"));
    m_resumo = new Grade(this);
    m_resumo->setObjectName(QStringLiteral("GridServicos"));

    auto* aba1 = new QWidget(m_abas);
    auto* l1 = new QVBoxLayout(aba1);
    l1->addWidget(m_grade, 1);
    auto* excluir = Botao(aba1, QStringLiteral("Command1"), QStringLiteral("&Excluir"));
    auto* gravar = Botao(aba1, QStringLiteral("Command2"), QStringLiteral("&Gravar"));
    l1->addWidget(CaixaBotoes(aba1, {excluir, gravar}));
    auto* aba2 = new QWidget(m_abas);
    auto* l2 = new QVBoxLayout(aba2);
    l2->addWidget(m_resumo, 1);
    m_abas->addTab(aba1, QStringLiteral("Cadastro da  Receita"));
    m_abas->addTab(aba2, QStringLiteral("Balanço Orçamentário"));
    corpo()->addWidget(m_abas);
    // Each line is stored as it is written: only a line in edit is pending.
    observa(m_grade, false);

    connect(excluir, &QPushButton::clicked, m_grade, &Grade::excluiLinha);
    connect(gravar, &QPushButton::clicked, this, &frmAnexo1R::Gravar);
    // Lines may have been written since the summary was last read, so a tab change reads it again.
    // Connected after the tabs are added, because adding the first tab to an empty QTabWidget
    // already emits currentChanged.
    connect(m_abas, &QTabWidget::currentChanged, this, [this] { PreencheGrid(); });

    // Has to come before the load below, or the lines carried in would not be in the lists the
    // grids show.
    if (!bimestre01(sessao())) Receita::TransportaAnterior(sessao(), true, MostraErroAtual);
    try {
        FormataGridsForm(*this);
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar carregar formulário."));
        // Leaves the window with no columns, handlers or data once the general formatting has
        // failed.
        return;
    }
    try {
        formataGrid();
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao Formatar Grid."));
    }
    // The rows get their cells from these handlers, so they are bound before the first load.
    ligaGrade();
    // The qualified name is needed: this class's own PreencheGrid hides the base one and reads the
    // summary only.
    JanelaAnexo::PreencheGrid();
}

void frmAnexo1R::carregaDados()
{
    PreencheGrid();
    PreencheGridReceita();
}

void frmAnexo1R::formataGrid()
{
    const QStringList moedas{QStringLiteral("Inicial"), QStringLiteral("Atualizada"),
                             QStringLiteral("No Bimestre"), QStringLiteral("Até o Bimestre")};
    // The titles must follow the order of Col, since cells are addressed by those numbers. The
    // index and group columns have width 0 but still carry values, which linhaDe reads back when
    // the row is written.
    colunas(*m_grade,
            QStringList{QStringLiteral("Código"), QStringLiteral("Fonte de Recursos"),
                        QStringLiteral("indice"), QStringLiteral("Descrição")} +
                moedas + QStringList{QStringLiteral("grupo")},
            {1200, 1000, 0, 4000, 1500, 1500, 1500, 1500, 0}, n(Col::Inicial));
    // The code and source cells stay locked for typing; their buttons open the lookups through
    // botao.
    m_grade->defineBotao(Col::Codigo, true);
    m_grade->defineBotao(Col::Fonte, true);
    // A cell that cannot be typed looks it: the opening forecast after bimester 01
    // (carried from the period before) and the running total are grey like the codes.
    m_grade->defineEditavel(Col::Inicial, bimestre01(sessao()));
    if (!bimestre01(sessao())) m_grade->defineEstiloColuna(n(Col::Inicial), EstiloCodigo);
    m_grade->defineEstiloColuna(n(Col::AteBimestre), EstiloCodigo);
    m_grade->defineEditavel(Col::Atualizada, true);
    m_grade->defineEditavel(Col::NoBimestre, true);
    // Code, source, hidden index and description stay in view while the amounts scroll. The
    // summary has no source column, so it freezes three.
    m_grade->defineColunasCongeladas(4);
    m_grade->permiteInclusao(true);
    m_grade->adicionaEstilo(EstiloDesconhecida, EstiloGrade{.fundo = QColor(255, 210, 210)});
    colunas(*m_resumo,
            QStringList{QStringLiteral("Código"), QStringLiteral("indice"),
                        QStringLiteral("Descrição")} +
                moedas + QStringList{QStringLiteral("grupo")},
            {1200, 0, 4000, 1500, 1500, 1500, 1500, 0}, n(ColResumo::Inicial));
    for (int c = n(ColResumo::Inicial); c <= n(ColResumo::AteBimestre); ++c)
        m_resumo->defineEstiloColuna(c, EstiloCinza);
    m_resumo->defineColunasCongeladas(3);
    m_resumo->permiteInclusao(false);
    m_resumo->permiteExclusao(false);
}

// Reads the summary again from Receita rather than adding up m_linhas, so it reflects what is
// stored and not a row still in edit.
void frmAnexo1R::PreencheGrid()
{
    CarregaLinhas(
        m_linhasResumo, *m_resumo, [this] { return Receita::Resumo(sessao()); },
        QStringLiteral("Erro na exibição dos Dados"));
}

void frmAnexo1R::PreencheGridReceita()
{
    CarregaLinhas(
        m_linhas, *m_grade, [this] { return Receita::Carrega(sessao()); },
        QStringLiteral("Erro na exibição dos Dados"));
}

// Turns an edited row back into a line. The code is trimmed and the source is kept as it stands.
// armazenada and reconhecida have no column, so they keep the defaults of LinhaReceita, and those
// are what later edits see once the result enters m_linhas.
LinhaReceita frmAnexo1R::linhaDe(const BufferLinha& v) const
{
    LinhaReceita l;
    l.codigo = v.texto(Col::Codigo).trimmed();
    l.fonte = v.texto(Col::Fonte);
    l.descricao = v.texto(Col::Descricao);
    l.analitica = v.valor(Col::Indice).toBool();
    l.grupo = v.texto(Col::Grupo);
    l.inicial = MoedaCelula(v.valor(Col::Inicial));
    l.atualizada = MoedaCelula(v.valor(Col::Atualizada));
    l.noBimestre = MoedaCelula(v.valor(Col::NoBimestre));
    l.ateBimestre = MoedaCelula(v.valor(Col::AteBimestre));
    return l;
}

void frmAnexo1R::ligaGrade()
{
    Grade* g = m_grade;
    connect(g, &Grade::leituraLinha, this, [this](int linha, BufferLinha& v) {
        const LinhaReceita& l = m_linhas.at(linha - 1);
        v.define(Col::Codigo, l.codigo);
        v.define(Col::Fonte, l.fonte);
        v.define(Col::Indice, l.analitica);
        v.define(Col::Descricao, l.descricao);
        v.define(Col::Inicial, CelulaMoeda(l.inicial));
        v.define(Col::Atualizada, CelulaMoeda(l.atualizada));
        v.define(Col::NoBimestre, CelulaMoeda(l.noBimestre));
        v.define(Col::AteBimestre, CelulaMoeda(l.ateBimestre));
        v.define(Col::Grupo, l.grupo);
    });
    // The bounds test comes before at(), which must not be given an index outside the list; a row
    // without an entry gets no mark.
    connect(g, &Grade::formatoLinha, this, [this](int linha, FormatoLinha& f) {
        if (linha >= 1 && linha <= m_linhas.size() && !m_linhas.at(linha - 1).reconhecida)
            f.estilo = EstiloDesconhecida;
    });
    connect(m_resumo, &Grade::leituraLinha, this, [this](int linha, BufferLinha& v) {
        const LinhaResumo& l = m_linhasResumo.at(linha - 1);
        v.define(ColResumo::Codigo, l.codigo);
        v.define(ColResumo::Indice, l.analitica);
        v.define(ColResumo::Descricao, l.descricao);
        v.define(ColResumo::Inicial, CelulaMoeda(l.inicial));
        v.define(ColResumo::Atualizada, CelulaMoeda(l.atualizada));
        v.define(ColResumo::NoBimestre, CelulaMoeda(l.noBimestre));
        v.define(ColResumo::AteBimestre, CelulaMoeda(l.ateBimestre));
        v.define(ColResumo::Grupo, l.grupo);
    });
    // A running total beyond the currency's range refuses the amount typed.
    AposEdicaoNoLimite(*g, this, [this](int coluna) { aposEdicao(coluna); });
    connect(g, &Grade::botaoCelula, this, &frmAnexo1R::botao);
    // Last check before a row is written, in three steps: the line's own rules, a repeated code
    // and source, then the totals. The first one that fails shows its message and sets cancelar,
    // and the later ones are not tried.
    connect(g, &Grade::antesAtualizar, this, [this](const LinhaConfirmada& v, bool& cancelar) {
        LinhaReceita l;
        l.codigo = v.texto(Col::Codigo);
        l.fonte = v.texto(Col::Fonte);
        QString texto = Receita::CriticaLinha(l);
        if (texto.isEmpty()) {
            // One line per code and source in the period.
            const int r = v.linha();
            // True for a new or not yet stored row, and for a stored one whose code or source was
            // changed. A stored row where only an amount changed gives false: its key is already
            // in the table, and Existe would find the row itself and refuse it.
            const bool outra = r >= 1 && r <= m_linhas.size() && m_linhas.at(r - 1).armazenada
                                   ? (m_linhas.at(r - 1).codigo.trimmed() != l.codigo.trimmed() ||
                                      m_linhas.at(r - 1).fonte != l.fonte)
                                   : true;
            if (outra && Receita::Existe(sessao(), l.codigo, l.fonte))
                texto = QStringLiteral(
                    "Este código ja existe com essa fonte de receita nesse bimestre");
            // Stored, the line would leave the summary a total it cannot show.
            const bool substitui = r >= 1 && r <= m_linhas.size() && m_linhas.at(r - 1).armazenada;
            if (texto.isEmpty() &&
                !Receita::CabeNosTotais(sessao(), linhaDe(v), substitui,
                                        substitui ? m_linhas.at(r - 1).codigo : QString(),
                                        substitui ? m_linhas.at(r - 1).fonte : QString())) {
                MostraMensagem(QStringLiteral("Valor Inválido."));
                cancelar = true;
                // Returns here since the message has already been shown; going on would reach the
                // shared MsgBox code.
                return;
            }
        }
        if (texto.isEmpty()) return;
        MsgBox(texto, Botoes::Ok, Icone::Exclamacao);
        cancelar = true;
    });
    connect(g, &Grade::inclusao, this, [this](const BufferLinha& v, bool& falhou) {
        GravaLinha(QStringLiteral("Erro ao tentar Incluir dados."), falhou, [&] {
            const LinhaReceita l = linhaDe(v);
            // Written first: if this throws, the append is not reached and the list gains no line
            // that the database lacks.
            Receita::Inclui(sessao(), l);
            m_linhas.append(l);
        });
    });
    connect(g, &Grade::atualizacao, this, [this](int linha, const BufferLinha& v, bool& falhou) {
        GravaLinha(QStringLiteral("Erro ao tentar Atualizar dados."), falhou, [&] {
            // The old code and source locate the stored row, as the edit may have changed both.
            // This is a reference into the list, so it must be used before the entry is
            // overwritten below.
            const LinhaReceita& antiga = m_linhas.at(linha - 1);
            const LinhaReceita l = linhaDe(v);
            const Sessao s = sessao();
            // A line shown from bimester 01 is stored in the open period when written.
            if (antiga.armazenada)
                Receita::Atualiza(s, antiga.codigo, antiga.fonte, l);
            else
                Receita::Inclui(s, l);
            m_linhas[linha - 1] = l;
        });
    });
    // The grid asks "Confirma a Exclusão da Linha ?" itself.
    connect(g, &Grade::exclusao, this, [this](int linha, bool& falhou) {
        GravaLinha(QStringLiteral("Erro ao tentar Atualizar dados."), falhou, [&] {
            const LinhaReceita& l = m_linhas.at(linha - 1);
            // A line shown but not stored in the open period has nothing to delete and only leaves
            // the list. The removal comes last because l refers to the entry being removed.
            if (l.armazenada) Receita::Exclui(sessao(), l.codigo, l.fonte);
            m_linhas.removeAt(linha - 1);
        });
    });
}

// Repairs and completes the row after a cell is edited. The order counts: an empty amount becomes
// zero, then a negative one becomes zero, and only the corrected amount goes into the running
// total.
void frmAnexo1R::aposEdicao(int coluna)
{
    Grade* g = m_grade;
    PassoDaEdicao(QStringLiteral("Erro ao tentar verificar célula."), [&] {
        const Sessao s = sessao();
        if (coluna != n(Col::Codigo) && coluna != n(Col::Fonte) && coluna != n(Col::Descricao) &&
            g->valor(coluna).isNull())
            g->defineValor(coluna, CelulaMoeda(Moeda()));
        if (coluna >= n(Col::Inicial) && coluna <= n(Col::AteBimestre) &&
            MoedaCelula(g->valor(coluna)) < Moeda()) {
            g->defineValor(coluna, CelulaMoeda(Moeda()));
            MsgBox(QStringLiteral("Valores negativos não podem ser inseridos no campo."),
                   Botoes::Ok, Icone::Exclamacao, QStringLiteral("Erro de valor"));
        }
        const QString codigo = g->texto(Col::Codigo);
        const QString fonte = g->texto(Col::Fonte);
        // Only an early warning while a new row is being typed; the row is actually refused in
        // antesAtualizar when it is committed.
        if (!codigo.isEmpty() && !fonte.isEmpty() && g->naLinhaNova() &&
            Receita::ExisteRepetida(s, codigo, fonte)) {
            MostraMensagem(
                QStringLiteral("Este código ja existe com essa fonte de receita nesse bimestre"));
            g->setFocus();
        }
        // The running total is locked for typing, so it is filled from here. After -50 is typed,
        // the cell already holds 0 at this point, and 0 is what Acumulado receives.
        if (coluna == n(Col::NoBimestre))
            g->defineValor(Col::AteBimestre,
                           CelulaMoeda(Receita::Acumulado(
                               s, codigo, fonte, MoedaCelula(g->valor(coluna)), MostraErroAtual)));
    });
}

// Opens the lookup that belongs to the column and writes the choice into the row in edit. The cast
// holds only while the windows registered under these two names derive from JanelaConsulta.
void frmAnexo1R::botao(int coluna)
{
    Grade* g = m_grade;
    try {
        if (coluna == n(Col::Codigo))
            AbreJanela(QStringLiteral("frmAnexo1R_Codigo"), ModoJanela::Modal,
                       [this, g](QWidget& w) {
                           connect(static_cast<JanelaConsulta*>(&w), &JanelaConsulta::escolha, this,
                                   [g](const QString& codigo, const QString& descricao) {
                                       g->defineValor(Col::Codigo, codigo);
                                       g->defineValor(Col::Descricao, descricao);
                                   });
                       });
        else if (coluna == n(Col::Fonte))
            AbreJanela(QStringLiteral("frmAnexo01_Fonte"), ModoJanela::Modal,
                       [this, g](QWidget& w) {
                           connect(static_cast<JanelaConsulta*>(&w), &JanelaConsulta::escolha, this,
                                   [g](const QString& codigo, const QString&) {
                                       // The description is dropped, as the grid has no column for
                                       // the source's text.
                                       g->defineValor(Col::Fonte, codigo);
                                   });
                       });
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao clicar no botão."));
    }
}

// Returns true whatever happens in the transport, so a failure there is shown but does not keep
// the window open.
bool frmAnexo1R::aoFechar()
{
    Receita::TransportaAnterior(sessao(), false, MostraErroAtual);
    return true;
}

// Opens on the list from CodigosIniciais; from the first search on, the rows come from
// CodigosBusca.
frmAnexo1R_Codigo::frmAnexo1R_Codigo(const Sessao& sessao, QWidget* pai)
    : JanelaConsulta(QStringLiteral("frmAnexo1R_Codigo"), QStringLiteral("Consulta Receita:"),
                     QStringLiteral("&Ok"), pai),
      m_sessao(sessao)
{
    m_txtCodigo = new QLineEdit(this);
    m_txtCodigo->setObjectName(QStringLiteral("txtCodigo"));
    m_txtOrgao = new QLineEdit(this);
    m_txtOrgao->setObjectName(QStringLiteral("txtOrgao"));
    auto* cmdConsultar = Botao(this, QStringLiteral("cmdConsultar"), QStringLiteral("&Consultar"));
    auto* cmdNovo = Botao(this, QStringLiteral("cmdNovo"), QStringLiteral("&Nova Consulta"));
    auto* filtros = new QGridLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Codigo:"), this), 0, 0);
    filtros->addWidget(m_txtCodigo, 0, 1);
    filtros->addWidget(cmdConsultar, 0, 2);
    filtros->addWidget(new QLabel(QStringLiteral("Descrição:"), this), 1, 0);
    filtros->addWidget(m_txtOrgao, 1, 1);
    filtros->addWidget(cmdNovo, 1, 2);
    areaFiltros()->addLayout(filtros);
    areaFiltros()->addWidget(new QLabel(
        QStringLiteral("Para filtrar as informações pressione ENTER ou o botão CONSULTAR"), this));
    connect(cmdConsultar, &QPushButton::clicked, this, &frmAnexo1R_Codigo::Consultar);
    connect(m_txtCodigo, &QLineEdit::returnPressed, this, &frmAnexo1R_Codigo::Consultar);
    connect(m_txtOrgao, &QLineEdit::returnPressed, this, &frmAnexo1R_Codigo::Consultar);
    connect(cmdNovo, &QPushButton::clicked, this, [this] {
        m_txtCodigo->clear();
        m_txtOrgao->clear();
        // Runs a search with both filters empty, so the result is that of CodigosBusca and not the
        // list shown at the opening.
        Consultar();
    });
    // The codes are only for choosing here, so each attempt to delete a row is reported to the
    // grid as failed.
    connect(grade(), &Grade::exclusao, this, [](int, bool& falhou) { falhou = true; });
    try {
        formataGrade(QStringLiteral("Codigo"), QStringLiteral("Descrição"));
        carrega([this] { return Receita::CodigosIniciais(m_sessao); });
    } catch (...) {
        MostraErro(QStringLiteral("Erro ao tentar carregar formulário."));
    }
}

void frmAnexo1R_Codigo::Consultar()
{
    grade()->defineQuantidadeLinhas(0);
    const QString codigo = m_txtCodigo->text();
    const QString descricao = m_txtOrgao->text();
    // The texts are captured by value, so the query uses the filters as they were when the search
    // began.
    carrega([this, codigo, descricao] {
        return Receita::CodigosBusca(m_sessao.banco, codigo, descricao);
    });
}
