/*
 * Shows the faults of a refused generation in a three-column grid and prints them. Each row
 * received goes both to the grid and to m_lista; printing takes m_lista, stores it in the database
 * and starts the report that reads it from there. There is no layout object: resizeEvent places
 * the grid and the buttons and divides the columns whenever the size changes.
 */
#include "frmProblemas.h"

#include "platform/Mensagens.h"
#include "shell/Sessao.h"
#include "shell/ui/AuxiliaresForm.h"
#include "shell/ui/ExecutaRelatorio.h"

#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableWidget>
#include <cmath>

namespace {

// 15 twips to a pixel, remainder dropped: 11800 gives 786 and 200 gives 13.
constexpr int Pixels(int twips)
{
    return twips / 15;
}

// Where the grid stands in the window.
constexpr int Margem = 8;

} // namespace

frmProblemas::frmProblemas(QWidget* pai) : QDialog(pai)
{
    setObjectName(QStringLiteral("frmProblemas"));
    setWindowTitle(QStringLiteral("Inconsistências na geração do arquivo"));
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);

    m_grid = new QTableWidget(0, 3, this);
    m_grid->setObjectName(QStringLiteral("grid"));
    m_grid->setHorizontalHeaderLabels({QStringLiteral("Problema(s)"),
                                       QStringLiteral("Descrição do Problema"),
                                       QStringLiteral("Como resolvê-lo")});
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_grid->setWordWrap(true);
    m_grid->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_grid->horizontalHeader()->setStyleSheet(
        QStringLiteral("QHeaderView::section { background-color: rgb(255, 255, 128); }"));
    m_grid->setColumnWidth(0, Pixels(2200));
    m_grid->setColumnWidth(1, Pixels(5000));
    m_grid->setColumnWidth(2, Pixels(4000));

    m_cmdImprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    m_cmdImprimir->setObjectName(QStringLiteral("cmdImprimir"));
    // Keeps Enter from pressing a button, as a QDialog would otherwise do.
    m_cmdImprimir->setAutoDefault(false);
    m_cmdFechar = new QPushButton(QStringLiteral("&Fechar"), this);
    m_cmdFechar->setObjectName(QStringLiteral("cmdFechar"));
    m_cmdFechar->setAutoDefault(false);
    connect(m_cmdImprimir, &QPushButton::clicked, this, &frmProblemas::ImprimeProblemas);
    connect(m_cmdFechar, &QPushButton::clicked, this, &QDialog::reject);

    // Laid out by hand (resizeEvent): the buttons keep their own size.
    m_cmdImprimir->resize(m_cmdImprimir->sizeHint());
    m_cmdFechar->resize(m_cmdFechar->sizeHint());
    m_grid->move(Margem, Margem);
    // Only x matters here, since resizeEvent keeps it and works out y from the grid's height.
    m_cmdImprimir->move(Margem, 0);
    resize(Pixels(11800), Pixels(6500));
    CentralizaForm(*this);
}

void frmProblemas::acrescenta(const LinhaProblema& linha)
{
    const int n = m_grid->rowCount();
    m_grid->insertRow(n);
    const QString celulas[] = {linha.anexo, linha.problema,
                               linha.semSolucao ? QString() : linha.solucao};
    for (int c = 0; c < 3; ++c) {
        auto* item = new QTableWidgetItem(celulas[c]);
        // The tooltip repeats the cell's whole text, for when the column is too narrow to show it.
        item->setToolTip(celulas[c]);
        m_grid->setItem(n, c, item);
    }
    // Comes after the cells are in place, because the height is worked out from their wrapped text
    // at the current column widths.
    m_grid->resizeRowToContents(n);
}

// A second call adds to the rows already there, in the grid and in m_lista alike, so the two keep
// the same rows in the same order.
void frmProblemas::defineProblemas(const ListaProblemas& lista)
{
    for (const LinhaProblema& l : lista.linhas()) {
        // A row without a remedy goes through the form that takes none, instead of being stored
        // with whatever solucao holds.
        if (l.semSolucao)
            m_lista.InsereProblema(l.anexo, l.problema);
        else
            m_lista.InsereProblema(l.anexo, l.problema, l.solucao);
        acrescenta(l);
    }
}

void frmProblemas::ImprimeProblemas()
{
    try {
        // The list must be stored before the report opens. If that fails the method returns, or
        // the report would print whatever the table held.
        GravaProblemas(SessaoAtual().banco, m_lista);
    } catch (const std::exception& e) {
        MostraErro(QStringLiteral("Erro ao Imprimir a Lista de Problemas"), e);
        return;
    }
    // The report reads the list from tabProblemas; the grid is left as it stands.
    ::ImprimeProblemas(this);
}

void frmProblemas::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    const bool maximizada = isMaximized();
    // At the opening size of 786 by 433 the grid gets 762 - 8 = 754 by 325. The buttons then stand
    // at 8 + 325 + 13 = 346, and the close button's right edge lines up with the grid's at 762.
    const int largura = int(std::lround(width() * (maximizada ? 0.98 : 0.97))) - Margem;
    const int altura = int(std::lround(height() * (maximizada ? 0.9 : 0.75)));
    m_grid->resize(largura, altura);
    const int topo = m_grid->y() + altura + Pixels(200);
    m_cmdImprimir->move(m_cmdImprimir->x(), topo);
    m_cmdFechar->move(m_grid->x() + largura - m_cmdFechar->width(), topo);
    // The columns share what the grid shows inside its frame and scroll bar.
    const int util =
        largura - 2 * m_grid->frameWidth() - m_grid->verticalScrollBar()->sizeHint().width();
    // Shares of 20, 40 and 40 per cent, each rounded alone, so their sum can miss the usable width
    // by a pixel: 731 gives 146 + 292 + 292 = 730. The scroll bar's width is set aside even while
    // the bar is hidden.
    m_grid->setColumnWidth(0, int(std::nearbyint(util * 0.2)));
    m_grid->setColumnWidth(1, int(std::nearbyint(util * 0.4)));
    m_grid->setColumnWidth(2, int(std::nearbyint(util * 0.4)));
}
