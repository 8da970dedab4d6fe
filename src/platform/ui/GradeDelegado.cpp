#include "GradeDelegado.h"

#include "Grade.h"
#include "GradeModelo.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScopedValueRollback>

GradeDelegado::GradeDelegado(Grade* grade) : QStyledItemDelegate(grade), m_grade(grade) {}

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
        if (c.tamanhoMaximo > 0) caixa->setMaxLength(c.tamanhoMaximo);
        caixa->setAlignment(c.alinhamento == Alinhamento::Direita  ? Qt::AlignRight
                            : c.alinhamento == Alinhamento::Centro ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft);
        caixa->setFrame(false);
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
        int achado = -1;
        for (int i = 0; i < lista->count(); ++i)
            if (lista->itemData(i).toString() == v.toString() && !v.isNull()) achado = i;
        lista->setCurrentIndex(achado);
    } else if (auto* caixa = qobject_cast<QLineEdit*>(editor)) {
        caixa->setText(v.toString());
        caixa->selectAll();
    }
}

void GradeDelegado::setModelData(QWidget* editor, QAbstractItemModel* modelo,
                                 const QModelIndex& indice) const
{
    if (auto* lista = qobject_cast<QComboBox*>(editor)) {
        if (lista->currentIndex() >= 0) modelo->setData(indice, lista->currentData(), Qt::EditRole);
    } else if (auto* caixa = qobject_cast<QLineEdit*>(editor)) {
        // Nothing typed: the cell keeps its value (and its type).
        if (caixa->isModified() || caixa->text() != indice.data(Qt::EditRole).toString())
            modelo->setData(indice, caixa->text(), Qt::EditRole);
    }
}

void GradeDelegado::destroyEditor(QWidget* editor, const QModelIndex& indice) const
{
    if (m_editor == editor) m_editor = nullptr;
    QStyledItemDelegate::destroyEditor(editor, indice);
}

QRect GradeDelegado::retanguloBotao(const QRect& celula)
{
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

bool GradeDelegado::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress && !m_reenviando) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        int codigo = 0;
        switch (tecla->key()) {
        case Qt::Key_Backspace:
            codigo = 8;
            break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            codigo = 13;
            break;
        case Qt::Key_Delete:
            codigo = 127;
            break;
        default:
            if (tecla->text().size() == 1 && tecla->text().at(0).isPrint() &&
                !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
                codigo = tecla->text().at(0).unicode();
        }
        if (codigo != 0) {
            const int novo = m_grade->filtraTecla(codigo);
            if (novo == 0) return true;
            if (novo != codigo) {
                // The replaced key reaches the editor as if it had been typed.
                Qt::Key k = Qt::Key_unknown;
                QString texto = QString(QChar(char16_t(novo)));
                if (novo == 8) {
                    k = Qt::Key_Backspace;
                    texto.clear();
                } else if (novo == 13) {
                    k = Qt::Key_Return;
                    texto = QStringLiteral("\r");
                } else if (novo == 127) {
                    k = Qt::Key_Delete;
                    texto.clear();
                } else if (novo < 0x80) {
                    k = Qt::Key(QChar(char16_t(novo)).toUpper().unicode());
                }
                QKeyEvent outra(QEvent::KeyPress, k, Qt::NoModifier, texto);
                QScopedValueRollback guarda(m_reenviando, true);
                QCoreApplication::sendEvent(objeto, &outra);
                return true;
            }
        }
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}
