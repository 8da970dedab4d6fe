/*
 * Sends a rendered report to a preview dialog, a printer or a PDF file. Executa hands it to the
 * installed hook if there is one, else to the preview or the printer; GravaPdf, also reached from
 * the preview's toolbar, goes around the hook. Each output builds its own text document and sizes
 * it from the page layout of the device that paints it.
 */
#include "ImpressaoRelatorio.h"

#include "Janelas.h"
#include "platform/Mensagens.h"

#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTextDocument>
#include <QToolBar>

namespace {

const QString Origem = QStringLiteral("Relatório");

// A function-local static, empty until InstalaSaida fills it; Executa takes an empty one as "use
// the real output".
ImpressaoRelatorio::Saida& saida()
{
    static ImpressaoRelatorio::Saida s;
    return s;
}

QPageLayout pagina(bool paisagem)
{
    return QPageLayout(QPageSize(QPageSize::A4),
                       paisagem ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

// The document laid out on the page's printable area: its size in the
// units the text layout works in (the screen's logical dots), so that the
// print scales it to the device and adds no margins of its own.
void preparaParaPagina(QTextDocument& doc, const RelatorioGerado& r, const QPageLayout& pagina)
{
    ImpressaoRelatorio::PreparaDocumento(doc, r);
    const QScreen* tela = QGuiApplication::primaryScreen();
    const qreal dpi = tela ? tela->logicalDotsPerInchX() : 96.0;
    // Upright A4 less 10 mm a side leaves about 7.5 by 10.9 inches, so at 96 dots per inch the
    // text flows in roughly 720 by 1050 units.
    doc.setPageSize(pagina.paintRect(QPageLayout::Inch).size() * dpi);
}

void imprimeEm(QPagedPaintDevice& dispositivo, const RelatorioGerado& r)
{
    QTextDocument doc;
    dispositivo.setPageLayout(pagina(r.paisagem));
    // The layout is read back from the device, so it must be set first.
    preparaParaPagina(doc, r, dispositivo.pageLayout());
    doc.print(&dispositivo);
}

void visualiza(const RelatorioGerado& r, QWidget* pai)
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(r.titulo);
    impressora.setPageLayout(pagina(r.paisagem));
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setObjectName(QStringLiteral("previaRelatorio"));
    previa.setWindowTitle(QStringLiteral("Visualização - ") + r.titulo);
    // A size set here is one CentralizaNaPrincipal keeps; without it the dialog would get its size
    // hint.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        previa.resize(tela->availableGeometry().size() * 0.9);
    previa.setWindowState(Qt::WindowMaximized);
    // Runs at each repaint and reads the printer's current layout, so a page changed in the dialog
    // reflows the text. The reference to the report holds because the dialog dies before this
    // function returns.
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, &previa, [&r](QPrinter* p) {
        QTextDocument doc;
        preparaParaPagina(doc, r, p->pageLayout());
        doc.print(p);
    });
    if (auto* quadro = previa.findChild<QPrintPreviewWidget*>()) quadro->fitToWidth();
    // The toolbar belongs to Qt's dialog and is looked up by type; if none is found, the preview
    // just has no PDF button.
    if (auto* barra = previa.findChild<QToolBar*>()) {
        barra->addSeparator();
        QAction* pdf = barra->addAction(QStringLiteral("Salvar PDF"));
        pdf->setObjectName(QStringLiteral("acaoSalvarPdf"));
        pdf->setToolTip(QStringLiteral("Salvar o relatório em um arquivo PDF"));
        QObject::connect(pdf, &QAction::triggered, &previa, [&previa, &r] {
            const QString caminho = QFileDialog::getSaveFileName(
                &previa, QStringLiteral("Salvar PDF"), r.titulo.left(60) + QStringLiteral(".pdf"),
                QStringLiteral("Arquivo PDF (*.pdf)"));
            if (caminho.isEmpty()) return;
            // An exception must not leave a slot and cross Qt's event loop; caught here, it also
            // leaves the preview open.
            try {
                ImpressaoRelatorio::GravaPdf(r, caminho);
            } catch (const std::exception& e) {
                MostraErro(QStringLiteral("Erro ao gravar o relatório em PDF."), e);
            }
        });
    }
    Janelas::ExibeModal(previa);
}

void imprime(const RelatorioGerado& r, int copias)
{
    // Checked before the copies, so a missing printer is reported even when zero copies are asked
    // for.
    if (QPrinterInfo::defaultPrinter().isNull())
        throw Erro(Origem, 0, QStringLiteral("Nenhuma impressora está instalada."));
    if (copias <= 0) return;
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(r.titulo);
    impressora.setCopyCount(copias);
    imprimeEm(impressora, r);
    if (impressora.printerState() == QPrinter::Error)
        throw Erro(Origem, 0, QStringLiteral("A impressora recusou o relatório."));
}

} // namespace

namespace ImpressaoRelatorio {

Saida InstalaSaida(Saida nova)
{
    Saida anterior = std::move(saida());
    saida() = std::move(nova);
    return anterior;
}

void PreparaDocumento(QTextDocument& doc, const RelatorioGerado& r)
{
    QFont fonte(QStringLiteral("DejaVu Sans"));
    fonte.setPointSize(8);
    doc.setDefaultFont(fonte);
    doc.setHtml(r.html);
}

void Executa(const RelatorioGerado& r, Destino destino, int copias, QWidget* pai)
{
    if (saida()) {
        saida()(r, destino, copias);
        return;
    }
    if (destino == Destino::Tela)
        visualiza(r, pai);
    else
        imprime(r, copias);
}

void GravaPdf(const RelatorioGerado& r, const QString& caminho)
{
    {
        // The inner block destroys the writer, which finishes the file, before its size is read
        // below.
        QPdfWriter pdf(caminho);
        pdf.setTitle(r.titulo);
        pdf.setCreator(QStringLiteral("VADU"));
        pdf.setResolution(300);
        imprimeEm(pdf, r);
    }
    // The size is 0 for a missing file too, so one test covers both a file never created and an
    // empty one.
    if (QFileInfo(caminho).size() <= 0)
        throw Erro(Origem, 0, QStringLiteral("Não foi possível gravar o arquivo %1.").arg(caminho));
}

} // namespace ImpressaoRelatorio
