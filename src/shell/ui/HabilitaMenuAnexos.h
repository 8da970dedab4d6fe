#pragma once

class QWidget;

// Applies the annex menu enabling (MenuAnexos::EstadosItens) to the main window:
// each item is found by its object name ("G(0)", "R14(3)"); an item the window
// does not have is skipped. Only the enabled state changes, never visibility.
void HabilitaMenuAnexos(QWidget& janelaPrincipal);
