/*
 * Shows cash availability in three tabs, each pairing an editable record grid with a separate
 * one-row table for the section's totals. Row changes are stored by the grid; its signals then
 * lead to mostraTotais, which has Anexo19 rebuild the stored totals and reads them back for
 * display. The totals on screen therefore come from the database and not from adding up grid
 * cells. Sections are numbered from 1, while m_grades and m_totais are filled in that order and
 * read from 0. All sections must exist before the first load, because mostraTotais goes through
 * the whole list.
 */
#include "frmAnexo19.h"

#include "annexes/frames/ui/GradeRegistro.h"
#include "annexes/statements/Anexo19.h"
#include "annexes/statements/descricao/DescricoesAnexos17a19.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "shell/ui/AuxiliaresForm.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using Anexo19::Col;

namespace {

// Gives the columns for both the record grid and its total row, so one change here keeps the two
// aligned. The order matters: the amounts begin at position 2, after the number and the
// description, and mostraTotais counts on that offset. The net column alone passes true as last
// argument; its value comes from the aposEditar handler.
QList<GradeRegistro::Coluna> Colunas(int tipo)
{
    using P = GradeRegistro::Papel;
    return {
        {{.titulo = QStringLiteral("Id"),
          .largura = 10,
          .tamanhoMaximo = 10,
          .tipo = TipoValor::Inteiro,
          .editavel = false},
         P::Numero},
        // The pension-scheme row keeps its fixed description.
        {{.titulo = QStringLiteral("Destinação de Recursos"),
          .largura = 5000,
          .tamanhoMaximo = 255,
          .editavel = tipo != Anexo19::Secoes},
         P::Campo},
        GradeRegistro::Valor("Disp. Bruta(a)", tipo == 2 ? 2000 : 1500),
        GradeRegistro::Valor("R.P.L.N.P. De Exercícios Anteriores (b) ", 2000),
        GradeRegistro::Valor("R.P.L.N.P. De Exercício (c) ", 2000),
        GradeRegistro::Valor("R.P.E.N.L. de Exercícios Anteriores (d) ", 2000),
        GradeRegistro::Valor("Obrigações Financeiras. (e)", 1500),
        GradeRegistro::Valor("Disp. Liquida(f)=(a-(b+c+d+e)) ", 1500, true),
        GradeRegistro::Valor("R.P.E.N.L. do Exercício ", 2000),
        GradeRegistro::Valor("E.N.L.C(Não Inscritos por Insuficiência Financeira)", 2000),
    };
}

} // namespace

frmAnexo19::frmAnexo19(const Sessao& sessaoAberta, QWidget* pai)
    : JanelaAnexo(sessaoAberta,
                  {.nome = QStringLiteral("frmAnexo19"),
                   .titulo = QStringLiteral(
                       "Anexo 19 - Demonstrativo da Disponibilidade de Caixa e dos Restos a Pagar"),
                   .legenda = QStringLiteral("LRF, art. 55, inciso III, alínea \"a\" - Anexo 19"),
                   .emReais = true,
                   .ajuda = 10019,
                   .erroCarga = QStringLiteral("Erro ao tentar carregar formulário."),
                   .tabelas = {Descricao19::Tabela().nome}},
                  pai)
{
    auto* abas = new QTabWidget(this);
    abas->setObjectName(QStringLiteral("SSTab1"));
    // One entry per section, read with tipo - 1. The null in the last entry means that the
    // pension-scheme tab gets no delete button, in line with the insertion and deletion switched
    // off for it below.
    const struct
    {
        const char* rotulo;
        const char* grade;
        const char* total;
        const char* excluir;
    } secoes[] = {{"Recursos  Vinculados", "GridVinc", "GridTotalVinc", "CmdExcluir"},
                  {"Recursos Não Vinculados", "GridNVinc", "GridTotalNVinc", "Command1"},
                  {"Total Das Disponibilidades", "GridRPPS", "GridTotalRPPS", nullptr}};
    for (int tipo = 1; tipo <= Anexo19::Secoes; ++tipo) {
        const auto& s = secoes[tipo - 1];
        auto* pagina = new QWidget(abas);
        auto* l = new QVBoxLayout(pagina);
        // The section's total row, below its rows, in
        // the grid's columns and scrolled with it.
        GradeRegistro* g = grade(tipo, QLatin1String(s.grade), tipo != 1);
        const QList<GradeRegistro::Coluna> colunas = Colunas(tipo);
        // The total row is a table of its own, so it stays in view while the section's rows scroll
        // vertically.
        auto* total = new QTableWidget(1, int(colunas.size()), pagina);
        total->setObjectName(QLatin1String(s.total));
        for (int c = 0; c < colunas.size(); ++c) {
            total->setHorizontalHeaderItem(c, new QTableWidgetItem(colunas.at(c).grade.titulo));
            total->setColumnWidth(c, Pixels(colunas.at(c).grade.largura, total));
        }
        total->horizontalHeader()->hide();
        // The row header takes the width suggested for the grid's own, so that the first column
        // starts at the same place in both tables.
        total->verticalHeader()->setFixedWidth(g->verticalHeader()->sizeHint().width());
        total->setVerticalHeaderLabels({QString()});
        // Hiding the bar does not stop scrolling by code: the connection below still moves this
        // table through its hidden bar whenever the grid is scrolled sideways.
        total->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        total->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        total->setEditTriggers(QAbstractItemView::NoEditTriggers);
        total->setFocusPolicy(Qt::NoFocus);
        // Exactly one row plus the frame above and below, which suffices because the header and
        // both scroll bars are hidden.
        total->setFixedHeight(total->rowHeight(0) + 2 * total->frameWidth());
        connect(g->horizontalScrollBar(), &QScrollBar::valueChanged, total->horizontalScrollBar(),
                &QScrollBar::setValue);
        l->addWidget(g, 1);
        l->addWidget(total);
        // Appended once per pass, so section 1 lands at index 0; mostraTotais finds the table by
        // that position.
        m_totais << total;
        g->permiteInclusao(tipo != Anexo19::Secoes);
        g->permiteExclusao(tipo != Anexo19::Secoes);
        if (s.excluir) {
            QPushButton* excluir =
                Botao(pagina, QLatin1String(s.excluir), QStringLiteral("Excluir"));
            auto* linha = new QHBoxLayout;
            linha->addWidget(excluir);
            linha->addStretch(1);
            l->addLayout(linha);
            connect(excluir, &QPushButton::clicked, g, &Grade::excluiLinha);
        }
        abas->addTab(pagina, QString::fromUtf8(s.rotulo));
    }
    abas->setCurrentIndex(0);
    corpo()->addWidget(abas);
    FormataGridsForm(*this);
    // The load comes last because it fills the grids in m_grades and writes to all three tables in
    // m_totais.
    PreencheGrid();
}

// Creates a section's record grid, bound to the session's database and period at this moment, and
// attaches its handlers. With confere false no row check is installed: the constructor passes tipo
// != 1, so sections 2 and 3 are checked and section 1 is not.
GradeRegistro* frmAnexo19::grade(int tipo, const QString& nome, bool confere)
{
    const Sessao s = sessao();
    auto* g = new GradeRegistro(RegistroLivre(s.banco, Anexo19::Definicao(tipo), s.periodo),
                                Colunas(tipo),
                                {.pergunta = QStringLiteral("Confirma a Exclusão da Linha ?"),
                                 .titulo = QStringLiteral("Atenção"),
                                 .icone = Icone::Pergunta},
                                this);
    g->setObjectName(nome);
    // The section's total row sums every amount column.
    for (int c = int(Col::Bruta); c <= int(Col::Enlc); ++c)
        g->colunasTotalizadas << c;
    // Recomputes the net amount after an edit in (a) to (e); edits in other columns leave it
    // alone. By the column's caption, 1000 in (a) with 100, 200, 50 and 150 in (b) to (e) gives
    // 1000 - 500 = 500.
    g->aposEditar = [g](int coluna) {
        if (coluna < int(Col::Bruta) || coluna > int(Col::Obrigacoes)) return;
        // The five amounts are collected in column order, since Liquida receives them as a plain
        // list without names. As blanks are filled on the way, editing one amount also sets the
        // other empty ones to zero.
        QList<QVariant> v;
        for (int c = int(Col::Bruta); c <= int(Col::Obrigacoes); ++c) {
            // A cleared amount of (a) to (e) reads as zero.
            if (g->valor(c).isNull()) g->defineValor(c, QVariant::fromValue(Moeda()));
            v << g->valor(c);
        }
        g->defineValorCalculado(int(Col::Liquida), QVariant::fromValue(Anexo19::Liquida(v)));
    };
    if (confere)
        g->critica = [](const LinhaConfirmada& linha) {
            // A description of spaces alone counts as missing. An amount of zero passes, because
            // the test is for null; so once the handler above has run on a row, its amounts no
            // longer trip this check.
            const bool falta = linha.valor(Col::Descricao).toString().trimmed().isEmpty() ||
                               linha.valor(Col::Bruta).isNull() ||
                               linha.valor(Col::RplnpAnteriores).isNull();
            return falta ? QStringLiteral("Preencha Todos os Campos.") : QString();
        };
    // Every stored change of a row rebuilds the totals; GradeRegistro stores it first.
    const auto aposGravar = [this](bool falhou) {
        // A change that failed left the stored rows as they were, so the totals are not rebuilt.
        if (!falhou) mostraTotais();
    };
    connect(g, &Grade::inclusao, this,
            [aposGravar](const BufferLinha&, bool& falhou) { aposGravar(falhou); });
    connect(g, &Grade::atualizacao, this,
            [aposGravar](int, const BufferLinha&, bool& falhou) { aposGravar(falhou); });
    connect(g, &Grade::exclusao, this, [aposGravar](int, bool& falhou) { aposGravar(falhou); });
    observa(g, false);
    // The list is for iteration alone; the grid was created with this window as parent and is
    // deleted through Qt's object tree.
    m_grades << g;
    return g;
}

void frmAnexo19::mostraTotais()
{
    const Sessao s = sessao();
    const Banco banco = s.banco;
    const Bimestre bim = s.periodo;
    try {
        // The totals must be rebuilt before Total reads them below, or the row would show the sums
        // from before the last change.
        Anexo19::RefazTotais(banco, bim);
        // The window wrote these rows itself: no import changed them under it.
        marcaGravado();
        for (int tipo = 1; tipo <= Anexo19::Secoes; ++tipo) {
            QTableWidget* t = m_totais.at(tipo - 1);
            // The table takes ownership of each item set and deletes the one it replaces, so
            // repeated calls do not pile up items.
            t->setItem(0, 1, new QTableWidgetItem(Descricao19::DescricaoTotal(tipo)));
            const QVector<Moeda> somas = Anexo19::Total(banco, bim, tipo);
            // The sums start at the first amount while the table starts with number and
            // description: sum 0 goes to column 2, sum 1 to column 3.
            for (int k = 0; k < somas.size(); ++k) {
                auto* item = new QTableWidgetItem(FormataValor(somas.at(k)));
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
                item->setBackground(CorCinza);
                t->setItem(0, k + 2, item);
            }
        }
    } catch (const std::exception&) {
        // The exception ends here, so callers carry on after the box, and sections not reached
        // keep their earlier figures.
        MostraErro(QStringLiteral("Erro ao tentar calcular os totais."));
    }
}

void frmAnexo19::carregaDados()
{
    // The period's totals and pension-scheme row stand before the grids read it.
    const Sessao s = sessao();
    // This call stands outside the try block of mostraTotais, so a failure here stops the load and
    // passes to the caller.
    Anexo19::RefazTotais(s.banco, s.periodo);
    for (GradeRegistro* g : m_grades)
        g->Preenche();
    mostraTotais();
}

bool frmAnexo19::gravaDados()
{
    const Sessao s = sessao();
    // The rows were stored as they were written; the totals follow them.
    Anexo19::RefazTotais(s.banco, s.periodo);
    marcaGravado();
    mostraTotais();
    return true;
}
