#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

class Grade;
class QWidget;

// A window's edits not yet saved, and the question before they are dropped.
// Watches the edits the user makes in the controls given (text boxes, lists,
// check boxes); the window marks edits made otherwise (a password set through
// another window) with marca() and clears them after a load or a save with
// limpa(). Closing the window (its close box, or a QWidget window's close())
// with edits pending asks "Deseja gravar as alterações antes de fechar?": Sim
// saves through `grava` (a failed save keeps the window open), Não drops them,
// Cancelar keeps the window open. A dialog calls podeFechar() from its reject().
// Grids count too: a row typed and not yet written is an edit pending, and so
// is a cell typed into a grid whose rows the window keeps until its save.
// Whatever way the window is closed, what is still in an editor (a grid's open
// cell, the box with the focus) is first taken through its own checks, as a
// click on "&Fechar" takes it; a check that refuses it keeps the window open
// with its notice.
class AlteracoesPendentes : public QObject
{
public:
    AlteracoesPendentes(QWidget& janela, std::function<bool()> grava);

    void observa(std::initializer_list<QWidget*> controles);
    // A grid: its row in edit is pending; guardaNaJanela, every typed cell is
    // (the window keeps the grid's rows until its save). Não drops its row in edit.
    void observa(Grade* grade, bool guardaNaJanela);
    void marca() { m_pendentes = true; }
    void limpa() { m_pendentes = false; }
    bool pendentes() const;
    // Asks when edits are pending; answers whether the window may close.
    bool podeFechar();
    // Takes what the open editors hold; false when a check refused it.
    bool confirmaEdicao();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void descarta();

    QPointer<QWidget> m_janela;
    QList<QPointer<Grade>> m_grades;
    std::function<bool()> m_grava;
    bool m_pendentes = false;
    bool m_perguntando = false;
};
