#pragma once

#include <QPointer>
#include <QStyledItemDelegate>

class Grade;

// Editors and painting of Grade's cells: a text box limited to the column's
// maximum length, a list for value-list columns, check boxes that ask the
// grid's before-edit first, the cell button, and the key filter of the editors
// (the column's kind and the grid's teclaPressionada).
class GradeDelegado : public QStyledItemDelegate
{
public:
    explicit GradeDelegado(Grade* grade);

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao,
                          const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo,
                      const QModelIndex& indice) const override;
    void destroyEditor(QWidget* editor, const QModelIndex& indice) const override;
    void paint(QPainter* pintor, const QStyleOptionViewItem& opcao,
               const QModelIndex& indice) const override;

    // The cell button's place inside a cell.
    static QRect retanguloBotao(const QRect& celula);
    // The editor now open, if any (the grid commits it before writing a row).
    QWidget* editorAberto() const { return m_editor; }

protected:
    bool editorEvent(QEvent* evento, QAbstractItemModel* modelo, const QStyleOptionViewItem& opcao,
                     const QModelIndex& indice) override;

private:
    Grade* m_grade;
    mutable QPointer<QWidget> m_editor;
};
