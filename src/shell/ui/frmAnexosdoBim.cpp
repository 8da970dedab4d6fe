/*
 * Lists the annexes due for the open period in a three-column grid and opens the changes of an
 * annex when its third column is clicked. The constructor builds the widgets and ends in Load,
 * which refreshes the period, builds the list on a copy of the session and stores that copy back.
 * preencheGrade draws m_linhas row for row and clique finds the annex again by row number, so the
 * grid's order must stay that of m_linhas.
 */
#include "frmAnexosdoBim.h"

#include "frmModificacoes.h"
#include "platform/Mensagens.h"
#include "platform/ui/Formulario.h"
#include "platform/ui/Janelas.h"
#include "shell/Programa.h"
#include "shell/Sessao.h"
#include "shell/ui/PeriodoJanelas.h"
#include "shell/ui/RegistroJanelas.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Used by the grid and by the legend samples below it, so the two always agree.
const QColor CorPreenchido(192, 255, 192);
const QColor CorEmBranco(Qt::white);

QLabel* Rotulo(QWidget* pai, const char* nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

QLabel* Amostra(QWidget* pai, const char* nome, const QColor& cor)
{
    auto* l = Rotulo(pai, nome, {});
    l->setFixedSize(24, 16);
    l->setAutoFillBackground(true);
    // name() gives the colour as #rrggbb: CorPreenchido becomes #c0ffc0.
    l->setStyleSheet(
        QStringLiteral("background-color: %1; border: 1px solid gray;").arg(cor.name()));
    return l;
}

} // namespace

frmAnexosdoBim::frmAnexosdoBim(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmAnexosdoBim"));
    setWindowTitle(QStringLiteral("Anexos Obrigatórios no Bimestre"));
    resize(900, 520);

    m_lblmensagem = Rotulo(
        this, "lblmensagem",
        QStringLiteral("De acordo com a Resolução do ZEL, que estabele normas para apresentação de "
                       "demonstrativos da Lei de Responsabilidade Fiscal e de prestações de Contas "
                       "dos Poderes e órgãos do Estado e de seus respectivos Municípios ao "
                       "Losvenar, o Órgão está obrigado a remeter os anexos abaixo."));
    m_lblmensagem->setWordWrap(true);
    auto* label2 = Rotulo(this, "Label2", QStringLiteral("Órgão:"));
    m_lblorgao = Rotulo(this, "lblorgao", {});
    auto* label3 = Rotulo(this, "Label3", QStringLiteral("Bimestre:"));
    m_lblbimestre = Rotulo(this, "lblbimestre", {});
    for (QLabel* l : {label2, label3})
        l->setStyleSheet(QStringLiteral("font-weight: bold;"));

    m_grid = new QTableWidget(this);
    m_grid->setObjectName(QStringLiteral("GridAnexos"));
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setSelectionMode(QAbstractItemView::SingleSelection);
    m_grid->verticalHeader()->setVisible(false);
    connect(m_grid, &QTableWidget::cellClicked, this, &frmAnexosdoBim::clique);

    auto* cmdOk = new QPushButton(QStringLiteral("&Ok"), this);
    cmdOk->setObjectName(QStringLiteral("cmdOk"));
    cmdOk->setDefault(true);
    connect(cmdOk, &QPushButton::clicked, this, &QDialog::accept);

    auto* cabecalho = new QGridLayout;
    cabecalho->addWidget(label2, 0, 0);
    cabecalho->addWidget(m_lblorgao, 0, 1);
    cabecalho->addWidget(label3, 1, 0);
    cabecalho->addWidget(m_lblbimestre, 1, 1);
    cabecalho->setColumnStretch(1, 1);

    auto* rodape = new QHBoxLayout;
    rodape->addWidget(Amostra(this, "Label1", CorPreenchido));
    rodape->addWidget(Rotulo(this, "Label4", QStringLiteral("Anexo com Dados")));
    rodape->addSpacing(16);
    rodape->addWidget(Amostra(this, "Label5", CorEmBranco));
    rodape->addWidget(Rotulo(this, "Label8", QStringLiteral("Anexo Sem Dados")));
    rodape->addStretch(1);
    rodape->addWidget(cmdOk);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_lblmensagem);
    layout->addLayout(cabecalho);
    layout->addWidget(m_grid, 1);
    layout->addLayout(rodape);

    // Comes last because Load writes into the labels and the grid created above.
    Load();
}

void frmAnexosdoBim::Load()
{
    // A database of another body is reported, and the list is still built for this one.
    try {
        const QString aviso = AnexosDoBimestre::AvisoOrgaoIncompativel(SessaoAtual());
        if (!aviso.isEmpty()) MsgBox(aviso);
    } catch (const std::exception& e) {
        // Load ends here before the grid has columns and before the session is touched; the
        // constructor still completes.
        MostraErro(QStringLiteral("Erro Carregando Anexos"), e);
        return;
    }

    m_grid->setColumnCount(3);
    m_grid->setHorizontalHeaderLabels(
        {QStringLiteral("Anexo"), QStringLiteral("Obrigatoriedade"),
         QStringLiteral("Alterações para ") + QString::number(AnoExercicio)});
    m_grid->setColumnWidth(int(Coluna::Anexo), Pixels(6800, this));
    m_grid->setColumnWidth(int(Coluna::Obrigatoriedade), Pixels(1500, this));
    m_grid->setColumnWidth(int(Coluna::Alteracoes), Pixels(3100, this));
    m_grid->setRowCount(0);

    // Has to run before the session is copied below: an earlier copy would carry the previous
    // period, and FixaSessao would write it back.
    CarregaPeriodoAberto();
    AnexosDoBimestre::ListaAnexos lista;
    {
        // The inner block ends ampulheta before any error box opens.
        Ampulheta ampulheta;
        Sessao s = SessaoAtual();
        // MontaLista works on the copy, which becomes the current session only after it returns.
        // If it throws, FixaSessao is not reached.
        lista = AnexosDoBimestre::MontaLista(s);
        FixaSessao(s);
    }
    // Errors come back inside the list, so each gets its own box and the rows that were built are
    // still shown.
    for (const ErroComContexto& e : lista.erros)
        MostraErro(e.contexto, e.erro);
    m_linhas = lista.linhas;
    preencheGrade();

    // Read again after FixaSessao, so the labels show the state just stored. An empty period key
    // means that no period is open: body and bimester then stay blank and the message says so.
    const Sessao s = SessaoAtual();
    if (!s.chavePeriodo().isEmpty()) {
        m_lblorgao->setText(s.descricaoOrgao.trimmed());
        m_lblbimestre->setText(AnexosDoBimestre::TextoBimestre(s.periodo));
    } else {
        m_lblmensagem->setText(TextoSemMovimentoAberto);
    }
    Janelas::Centraliza(*this);
}

void frmAnexosdoBim::preencheGrade()
{
    m_grid->setRowCount(int(m_linhas.size()));
    for (int r = 0; r < m_linhas.size(); ++r) {
        const AnexoDoBimestre& l = m_linhas[r];
        const QColor fundo = l.temDados ? CorPreenchido : CorEmBranco;
        // The order must follow the values of Coluna, since c serves as index here and as grid
        // column below.
        const QString textos[] = {l.titulo, l.obrigatoriedade, l.textoAlteracoes};
        for (int c = 0; c < 3; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (c < 2) item->setBackground(fundo);
            // Blue underlined text marks the cells that open something. clique tests the same
            // temModificacoes(), so look and behaviour agree; change both together.
            if (c == int(Coluna::Alteracoes) && l.temModificacoes()) {
                item->setForeground(Qt::blue);
                QFont f = item->font();
                f.setUnderline(true);
                item->setFont(f);
                item->setToolTip(l.textoAlteracoes);
            }
            // The table takes ownership of the item and deletes any item it replaces.
            m_grid->setItem(r, c, item);
        }
    }
    // The obligation texts are wider than the designed column in this font.
    const int obrigatoriedade = int(Coluna::Obrigatoriedade);
    // Keeps the larger of the two widths: with 100 pixels designed, content needing 140 widens the
    // column to 140, while content needing 80 puts it back to 100.
    const int projetada = m_grid->columnWidth(obrigatoriedade);
    m_grid->resizeColumnToContents(obrigatoriedade);
    if (m_grid->columnWidth(obrigatoriedade) < projetada)
        m_grid->setColumnWidth(obrigatoriedade, projetada);
}

void frmAnexosdoBim::clique(int linha, int coluna)
{
    // The row is checked against m_linhas before it is used as an index; clicks on the other
    // columns do nothing.
    if (coluna != int(Coluna::Alteracoes) || linha < 0 || linha >= m_linhas.size()) return;
    const AnexoDoBimestre& l = m_linhas[linha];
    if (!l.temModificacoes()) return;
    frmModificacoes janela(this);
    janela.SetConfig(l.titulo, l.alteracoes);
    Janelas::ExibeModal(janela);
}

void RegistraJanelasPeriodo()
{
    // A lambda taking only the parent selects the FabricaJanelaSimples overload, so the session
    // argument is dropped. The window reads SessaoAtual() itself.
    RegistraJanela(QStringLiteral("frmAnexosdoBim"),
                   [](QWidget* pai) -> QWidget* { return new frmAnexosdoBim(pai); });
}

// Searches the top-level widgets and not the registry, because modal windows are not kept there
// and this one is created directly.
void ExibeAnexosdoBim(QWidget* pai)
{
    // Shown at most once: a login made while it is open does not stack another.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<frmAnexosdoBim*>(w) && w->isVisible()) return;
    // Built only after the check, since the constructor already runs Load, which may show boxes
    // and replaces the session.
    frmAnexosdoBim janela(pai);
    Janelas::ExibeModal(janela);
}
