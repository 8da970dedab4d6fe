/*
 * Makes, fills, reads and closes the cell editors of a Grade, and draws cell buttons over the
 * normal painting. The column's definition picks the editor: a combo box when it has a list,
 * otherwise a line edit with the validator of its kind. Stored values go in through setEditorData,
 * and setModelData turns what was typed into a value of the column's kind before it reaches the
 * model. A text that does not read raises the grid's m_editorRecusado flag and queues a message.
 * Keys and check box toggles are passed to the grid, whose filtraTecla and podeEditar decide on
 * them.
 */
#include "GradeDelegado.h"

#include "FiltroTecla.h"
#include "Grade.h"
#include "GradeModelo.h"
#include "platform/Mensagens.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

GradeDelegado::GradeDelegado(Grade* grade) : QStyledItemDelegate(grade), m_grade(grade) {}

namespace {

// Keeps pasted text of a typed column to the characters of its kind.
QValidator* validador(TipoValor tipo, QObject* pai)
{
    // Each pattern also matches an empty text, so a cell can be cleared. They limit characters,
    // not meaning: "1,2,3" passes for an amount and "99/99" for a date, and LeTexto judges them on
    // commit. A null result means no limit on characters.
    QString forma;
    switch (tipo) {
    case TipoValor::Valor:
    case TipoValor::Percentual:
        // A minus or a comma anywhere, so that a misplaced one is refused aloud when
        // the cell is left rather than dropped into another number.
        forma = QStringLiteral("[-0-9.,]*");
        break;
    case TipoValor::Inteiro:
        forma = QStringLiteral("-?[0-9]*");
        break;
    case TipoValor::Data:
        forma = QStringLiteral("[0-9/.-]*");
        break;
    case TipoValor::Texto:
        return nullptr;
    }
    // The line edit does not take ownership of a validator, so the parent given here is what frees
    // it.
    return new QRegularExpressionValidator(QRegularExpression(forma), pai);
}

QString textoRecusado(TipoValor tipo)
{
    switch (tipo) {
    case TipoValor::Data:
        return QStringLiteral("Data Inválida.");
    case TipoValor::Inteiro:
        return QStringLiteral("Número Inválido.");
    default:
        return QStringLiteral("Valor Inválido.");
    }
}

// Dynamic property that marks a line edit as already having its key filter.
const char* const FiltroInstalado = "vaduFiltroGrade";

} // namespace

QWidget* GradeDelegado::createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                                     const QModelIndex& indice) const
{
    const ColunaGrade& c = m_grade->modelo()->colunas().at(indice.column());
    QWidget* editor = nullptr;
    if (!c.lista.isEmpty()) {
        auto* lista = new QComboBox(pai);
        for (const ItemLista& item : c.lista)
            lista->addItem(item.texto, item.valor);
        editor = lista;
    } else {
        auto* caixa = new QLineEdit(pai);
        // Zero or less means no limit; setting it as a length would let nothing be typed.
        if (c.tamanhoMaximo > 0) caixa->setMaxLength(c.tamanhoMaximo);
        const Qt::Alignment a =
            Qt::Alignment(m_grade->model()->data(indice, Qt::TextAlignmentRole).toInt());
        caixa->setAlignment(a & Qt::AlignHorizontal_Mask);
        caixa->setFrame(false);
        if (QValidator* v = validador(c.tipo, caixa)) caixa->setValidator(v);
        editor = caixa;
    }
    Q_UNUSED(opcao);
    m_editor = editor;
    return editor;
}

void GradeDelegado::setEditorData(QWidget* editor, const QModelIndex& indice) const
{
    const QVariant v = indice.data(Qt::EditRole);
    if (auto* lista = qobject_cast<QComboBox*>(editor)) {
        // Stays -1 for a null cell or a value not in the list, so the combo opens with nothing
        // chosen. Values are compared as text, and the last of several equal items wins.
        int achado = -1;
        for (int i = 0; i < lista->count(); ++i)
            if (lista->itemData(i).toString() == v.toString() && !v.isNull()) achado = i;
        lista->setCurrentIndex(achado);
    } else if (auto* caixa = qobject_cast<QLineEdit*>(editor)) {
        caixa->setText(v.toString());
        caixa->selectAll();
        // The view may fill the same editor again when the cell's data changes; without the mark a
        // second filter would handle each key twice.
        if (!caixa->property(FiltroInstalado).toBool()) {
            // Installed after the view's own filter, so that it sees every key first
            // (Enter included) with the column, the text and the caret.
            caixa->setProperty(FiltroInstalado, true);
            Grade* grade = m_grade;
            // Model columns count from 0 and grid columns from 1.
            const int coluna = indice.column() + 1;
            InstalaFiltroTecla(*caixa, [grade, coluna](int codigo, EstadoTexto& e) {
                return grade->filtraTecla(coluna, codigo, e);
            });
        }
    }
}

void GradeDelegado::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                 const QModelIndex& indice) const
{
    if (auto* lista = qobject_cast<QComboBox*>(editor)) {
        // With no item chosen the cell is left as it was. The item's stored value is written, not
        // its caption.
        if (lista->currentIndex() >= 0) modelo->setData(indice, lista->currentData(), Qt::EditRole);
    } else if (auto* caixa = qobject_cast<QLineEdit*>(editor)) {
        // Nothing typed: the cell keeps its value.
        if (!caixa->isModified() && caixa->text() == indice.data(Qt::EditRole).toString()) return;
        const TipoValor tipo = m_grade->modelo()->colunas().at(indice.column()).tipo;
        const auto lido = LeTexto(tipo, caixa->text());
        if (!lido) {
            // Raised before the model is written, so the refusal is already known if setData leads
            // back into the grid. Dates and integers return without a write and keep the old
            // value.
            m_grade->m_editorRecusado = true;
            // Said once the editor has gone, so that the box does not take its focus.
            const QString texto = textoRecusado(tipo);
            // The text is captured by copy because the call runs after this method has returned;
            // with the grid as context, the call is dropped if the grid is destroyed first.
            QMetaObject::invokeMethod(
                m_grade, [texto] { MostraMensagem(texto); }, Qt::QueuedConnection);
            // An amount that does not read becomes zero, as the message says it is refused.
            if (tipo == TipoValor::Valor || tipo == TipoValor::Percentual)
                modelo->setData(indice, QVariant::fromValue(Moeda()), Qt::EditRole);
            return;
        }
        modelo->setData(indice, *lido, Qt::EditRole);
    }
}

void GradeDelegado::destroyEditor(QWidget* editor, const QModelIndex& indice) const
{
    // Compared first, so that the late destruction of an older editor does not clear the pointer
    // to a newer one.
    if (m_editor == editor) m_editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, indice);
}

QRect GradeDelegado::retanguloBotao(const QRect& celula)
{
    // A square of at most 18 pixels, flush right and centred in height. A cell at 0,0 that is 100
    // wide and 24 high has right() 99, so the square starts at x 82 and y 3.
    const int lado = qMin(celula.height(), 18);
    return QRect(celula.right() - lado + 1, celula.top() + (celula.height() - lado) / 2, lado,
                 lado);
}

void GradeDelegado::paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const
{
    QStyledItemDelegate::paint(pintor, opcao, indice);
    const auto& colunas = m_grade->modelo()->colunas();
    if (indice.column() >= colunas.size() || !colunas.at(indice.column()).botao) return;
    QStyleOptionButton b;
    b.rect = retanguloBotao(opcao.rect);
    b.text = QStringLiteral("...");
    b.state = QStyle::State_Enabled | QStyle::State_Raised;
    const QWidget* w = opcao.widget;
    QStyle* estilo = w ? w->style() : QApplication::style();
    estilo->drawControl(QStyle::CE_PushButton, &b, pintor, w);
}

bool GradeDelegado::editorEvent(QEvent* evento, QAbstractItemModel* modelo,
                                const QStyleOptionViewItem& opcao, const QModelIndex& indice)
{
    const auto& colunas = m_grade->modelo()->colunas();
    if (indice.isValid() && indice.column() < colunas.size() &&
        colunas.at(indice.column()).caixaMarcacao) {
        bool alterna = false;
        if (evento->type() == QEvent::MouseButtonRelease) {
            alterna = static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton;
        } else if (evento->type() == QEvent::KeyPress) {
            const int k = static_cast<QKeyEvent*>(evento)->key();
            alterna = k == Qt::Key_Space || k == Qt::Key_Select;
        }
        // A toggle is an edit of the cell: the owner's before-edit may refuse it.
        if (alterna && !m_grade->podeEditar(indice, QAbstractItemView::AllEditTriggers))
            return true;
    }
    return QStyledItemDelegate::editorEvent(evento, modelo, opcao, indice);
}
