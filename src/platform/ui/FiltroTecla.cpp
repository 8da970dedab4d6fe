/*
 * Turns a key press into a code, hands it to the filter with the box's state, and turns a changed
 * answer back into a key press. FiltroCaixa drives this from its event filter: EstadoDaCaixa()
 * reads the box, AplicaEstado() writes back the differences, and only then is the answer acted on.
 * Code 0 means "no key" in both directions.
 */
#include "FiltroTecla.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

namespace {

int codigoDaTecla(const QKeyEvent& tecla)
{
    switch (tecla.key()) {
    case Qt::Key_Backspace:
        return Tecla::Retrocesso;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Tecla::Enter;
    case Qt::Key_Delete:
        return Tecla::Excluir;
    default:
        // Arrows, Tab and Ctrl or Alt shortcuts end up as 0, so they go to the box without passing
        // through the filter.
        if (tecla.text().size() == 1 && tecla.text().at(0).isPrint() &&
            !(tecla.modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return tecla.text().at(0).unicode();
        return 0;
    }
}

QKeyEvent eventoDoCodigo(int codigo)
{
    Qt::Key k = Qt::Key_unknown;
    QString texto = QString(QChar(char16_t(codigo)));
    if (codigo == Tecla::Retrocesso) {
        k = Qt::Key_Backspace;
        texto.clear();
    } else if (codigo == Tecla::Enter) {
        k = Qt::Key_Return;
        texto = QStringLiteral("\r");
    } else if (codigo == Tecla::Excluir) {
        k = Qt::Key_Delete;
        texto.clear();
    } else if (codigo < 0x80) {
        // Letter key codes are the capitals: 97 ('a') gives key 65, Qt::Key_A, while the text
        // stays "a". From 0x80 up, the text alone carries the character.
        k = Qt::Key(QChar(char16_t(codigo)).toUpper().unicode());
    }
    return QKeyEvent(QEvent::KeyPress, k, Qt::NoModifier, texto);
}

class FiltroCaixa : public QObject
{
public:
    FiltroCaixa(QLineEdit& caixa, FiltroTecla filtro)
        : QObject(&caixa), m_caixa(caixa), m_filtro(std::move(filtro))
    {
        caixa.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // The replacement key is sent to this same box and would otherwise be filtered a second
        // time.
        if (evento->type() != QEvent::KeyPress || m_reenviando) return false;
        const int codigo = codigoDaTecla(*static_cast<QKeyEvent*>(evento));
        if (codigo == 0) return false;
        EstadoTexto e = EstadoDaCaixa(m_caixa);
        const int novo = m_filtro(codigo, e);
        // Applied before the answer is looked at, so the filter's change to the text stands even
        // when the key is dropped, and a key let through acts on the new caret.
        AplicaEstado(m_caixa, e);
        if (novo == codigo) return false;
        if (novo == 0) return true;
        QKeyEvent outra = eventoDoCodigo(novo);
        QScopedValueRollback guarda(m_reenviando, true);
        QCoreApplication::sendEvent(objeto, &outra);
        return true;
    }

private:
    QLineEdit& m_caixa;
    FiltroTecla m_filtro;
    bool m_reenviando = false;
};

} // namespace

EstadoTexto EstadoDaCaixa(const QLineEdit& caixa)
{
    EstadoTexto e;
    e.texto = caixa.text();
    if (caixa.hasSelectedText()) {
        e.inicio = caixa.selectionStart();
        e.tamanho = int(caixa.selectedText().size());
    } else {
        e.inicio = caixa.cursorPosition();
    }
    return e;
}

void AplicaEstado(QLineEdit& caixa, const EstadoTexto& e)
{
    const EstadoTexto antes = EstadoDaCaixa(caixa);
    if (e.texto == antes.texto && e.inicio == antes.inicio && e.tamanho == antes.tamanho) return;
    if (e.texto != antes.texto) {
        // Through the edit history, so that the box counts as typed in.
        caixa.selectAll();
        // Replaces the selected whole and leaves the caret at the end, so the position is set
        // again below.
        caixa.insert(e.texto);
    }
    if (e.tamanho > 0)
        caixa.setSelection(e.inicio, e.tamanho);
    else
        caixa.setCursorPosition(e.inicio);
}

void InstalaFiltroTecla(QLineEdit& caixa, FiltroTecla filtro)
{
    // The box is the parent and deletes the filter.
    new FiltroCaixa(caixa, std::move(filtro));
}
