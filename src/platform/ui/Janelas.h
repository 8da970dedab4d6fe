#pragma once

#include "platform/Ponteiro.h"

#include <QCursor>
#include <functional>

class QDialog;
class QWidget;
class QMdiArea;
class QMdiSubWindow;

// How windows are shown. Modal windows go through ExibeModal, which tests
// replace so that a dialog opened deep inside a routine can be driven.
namespace Janelas {

using Exibidor = std::function<int(QDialog&)>;
// Installs the function that shows modal windows; answers the previous one.
// An empty function restores QDialog::exec.
Exibidor InstalaExibidorModal(Exibidor e);
// Shows the dialog in the middle of the main window (CentralizaNaPrincipal); one
// without a grid, list or text of its own keeps its size (no resize handle).
int ExibeModal(QDialog& janela);

// The MDI area of the main window, where child (annex) windows open.
void DefineAreaMdi(QMdiArea* area);
QMdiArea* AreaMdi();
// Shows a window as a child of the main window, in the middle of the area; a
// window of the same class already open is brought forward instead, and the new
// one is deleted. Answers the window that is shown.
QWidget* ExibeFilha(QWidget* janela);

// Centres a window on the screen.
void Centraliza(QWidget& janela);
// Puts a window of its own (a dialog, a window opened apart) in the middle of the
// main window, or of the screen while there is none, and inside the screen. A window
// given no size of its own takes the one its contents ask for; none is narrower than
// its caption.
void CentralizaNaPrincipal(QWidget& janela);

} // namespace Janelas

// The hourglass of a long operation is Ampulheta (platform/Ponteiro.h).
